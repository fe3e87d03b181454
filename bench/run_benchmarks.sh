#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures Pinwerk against its references side by side, in one run, and prints each target's ratio with
# "met" or "MISSED": first as a user sees it, the real program on a virtual X server with a window manager
# (start-up against a bare Qt window, the window painted, open and show against the limit and the floor,
# warm and cold, the first change, the save against cp and sync, the memory held while opening), then the
# figures taken inside the process beside them. Usage: bench/run_benchmarks.sh [objects] [runs], by
# default 1000000 objects and 7 interleaved rounds; 10000000 measures ten million objects (about 830 MiB).
set -euo pipefail
cd "$(dirname "$0")/.."

# Always a display of its own: the benchmark moves the pointer and types.
if [ -z "${PINWERK_BENCH_IN_XVFB:-}" ]; then
  scripts/install-deps.sh
  exec env PINWERK_BENCH_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb

lines="${1:-1000000}"
runs="${2:-7}"
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release >/dev/null 2>&1 || scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release
bin=build-release/bench
# A cold run needs the file on a disk: a file in memory (tmpfs) cannot leave the page cache.
work="$(mktemp -d -p "${TMPDIR:-/var/tmp}" pinwerk-bench-XXXXXX)"
openbox >/dev/null 2>&1 &
window_manager=$!
trap 'kill "$window_manager" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

"$bin/make_category" "$lines" "$work/Gross.csv"
bytes=$(stat -c %s "$work/Gross.csv")
if [ "$lines" -ge 10000000 ]; then frame_ms=50; else frame_ms=16; fi
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t ? "met" : "MISSED") }'; }

echo "Category: $lines objects, $bytes bytes, on $(stat -f -c %T "$work") ($(date -u '+%Y-%m-%d %H:%M UTC'))"
echo "Machine: $(nproc) cores, $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)," \
  "$(awk '/^MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo), kernel $(uname -r)"
echo "Load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "References: the limit counts $("$bin/reference_limit" "$work/Gross.csv" 2>&1), the floor splits" \
  "$("$bin/reference_floor" "$work/Gross.csv" 2>&1)"

echo
echo "== As a user sees it: the real program on the X server, $runs interleaved rounds"
echo
"$bin/window_as_seen" "$bin" build-release/src/qt/pinwerk "$work/Gross.csv" "$lines" "$runs"

echo
echo "== Inside the process, beside them"
echo
echo "7. Open and show through \"Öffnen\" inside one process, Qt start-up included, beside the references; cold:"
echo "   the file dropped from the page cache (dd iflag=nocache) before each run"
for temperature in warm cold; do
  if [ "$temperature" = cold ]; then
    prepare="dd if=$work/Gross.csv iflag=nocache count=0 status=none"
  else
    prepare="cat $work/Gross.csv"
  fi
  hyperfine --style none --runs "$runs" --prepare "$prepare" --export-csv "$work/open.csv" \
    "$bin/reference_limit $work/Gross.csv" "$bin/reference_floor $work/Gross.csv" \
    "$bin/open_and_show $work/Gross.csv" >/dev/null 2>&1
  # hyperfine's CSV: command,mean,stddev,median,user,system,min,max
  awk -F, -v t="$temperature" 'NR > 1 { split($1, c, " "); n = split(c[1], p, "/");
    printf "   %s %-16s median %.3f s (min-max %.3f-%.3f)\n", t, p[n], $4, $7, $8 }' "$work/open.csv"
done

echo
echo "8. Memory held at most while opening, inside one process (target: at most 1.1 x the file)"
held=$("$bin/open_and_show" "$work/Gross.csv" 2>/dev/null | awk '/^memory/ { print $2 }')
start_peak=$(/usr/bin/time -f %M "$bin/startup_window" pinwerk 2>&1 >/dev/null | tail -n 1)
echo "   file $((bytes / 1024)) KiB; Pinwerk $held KiB, of which $start_peak KiB are the started window before opening"
echo "   ratio to the file: whole program $(ratio "$((held * 1024))" "$bytes")," \
  "opening alone $(ratio "$(((held - start_peak) * 1024))" "$bytes") (target 1.1):" \
  "$(verdict "$(ratio "$(((held - start_peak) * 1024))" "$bytes")" 1.1)"

echo
echo "9. Save inside one process after a change, the flush included, beside cp and sync of the same file"
saves=()
for _ in $(seq "$runs"); do
  rm -f "$work/Gespeichert.csv"
  saves+=("$("$bin/open_and_show" "$work/Gross.csv" "$work/Gespeichert.csv" 2>/dev/null | awk '/^save/ { print $2 }')")
done
save=$(printf '%s\n' "${saves[@]}" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
cmp -s "$work/Gross.csv" "$work/Gespeichert.csv" && same="same bytes" || same="BYTES DIFFER"
echo "   Pinwerk median $save s, $same (the save as seen in the window is in 5 above)"

echo
echo "10. The window's commands, from the Qt event to the painted window (target: each under $frame_ms ms)"
"$bin/window_commands" "$work/Gross.csv" "$((runs * 3))" 2>/dev/null |
  awk -v frame="$frame_ms" '
    /slowest/ { printf "   %s  ratio %.2f: %s\n", $0, $(NF - 1) / frame, ($(NF - 1) < frame ? "met" : "MISSED"); next }
    /after a change/ { printf "   %s  ratio %.2f: %s\n", $0, $(NF - 4) / frame, ($(NF - 4) < frame ? "met" : "MISSED"); next }
    /1 s later/ { printf "   %s  ratio %.2f: %s\n", $0, $(NF - 1) / frame, ($(NF - 1) < frame ? "met" : "MISSED"); next }
    { print "   " $0 }'

echo
echo "11. The recovery journal's cost per command at a million objects, with and without it (target: under 1 ms"
echo "    beside the disk's own floor, one small write and fdatasync); and Öffnen, which copies the opened bytes"
QT_QPA_PLATFORM=offscreen "$bin/recovery_journal_bench" 2>/dev/null | grep -E '^BM_|^Benchmark' || true

echo
echo "12. The line list giving back the room of dropped lines: a 3 MB line changed 100 times (memory held stays"
echo "    near the text), and the rare rewrite once half the objects are removed, beside one copy of the bytes left"
"$bin/line_list_bench" 2>/dev/null | grep -E '^BM_|^Benchmark' || true

echo
echo "13. Start-up to the painted main window inside one process, beside a bare Qt window with as many widgets"
hyperfine --style none --warmup 2 --runs "$((runs * 3))" --export-csv "$work/start.csv" \
  "$bin/startup_window bare" "$bin/startup_window pinwerk" >/dev/null 2>&1
awk -F, 'NR > 1 { n = split($1, c, " "); printf "   %-8s median %.3f s (min-max %.3f-%.3f)\n", c[n], $4, $7, $8 }' "$work/start.csv"

echo
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
