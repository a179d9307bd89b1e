#!/usr/bin/env bash
# Random runs of orvelta-cli over boundary conditions of mixed sign and magnitudes 1e-9 … 1e9
# (trigonometric and Bessel bases, N ≤ 40, M ≤ 300), each timed from outside. Every run must end
# within LIMIT seconds of wall time or be refused (validation or forecast) before it starts.
# Prints the counts and every slow or hung case.
# Usage: scripts/hang-sweep.sh [COUNT [SEED]]
#   ORVELTA_CLI  the program (default build/src/cli/orvelta-cli)
#   LIMIT        whole seconds an accepted run may take (default 2)
#   SHOW_FAULTS  set to 1 to print each run that ended with an arithmetic fault, with its message
set -uo pipefail
cd "$(dirname "$0")/.."
count=${1:-1000}
seed=${2:-1}
cli=${ORVELTA_CLI:-build/src/cli/orvelta-cli}
limit=${LIMIT:-2}
declare -A outcome=()
slow=0
slowest=0

# One case per line: the options of a run. A coefficient is 0, or ± 10^u with u uniform in
# [−9, 9]; L is 10^u with u in [−3, 3]; f from a few shapes, smooth and rough.
cases=$(awk -v n="$count" -v seed="$seed" 'BEGIN {
  srand(seed)
  split("x|1e3|x^2|Exp(x)|Sin(7*x)|Abs(x-0.3)|Hev(x-0.5)|1/(1+x*x)", f, "|")
  for (i = 0; i < n; ++i) {
    for (k = 1; k <= 4; ++k)
      v[k] = rand() < 0.1 ? "0" : sprintf("%s%.3g", rand() < 0.5 ? "-" : "", 10 ^ (18 * rand() - 9))
    L = sprintf("%.3g", 10 ^ (6 * rand() - 3))
    fn = f[int(rand() * 8) + 1]
    N = int(rand() * 40) + 1
    M = int(rand() * 300) + 1
    if (rand() < 0.75)
      printf "--a1 %s --b1 %s --a2 %s --b2 %s --length %s --function %s --terms %d --nodes %d\n", v[1], v[2], v[3], v[4], L, fn, N, M
    else
      printf "--basis bessel --bessel-a %s --bessel-b %s --bessel-length %s --order %.3g --function %s --terms %d --nodes %d\n", v[1], v[2], L, 10 * rand(), fn, N, M
  }
}')

while read -r line; do
  # shellcheck disable=SC2206
  args=($line)
  start=${EPOCHREALTIME/./}
  output=$(timeout 60 "$cli" run "${args[@]}" 2>&1 >/dev/null)
  status=$?
  micros=$((${EPOCHREALTIME/./} - start))
  seconds=$((micros / 1000000)).$(printf %06d $((micros % 1000000)))
  case $status in
    0) kind=accepted ;;
    1) if grep -q "Расчёт займёт" <<<"$output"; then kind=forecast-refused; else kind=invalid; fi ;;
    3) kind=fault ;;
    124) kind=hung ;;
    *) kind="status-$status" ;;
  esac
  outcome[$kind]=$((${outcome[$kind]:-0} + 1))
  if [[ $kind == accepted ]] && ((micros > slowest)); then slowest=$micros; fi
  if [[ $kind == fault && ${SHOW_FAULTS:-0} == 1 ]]; then
    echo "FAULT: orvelta-cli run $line"
    echo "  $output" | head -2
  fi
  if [[ $kind == hung ]] || { [[ $kind == accepted || $kind == fault ]] &&
                               ((micros > limit * 1000000)); }; then
    slow=$((slow + 1))
    echo "SLOW ($kind, ${seconds} s): orvelta-cli run $line"
  fi
done <<<"$cases"

for kind in "${!outcome[@]}"; do echo "$kind: ${outcome[$kind]}"; done | sort
echo "slowest accepted run: $((slowest / 1000)) ms"
echo "runs over ${limit} s or hung: $slow of $count"
((slow == 0))
