#!/usr/bin/env bash
# Installs what building and testing need on a Debian 12 machine. Safe to run
# again: packages already present are left as they are.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config lld
    libgtest-dev libgmock-dev googletest libtinyxml2-dev libfast-float-dev
    locales libpng-dev zip unzip valgrind
    # sanitizers, fuzzing, static analysis
    clang libclang-rt-14-dev clang-tidy cppcheck
    # Windows build and its tests
    g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 dpkg-dev xz-utils wine wine64
    # the real-Windows tests: an X server, key presses, mount namespaces
    xvfb xdotool util-linux
    # the setup page: WebAssembly, Asyncify, and a real browser for its tests
    clang-19 lld-19 wasi-libc libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 libclang-rt-19-dev-wasm32 binaryen
    chromium chromium-driver python3-selenium firefox-esr python3-websocket
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A decimal-comma locale, so that the test proving the number forms ignore the
# locale has one to switch to.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "setup: generating the de_DE.UTF-8 locale"
    $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
fi

# tinyxml2's source, for the Windows build.
bash "$(dirname "$0")/fetch-tinyxml2-source.sh"

if ! command -v npm >/dev/null; then
    echo "setup: installing npm"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm >/dev/null
fi

# The setup page's build and checks: esbuild, TypeScript and ESLint at the
# versions setup_page/web/package-lock.json pins.
web="$(dirname "$0")/../setup_page/web"
if ! (cd "$web" && npm ls --depth=0 >/dev/null 2>&1); then
    echo "setup: installing the setup page's build tools"
    (cd "$web" && npm ci --no-audit --no-fund)
fi

# axe-core, the accessibility checker the setup page's browser tests load into
# the page, at the version tests/browser/package-lock.json pins.
if [ ! -f "$(dirname "$0")/../tests/browser/node_modules/axe-core/axe.min.js" ]; then
    echo "setup: installing axe-core for the browser tests"
    (cd "$(dirname "$0")/../tests/browser" && npm ci --no-audit --no-fund)
fi
