<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>orvelta::ErrorReport</name>
    <message>
        <source>Недостаточно памяти для выполнения расчёта</source>
        <translation>Not enough memory for the computation</translation>
    </message>
    <message>
        <source>Внутренняя ошибка программы</source>
        <translation>Internal error of the program</translation>
    </message>
    <message>
        <source>Сбой при вычислении f(x) в точке x = %1.</source>
        <translation>f(x) failed at the point x = %1.</translation>
    </message>
</context>
<context>
    <name>orvelta::MessageSink</name>
    <message>
        <source>Орвелта</source>
        <translation>Orvelta</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>orvelta::ResultChart</name>
    <message>
        <source>График функции f(x) и её аппроксимации S(x)</source>
        <translation>Graph of the function f(x) and its approximation S(x)</translation>
    </message>
    <message>
        <source>график функции f(x)</source>
        <translation>graph of the function f(x)</translation>
    </message>
    <message>
        <source>график аппроксимации S(x)</source>
        <translation>graph of the approximation S(x)</translation>
    </message>
    <message>
        <source>Спектр коэффициентов</source>
        <translation>Coefficient spectrum</translation>
    </message>
    <message>
        <source>Погрешность |S(x) − f(x)|</source>
        <translation>Error |S(x) − f(x)|</translation>
    </message>
    <message>
        <source>n = %1 из %2</source>
        <translation>n = %1 of %2</translation>
    </message>
    <message>
        <source>Спектр: </source>
        <translation>Spectrum: </translation>
    </message>
    <message>
        <source>log₁₀|c&lt;sub&gt;k&lt;/sub&gt;|, нулевые коэффициенты не показаны</source>
        <translation>log₁₀|c&lt;sub&gt;k&lt;/sub&gt;|, zero coefficients not shown</translation>
    </message>
</context>
<context>
    <name>orvelta::ResultExport</name>
    <message>
        <source>Не удалось открыть файл %1: %2</source>
        <translation>Could not open the file %1: %2</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>orvelta::TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Лабораторная работа по курсу &quot;Уравнения математической физики&quot;</source>
        <translation>Laboratory work for the course &quot;Equations of Mathematical Physics&quot;</translation>
    </message>
    <message>
        <source>Дата: 30 июня 2004 года</source>
        <translation>Date: 30 June 2004</translation>
    </message>
    <message>
        <source>Версия: 1.00</source>
        <translation>Version: 1.00</translation>
    </message>
    <message>
        <source>Разложение функций в обобщённые ряды Фурье:
тригонометрические собственные функции задачи Штурма–Лиувилля,
полиномы Лежандра и Чебышева, функции Бесселя.

Разработчики: команда «Орвелта»</source>
        <translation>Expansion of functions in generalized Fourier series:
trigonometric eigenfunctions of a Sturm–Liouville problem,
Legendre and Chebyshev polynomials, Bessel functions.

