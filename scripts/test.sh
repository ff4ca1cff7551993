#!/usr/bin/env bash
# Builds and runs every test. Tests run offscreen in temporary folders of their own.
# --sanitize: the same suite built in build-asan/ with AddressSanitizer and
# UndefinedBehaviorSanitizer; any memory error, leak or undefined behaviour fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--sanitize" ]; then
  bash scripts/setup.sh
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFOVELLE_SANITIZE=ON \
    -DFOVELLE_WERROR="${FOVELLE_WERROR:-OFF}" >/dev/null
  cmake --build build-asan --parallel "$(nproc)"
  export ASAN_OPTIONS=detect_leaks=1
  # Leaks inside the system's libraries, which no test can mend, are listed there.
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --timeout 900
  exit
fi

bash scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
