#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test: static
# checks, fuzzing, then the three CMake workflows (configure, build, test):
# the Windows build with the tests of the real Tallowmark.asi (imports,
# package, version resource, Wine) and the check that the release rebuilds
# byte for byte, the native tests under the sanitizers, and the native tests.
# Warnings are errors when CI=true (the presets read it).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake --preset native >/dev/null
bash scripts/static-checks.sh

# About a minute of fuzzing the settings reader and the number forms.
FUZZ_SECONDS=${FUZZ_SECONDS:-60} bash scripts/fuzz.sh

cmake --workflow --preset windows
# Two builds of the last commit, in two clones, give the same bytes.
bash scripts/check-reproducible.sh
cmake --workflow --preset sanitize
cmake --workflow --preset native
