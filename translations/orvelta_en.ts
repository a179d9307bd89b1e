<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>ConvergenceChart</name>
    <message>
        <source>Сходимость частичных сумм S_n</source>
        <translation>Convergence of the partial sums S_n</translation>
    </message>
    <message>
        <source>погрешность</source>
        <translation>error</translation>
    </message>
    <message>
        <source>max |S_n − f| на сетке</source>
        <translation>max |S_n − f| on the grid</translation>
    </message>
    <message>
        <source>‖S_n − f‖ в L² с весом базиса</source>
        <translation>‖S_n − f‖ in L² with the basis weight</translation>
    </message>
    <message>
        <source>n на графике</source>
        <translation>n on the chart</translation>
    </message>
    <message>
        <source>‖S_n − f‖ в L² по сетке (грубо: M мало для N)</source>
        <translation>‖S_n − f‖ in L² over the grid (rough: M is small for N)</translation>
    </message>
</context>
<context>
    <name>ConvergenceDiagnosis</name>
    <message>
        <source> — в равномерной норме погрешность ~ %1, в L² ~ %2</source>
        <translation> — the error in the uniform norm ~ %1, in L² ~ %2</translation>
    </message>
    <message>
        <source>у f особенность сильнее скачка (f не ограничена) — ряд сходится медленно, в равномерной норме не сходится</source>
        <translation>f has a singularity stronger than a jump (f is unbounded) — the series converges slowly and not in the uniform norm</translation>
    </message>
    <message>
        <source>у f скачок (или f не удовлетворяет граничному условию) — в равномерной норме ряд не сходится (явление Гиббса), в L² погрешность ~ n^−1/2</source>
        <translation>f has a jump (or does not meet a boundary condition) — the series does not converge in the uniform norm (the Gibbs phenomenon), in L² the error ~ n^−1/2</translation>
    </message>
    <message>
        <source>f непрерывна, но её производная не ограничена (особенность вида x^½)</source>
        <translation>f is continuous but its derivative is unbounded (a singularity like x^½)</translation>
    </message>
    <message>
        <source>излом (скачок производной f′)</source>
        <translation>a kink (a jump of the derivative f′)</translation>
    </message>
    <message>
        <source>f ∈ C^%1, скачок производной порядка %2</source>
        <translation>f ∈ C^%1, a jump of the derivative of order %2</translation>
    </message>
    <message>
        <source>f ∈ C^%1, её производная порядка %2 ведёт себя как x^½</source>
        <translation>f ∈ C^%1, its derivative of order %2 behaves like x^½</translation>
    </message>
    <message>
        <source>; погрешность ~ ρ^−n</source>
        <translation>; the error ~ ρ^−n</translation>
    </message>
    <message>
        <source>f аналитична в эллипсе с фокусами ±1 и суммой полуосей ρ</source>
        <translation>f is analytic in the ellipse with foci ±1 and semi-axis sum ρ</translation>
    </message>
    <message>
        <source>f (с её продолжением) аналитична в полосе |Im x| &lt; %1</source>
        <translation>f (with its extension) is analytic in the strip |Im x| &lt; %1</translation>
    </message>
    <message>
        <source>f аналитична</source>
        <translation>f is analytic</translation>
    </message>
    <message>
        <source>все коэффициенты равны нулю: f ортогональна первым %1 функциям базиса</source>
        <translation>all coefficients are zero: f is orthogonal to the first %1 functions of the basis</translation>
    </message>
    <message>
        <source>членов ряда слишком мало, чтобы судить об убывании коэффициентов: увеличьте N</source>
        <translation>too few series terms to judge the decay of the coefficients: increase N</translation>
    </message>
    <message>
        <source>коэффициенты после k = %1 равны нулю в пределах округления: f — сумма первых %2 функций базиса, ряд точен с n = %2</source>
        <translation>the coefficients after k = %1 are zero within rounding: f is the sum of the first %2 functions of the basis, the series is exact from n = %2</translation>
    </message>
    <message>
        <source>геометрическое убывание ρ^−k, ρ ≈ %1: </source>
        <translation>geometric decay ρ^−k, ρ ≈ %1: </translation>
    </message>
</context>
<context>
    <name>orvelta::CoefficientTable</name>
    <message>
        <source>доля ‖f‖²</source>
        <translation>share of ‖f‖²</translation>
    </message>
</context>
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
        <source>log₁₀|c&lt;sub&gt;k&lt;/sub&gt;|; нулевые и ниже уровня округления не показаны</source>
        <translation>log₁₀|c&lt;sub&gt;k&lt;/sub&gt;|; zero ones and those below the rounding level not shown</translation>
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
    <message>
        <source>Прим&amp;еры</source>
        <translation>E&amp;xamples</translation>
    </message>
