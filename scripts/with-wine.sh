#!/usr/bin/env bash
# Runs a command with a private Wine prefix in a temporary folder and one
# persistent wineserver for the whole run, then stops that wineserver only.
# The command finds the 64-bit loader in $TALLOWMARK_WINE.
set -euo pipefail

loader=""
for candidate in "$(command -v wine64 || true)" /usr/lib/wine/wine64 /usr/lib64/wine/wine64; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then loader=$candidate; break; fi
done
if [ -z "$loader" ]; then
    echo "with-wine: no 64-bit Wine loader found (install wine and wine64)" >&2
    exit 1
fi
server=""
for candidate in "$(dirname "$loader")/wineserver64" "$(dirname "$loader")/wineserver" "$(command -v wineserver || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then server=$candidate; break; fi
done

prefix=$(mktemp -d "${TMPDIR:-/tmp}/tallowmark-wine.XXXXXX")
export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" TALLOWMARK_WINE="$loader"
unset DISPLAY
cleanup() {
    "$server" -k >/dev/null 2>&1 || true
    "$server" -w >/dev/null 2>&1 || true
    rm -rf "$prefix"
}
trap cleanup EXIT

"$server" -p
"$loader" wineboot -i >/dev/null 2>&1
"$@"
