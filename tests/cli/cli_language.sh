#!/usr/bin/env bash
# The command line speaks its user's language: Russian for a Russian locale and for C/POSIX,
# English for any other, chosen by LC_ALL, LC_MESSAGES and LANG in that order. Each case:
# the environment, the expected exit status, a pattern of the output, and the arguments.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
printf '{"format": "orvelta-experiment", "version": 99}' >"$workdir/new.qnd"
while IFS='|' read -r environment status pattern arguments; do
  [[ -z "$environment" || "$environment" == \#* ]] && continue
  eval "args=($arguments)"
  # $environment holds VAR=value words for env.
  # shellcheck disable=SC2086
  check_case "$status" "$pattern" "$environment orvelta-cli $arguments" \
    env -u LC_ALL -u LC_MESSAGES -u LANG $environment "$cli" "${args[@]}"
done <<'CASES'
# environment|status|pattern|arguments
LANG=ru_RU.UTF-8|1|^Ошибка\. Кол-во членов ряда должно быть положительным$|run --terms 0
LANG=C|1|^Ошибка\. Кол-во членов ряда должно быть положительным$|run --terms 0
LC_ALL=POSIX|1|^Ошибка\. Кол-во членов ряда должно быть положительным$|run --terms 0
LANG=en_GB.UTF-8|1|^Error\. The number of series terms must be positive$|run --terms 0
LANG=de_DE.UTF-8|1|^Error\. The number of series terms must not exceed 10000$|run --terms 10001
LC_ALL=en_US.UTF-8 LANG=ru_RU.UTF-8|1|^Error\.|run --terms 0
LC_MESSAGES=ru_RU.UTF-8 LANG=en_US.UTF-8|1|^Ошибка\.|run --terms 0
LANG=en_US.UTF-8|1|^Interval length L: a real number with a decimal point is needed, such as 1.5, -2 or 15e-1; a comma is not accepted as the separator\.$|run --length 1,5
LANG=en_US.UTF-8|1|^Unknown function or operator$|eval "sin(x)" 1
LANG=en_US.UTF-8|1|The file «.*new\.qnd» was written by a newer version of the program \(format version 99, this version reads version [0-9]+\); open it in a newer version of Orvelta|run --open new.qnd
LANG=en_US.UTF-8|1|Could not open the file «.*missing\.qnd»: file not found|run --open missing.qnd
LANG=en_US.UTF-8|3|Division by zero \(division-by-zero\)|run --function "1/x" --basis legendre
# The diagnosis line and the JSON diagnosis, their numbers with the language's decimal sign.
LANG=en_US.UTF-8|0|^diagnosis: the coefficients after k = 1 are zero within rounding: f is the sum of the first 2 functions of the basis, the series is exact from n = 2$|run --terms 5
LANG=C|0|^diagnosis: коэффициенты после k = 1 равны нулю в пределах округления|run --terms 5
LANG=en_US.UTF-8|0|^diagnosis: geometric decay ρ\^−k, ρ ≈ [0-9]+\.[0-9]{2}: f is analytic in the ellipse|run --function "Exp(x)" --basis chebyshev --terms 30
LANG=en_US.UTF-8|0|"diagnosis":"geometric decay ρ\^−k, ρ ≈ [0-9]+\.[0-9]{2}: f is analytic in the ellipse with foci ±1 and semi-axis sum ρ; the error ~ ρ\^−n"|run --function "Exp(x)" --basis chebyshev --terms 30 --format json
LC_ALL=C|0|"diagnosis":"геометрическое убывание ρ\^−k, ρ ≈ [0-9]+,[0-9]{2}: f аналитична в эллипсе|run --function "Exp(x)" --basis chebyshev --terms 30 --format json
CASES
# The exported convergence chart speaks the command's language: its title, axis, legends and
# diagnosis. A build without the chart export has nothing to check.
while IFS='|' read -r environment title diagnosis; do
  output=$(cd "$workdir" && env -u LC_ALL -u LC_MESSAGES -u LANG $environment QT_QPA_PLATFORM=offscreen \
    "$cli" run --terms 20 --plot conv.svg --plot-view convergence 2>&1)
  if grep -q 'has no chart export' <<<"$output"; then
    continue
  fi
  svg="$workdir/conv.svg"
  if grep -qF ">$title<" "$svg" 2>/dev/null && grep -qF "$diagnosis" "$svg"; then
    if [[ "$environment" == LANG=en* ]] && LC_ALL=C grep -q $'[\xD0\xD1][\x80-\xBF]' "$svg"; then
      failed=$((failed + 1))
      echo "FAILED: $environment --plot-view convergence: Russian text in the chart:"
      LC_ALL=C grep -o $'[^>]*[\xD0\xD1][\x80-\xBF][^<]*' "$svg" | sort -u | head -5 | sed 's/^/    /'
    else
      passed=$((passed + 1))
    fi
  else
    failed=$((failed + 1))
    echo "FAILED: $environment --plot-view convergence: no \"$title\" or \"$diagnosis\" in the chart"
    sed 's/^/    /' <<<"$output" | head -10
  fi
  rm -f "$svg"
done <<'CHARTS'
LANG=en_US.UTF-8|Convergence of the partial sums S|the coefficients after k = 1 are zero within rounding
LANG=C|Сходимость частичных сумм S|коэффициенты после k = 1 равны нулю в пределах округления
CHARTS
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
