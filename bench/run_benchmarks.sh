#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures Pinwerk against its references side by side, in one run, and prints each target's ratio:
# open and show (warm and cold) against the read-and-split floor, the memory held while opening, saving
# against cp with its flush, every command of the shown window through real Qt events, and start-up
# (warm and cold) against a bare Qt window. Usage: bench/run_benchmarks.sh [objects] [runs], by default
# 1000000 objects and 7 runs; 10000000 measures ten million objects (a file of about 830 MiB).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${PINWERK_BENCH_IN_XVFB:-}" ]; then
  scripts/install-deps.sh
  # The windows are real windows on a virtual X server.
  exec env PINWERK_BENCH_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb

lines="${1:-1000000}"
runs="${2:-7}"
# Cold: a pause before each run, as a user opening a file would have had; memory left untouched for a
# few seconds is slower to take again on some virtual machines.
pause=3
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release >/dev/null 2>&1 || scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release
bin=build-release/bench
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$bin/make_category" "$lines" "$work/Gross.csv"
bytes=$(stat -c %s "$work/Gross.csv")
echo "Category: $lines objects, $bytes bytes ($(date -u +%Y-%m-%d)); $(nproc) cores, kernel $(uname -r)"

# The targets, which depend on the size.
if [ "$lines" -ge 5000000 ]; then open_target=0.6; else open_target=1.0; fi
if [ "$lines" -ge 10000000 ]; then frame_ms=50; else frame_ms=16; fi

