#!/usr/bin/env bash
# Prints the plug-in's cost: heap allocations and instructions per loop pass
# (hidden, visible, visible with a band change) and at start-up, counted with
# callgrind so the figures repeat exactly; the native substitute's own
# instructions (its recording is off) are left out. Also the size of the
# release Tallowmark.asi, and the setup page's cost in headless Chromium:
# how soon the engine is ready and what one drag step takes.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v valgrind >/dev/null || { echo "benchmark: valgrind is needed (apt-get install valgrind)" >&2; exit 1; }
cmake --preset native >/dev/null
cmake --build --preset native --target tallowmark_benchmark setup_page_build >/dev/null
bench=$PWD/build/native/tools/tallowmark_benchmark
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passes=10000

# Instructions in the measured region outside the substitutes and the driver.
plugin_instructions() {
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/out" "$bench" "$@" >/dev/null 2>&1
    callgrind_annotate --inclusive=no --threshold=100 --auto=no "$work/out" | awk '
        /file:function/ { table = 1; next }
        table && /^-- / { exit }
        table && $1 ~ /^[0-9,]+$/ {
            ir = $1; gsub(",", "", ir)
            # The substitute and the driver, with whatever library code is
            # inlined into them: by file, and by function.
            if ($0 ~ /(host\/substitute\/|tools\/bench\/benchmark\.cpp:)/) next
            fn = $0; sub(/^[^:]*:/, "", fn)
            if (fn ~ /^(substitute::|GetTickCount|GetAsyncKeyState|GetSystemPowerStatus|GetModuleFileNameA|script(Register|Unregister|Wait)|createTexture|drawTexture|native(Init|Push64|Call)|pluginModule)/) next
            if (fn ~ /runPasses/) next
            sum += ir
        }
        END { print sum + 0 }'
}

declare -A allocations
while read -r _ kind value; do allocations[$kind]=$value; done < <("$bench" allocations)

printf '%-26s %14s %16s\n' "measure" "allocations" "instructions"
for kind in hidden visible band-change; do
    total=$(plugin_instructions passes "$kind" "$passes")
    printf '%-26s %14s %16s\n' "pass, $kind" "${allocations[$kind]}" "$(awk -v t="$total" -v n="$passes" 'BEGIN { printf "%.1f", t / n }')"
done
printf '%-26s %14s %16s\n' "start-up (settings+textures)" "${allocations[startup]}" "$(plugin_instructions startup)"
if [ -f build/windows/Tallowmark.asi ]; then
    printf '%-26s %14s\n' "Tallowmark.asi size" "$(stat -c %s build/windows/Tallowmark.asi) bytes"
fi
echo "(instructions per pass exclude the substitutes; start-up includes tinyxml2, the C++ library and file reading)"

echo
echo "setup page, headless Chromium (milliseconds; a drag step is one pointermove on the box):"
/usr/bin/python3 tools/bench/page_benchmark.py build/page/Tallowmark-setup.html
TALLOWMARK_PAGE_BUILD_DIR="$PWD/build/page" node tools/bench/folder_benchmark.mjs
