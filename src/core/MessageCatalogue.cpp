/*
 * Pairs the Russian text of each message with its English text in one constant table and hands the
 * table out as a read-only view. Nothing is searched or substituted here, so whoever reads the
 * rows must try them in table order and fill the numbered marks. Order carries meaning: the
 * damaged-file row ending in "ошибка в записи JSON (байт %2)" stands before "Файл «%1» повреждён:
 * %2", whose %2 would otherwise take that whole tail. Some rows are fragments that fill another
 * row's marks, so "объектом" and "объект", two Russian cases, both give "an object" for "%1 не
 * является %2 (это %3)".
 */
#include "core/MessageCatalogue.h"

#include <iterator>

namespace orvelta {

namespace {

// The first row that matches wins: a row whose variable part could swallow another's text
// comes after it.
constexpr TMessageRow kRows[] = {
    // Arithmetic faults.
    {"Недопустимая операция при вычислениях", "Invalid operation in the computation"},
    {"Деление на ноль", "Division by zero"},
    {"Переполнение при вычислениях", "Overflow in the computation"},
    // The formula's compile results and the evaluator's own messages.
    {"Встречена неизвестная функция или оператор", "Unknown function or operator"},
    {"В выражении содержится неравное количество открывающих и закрывающих скобок",
     "The expression has unequal numbers of opening and closing brackets"},
    {"Обнаружен недопустимый символ", "Invalid character found"},
    {"Вероятно, пропущен оператор", "Probably an operator is missing"},
    {"Первый аргумент должен быть положительным", "The first argument must be positive"},
    {"Степень многочлена должна быть не больше 100000 по модулю",
     "The polynomial degree must not exceed 100000 in magnitude"},
    // Hints on a formula that does not compile.
    {"Символ «%1» в позиции %2 не допускается: это русская буква, похожая на латинскую «%3»; "
     "переключите раскладку.",
     "The character «%1» at position %2 is not allowed: it is a Cyrillic letter that looks like "
     "the Latin «%3»; switch the keyboard layout."},
    {"Символ «%1» в позиции %2 не допускается. Допустимы латинские буквы, цифры, пробел и знаки "
     "+ - * / ^ ( ) , .",
     "The character «%1» at position %2 is not allowed. Latin letters, digits, the space and "
     "+ - * / ^ ( ) , . are allowed."},
    {"Символ «%1» в позиции %2 не допускается.",
     "The character «%1» at position %2 is not allowed."},
    {"Неизвестное имя «%1»; имена различают регистр букв — возможно, «%2».",
     "Unknown name «%1»; names are case-sensitive — perhaps «%2»."},
    {"Неизвестное имя «%1». Имена функций пишутся с заглавной буквы: Sin, Exp, Sqrt; "
     "переменная — x.",
     "Unknown name «%1». Function names begin with a capital letter: Sin, Exp, Sqrt; the "
     "variable is x."},
    {"Между числом и именем нужен знак операции: «%1» → «%2».",
     "An operator is needed between a number and a name: «%1» → «%2»."},
    {"В формуле может быть только один вызов функции с несколькими аргументами (LegendreP, "
     "BesselJ, if и т. п.), и не внутри скобок другого такого вызова: запятые ищутся во всём "
     "тексте.",
     "A formula may hold only one call of a function with several arguments (LegendreP, "
     "BesselJ, if and the like), and not inside the brackets of another such call: commas are "
     "searched for in the whole text."},
    {"Открывающих скобок: %1, закрывающих: %2.", "Opening brackets: %1, closing: %2."},
    {"Пропущено число, имя или выражение в скобках — например, после знака операции или внутри "
     "«()».",
     "A number, a name or an expression in brackets is missing — for example after an operator "
     "or inside «()»."},
    {"Показатель степени со знаком не поддерживается: «1e-5» читается как «1e» минус 5. Пишите "
     "0.00001 или 1/100000.",
     "A signed exponent is not supported: «1e-5» reads as «1e» minus 5. Write 0.00001 or "
     "1/100000."},
    // The entries' checks.
    {"Ошибка", "Error"},
    {"%1: нужно вещественное число с точкой, например 1.5, -2 или 15e-1%2.",
     "%1: a real number with a decimal point is needed, such as 1.5, -2 or 15e-1%2."},
    {"; запятая как разделитель не принимается", "; a comma is not accepted as the separator"},
    {"; поле пусто", "; the entry is empty"},
    {"%1: нужно целое число без пробелов и дробной части, например 10 (также шестнадцатеричное: "
     "$FF, xFF или 0xFF).",
     "%1: a whole number without spaces or a fraction is needed, such as 10 (also hexadecimal: "
     "$FF, xFF or 0xFF)."},
    {"Оба коэффициента условия %1 равны нулю: такое условие ничего не требует. Хотя бы один "
     "должен быть ненулевым.",
     "Both coefficients of the condition %1 are zero: such a condition demands nothing. At least "
     "one must be nonzero."},
    {"Длина отрезка L должна быть больше 0: отрезок [0, L].",
     "The interval length L must be greater than 0: the interval is [0, L]."},
    {"Длина отрезка L", "Interval length L"},
    {"Порядок ν", "Order ν"},
    {"Кол-во членов ряда", "Number of series terms"},
    {"Кол-во узлов в сетке", "Number of grid nodes"},
    {"Ошибка. Произведение кол-ва членов ряда на кол-во узлов в сетке должно быть не больше %1",
     "Error. The number of series terms times the number of grid nodes must not exceed %1"},
    {"Ошибка. Для функций Бесселя этого порядка кол-во членов ряда должно быть не больше %1",
     "Error. For Bessel functions of this order the number of series terms must not exceed %1"},
    {"Ошибка. Для функций Бесселя кол-во членов ряда должно быть не больше %1",
     "Error. For Bessel functions the number of series terms must not exceed %1"},
    {"Ошибка. Кол-во членов ряда должно быть положительным",
     "Error. The number of series terms must be positive"},
    {"Ошибка. Кол-во членов ряда должно быть не больше %1",
     "Error. The number of series terms must not exceed %1"},
    {"Ошибка. Кол-во узлов в сетке должно быть положительным",
     "Error. The number of grid nodes must be positive"},
    {"Ошибка. Кол-во узлов в сетке должно быть не больше %1",
     "Error. The number of grid nodes must not exceed %1"},
    {"Порядок функций ν должен быть не меньше 0.",
     "The order ν of the functions must be at least 0."},
    {"Ошибка. Порядок функций должен быть не больше 1000",
     "Error. The order of the functions must not exceed 1000"},
    {"Ошибка. При a·L/b + ν < 0 у задачи есть отрицательное собственное значение; такие граничные "
     "условия не поддерживаются",
     "Error. With a·L/b + ν < 0 the problem has a negative eigenvalue; such boundary conditions "
     "are not supported"},
    // The run.
    {"Коэффициенты не удалось вычислить с нужной точностью: функция меняется так быстро, что её "
     "пришлось бы вычислить больше %1 раз. Упростите функцию",
     "The coefficients could not be computed to the required accuracy: the function changes so "
     "fast that it would have to be evaluated more than %1 times. Simplify the function"},
    {"Коэффициенты не удалось вычислить за разумное время: функция меняется слишком быстро для "
     "такого кол-ва членов ряда. Уменьшите кол-во членов ряда или упростите функцию",
     "The coefficients could not be computed in reasonable time: the function changes too fast "
     "for this number of series terms. Reduce the number of series terms or simplify the "
     "function"},
    {"Недостаточно памяти для расчёта: уменьшите кол-во членов ряда или кол-во узлов в сетке",
     "Not enough memory for the computation: reduce the number of series terms or of grid nodes"},
    {"Расчёт займёт около %1 с, больше минуты: уменьшите кол-во членов ряда или кол-во узлов в "
     "сетке либо упростите функцию",
     "The computation would take about %1 s, more than a minute: reduce the number of series "
     "terms or of grid nodes, or simplify the function"},
    {"Расчёт остановлен", "Computation stopped"},
    {"Чтобы всё же выполнить расчёт, добавьте --no-time-limit",
     "To run the computation anyway, add --no-time-limit"},
    // Experiment files.
    {"Файл «%1» не является файлом эксперимента", "The file «%1» is not an experiment file"},
    {"Файл «%1» слишком велик для файла эксперимента (больше %2 МБ)",
     "The file «%1» is too large for an experiment file (over %2 MB)"},
    {"Файл «%1» повреждён: ошибка в записи JSON (байт %2)",
     "The file «%1» is damaged: a JSON syntax error (byte %2)"},
    {"Файл «%1» повреждён: число вне допустимого диапазона",
     "The file «%1» is damaged: a number out of range"},
    {"Файл «%1» повреждён: нет версии формата (целого числа от 1)",
     "The file «%1» is damaged: no format version (a whole number from 1)"},
    {"Файл «%1» записан более новой версией программы (версия формата %2, эта версия читает "
     "версию %3); откройте его в новой версии Орвелты",
     "The file «%1» was written by a newer version of the program (format version %2, this "
     "version reads version %3); open it in a newer version of Orvelta"},
    {"Файл «%1» повреждён: %2", "The file «%1» is damaged: %2"},
    {"Не удалось открыть файл «%1»: %2", "Could not open the file «%1»: %2"},
    {"Не удалось сохранить файл «%1»: %2", "Could not save the file «%1»: %2"},
    {"папка не найдена", "folder not found"},
    {"файл не найден", "file not found"},
    {"нет доступа", "permission denied"},
    {"это папка, а не файл", "it is a folder, not a file"},
    {"на диске нет места", "no space left on the disk"},
    {"диск доступен только для чтения", "the disk is read-only"},
    {"слишком длинное имя", "the name is too long"},
    {"текст поля «%1» не является строкой", "the text of the entry «%1» is not a string"},
    {"текст поля «%1» длиннее %2 знаков",
     "the text of the entry «%1» is longer than %2 characters"},
    {"текст поля «%1» содержит управляющий знак",
     "the text of the entry «%1» contains a control character"},
    {"элемент массива «%1» не является конечным числом",
     "an element of the array «%1» is not a finite number"},
    {"элемент массива «%1» не является числом", "an element of the array «%1» is not a number"},
    {"в результатах нет массива «%1»", "the results have no array «%1»"},
    {"результат «%1» не является массивом", "the result «%1» is not an array"},
    {"запись «results» не является объектом", "the record «results» is not an object"},
    {"в результатах нет числа «%1»", "the results have no number «%1»"},
    {"результат «%1» не является конечным числом", "the result «%1» is not a finite number"},
    {"результат «%1» не является числом", "the result «%1» is not a number"},
    {"результат «%1» отрицателен", "the result «%1» is negative"},
    {"массивы «grid», «f» и «sums» результатов должны быть одной длины, не меньше 2",
     "the arrays «grid», «f» and «sums» of the results must have one length, at least 2"},
    {"в результатах нет ни одного коэффициента", "the results have no coefficient"},
    {"массивы «roots» и «eigenvalues» результатов не соответствуют коэффициентам",
     "the arrays «roots» and «eigenvalues» of the results do not match the coefficients"},
    {"нет записи «entries»", "no record «entries»"},
    {"запись «entries» не является объектом", "the record «entries» is not an object"},
    {"нет записи «basis»", "no record «basis»"},
    {"неизвестный базис %1", "unknown basis %1"},
    {"неизвестный род многочленов Чебышева «%1»", "unknown kind of Chebyshev polynomials «%1»"},
    {"канал или устройство, которое никто не читает", "a pipe or device that nobody reads"},
    {"слишком много символических ссылок", "too many symbolic links"},
    {"файл слишком велик", "the file is too large"},
    {"открыто слишком много файлов", "too many open files"},
    {"файл занят", "the file is busy"},
    {"ошибка ввода-вывода", "input/output error"},
    {"системная ошибка %1", "system error %1"},
    {"это не обычный файл, а канал или устройство",
     "it is not a regular file but a pipe or a device"},
    {"ошибка в записи JSON (байт %1)", "a JSON syntax error (byte %1)"},
    {"число вне допустимого диапазона", "a number out of range"},
    {"нет версии формата (целого числа от 1)", "no format version (a whole number from 1)"},
    {"в файле есть массив или объект больше чем из %1 элементов",
     "the file has an array or an object of more than %1 elements"},
    {"в массиве «%1» больше %2 элементов", "the array «%1» has more than %2 elements"},
    {"вложенность записей глубже %1 уровней", "records are nested deeper than %1 levels"},
    {"в файле есть нулевой байт", "the file contains a zero byte"},
    {"в базисе результатов нет числа «%1»", "the basis of the results has no number «%1»"},
    {"в результатах %1", "in the results, %1"},
    {"нет записи %1", "no record %1"},
    // Pinned runs kept in a file.
    {"в закреплённом расчёте нет текста «%1»", "a pinned run has no text «%1»"},
    {"в закреплённом расчёте нет числа «%1»", "a pinned run has no number «%1»"},
    {"в закреплённом расчёте %1", "in a pinned run, %1"},
    {"число членов закреплённого расчёта не является целым от 1 до %1",
     "the number of terms of a pinned run is not a whole number from 1 to %1"},
    {"число «%1» закреплённого расчёта отрицательно или не конечно",
     "the number «%1» of a pinned run is negative or not finite"},
    {"массивы «grid» и «sums» закреплённого расчёта должны быть одной длины, от 2 до %1",
     "the arrays «grid» and «sums» of a pinned run must have one length, from 2 to %1"},
    {"сетка закреплённого расчёта не возрастает или содержит не конечное число",
     "the grid of a pinned run does not increase or holds a number that is not finite"},
    {"закреплённых расчётов больше %1", "more than %1 pinned runs"},
    {"закреплённый расчёт", "a pinned run"},
    {"текст «%1» закреплённого расчёта", "the text «%1» of a pinned run"},
    {"число «%1» закреплённого расчёта", "the number «%1» of a pinned run"},
    {"запись «pins»", "the record «pins»"},
    {"базис неизвестен", "basis unknown"},
    // "<what> is not <a kind> (it is <a kind>)", the parts from the rows below.
    {"%1 не является %2 (это %3)", "%1 is not %2 (it is %3)"},
    {"запись «%1» повторяется", "the record «%1» is repeated"},
    {"запись «basis» результатов", "the record «basis» of the results"},
    {"«basis» в базисе результатов", "«basis» in the basis of the results"},
    {"число «%1» базиса результатов", "the number «%1» of the basis of the results"},
    {"формула результатов", "the formula of the results"},
    {"отметка «stale» результатов", "the mark «stale» of the results"},
    {"запись «chebyshev_kind»", "the record «chebyshev_kind»"},
    {"запись %1", "the record %1"},
    {"текст поля «%1»", "the text of the entry «%1»"},
    {"элемент массива «%1»", "an element of the array «%1»"},
    {"результат «%1»", "the result «%1»"},
    {"объектом", "an object"},
    {"строкой", "a string"},
    {"числом", "a number"},
    {"массивом", "an array"},
    {"логическим значением", "a boolean"},
    {"объект", "an object"},
    {"строка", "a string"},
    {"число", "a number"},
    {"массив", "an array"},
    {"логическое значение", "a boolean"},
    // The bases as the legends, titles and notes name them.
    {"тригонометрические функции", "trigonometric functions"},
    {"полиномы Лежандра P_k(x) на [−1, 1], вес 1",
     "Legendre polynomials P_k(x) on [−1, 1], weight 1"},
    {"полиномы Лежандра", "Legendre polynomials"},
    {"многочлены Чебышева 1-го рода T_k(x) = cos(k·arccos x) на [−1, 1], вес 1/√(1 − x²)",
     "Chebyshev polynomials of the 1st kind T_k(x) = cos(k·arccos x) on [−1, 1], weight "
     "1/√(1 − x²)"},
    {"многочлены Чебышева 2-го рода U_k(x) = sin((k + 1)·arccos x)/√(1 − x²) на [−1, 1], вес "
     "√(1 − x²)",
     "Chebyshev polynomials of the 2nd kind U_k(x) = sin((k + 1)·arccos x)/√(1 − x²) on [−1, 1], "
     "weight √(1 − x²)"},
    {"многочлены Чебышева 1-го рода", "Chebyshev polynomials of the 1st kind"},
    {"многочлены Чебышева 2-го рода", "Chebyshev polynomials of the 2nd kind"},
    {"функции Бесселя J_ν(z_k·x/L), вес x: y(0) ограничено, %1; %2",
     "Bessel functions J_ν(z_k·x/L), weight x: y(0) bounded, %1; %2"},
    {"функции Бесселя J_ν, ν = %1", "Bessel functions J_ν, ν = %1"},
    {"условие y(L) = 0", "the condition y(L) = 0"},
    {"условие y′(L) = 0", "the condition y′(L) = 0"},
    {"смешанное условие a·y(L) + b·y′(L) = 0", "the mixed condition a·y(L) + b·y′(L) = 0"},
    {"синусы sin(kπx/L), условия Дирихле: y(0) = 0, y(L) = 0; %1",
     "sines sin(kπx/L), Dirichlet conditions: y(0) = 0, y(L) = 0; %1"},
    {"синусы sin((2k+1)πx/(2L)), смешанные условия: y(0) = 0, y′(L) = 0; %1",
     "sines sin((2k+1)πx/(2L)), mixed conditions: y(0) = 0, y′(L) = 0; %1"},
    {"косинусы cos(kπx/L), условия Неймана: y′(0) = 0, y′(L) = 0; %1",
     "cosines cos(kπx/L), Neumann conditions: y′(0) = 0, y′(L) = 0; %1"},
    {"косинусы cos((2k+1)πx/(2L)), смешанные условия: y′(0) = 0, y(L) = 0; %1",
     "cosines cos((2k+1)πx/(2L)), mixed conditions: y′(0) = 0, y(L) = 0; %1"},
    {"собственные функции задачи y″ + λy = 0, условия Робена: a1·y(0) − b1·y′(0) = 0, "
     "a2·y(L) + b2·y′(L) = 0; %1",
     "eigenfunctions of the problem y″ + λy = 0, Robin conditions: a1·y(0) − b1·y′(0) = 0, "
     "a2·y(L) + b2·y′(L) = 0; %1"},
    {"Спектр коэффициентов", "Coefficient spectrum"},
    {"Спектр: %1, N = %2", "Spectrum: %1, N = %2"},
    // The basis selector's items.
    {"Тригонометрические функции", "Trigonometric functions"},
    {"Полиномы Лежандра", "Legendre polynomials"},
    {"Полиномы Чебышева", "Chebyshev polynomials"},
    {"Функции Бесселя", "Bessel functions"},
    // The convergence diagnosis's fragments (%1, %2 its numbers), saying what the window's
    // translation of them says.
    {" — в равномерной норме погрешность ~ %1, в L² ~ %2",
     " — the error in the uniform norm ~ %1, in L² ~ %2"},
    {"у f особенность сильнее скачка (f не ограничена) — ряд сходится медленно, в равномерной "
     "норме не сходится",
     "f has a singularity stronger than a jump (f is unbounded) — the series converges slowly and "
     "not in the uniform norm"},
    {"у f скачок (или f не удовлетворяет граничному условию) — в равномерной норме ряд не сходится "
     "(явление Гиббса), в L² погрешность ~ n^−1/2",
     "f has a jump (or does not meet a boundary condition) — the series does not converge in the "
     "uniform norm (the Gibbs phenomenon), in L² the error ~ n^−1/2"},
    {"f непрерывна, но её производная не ограничена (особенность вида x^½)",
     "f is continuous but its derivative is unbounded (a singularity like x^½)"},
    {"излом (скачок производной f′)", "a kink (a jump of the derivative f′)"},
    {"f ∈ C^%1, скачок производной порядка %2", "f ∈ C^%1, a jump of the derivative of order %2"},
    {"f ∈ C^%1, её производная порядка %2 ведёт себя как x^½",
     "f ∈ C^%1, its derivative of order %2 behaves like x^½"},
    {"; погрешность ~ ρ^−n", "; the error ~ ρ^−n"},
    {"f аналитична в эллипсе с фокусами ±1 и суммой полуосей ρ",
     "f is analytic in the ellipse with foci ±1 and semi-axis sum ρ"},
    {"f (с её продолжением) аналитична в полосе |Im x| < %1",
     "f (with its extension) is analytic in the strip |Im x| < %1"},
    {"f аналитична", "f is analytic"},
    {"все коэффициенты равны нулю: f ортогональна первым %1 функциям базиса",
     "all coefficients are zero: f is orthogonal to the first %1 functions of the basis"},
    {"членов ряда слишком мало, чтобы судить об убывании коэффициентов: увеличьте N",
     "too few series terms to judge the decay of the coefficients: increase N"},
    {"коэффициенты после k = %1 равны нулю в пределах округления: f — сумма первых %2 функций "
     "базиса, ряд точен с n = %2",
     "the coefficients after k = %1 are zero within rounding: f is the sum of the first %2 "
     "functions of the basis, the series is exact from n = %2"},
    {"геометрическое убывание ρ^−k, ρ ≈ %1: ", "geometric decay ρ^−k, ρ ≈ %1: "},
};

}  // namespace

// The span is built from the table's two ends, so its length follows the rows and adding one needs
// no count changed elsewhere. The table is a namespace-scope constant made of string literals: the
// view and the pointers in it stay valid for the whole run, the caller frees nothing, and several
// threads may read it without a lock. It is fixed at compile time, so a call during another unit's
// static initialization already sees every row. The rows come in the order written above; a caller
// that sorts or indexes them must still let the earlier of two matching rows win.
std::span<const TMessageRow> MessageCatalogue() {
  return {std::begin(kRows), std::end(kRows)};
}

}  // namespace orvelta
