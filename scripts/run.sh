#!/usr/bin/env bash
# Builds the program alone and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --target fovelle
exec ./build/src/app/fovelle "$@"
