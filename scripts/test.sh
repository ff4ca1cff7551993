#!/usr/bin/env bash
# Builds and runs every test. Tests run offscreen in temporary folders of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
