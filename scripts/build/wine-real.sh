#!/usr/bin/env bash
# Runs one case of the real-Windows tests: the release zip unpacked into a
# game folder whose path has spaces, the stand-in host beside it, a private
# X server for the keys, and, as root, a private mount namespace in which a
# folder of the test's stands for /sys/class/power_supply. Everything is
# removed again whatever the outcome.
#   wine-real.sh TEST_PROGRAM RELEASE_ZIP STAND_IN_HOST_DLL GTEST_FILTER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:?usage: wine-real.sh TEST_PROGRAM RELEASE_ZIP STAND_IN_HOST_DLL GTEST_FILTER}
zip=${2:?}
host=${3:?}
filter=${4:?}
: "${TALLOWMARK_WINE_PREFIX:?set TALLOWMARK_WINE_PREFIX to the prefix for these tests}"
export TALLOWMARK_WINE_PREFIX

work=$(mktemp -d "${TMPDIR:-/tmp}/tallowmark-real.XXXXXX")
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    [ -z "$xvfb" ] || wait "$xvfb" 2>/dev/null || true
    # Wine's processes for this prefix hold the display; end them with it,
    # and wait until the server is gone: the next case's Wine must not find
    # a server of this prefix that is still shutting down.
    for server in /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver "$(command -v wineserver || true)"; do
        if [ -x "$server" ]; then
            WINEPREFIX=$TALLOWMARK_WINE_PREFIX "$server" -k 2>/dev/null || true
            WINEPREFIX=$TALLOWMARK_WINE_PREFIX timeout 30 "$server" -w 2>/dev/null || true
            break
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT

game="$work/Grand Theft Auto V"
mkdir -p "$game" "$work/power_supply"
unzip -q "$zip" -d "$game"
cp "$host" "$game/"

# A private X server on the first free display.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "wine-real: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")" TALLOWMARK_KEEP_DISPLAY=1
export TALLOWMARK_X_DISPLAY=$DISPLAY TALLOWMARK_WORK=$work

windows() { printf 'Z:%s' "${1//\//\\}"; }
export TALLOWMARK_GAME_DIR="$(windows "$game")"

run=(bash "$here/wine-run.sh" "$program" "--gtest_filter=$filter")
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
    export TALLOWMARK_POWER_DIR="$(windows "$work/power_supply")"
    unshare -m bash -c 'mount --bind "$1" /sys/class/power_supply && shift && exec "$@"' \
        _ "$work/power_supply" "${run[@]}"
else
    if [ "${CI:-}" = "true" ]; then
        echo "wine-real: CI must run the battery cases, which need root for a mount namespace" >&2
        exit 1
    fi
    echo "wine-real: not root or no mount namespace here: the battery cases are skipped"
    "${run[@]}"
fi
