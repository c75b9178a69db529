#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test: static
# checks, fuzzing, the native tests under the sanitizers, then the native
# tests with the real Tallowmark.asi (imports, package, Wine end-to-end).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# Warnings are errors in CI; locally they stay warnings.
werror=()
[ "${CI:-}" = "true" ] && werror=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

cmake --preset windows "${werror[@]}" >/dev/null
cmake --build --preset windows
cmake --preset native "${werror[@]}" -DTALLOWMARK_WINDOWS_BUILD_DIR="$PWD/build/windows" >/dev/null
cmake --build --preset native
cmake --preset sanitize "${werror[@]}" >/dev/null
cmake --build --preset sanitize

bash scripts/static-checks.sh

# About a minute of fuzzing the settings reader and the number forms.
FUZZ_SECONDS=${FUZZ_SECONDS:-60} bash scripts/fuzz.sh

# The native tests under AddressSanitizer and UndefinedBehaviorSanitizer.
ctest --preset sanitize -j "$(nproc)"

ctest --preset native -j "$(nproc)"
