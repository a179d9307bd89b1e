#!/usr/bin/env bash
# Start-up of the command line against /bin/true: the page's initial experiment, whole process,
# by farm-bench's paired runs where the machine has it (the ratio taken pair by pair), otherwise
# by the medians of alternated runs. Also lists the shared libraries orvelta-cli loads.
#
#   bench/startup.sh build/src/cli/orvelta-cli
set -euo pipefail
cli="$(realpath "$1")"
runs="${2:-40}"
echo "shared libraries: $(ldd "$cli" | wc -l) ($(ldd "$cli" | awk '{print $1}' | xargs))"
uptime
if command -v farm-bench >/dev/null; then
  farm-bench -n "$runs" --vs /bin/true -- "$cli" run
  exit
fi
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
a=() b=()
for ((i = 0; i < runs; ++i)); do
  start=$(date +%s%N); "$cli" run >/dev/null; a+=($(($(date +%s%N) - start)))
  start=$(date +%s%N); /bin/true; b+=($(($(date +%s%N) - start)))
done
ta=$(printf '%s\n' "${a[@]}" | median) tb=$(printf '%s\n' "${b[@]}" | median)
echo "orvelta-cli run: $((ta / 1000)) us, /bin/true: $((tb / 1000)) us (medians of $runs)"
