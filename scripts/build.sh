#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/: everything, or the targets
# named (scripts/build.sh --target fovelle). FOVELLE_WERROR=ON makes warnings errors, as CI has it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFOVELLE_WERROR="${FOVELLE_WERROR:-OFF}" >/dev/null
cmake --build build --parallel "$(nproc)" "$@"
