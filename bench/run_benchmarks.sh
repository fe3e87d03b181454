#!/usr/bin/env bash
# Measures Pinwerk at a million objects against the floor, side by side in one run, and prints each
# target's ratio or figure: open and show, save, object commands, the selector's list, start-up.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${PINWERK_BENCH_IN_XVFB:-}" ]; then
  scripts/install-deps.sh
  # The open-and-show and start-up figures are taken in a real window, on a virtual X server.
  exec env PINWERK_BENCH_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb

lines="${1:-1000000}"
runs="${2:-7}"
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release >/dev/null 2>&1 || scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release
bin=build-release/bench
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$bin/make_category" "$lines" "$work/Gross.csv"
bytes=$(stat -c %s "$work/Gross.csv")
echo "Category: $lines objects, $bytes bytes ($(date -u +%Y-%m-%d))"

# hyperfine's CSV: command,mean,stddev,median,user,system,min,max
median() { awk -F, -v row="$2" 'NR == row + 1 { printf "%.3f", $4 }' "$1"; }
minmax() { awk -F, -v row="$2" 'NR == row + 1 { printf "%.3f-%.3f", $7, $8 }' "$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# side_by_side NAME WARMUP RUNS REFERENCE-LABEL REFERENCE-COMMAND PINWERK-COMMAND: medians and their ratio.
side_by_side() {
  local csv="$work/$1.csv"
  hyperfine --style none --warmup "$2" --runs "$3" --export-csv "$csv" "$5" "$6" >/dev/null
  local reference pinwerk
  reference=$(median "$csv" 1)
  pinwerk=$(median "$csv" 2)
  printf '   %-10s median %s s (min-max %s)\n' "$4" "$reference" "$(minmax "$csv" 1)"
  printf '   %-10s median %s s (min-max %s)\n' Pinwerk "$pinwerk" "$(minmax "$csv" 2)"
  echo "   ratio      $(ratio "$pinwerk" "$reference")"
}
peak_kib() {
  local peak=0
  for _ in 1 2 3; do
    local kib
    kib=$(/usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1)
    [ "$kib" -gt "$peak" ] && peak=$kib
  done
  echo "$peak"
}

echo
echo "1. Open and show the first object (target: at most 1.5 x the floor; peak memory at most 2 x the file)"
side_by_side open 1 "$runs" floor "$bin/floor_read_split $work/Gross.csv" "$bin/open_and_show $work/Gross.csv"
floor_peak=$(peak_kib "$bin/floor_read_split" "$work/Gross.csv")
peak=$(peak_kib "$bin/open_and_show" "$work/Gross.csv")
echo "   peak memory: Pinwerk $((peak / 1024)) MiB, floor $((floor_peak / 1024)) MiB, file $((bytes / 1048576)) MiB;" \
  "ratio to the file $(ratio "$((peak * 1024))" "$bytes")"

echo
echo "2. Save (target: at most 3 x copying the file)"
hyperfine --style none --warmup 1 --runs "$runs" --export-csv "$work/cp.csv" \
  "cp $work/Gross.csv $work/Kopie.csv" >/dev/null
copy=$(median "$work/cp.csv" 1)
saves=()
for _ in $(seq "$runs"); do
  rm -f "$work/Gespeichert.csv"
  saves+=("$("$bin/open_and_show" "$work/Gross.csv" "$work/Gespeichert.csv" 2>/dev/null | awk '/^save/ { print $2 }')")
done
save=$(printf '%s\n' "${saves[@]}" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
save_range=$(printf '%s\n' "${saves[@]}" | sort -g | awk 'NR == 1 { min = $1 } { max = $1 } END { printf "%s-%s", min, max }')
cmp -s "$work/Gross.csv" "$work/Gespeichert.csv" && same="same bytes" || same="BYTES DIFFER"
echo "   cp         median $copy s (min-max $(minmax "$work/cp.csv" 1))"
echo "   Pinwerk    median $save s (min-max $save_range), $same"
echo "   ratio      $(ratio "$save" "$copy")"

echo
echo "3. Object commands and a pick at a million objects (target: each under 50 ms)"
QT_QPA_PLATFORM=offscreen "$bin/object_commands_bench" --benchmark_filter='/1000000' 2>/dev/null | grep -E '^BM_|^Benchmark' || true

echo
echo "3b. The recovery journal's cost per command at a million objects, with and without it (target: under 1 ms"
echo "    beside the disk's own floor, one small write and fdatasync); and Öffnen, which copies the opened bytes"
QT_QPA_PLATFORM=offscreen "$bin/recovery_journal_bench" 2>/dev/null | grep -E '^BM_|^Benchmark' || true

echo
echo "4. Opening the selector's list (target: under 100 ms at a million)"
"$bin/selector_popup_bench" 2>/dev/null | grep -E '^BM_|^Benchmark' || true

echo
echo "5. Start-up to the painted main window (target: at most 1.5 x a bare Qt window with as many widgets)"
side_by_side start 2 "$((runs * 3))" bare "$bin/startup_window bare" "$bin/startup_window pinwerk"
