#!/usr/bin/env bash
# Runs a Windows program under Wine: the Windows build's cross-compiling
# emulator. One Wine prefix serves every run; it is made on first use (under
# a lock, since tests start side by side). Without TALLOWMARK_KEEP_DISPLAY,
# Wine gets no X display, which the tests that need none do not want.
#   wine-run.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

loader=""
for candidate in "$(command -v wine64 || true)" /usr/lib/wine/wine64 /usr/lib64/wine/wine64; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then loader=$candidate; break; fi
done
if [ -z "$loader" ]; then
    echo "wine-run: no 64-bit Wine loader found (install wine and wine64)" >&2
    exit 1
fi

export WINEPREFIX=${TALLOWMARK_WINE_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/tallowmark/wine-prefix}
export WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
[ -n "${TALLOWMARK_KEEP_DISPLAY:-}" ] || unset DISPLAY

mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        "$loader" wineboot -i >/dev/null 2>&1
        # wineboot returns before the registry is written; wait for it.
        "$(dirname "$loader")/wineserver" -w 2>/dev/null || wineserver -w 2>/dev/null || true
    fi
) 9>"$WINEPREFIX.lock"

exec "$loader" "$@"