</context>
<context>
    <name>orvelta::TCoefficientTable</name>
    <message>
        <source>Серые строки — члены за пределами частичной суммы, выбранной ползунком; доля ‖f‖² — сумма c_j²‖φ_j‖² по j ≤ k, делённая на ‖f‖² (неравенство Бесселя)</source>
        <translation>Grey rows are terms beyond the partial sum chosen by the slider; the share of ‖f‖² is the sum of c_j²‖φ_j‖² over j ≤ k divided by ‖f‖² (Bessel&apos;s inequality)</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копировать таблицу в буфер обмена, столбцы через табуляцию</source>
        <translation>Copy the table to the clipboard, columns separated by tabs</translation>
    </message>
    <message>
        <source>Экспорт CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Экспорт коэффициентов</source>
        <translation>Export the coefficients</translation>
    </message>
    <message>
        <source>‖f‖² не удалось вычислить: доли не показаны</source>
        <translation>‖f‖² could not be computed: the shares are not shown</translation>
    </message>
    <message>
        <source>‖f‖² = %1</source>
        <translation>‖f‖² = %1</translation>
    </message>
    <message>
        <source>Нет результатов: сначала выполните расчёт</source>
        <translation>No results: run the computation first</translation>
    </message>
</context>
<context>
    <name>orvelta::TEigenfunctionView</name>
    <message>
        <source>λ_%1 = %2 &lt; 0: отрицательное собственное значение, φ_%1 = b1·κ·ch κx + a1·sh κx</source>
        <translation>λ_%1 = %2 &lt; 0: a negative eigenvalue, φ_%1 = b1·κ·cosh κx + a1·sinh κx</translation>
    </message>
    <message>
        <source>z_%1 = 0: нулевая мода, φ_%1 = x^ν</source>
        <translation>z_%1 = 0: a zero mode, φ_%1 = x^ν</translation>
    </message>
    <message>
        <source>λ_%1 = 0: нулевая мода, φ_%1 = b1 + a1·x</source>
        <translation>λ_%1 = 0: a zero mode, φ_%1 = b1 + a1·x</translation>
    </message>
    <message>
        <source>Сколько первых базисных функций показать</source>
        <translation>How many of the first basis functions to show</translation>
    </message>
    <message>
        <source>Нормированные базисные функции φ_k / ‖φ_k‖</source>
        <translation>Normalized basis functions φ_k / ‖φ_k‖</translation>
    </message>
    <message>
        <source>Характеристическое уравнение и его корни</source>
        <translation>The characteristic equation and its roots</translation>
    </message>
    <message>
        <source>Показать функций:</source>
        <translation>Functions shown:</translation>
    </message>
    <message>
        <source>Базис расчёта неизвестен: функции не показаны</source>
        <translation>The basis of the run is unknown: no functions shown</translation>
    </message>
    <message>
        <source>max |⟨φ_j, φ_k⟩| при j ≠ k среди первых %1 нормированных функций: %2 (max |‖φ_k‖² − 1|: %3)</source>
        <translation>max |⟨φ_j, φ_k⟩| for j ≠ k among the first %1 normalized functions: %2 (max |‖φ_k‖² − 1|: %3)</translation>
    </message>
    <message>
        <source>Уравнение a·J_ν(z) + (b/L)·z·J′_ν(z) = 0 и его корни z_k</source>
        <translation>The equation a·J_ν(z) + (b/L)·z·J′_ν(z) = 0 and its roots z_k</translation>
    </message>
    <message>
        <source>Уравнение (a1a2L² − b1b2μ²)·sin μ + Lμ(a1b2 + a2b1)·cos μ = 0 и его корни μ_k = L·√λ_k</source>
        <translation>The equation (a1a2L² − b1b2μ²)·sin μ + Lμ(a1b2 + a2b1)·cos μ = 0 and its roots μ_k = L·√λ_k</translation>
    </message>
    <message>
        <source>корни z_k</source>
        <translation>roots z_k</translation>
    </message>
    <message>
        <source>корни μ_k</source>
        <translation>roots μ_k</translation>
    </message>
    <message>
        <source>нулевая или отрицательная мода</source>
        <translation>zero or negative mode</translation>
    </message>
    <message>
        <source>Проверка ортогональности…</source>
        <translation>Checking the orthogonality…</translation>
    </message>
    <message>
        <source>Проверку ортогональности не удалось выполнить</source>
        <translation>The orthogonality check could not be made</translation>
    </message>
