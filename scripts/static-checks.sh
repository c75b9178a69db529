#!/usr/bin/env bash
# clang-tidy (bugprone, performance, portability) and cppcheck over the
# project's own sources, using the native build's compile commands. Fails on
# any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build/native/compile_commands.json ] || cmake --preset native >/dev/null

sources=(
    plugin/*.cpp settings/*.cpp indicator/*.cpp
    tools/simhost/*.cpp tools/preview/*.cpp tools/battery_art/*.cpp
    tests/fakes/*.cpp
)
[ -d tools/bench ] && sources+=(tools/bench/*.cpp)

status=0
echo "clang-tidy: ${#sources[@]} files"
tidy_log=$(mktemp)
trap 'rm -f "$tidy_log"' EXIT
# xargs fails when any clang-tidy run does (findings are errors: .clang-tidy).
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p build/native --quiet >"$tidy_log" 2>&1 || status=1
grep -v 'warnings\? generated\.$' "$tidy_log" || true

echo "cppcheck: ${#sources[@]} files"
cppcheck --quiet --error-exitcode=1 --std=c++20 --language=c++ \
    --enable=warning,performance,portability --inline-suppr \
    --suppress=missingIncludeSystem \
    -I . -I host/native "${sources[@]}" || status=1

[ "$status" -eq 0 ] && echo "static checks: clean"
exit "$status"
