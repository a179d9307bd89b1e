#!/usr/bin/env bash
# Ctrl+C during orvelta-cli run: the run stops promptly with its message and status 130, and
# the thread count changes no digit of the output. Prints "N passed, M failed".
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
check() {  # check WHY CONDITION...
  local why=$1
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $why"; fi
}

# interrupt DELAY ARGS...: runs orvelta-cli ARGS (stdout to out, stderr to err), sends Ctrl+C
# after DELAY seconds and sets status and elapsed_ms, the time from the signal to the end.
interrupt() {
  local delay=$1
  shift
  "$cli" "$@" >"$workdir/out" 2>"$workdir/err" &
  local pid=$!
  sleep "$delay"
  local start
  start=$(date +%s%N)
  kill -INT "$pid"
  wait "$pid"
  status=$?
  elapsed_ms=$((($(date +%s%N) - start) / 1000000))
}

# f costs about a millisecond a value: this run would take many seconds (it is smooth on
# [-1, 1], so the seconds go to f on the grid; the forecast is waived to reach the run).
interrupt 0.3 run --no-time-limit --basis legendre --function "LegendreP(100000,x/1000000)" \
  --nodes 100000
check "status 130 after Ctrl+C (got $status)" test "$status" -eq 130
check "the stop message on stderr" grep -q "Расчёт остановлен" "$workdir/err"
check "no progress line when stderr is no terminal" bash -c "! grep -q progress '$workdir/err'"
check "stopped within a second (took $elapsed_ms ms)" test "$elapsed_ms" -lt 1000
check "no results printed" test ! -s "$workdir/out"

# Ctrl+C during the forecast, whose sampling of a dear f takes about a second: honoured at once.
interrupt 0.2 run --basis chebyshev --function "LegendreP(100000,x)" --terms 10000 --nodes 1000
check "status 130 after Ctrl+C in the forecast (got $status)" test "$status" -eq 130
check "the stop message, not the forecast's" grep -qx "Расчёт остановлен" "$workdir/err"
check "stopped within 300 ms of the forecast (took $elapsed_ms ms)" test "$elapsed_ms" -lt 300

# SIGTERM while --save writes: the hidden temporary file goes with the program. The signal is
# sent as soon as the temporary appears (if the write is over before it is seen, there is
# nothing to clean and the check holds anyway).
(cd "$workdir" && exec "$cli" run --basis legendre --terms 10 --nodes 1000000 --save big.qnd \
  >/dev/null 2>&1) &
pid=$!
for _ in $(seq 1 2000); do
  compgen -G "$workdir/.big.qnd.tmp-*" >/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.002
done
kill -TERM "$pid" 2>/dev/null
wait "$pid"
check "no temporary file after SIGTERM during --save" \
  bash -c "! compgen -G '$workdir/.big.qnd.tmp-*' >/dev/null"

for threads in 1 8; do
  "$cli" run --basis chebyshev --kind second --function "Exp(x)*Abs(x-0.1)" --terms 60 \
    --nodes 3001 --format json --threads "$threads" >"$workdir/json$threads"
done
check "one thread and eight print the same digits" cmp -s "$workdir/json1" "$workdir/json8"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
