#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz and runs each for the seconds given (default 60), as many side by side as there are
# cores. Each starts from its committed seeds and the corpus its earlier runs kept in build-fuzz; an
# input that breaks a target is kept in build-fuzz/fuzz/findings/<target>/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="build-fuzz"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DPINWERK_FUZZ=ON -DPINWERK_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target fuzz_targets
# Each line: a target's name, then its own libFuzzer options.
declare -A options
targets=()
while read -r target extra; do
  targets+=("$target")
  options[$target]="$extra"
done <"$build/tests/fuzz/fuzz_targets.txt"

export ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The targets that work on real files make their folders here, in memory where the system offers it,
# as every save flushes its file to the disk; a target that crashes leaves its folder behind.
TMPDIR="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

# One target for the time given; its libFuzzer output goes to a log beside its findings. The paths
# are absolute, as the targets that work on files change their current folder.
fuzz_one() {
  local target="$1" work="$PWD/$build/fuzz"
  mkdir -p "$work/corpus/$target" "$work/findings/$target"
  # shellcheck disable=SC2086 # the target's options are words of their own
  "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 ${options[$target]} \
    -artifact_prefix="$work/findings/$target/" "$work/corpus/$target" "$PWD/tests/fuzz/corpus/$target" \
    >"$work/$target.log" 2>&1
}

# The outcome of each target, 0 or 1, in a file beside its log.
run_target() {
  local outcome=0
  fuzz_one "$1" || outcome=1
  echo "$outcome" >"$build/fuzz/$1.outcome"
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 1; done
  run_target "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  log="$build/fuzz/$target.log"
  if [ "$(cat "$build/fuzz/$target.outcome")" = 0 ]; then
    echo "$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1), corpus $(find "$build/fuzz/corpus/$target" -type f | wc -l) files"
  else
    failed=1
    echo "$target: FAILED, input kept in $build/fuzz/findings/$target/" >&2
    tail -n 40 "$log" >&2
  fi
done
exit "$failed"
