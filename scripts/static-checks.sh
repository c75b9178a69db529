#!/usr/bin/env bash
# clang-tidy (bugprone, performance, portability) and cppcheck over the
# project's own sources as the native build compiles them (its
# compile_commands.json), the tests aside; TypeScript (strict), ESLint and
# the import-cycle check over the setup page's scripts, and TypeScript over
# the page's Node tests. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build/native/compile_commands.json ] || cmake --preset native >/dev/null

# Every source of the plug-in, the substitute and the tools that the build compiles.
own='(plugin|settings|indicator|host|tools|setup_page)/[^/]*(/[^/]*)?\.cpp'

status=0
echo "clang-tidy: $(grep -cE "\"file\": \"$PWD/$own\"" build/native/compile_commands.json || true) files"
tidy_log=$(mktemp)
trap 'rm -f "$tidy_log"' EXIT
# Findings are errors (.clang-tidy), so any finding fails the run.
run-clang-tidy -p build/native -quiet -j "$(nproc)" "^$PWD/$own\$" >"$tidy_log" 2>&1 || status=1
grep -vE 'warnings? generated\.$|^Running clang-tidy|^clang-tidy-?[0-9]* ' "$tidy_log" || true

echo "cppcheck:"
cppcheck --quiet --error-exitcode=1 --std=c++20 --language=c++ \
    --enable=warning,performance,portability --inline-suppr \
    --suppress=missingIncludeSystem \
    --project=build/native/compile_commands.json \
    --file-filter='plugin/*' --file-filter='settings/*' --file-filter='indicator/*' \
    --file-filter='host/*' --file-filter='tools/*' --file-filter='setup_page/*' || status=1

web=setup_page/web
echo "tsc (strict, checkJs):"
(cd "$web" && ./node_modules/.bin/tsc -p .) || status=1
echo "tsc over the page's Node tests (strict, checkJs):"
(cd tests/page && ../../setup_page/web/node_modules/.bin/tsc -p .) || status=1
echo "eslint:"
(cd "$web" && ./node_modules/.bin/eslint --max-warnings 0 .) || status=1
(cd "$web" && node checks/import-cycles.mjs .) || status=1

[ "$status" -eq 0 ] && echo "static checks: clean"
exit "$status"
