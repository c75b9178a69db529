#!/usr/bin/env bash
# Runs the fuzz targets (the settings reader, the number forms, the setup
# page's version reader of Windows files) for a bounded time (FUZZ_SECONDS
# each, default 30, side by side) from the committed seed corpus. Any finding
# fails the run and leaves its input in build/fuzz/findings/ to become a test
# fixture.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-30}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

findings=build/fuzz/findings
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each target with its seed folder (tests/fuzz/corpus/) and its own options.
targets=(settings_fuzz number_forms_fuzz pe_version_fuzz)
declare -A corpus=([settings_fuzz]=settings [number_forms_fuzz]=numbers [pe_version_fuzz]=pe)
declare -A options=([settings_fuzz]=-dict=tests/fuzz/settings.dict)
mkdir -p "$findings"

run() {
    local target=$1 folder=${corpus[$1]}
    mkdir -p "$work/$folder"
    # New inputs go to a scratch folder; the committed corpus stays as it is.
    # shellcheck disable=SC2086 # an option list, split on purpose
    "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/$target-" -print_final_stats=1 ${options[$target]:-} \
        "$work/$folder" "tests/fuzz/corpus/$folder" >"$work/$target.log" 2>&1
}

status=0
declare -A pids
for target in "${targets[@]}"; do
    run "$target" & pids[$target]=$!
done
failed=()
for target in "${targets[@]}"; do
    wait "${pids[$target]}" || { status=1; failed+=("$target"); }
done

for target in "${targets[@]}"; do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
    echo "fuzz $target: ${runs:-?} runs in ${seconds} s"
done
if [ "$status" -ne 0 ]; then
    for target in "${failed[@]}"; do tail -n 30 "$work/$target.log"; done
    echo "fuzz: FINDINGS in $findings (${failed[*]})" >&2
    exit 1
fi
echo "fuzz: no findings"
