#!/usr/bin/env bash
# Unpacks the source of Debian's own tinyxml2 package (the version that
# libtinyxml2-dev installs) into build/third_party/, for the Windows build.
# Nothing of it is committed.
set -euo pipefail
cd "$(dirname "$0")/.."

dest=build/third_party
if compgen -G "$dest/tinyxml2-*/tinyxml2.cpp" >/dev/null; then
    exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt-get source needs a deb-src entry for the archive the machine already uses.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "fetch-tinyxml2-source: adding deb-src entries for the configured Debian archive"
    src=/etc/apt/sources.list.d/tallowmark-deb-src.sources
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # Only Debian's own archive, in the deb822 form Debian 12 writes.
        awk 'BEGIN{RS=""; ORS="\n\n"} /URIs:[^\n]*debian/ && /Types:[^\n]*deb/ {gsub(/Types:[^\n]*/, "Types: deb-src"); print}' "$f"
    done | $sudo tee "$src" >/dev/null
    if [ -f /etc/apt/sources.list ]; then
        grep -E '^deb [^#]*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee -a /etc/apt/sources.list.d/tallowmark-deb-src.list >/dev/null || true
    fi
    $sudo apt-get update -qq
fi

version=$(dpkg-query -W -f='${source:Version}' libtinyxml2-dev)
mkdir -p "$dest"
(cd "$dest" && apt-get source -qq "tinyxml2=$version" >/dev/null 2>&1 || apt-get source -qq tinyxml2)
compgen -G "$dest/tinyxml2-*/tinyxml2.cpp" >/dev/null