# hyperfine's CSV: command,mean,stddev,median,user,system,min,max
median() { awk -F, -v row="$2" 'NR == row + 1 { printf "%.3f", $4 }' "$1"; }
minmax() { awk -F, -v row="$2" 'NR == row + 1 { printf "%.3f-%.3f", $7, $8 }' "$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t ? "met" : "MISSED") }'; }
# side_by_side NAME TARGET RUNS REFERENCE-LABEL REFERENCE-COMMAND PINWERK-COMMAND [hyperfine options]:
# medians, their ratio and whether it meets the target.
side_by_side() {
  local name="$1" target="$2" count="$3" label="$4" reference="$5" pinwerk="$6"
  shift 6
  local csv="$work/$name.csv"
  hyperfine --style none --runs "$count" "$@" --export-csv "$csv" "$reference" "$pinwerk" >/dev/null
  local r p
  r=$(median "$csv" 1)
  p=$(median "$csv" 2)
  printf '   %-8s %-8s median %s s (min-max %s)\n' "$name" "$label" "$r" "$(minmax "$csv" 1)"
  printf '   %-8s %-8s median %s s (min-max %s)\n' "$name" Pinwerk "$p" "$(minmax "$csv" 2)"
  printf '   %-8s ratio %s (target %s): %s\n' "$name" "$(ratio "$p" "$r")" "$target" \
    "$(verdict "$(ratio "$p" "$r")" "$target")"
}

echo
echo "1. Open and show the first object, Qt start-up included (target: at most $open_target x the floor)"
side_by_side warm "$open_target" "$runs" floor "$bin/floor_read_split $work/Gross.csv" \
  "$bin/open_and_show $work/Gross.csv" --warmup 1
side_by_side cold "$open_target" "$runs" floor "$bin/floor_read_split $work/Gross.csv" \
  "$bin/open_and_show $work/Gross.csv" --prepare "sleep $pause"

echo
echo "2. Memory held at most while opening (target: at most 1.25 x the file)"
floor_peak=$(/usr/bin/time -f %M "$bin/floor_read_split" "$work/Gross.csv" 2>&1 >/dev/null | tail -n 1)
held=$("$bin/open_and_show" "$work/Gross.csv" 2>/dev/null | awk '/^memory/ { print $2 }')
start_peak=$(/usr/bin/time -f %M "$bin/startup_window" pinwerk 2>&1 >/dev/null | tail -n 1)
echo "   file $((bytes / 1024)) KiB; floor $floor_peak KiB; Pinwerk $held KiB, of which $start_peak KiB" \
  "are the started window before opening"
echo "   ratio to the file: whole program $(ratio "$((held * 1024))" "$bytes")," \
  "opening alone $(ratio "$(((held - start_peak) * 1024))" "$bytes") (target 1.25):" \
  "$(verdict "$(ratio "$(((held - start_peak) * 1024))" "$bytes")" 1.25)"

echo
echo "3. Save, the flush included (target: at most 1.5 x cp with the copy flushed)"
hyperfine --style none --warmup 1 --runs "$runs" --export-csv "$work/cp.csv" \
  "cp $work/Gross.csv $work/Kopie.csv" "sh -c 'cp $work/Gross.csv $work/Kopie.csv && sync $work/Kopie.csv'" >/dev/null
copy=$(median "$work/cp.csv" 1)
copy_flushed=$(median "$work/cp.csv" 2)
saves=()
for _ in $(seq "$runs"); do
  rm -f "$work/Gespeichert.csv"
  saves+=("$("$bin/open_and_show" "$work/Gross.csv" "$work/Gespeichert.csv" 2>/dev/null | awk '/^save/ { print $2 }')")
done
save=$(printf '%s\n' "${saves[@]}" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
save_range=$(printf '%s\n' "${saves[@]}" | sort -g | awk 'NR == 1 { min = $1 } { max = $1 } END { printf "%s-%s", min, max }')
cmp -s "$work/Gross.csv" "$work/Gespeichert.csv" && same="same bytes" || same="BYTES DIFFER"
echo "   cp                 median $copy s (min-max $(minmax "$work/cp.csv" 1))"
echo "   cp and flush       median $copy_flushed s (min-max $(minmax "$work/cp.csv" 2))"
echo "   Pinwerk            median $save s (min-max $save_range), $same"
echo "   ratio $(ratio "$save" "$copy_flushed") (target 1.5): $(verdict "$(ratio "$save" "$copy_flushed")" 1.5);" \
  "to cp without its flush $(ratio "$save" "$copy")"

echo
echo "4. The window's commands, from the Qt event to the painted window (target: each under $frame_ms ms)"
"$bin/window_commands" "$work/Gross.csv" "$((runs * 3))" 2>/dev/null |
  awk -v frame="$frame_ms" '
    /slowest/ { printf "   %s  ratio %.2f: %s\n", $0, $(NF - 1) / frame, ($(NF - 1) < frame ? "met" : "MISSED"); next }
    /after a change/ { printf "   %s  ratio %.2f: %s\n", $0, $(NF - 4) / frame, ($(NF - 4) < frame ? "met" : "MISSED"); next }
    /1 s later/ { printf "   %s  ratio %.2f: %s\n", $0, $(NF - 1) / frame, ($(NF - 1) < frame ? "met" : "MISSED"); next }
    { print "   " $0 }'

echo
echo "4b. The recovery journal's cost per command at a million objects, with and without it (target: under 1 ms"
echo "    beside the disk's own floor, one small write and fdatasync); and Öffnen, which copies the opened bytes"
QT_QPA_PLATFORM=offscreen "$bin/recovery_journal_bench" 2>/dev/null | grep -E '^BM_|^Benchmark' || true

echo
echo "4c. The line list giving back the room of dropped lines: a 3 MB line changed 100 times (memory held stays"
echo "    near the text), and the rare rewrite once half the objects are removed, beside one copy of the bytes left"
"$bin/line_list_bench" 2>/dev/null | grep -E '^BM_|^Benchmark' || true

echo
echo "5. Start-up to the painted main window (target: at most 1.5 x a bare Qt window with as many widgets)"
side_by_side warm 1.5 "$((runs * 3))" bare "$bin/startup_window bare" "$bin/startup_window pinwerk" --warmup 2
side_by_side cold 1.5 "$runs" bare "$bin/startup_window bare" "$bin/startup_window pinwerk" --prepare "sleep $pause"