</context>
<context>
    <name>orvelta::TGibbsMarks</name>
    <message>
        <source>перерегулирование Гиббса</source>
        <translation>Gibbs overshoot</translation>
    </message>
    <message>
        <source>+%1 % скачка, ширина %2</source>
        <translation>+%1 % of the jump, width %2</translation>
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
    <message>
        <source>Пересчитывать сразу</source>
        <translation>Recompute at once</translation>
    </message>
    <message>
        <source>Пересчитывать после каждой правки, если расчёт займёт меньше %1 с; иначе — по F9</source>
        <translation>Recompute after each edit when the run takes less than %1 s; otherwise on F9</translation>
    </message>
    <message>
        <source>Расчёт займёт около %1 с — дольше %2 с, поэтому он не запущен сразу: нажмите F9</source>
        <translation>The run would take about %1 s — longer than %2 s, so it was not started at once: press F9</translation>
    </message>
    <message>
        <source>Коэффициенты</source>
        <translation>Coefficients</translation>
    </message>
    <message>
        <source>Собственные функции</source>
        <translation>Eigenfunctions</translation>
    </message>
    <message>
        <source>Скорость показа, членов ряда в секунду</source>
        <translation>Showing speed, series terms per second</translation>
    </message>
    <message>
        <source>Доля ‖f‖² в n членах (Парсеваль)</source>
        <translation>Share of ‖f‖² in n terms (Parseval)</translation>
    </message>
    <message>
        <source>Погрешность в L²</source>
        <translation>L² error</translation>
    </message>
    <message>
        <source>Число показанных базисных функций</source>
        <translation>Number of basis functions shown</translation>
    </message>
    <message>
        <source>График нормированных базисных функций</source>
        <translation>Chart of the normalized basis functions</translation>
    </message>
    <message>
        <source>График характеристического уравнения и его корней</source>
        <translation>Chart of the characteristic equation and its roots</translation>
    </message>
    <message>
        <source>Таблица коэффициентов в файл CSV</source>
        <translation>The table of coefficients to a CSV file</translation>
    </message>
    <message>
        <source>Показывать суммы n = 1 … N снова и снова</source>
        <translation>Show the sums n = 1 … N over and over</translation>
    </message>
    <message>
        <source>Рисуется после расчёта по его базису</source>
        <translation>Drawn after a run, from its basis</translation>
    </message>
</context>
<context>
    <name>orvelta::TParsevalFigures</name>
    <message>
        <source>доля ‖f‖² в n членах (Парсеваль)</source>
        <translation>share of ‖f‖² in n terms (Parseval)</translation>
    </message>
    <message>
        <source>погрешность в L²: ‖S_n − f‖</source>
        <translation>L² error: ‖S_n − f‖</translation>
    </message>
    <message>
        <source>Равенство Парсеваля: ‖f‖² = Σ c_k²·‖φ_k‖² + ‖S_n − f‖². Доля ‖f‖², которую несут первые n членов, не достаёт до 100 % ровно на ‖S_n − f‖² / ‖f‖²: разрыв 1 − доля — это квадрат относительной погрешности самого ряда в L², точный по Парсевалю. Поле «погрешность в L²» измерено на сетке из M интервалов расчёта и на грубой сетке от него отличается</source>
        <translation>Parseval&apos;s equality: ‖f‖² = Σ c_k²·‖φ_k‖² + ‖S_n − f‖². The share of ‖f‖² carried by the first n terms falls short of 100 % by exactly ‖S_n − f‖² / ‖f‖²: the gap 1 − share is the squared relative L² error of the series itself, exact by Parseval. The “L² error” field is measured on the run&apos;s grid of M intervals and differs from it on a coarse grid</translation>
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
    <message>
        <source>Закреплённые расчёты на отрезке %1 не показаны на графике: текущий расчёт — на отрезке %2</source>
        <translation>The pinned runs on %1 are not shown on the chart: the run shown is on %2</translation>
    </message>
</context>
<context>
    <name>orvelta::TPlayControls</name>
    <message>
        <source>Показать, как сходится ряд: n = 1 … N по очереди</source>
        <translation>Show how the series converges: n = 1 … N in turn</translation>
    </message>
    <message>
        <source> чл./с</source>
        <translation> terms/s</translation>
    </message>
    <message>
        <source>Скорость: членов ряда в секунду</source>
        <translation>Speed: series terms per second</translation>
    </message>
    <message>
        <source>повторять</source>
        <translation>repeat</translation>
    </message>
    <message>
        <source>показать член k</source>
        <translation>show term k</translation>
    </message>
    <message>
        <source>Нарисовать под S последний член суммы c_k·φ_k(x), k = n − 1</source>
        <translation>Draw the last term of the sum c_k·φ_k(x), k = n − 1, under S</translation>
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
    <message>
        <source>Сходимость</source>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>Сходимость: погрешность и оценки по числу членов n (Ctrl+4)</source>
        <translation>Convergence: the errors and figures against the number of terms n (Ctrl+4)</translation>
    </message>
    <message>
        <source>член c_k·φ_k(x), k = %1</source>
        <translation>term c_k·φ_k(x), k = %1</translation>
    </message>
    <message>
        <source>базис этих результатов неизвестен: сходимость не вычислить</source>
        <translation>the basis of these results is unknown: no convergence to compute</translation>
    </message>
    <message>
        <source>Кривые погрешности частичных сумм по числу членов n = 1 … N = %1</source>
        <translation>Curves of the errors of the partial sums against the number of terms n = 1 … N = %1</translation>
    </message>
    <message>
        <source>вычисляется сходимость…</source>
        <translation>computing the convergence…</translation>
    </message>
    <message>
        <source>Частичные суммы этих результатов нельзя пересчитать: в файле нет всего, что нужно для их членов. Нажмите F9, чтобы выполнить расчёт заново</source>
        <translation>The partial sums of these results cannot be formed again: the file lacks part of what their terms need. Press F9 to run the experiment again</translation>
    </message>
</context>
</TS>
