#!/usr/bin/env bash
# Runs both fuzz targets for a bounded time (FUZZ_SECONDS each, default 30,
# side by side) from the committed seed corpus. Any finding fails the run and
# leaves its input in build/fuzz/findings/ to become a settings test fixture.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-30}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

findings=build/fuzz/findings
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings" "$work/settings" "$work/numbers"

run() {
    local target=$1 corpus=$2; shift 2
    # New inputs go to a scratch folder; the committed corpus stays as it is.
    "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/$target-" -print_final_stats=1 "$@" \
        "$work/$corpus" "tests/fuzz/corpus/$corpus" >"$work/$target.log" 2>&1
}

status=0
run settings_fuzz settings -dict=tests/fuzz/settings.dict & settings_pid=$!
run number_forms_fuzz numbers & numbers_pid=$!
wait "$settings_pid" || status=1
wait "$numbers_pid" || status=1

for target in settings_fuzz number_forms_fuzz; do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
    echo "fuzz $target: ${runs:-?} runs in ${seconds} s"
done
if [ "$status" -ne 0 ]; then
    for target in settings_fuzz number_forms_fuzz; do tail -n 30 "$work/$target.log"; done
    echo "fuzz: FINDINGS in $findings" >&2
    exit 1
fi
echo "fuzz: no findings"
