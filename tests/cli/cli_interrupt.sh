#!/usr/bin/env bash
# Ctrl+C during orvelta-cli run: the run stops promptly with its message and status 130, and
# the thread count changes no digit of the output. Prints "N passed, M failed".
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
check() {  # check WHY CONDITION...
  local why=$1
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $why"; fi
}

# f costs about a millisecond a value: this run would take many seconds (it is smooth on
# [-1, 1], so the seconds go to f on the grid; the forecast is waived to reach the run).
"$cli" run --no-time-limit --basis legendre --function "LegendreP(100000,x/1000000)" --nodes 100000 \
  >"$workdir/out" 2>"$workdir/err" &
pid=$!
sleep 0.3
start=$(date +%s%N)
kill -INT "$pid"
wait "$pid"
status=$?
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
check "status 130 after Ctrl+C (got $status)" test "$status" -eq 130
check "the stop message on stderr" grep -q "Расчёт остановлен" "$workdir/err"
check "no progress line when stderr is no terminal" bash -c "! grep -q progress '$workdir/err'"
check "stopped within a second (took $elapsed_ms ms)" test "$elapsed_ms" -lt 1000
check "no results printed" test ! -s "$workdir/out"

for threads in 1 8; do
  "$cli" run --basis chebyshev --kind second --function "Exp(x)*Abs(x-0.1)" --terms 60 \
    --nodes 3001 --format json --threads "$threads" >"$workdir/json$threads"
done
check "one thread and eight print the same digits" cmp -s "$workdir/json1" "$workdir/json8"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
