#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each one for the given number of
# seconds (default 60), starting from its seed corpus in fuzz/corpus/<target>. What a run finds
# goes to build-fuzz/crashes/; the seeds in the repo are never changed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(info_file text_lines timecode_entry data_log video_open export game_trial_table game_bitmaps)

bash scripts/setup.sh
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFOVELLE_FUZZ=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/crashes
status=0
for t in "${targets[@]}"; do
  work=build-fuzz/corpus/$t
  mkdir -p "$work"
  log=build-fuzz/$t.log
  if build-fuzz/fuzz/fuzz_$t -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$t-" "$work" "fuzz/corpus/$t" \
      >"$log" 2>&1; then
    echo "fuzz_$t: $(grep -o 'number_of_executed_units: [0-9]*' "$log" | cut -d' ' -f2) runs in ${seconds} s, nothing found"
  else
    status=1
    echo "fuzz_$t: found a fault (build-fuzz/crashes/$t-*):"
    grep -E 'ERROR|runtime error|SUMMARY|became|deadly' "$log" | head -20
  fi
done
exit $status
