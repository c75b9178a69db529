#!/usr/bin/env bash
# Unpacks the source of Debian's own tinyxml2 package (the version that
# libtinyxml2-dev installs) into build/third_party/tinyxml2/, for the Windows
# and fuzz builds. Nothing of it is committed.
set -euo pipefail
cd "$(dirname "$0")/.."

dest=build/third_party/tinyxml2
if [ -f "$dest/tinyxml2.cpp" ]; then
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
download=$(mktemp -d)
trap 'rm -rf "$download"' EXIT
(cd "$download" && { apt-get source -qq "tinyxml2=$version" >/dev/null 2>&1 || apt-get source -qq tinyxml2; })
mkdir -p "$(dirname "$dest")"
rm -rf "$dest"
mv "$download"/tinyxml2-*/ "$dest"
echo "$version" > "$dest/DEBIAN_VERSION"
[ -f "$dest/tinyxml2.cpp" ]
echo "fetch-tinyxml2-source: tinyxml2 $version in $dest"
