#!/usr/bin/env bash
# Runs orvelta-cli on a table of cases: expected exit status, a pattern its output (stdout and
# stderr together) must match, and the arguments. Prints "N passed, M failed".
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# A disk that is always full, for the cases of an output that cannot be written.
ln -s /dev/full "$workdir/full.svg"
ln -s /dev/full "$workdir/full.png"
# A pipe that nobody writes to nor reads from: it must neither block nor be taken for a file.
mkfifo "$workdir/pipe.qnd"
examples=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../examples")
while IFS='|' read -r status pattern arguments; do
  [[ -z "$status" || "$status" == \#* ]] && continue
  eval "args=($arguments)"
  check_case "$status" "$pattern" "orvelta-cli $arguments" "$cli" "${args[@]}"
done <<'CASES'
# status|pattern|arguments
0|^   1  opSin         2$|parse "Sin(pi*x)"
0|opLoad +slot 4 pi = 3.141592653589793|parse "Sin(pi*x)"
1|^1 prUnknownName|parse "sin(x)"
1|^4 prBadNumber|parse "2x"
3|error: overflow|parse "1e39"
0|^0.5$|eval "1/x" 2
0|^0.333333333333333333342$|eval "1/x" 3
0|^-0.9270631660486503852|eval "Sin(x)" 1e19
0|^2.3187378362263190[0-9]*e-2869$|eval "BesselJ(1000,x)" 1
3|error: division-by-zero|eval "1/x" 0
3|^error: overflow$|eval "1e39" 1
0|^-4$|eval "-x^2" 2
0|^-9$|eval -- "-x^2" 3
0|^-1$|eval "x" -- -1
2|^error: eval needs a formula text and at least one point$|eval "x"
0|^0 prOk$|parse -- "-x^2"
3|Первый аргумент должен быть положительным|eval "LegendreP(1.5,x)" 0.5
1|Встречена неизвестная функция или оператор|eval "sin(x)" 1
0|deviation: [0-9.]+E-[0-9][0-9]$|run
0|coefficient sum: [01][0-9.]*$|run
1|Ошибка. Кол-во членов ряда должно быть положительным|run --terms 0
1|entry: GraphEdit \(--nodes\)|run --nodes abc
1|^Ошибка$|run --b2 1,5
0|"deviation_text":"[0-9.E-]+"|run --format json --terms 3 --nodes 4
0|^x,f,S$|run --format csv --basis legendre --nodes 2
0|^-1,|run --format csv --basis chebyshev --kind second --nodes 2
0|c0 = 1|run --basis bessel --bessel-b 1 --bessel-a 0 --order 0 --function 1 --terms 3
2|not in|run --basis nope
3|Деление на ноль|run --function "1/(x-0.5)" --nodes 2
0|deviation|run --plot chart.svg
0|deviation|run --plot chart.png --plot-width 600 --plot-height 400
0|deviation|run --function "Hev(x-0.5)" --plot spectrum.svg --plot-view spectrum
2|plot-view|run --plot chart.svg --plot-view bars
0|deviation|run --function "Hev(x-0.5)" --terms 40 --plot convergence.png --plot-view convergence
0|^diagnosis: .c_k. ~ k.−1: у f скачок|run --function "Hev(x-0.5)" --terms 100 --nodes 1000
0|"coefficients":\{"law":"geometric","exponent":[0-9.]+,"rho":1\.2[0-9]*|run --format json --basis chebyshev --function "1/(1+25*x^2)" --terms 100
0|"diagnosis":"геометрическое убывание ρ\^−k, ρ ≈ 1,22: f аналитична в эллипсе|run --format json --basis chebyshev --function "1/(1+25*x^2)" --terms 100
0|"max_error_decay":\{"law":"algebraic","exponent":0\.0,|run --format json --function 1 --terms 40
0|^  c0 = .*\(root 2\.02379[0-9]*, eigenvalue -4\.09573[0-9]*\)$|run --open "$examples/robin-negative.qnd"
0|deviation|run --save saved.qnd --basis legendre --terms 5 --function "x^2"
0|^function: x\^2$|run --open saved.qnd
0|^basis: legendre$|run --open saved.qnd
0|^terms: 3$|run --open saved.qnd --terms 3
1|Ошибка. Кол-во узлов в сетке должно быть положительным|run --open saved.qnd --nodes 0
1|^Не удалось открыть файл «missing.qnd»: файл не найден$|run --open missing.qnd
1|не является файлом эксперимента$|run --open "$cli"
4|^could not write the output: no-such-folder/x.qnd: No such file or directory$|run --save no-such-folder/x.qnd
4|^could not write the output: pipe.qnd: No such device or address$|run --save pipe.qnd
1|^Не удалось открыть файл «pipe.qnd»: это не обычный файл, а канал или устройство$|run --open pipe.qnd
1|^Не удалось открыть файл «/dev/zero»: это не обычный файл, а канал или устройство$|run --open /dev/zero
2|^error: --open needs a file name$|run --open ""
2|^error: --save needs a file name$|run --save ""
2|^error: --plot needs a file name$|run --plot ""
# Texts an experiment file cannot keep are refused before the run, whichever basis they are of.
4|^could not write the output: bad.qnd: текст поля «LenEdit» содержит управляющий знак$|run --length $'1\n2' --save bad.qnd
4|^entry: Edit5 \(--bessel-b\)$|run --bessel-b $'0\t' --save bad.qnd
4|«FuncEdit» длиннее 32767 знаков$|run --function "$(head -c 40001 /dev/zero | tr '\0' x)" --save bad.qnd
# The temporary name of a 240-character name once passed the 255 bytes a name may have.
0|deviation|run --save "$(head -c 236 /dev/zero | tr '\0' a).qnd"
2|chart: the chart file must end in .svg or .png|run --plot chart.txt
# P_100000 costs half a millisecond a value and needs more samples than the budget allows: on
# four workers the run would spend over 200 s before failing, far from the minute (on all 15
# cores of the build machine it would be about 70 s, too near it for a test).
1|^Расчёт займёт около [0-9]+ с, больше минуты|run --basis chebyshev --function "LegendreP(100000,x)" --terms 10000 --nodes 1000 --threads 4
1|^Чтобы всё же выполнить расчёт, добавьте --no-time-limit$|run --basis legendre --function "LegendreP(100000,x)" --terms 1 --nodes 1000000 --threads 4
0|coefficient sum|run --no-time-limit --terms 3 --nodes 4
4|could not write the output: full.svg: No space left on device|run --plot full.svg
4|could not write the output: full.png: No space left on device|run --plot full.png --format csv
4|could not write the output: missing/chart.svg: No such file or directory|run --plot missing/chart.svg
CASES
# A saved experiment runs to the same results, and a file cut short is refused as damaged.
same=$(cd "$workdir" && "$cli" run --basis bessel --terms 4 --order 1.5 --format json --save same.qnd)
again=$(cd "$workdir" && "$cli" run --open same.qnd --format json)
head -c 60 "$workdir/same.qnd" >"$workdir/cut.qnd"
cut=$(cd "$workdir" && "$cli" run --open cut.qnd 2>&1)
cut_status=$?
if [[ -n "$same" && "$same" == "$again" && $cut_status -eq 1 && "$cut" == *"«cut.qnd» повреждён"* ]]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAILED: --save then --open did not give the same run, or a cut file was not refused"
fi
# --open then --save keeps the file's notes and titles in both languages, as the window shows
# them; only the results change.
(cd "$workdir" && "$cli" run --open "$examples/step.qnd" --terms 5 --save kept.qnd >/dev/null)
texts='^  "(note|note_en|title|title_en)": '
if [[ -n "$(grep -E "$texts" "$examples/step.qnd")" &&
  "$(grep -E "$texts" "$examples/step.qnd")" == "$(grep -E "$texts" "$workdir/kept.qnd")" ]]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAILED: run --open step.qnd --save did not keep the notes and titles"
fi
# Results that cannot reach the standard output are a failure too, not a success.
status=0
output=$("$cli" eval "x" 1 2>&1 >/dev/full) || status=$?
if [[ $status -eq 4 && "$output" == "could not write the output: standard output" ]]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAILED: eval to a full standard output: status $status, \"$output\""
fi
# A help text that cannot be written is a failure too.
status=0
output=$("$cli" --help 2>&1 >/dev/full) || status=$?
if [[ $status -eq 4 && "$output" == "could not write the output: standard output" ]]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAILED: --help to a full standard output: status $status, \"$output\""
fi
# A reader that stops early (| head -1) ends the program as it ends cat or grep: status 141
# from SIGPIPE, and not a word on stderr.
"$cli" run --format csv --nodes 200000 2>"$workdir/pipe-err" | head -1 >/dev/null
statuses=${PIPESTATUS[0]}
if [[ "$statuses" == 141 && ! -s "$workdir/pipe-err" ]]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAILED: orvelta-cli run | head -1: status $statuses, stderr: $(head -3 "$workdir/pipe-err")"
fi
# Past the file size limit the save fails with its reason instead of the program being killed,
# and its temporary file goes.
status=0
output=$(cd "$workdir" && ulimit -f 64 && "$cli" run --nodes 20000 --save limited.qnd 2>&1 >/dev/null) ||
  status=$?
if [[ $status -eq 4 && "$output" == "could not write the output: limited.qnd: File too large" ]]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAILED: --save past the file size limit: status $status, \"$output\""
fi
# A failed write leaves no temporary file beside its target.
if leftovers=$(find "$workdir" -name '.*.tmp-*') && [[ -z "$leftovers" ]]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAILED: temporary files left behind: $leftovers"
fi
# The chart files of the --plot cases exist and hold what their names promise.
if grep -q '<svg' "$workdir/chart.svg" 2>/dev/null && grep -q 'S(x)' "$workdir/chart.svg" &&
  [[ "$(head -c 4 "$workdir/chart.png" 2>/dev/null | tail -c 3)" == "PNG" ]]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAILED: --plot did not write chart.svg and chart.png"
fi
if grep -q 'Спектр: тригонометрические функции' "$workdir/spectrum.svg" 2>/dev/null; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAILED: --plot-view spectrum did not draw the spectrum"
fi
# Outside a desktop session Qt would warn about XDG_RUNTIME_DIR while drawing the chart; the
# command line prints only its own messages, so stderr stays empty.
if errors=$(cd "$workdir" && env -u XDG_RUNTIME_DIR "$cli" run --plot quiet.png 2>&1 >/dev/null) &&
  [[ -z "$errors" && -s "$workdir/quiet.png" ]]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAILED: orvelta-cli run --plot quiet.png without XDG_RUNTIME_DIR: stderr was"
  sed 's/^/    /' <<<"$errors" | head -20
fi
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