Developers: the Orvelta team</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orvelta::TBasicForm</name>
    <message>
        <source>осталось около %1 с</source>
        <translation>about %1 s left</translation>
    </message>
    <message>
        <source>осталось около %1 мин</source>
        <translation>about %1 min left</translation>
    </message>
    <message>
        <source>Созд&amp;ать</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Открыть...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Закрыть всё</source>
        <translation>Close all</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Сохранить всё</source>
        <translation>Save all</translation>
    </message>
    <message>
        <source>Добавить в проект</source>
        <translation>Add to project</translation>
    </message>
    <message>
        <source>Удалить из проекта</source>
        <translation>Remove from project</translation>
    </message>
    <message>
        <source>Пред&amp;варительный просмотр</source>
        <translation>Print pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Печать...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Action19</source>
        <translation>Action19</translation>
    </message>
    <message>
        <source>&amp;Action19</source>
        <translation>&amp;Action19</translation>
    </message>
    <message>
        <source>Action20</source>
        <translation>Action20</translation>
    </message>
    <message>
        <source>A&amp;ction20</source>
        <translation>A&amp;ction20</translation>
    </message>
    <message>
        <source>Action21</source>
        <translation>Action21</translation>
    </message>
    <message>
        <source>Ac&amp;tion21</source>
        <translation>Ac&amp;tion21</translation>
    </message>
    <message>
        <source>&amp;Справка по программе</source>
        <translation>Program &amp;help</translation>
    </message>
    <message>
        <source>Справка по теории</source>
        <translation>Theory help</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Выполнить</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Приостановить</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Временные файлы</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Орвелта (версия от 16.11.04)</source>
        <translation>Orvelta (version of 16.11.04)</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Стандартная</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Эксперимент №%1</source>
        <translation>Experiment #%1</translation>
    </message>
    <message>
        <source>Расчёт приостановлен</source>
        <translation>Computation paused</translation>
    </message>
    <message>
        <source>Идёт расчёт</source>
        <translation>Computing</translation>
    </message>
    <message>
        <source>Приостановлено: %p%</source>
        <translation>Paused: %p%</translation>
    </message>
    <message>
        <source>%p% — </source>
        <translation>%p% — </translation>
    </message>
    <message>
        <source>Quarndel File (*.qnd)</source>
        <translation>Quarndel File (*.qnd)</translation>
    </message>
    <message>
        <source>Все файлы (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Файл «%1» открыт на другой вкладке; закройте её или выберите другое имя</source>
        <translation>The file «%1» is open on another tab; close it or choose another name</translation>
    </message>
    <message>
        <source>Сохранить изменения в «%1»?</source>
        <translation>Save the changes to «%1»?</translation>
    </message>
    <message>
        <source>Чтение файла «%1»…</source>
        <translation>Reading the file «%1»…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Цвета для дальтоников (Окабе–Ито)</source>
        <translation>Colour-blind palette (Okabe–Ito)</translation>
    </message>
    <message>
        <source>f и S в цветах, различимых при нарушениях цветового зрения</source>
        <translation>f and S in colours that stay apart for colour-blind eyes</translation>
    </message>
    <message>
        <source>Примеры</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:large&apos;&gt;Нет открытых экспериментов&lt;/p&gt;&lt;p&gt;&lt;a href=&apos;new&apos;&gt;Создать&lt;/a&gt; (Ctrl+N) — новый эксперимент, &lt;a href=&apos;open&apos;&gt;Открыть...&lt;/a&gt; (Ctrl+O) — файл эксперимента.&lt;/p&gt;&lt;p&gt;Меню &lt;a href=&apos;examples&apos;&gt;«Примеры»&lt;/a&gt; — классические опыты с пояснениями: явление Гиббса, функция Рунге, условия Робена, ряд Фурье–Бесселя.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:large&apos;&gt;No experiments open&lt;/p&gt;&lt;p&gt;&lt;a href=&apos;new&apos;&gt;New&lt;/a&gt; (Ctrl+N) — a new experiment, &lt;a href=&apos;open&apos;&gt;Open...&lt;/a&gt; (Ctrl+O) — an experiment file.&lt;/p&gt;&lt;p&gt;The menu &lt;a href=&apos;examples&apos;&gt;“Examples”&lt;/a&gt; — classic experiments with explanations: the Gibbs phenomenon, Runge&apos;s function, Robin conditions, a Fourier–Bessel series.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Расчёт приостановлен: продолжить — «Приостановить», прервать — Esc</source>
        <translation>Computation paused: resume — “Pause”, stop — Esc</translation>
    </message>
    <message>
        <source>Идёт расчёт «%1»: прервать — Esc</source>
        <translation>Computing “%1”: stop — Esc</translation>
    </message>
</context>
<context>
    <name>orvelta::THelpWindow</name>
    <message>
        <source>Справка по программе</source>
        <translation>Program help</translation>
    </message>
    <message>
        <source>Справка по теории</source>
        <translation>Theory help</translation>
    </message>
</context>
<context>
    <name>orvelta::TNotePanel</name>
    <message>
        <source>Скрыть пояснение</source>
        <translation>Hide the explanation</translation>
    </message>
</context>
<context>
    <name>orvelta::TPageFrame</name>
    <message>
        <source>отсутствует</source>
        <translation>none</translation>
    </message>
    <message>
        <source>&lt;b&gt;Граничные условия&lt;/b&gt;</source>
        <translation>&lt;b&gt;Boundary conditions&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Длина отрезка</source>
        <translation>Interval length</translation>
    </message>
    <message>
        <source>Полиномы Лежандра P&lt;sub&gt;n&lt;/sub&gt;(x) на отрезке [−1, 1], P&lt;sub&gt;n&lt;/sub&gt;(1) = 1</source>
        <translation>Legendre polynomials P&lt;sub&gt;n&lt;/sub&gt;(x) on the interval [−1, 1], P&lt;sub&gt;n&lt;/sub&gt;(1) = 1</translation>
    </message>
    <message>
        <source>многочлены Чебышева 1-го рода</source>
        <translation>Chebyshev polynomials of the 1st kind</translation>
    </message>
    <message>
        <source>многочлены Чебышева 2-го рода</source>
        <translation>Chebyshev polynomials of the 2nd kind</translation>
    </message>
    <message>
        <source>Порядок функций</source>
        <translation>Order of the functions</translation>
    </message>
    <message>
        <source>N, число членов ряда: целое 1 … 10000 (для функций Бесселя 1 … 1000)</source>
        <translation>N, the number of series terms: a whole number 1 … 10000 (for Bessel functions 1 … 1000)</translation>
    </message>
    <message>
        <source>M, число интервалов сетки: целое 1 … 1000000; сетка из M + 1 точек</source>
        <translation>M, the number of grid intervals: a whole number 1 … 1000000; a grid of M + 1 points</translation>
    </message>
    <message>
        <source>Вещественное число с точкой: 1.5, -2, 15e-1 (запятая не принимается)</source>
        <translation>A real number with a decimal point: 1.5, -2, 15e-1 (a comma is not accepted)</translation>
    </message>
    <message>
        <source>max |S(x) − f(x)| по точкам сетки — погрешность по норме Чебышева</source>
        <translation>max |S(x) − f(x)| over the grid points — the error in the Chebyshev norm</translation>
    </message>
    <message>
        <source>Σ c&lt;sub&gt;k&lt;/sub&gt;², сумма квадратов коэффициентов (не норма f − S)</source>
        <translation>Σ c&lt;sub&gt;k&lt;/sub&gt;², the sum of the squared coefficients (not a norm of f − S)</translation>
    </message>
    <message>
        <source> Ввод функции </source>
        <translation> Function </translation>
    </message>
    <message>
        <source>f(x), например Sin(pi*x), x*(1-x), Hev(x-0.5)</source>
        <translation>f(x), for example Sin(pi*x), x*(1-x), Hev(x-0.5)</translation>
    </message>
    <message>
        <source> Выбор базисных функций </source>
        <translation> Basis functions </translation>
    </message>
    <message>
        <source> Параметры расчёта </source>
        <translation> Computation parameters </translation>
    </message>
    <message>
        <source>Кол-во членов ряда</source>
        <translation>Number of series terms</translation>
    </message>
    <message>
        <source>Кол-во узлов в сетке</source>
        <translation>Number of grid nodes</translation>
    </message>
    <message>
        <source> Погрешности </source>
        <translation> Errors </translation>
    </message>
    <message>
        <source>по норме Чебышева</source>
        <translation>in the Chebyshev norm</translation>
    </message>
    <message>
        <source>по норме Гёльдера</source>
        <translation>in the Hölder norm</translation>
    </message>
    <message>
        <source>Результаты не соответствуют введённым данным: нажмите F9, чтобы пересчитать</source>
        <translation>The results do not match the entered data: press F9 to recompute</translation>
    </message>
    <message>
        <source>Копировать (рисунок и данные)</source>
        <translation>Copy (picture and data)</translation>
    </message>
    <message>
        <source>Сохранить график…</source>
        <translation>Save chart…</translation>
    </message>
    <message>
        <source>Экспорт данных…</source>
        <translation>Export data…</translation>
    </message>
    <message>
        <source>Исходный масштаб</source>
        <translation>Original scale</translation>
    </message>
    <message>
        <source>Предварительный просмотр</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>для n = %1 из %2 членов</source>
        <translation>for n = %1 of %2 terms</translation>
    </message>
    <message>
        <source>для всех N = %1 членов</source>
        <translation>for all N = %1 terms</translation>
    </message>
    <message>
        <source>Базис: %1; %2
</source>
        <translation>Basis: %1; %2
</translation>
    </message>
    <message>
        <source>N = %1, M = %2, в сумме n = %3
</source>
        <translation>N = %1, M = %2, n = %3 in the sum
</translation>
    </message>
    <message>
        <source>Погрешность по норме Чебышева: %1; по норме Гёльдера: %2</source>
        <translation>Error in the Chebyshev norm: %1; in the Hölder norm: %2</translation>
    </message>
    <message>
        <source>
(результаты не соответствуют введённым данным)</source>
        <translation>
(the results do not match the entered data)</translation>
    </message>
    <message>
        <source>Нет результатов: сначала выполните расчёт</source>
        <translation>No results: run the computation first</translation>
    </message>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Сохранить график</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Экспорт данных</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>Всё равно выполнить расчёт?</source>
        <translation>Run the computation anyway?</translation>
    </message>
    <message>
        <source>Функция f(x)</source>
        <translation>Function f(x)</translation>
    </message>
    <message>
        <source>Базисные функции</source>
        <translation>Basis functions</translation>
    </message>
    <message>
        <source>Коэффициент a1 условия a1·y(0) − b1·y′(0) = 0</source>
        <translation>Coefficient a1 of the condition a1·y(0) − b1·y′(0) = 0</translation>
    </message>
    <message>
        <source>Коэффициент b1 условия a1·y(0) − b1·y′(0) = 0</source>
        <translation>Coefficient b1 of the condition a1·y(0) − b1·y′(0) = 0</translation>
    </message>
    <message>
        <source>Коэффициент a2 условия a2·y(L) + b2·y′(L) = 0</source>
        <translation>Coefficient a2 of the condition a2·y(L) + b2·y′(L) = 0</translation>
    </message>
    <message>
        <source>Коэффициент b2 условия a2·y(L) + b2·y′(L) = 0</source>
        <translation>Coefficient b2 of the condition a2·y(L) + b2·y′(L) = 0</translation>
    </message>
    <message>
        <source>Длина отрезка L</source>
        <translation>Interval length L</translation>
    </message>
    <message>
        <source>Коэффициент a условия a·y(L) + b·y′(L) = 0</source>
        <translation>Coefficient a of the condition a·y(L) + b·y′(L) = 0</translation>
    </message>
    <message>
        <source>Коэффициент b условия a·y(L) + b·y′(L) = 0</source>
        <translation>Coefficient b of the condition a·y(L) + b·y′(L) = 0</translation>
    </message>
    <message>
        <source>Порядок функций ν</source>
        <translation>Order ν of the functions</translation>
    </message>
    <message>
        <source>Кол-во членов ряда N</source>
        <translation>Number of series terms N</translation>
    </message>
    <message>
        <source>Кол-во интервалов сетки M</source>
        <translation>Number of grid intervals M</translation>
    </message>
    <message>
        <source>Погрешность по норме Чебышева</source>
        <translation>Error in the Chebyshev norm</translation>
    </message>
    <message>
        <source>Погрешность по норме Гёльдера</source>
        <translation>Error in the Hölder norm</translation>
    </message>
    <message>
        <source>Семейство ортогональных функций, по которым раскладывается f(x)</source>
        <translation>The family of orthogonal functions in which f(x) is expanded</translation>
    </message>
    <message>
        <source>Tₙ(x) = cos(n·arccos x)</source>
        <translation>Tₙ(x) = cos(n·arccos x)</translation>
    </message>
    <message>
        <source>Uₙ(x) = sin((n+1)·arccos x) / sin(arccos x)</source>
        <translation>Uₙ(x) = sin((n+1)·arccos x) / sin(arccos x)</translation>
    </message>
    <message>
        <source>график</source>
        <translation>chart</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>данные</source>
        <translation>data</translation>
    </message>
    <message>
        <source>Закрепить</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Закрепить с вкладки</source>
        <translation>Pin from tab</translation>
    </message>
    <message>
        <source>Оценка времени расчёта…</source>
        <translation>Estimating the computation time…</translation>
    </message>
</context>
<context>
    <name>orvelta::TPinBoard</name>
    <message>
        <source>Закрепить</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Оставить текущую сумму S на графике для сравнения с другими расчётами</source>
        <translation>Keep the current sum S on the chart to compare it with other runs</translation>
    </message>
    <message>
        <source>Закрепить с вкладки</source>
        <translation>Pin from tab</translation>
    </message>
    <message>
        <source>Убрать</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Убрать с графика закреплённый расчёт, выбранный в таблице</source>
        <translation>Remove the pinned run selected in the table from the chart</translation>
    </message>
    <message>
        <source>Убрать все</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Базис</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Условия</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>L²-погрешность</source>
        <translation>L² error</translation>
    </message>
    <message>
        <source>Нет результатов: сначала выполните расчёт</source>
        <translation>No results: run the computation first</translation>
    </message>
    <message>
        <source>Закреплено уже %1 расчётов: уберите один, чтобы закрепить новый</source>
        <translation>%1 runs are pinned already: remove one to pin a new one</translation>
    </message>
    <message>
        <source>Расчёт на отрезке %1 нельзя закрепить на графике отрезка %2: сравнивать можно только расчёты на одном отрезке</source>
        <translation>A run on the interval %1 cannot be pinned on the chart of the interval %2: only runs on one interval can be compared</translation>
    </message>
    <message>
        <source>На других вкладках нет результатов</source>
        <translation>The other tabs have no results</translation>
    </message>
    <message>
        <source>сейчас</source>
        <translation>now</translation>
    </message>
    <message>
        <source>Закрепить на этом графике результат расчёта с другой вкладки</source>
        <translation>Pin the result of a run from another tab on this chart</translation>
    </message>
    <message>
        <source>Убрать с графика все закреплённые расчёты</source>
        <translation>Remove all pinned runs from the chart</translation>
    </message>
</context>
<context>
    <name>orvelta::TResultView</name>
    <message>
        <source>Ряд: f и S</source>
        <translation>Series: f and S</translation>
    </message>
    <message>
        <source>Виды одного расчёта; переключение ничего не пересчитывает</source>
        <translation>Views of one computation; switching recomputes nothing</translation>
    </message>
    <message>
        <source>логарифмическая шкала</source>
        <translation>logarithmic scale</translation>
    </message>
    <message>
        <source>Исходный масштаб</source>
        <translation>Original scale</translation>
    </message>
    <message>
        <source>Колесо мыши — масштаб у указателя, рамка левой кнопкой — увеличить область, средняя кнопка или Shift + левая — сдвиг, двойной щелчок — исходный масштаб</source>
        <translation>Mouse wheel — zoom at the pointer, a frame with the left button — zoom into the area, middle button or Shift + left — pan, double click — original scale</translation>
    </message>
    <message>
        <source>Число членов частичной суммы n = 1 … N последнего расчёта: S, погрешность и обе оценки пересчитываются из уже найденных коэффициентов</source>
        <translation>The number of terms n = 1 … N of the partial sum of the last computation: S, the error and both figures are recomputed from the coefficients already found</translation>
    </message>
    <message>
        <source>n = 10000 из 10000</source>
        <translation>n = 10000 of 10000</translation>
    </message>
    <message>
        <source>Членов ряда:</source>
        <translation>Series terms:</translation>
    </message>
    <message>
        <source>n = %1 из %2</source>
        <translation>n = %1 of %2</translation>
    </message>
    <message>
        <source>Вид результатов</source>
        <translation>Results view</translation>
    </message>
    <message>
        <source>Погрешность |S − f| на логарифмической шкале</source>
        <translation>The error |S − f| on a logarithmic scale</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Значения под указателем</source>
        <translation>Values under the pointer</translation>
    </message>
    <message>
        <source>Число членов частичной суммы n</source>
        <translation>Number n of terms of the partial sum</translation>
    </message>
    <message>
        <source>График пуст: расчёт ещё не выполнен</source>
        <translation>The chart is empty: no computation yet</translation>
    </message>
    <message>
        <source>Кривые f(x) = %1 и её частичной суммы S(x), %2, n = %3 из N = %4</source>
        <translation>Curves of f(x) = %1 and of its partial sum S(x), %2, n = %3 of N = %4</translation>
    </message>
    <message>
        <source>Точки log₁₀|c_k| коэффициентов k = 0 … %1, %2</source>
        <translation>Points log₁₀|c_k| of the coefficients k = 0 … %1, %2</translation>
    </message>
    <message>
        <source>Кривая погрешности |S(x) − f(x)| на сетке, n = %1 из N = %2</source>
        <translation>Curve of the error |S(x) − f(x)| on the grid, n = %1 of N = %2</translation>
    </message>
    <message>
        <source>. Погрешность по норме Чебышева %1, по норме Гёльдера %2</source>
        <translation>. Error in the Chebyshev norm %1, in the Hölder norm %2</translation>
    </message>
    <message>
        <source> (не соответствует введённым данным)</source>
        <translation> (does not match the entered data)</translation>
    </message>
    <message>
        <source>Спектр</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>Погрешность</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>f и частичная сумма S на сетке (Ctrl+1)</source>
        <translation>f and the partial sum S on the grid (Ctrl+1)</translation>
    </message>
    <message>
        <source>Спектр коэффициентов: log₁₀|c&lt;sub&gt;k&lt;/sub&gt;| по k (Ctrl+2)</source>
        <translation>Coefficient spectrum: log₁₀|c&lt;sub&gt;k&lt;/sub&gt;| against k (Ctrl+2)</translation>
    </message>
    <message>
        <source>Погрешность |S − f| на сетке (Ctrl+3)</source>
        <translation>The error |S − f| on the grid (Ctrl+3)</translation>
    </message>
</context>
</TS>
