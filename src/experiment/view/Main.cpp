/*
 * Builds the widgets of one experiment page: the result view on the left and a fixed-width,
 * scrolling column of inputs and figures on the right. The constructor creates the result view
 * first, then BuildColumn makes the controls and fills the member pointers, and only then are the
 * change signals connected. Most entries are reached afterwards by object name through findChild,
 * so those names tie this layout to the code that gathers texts, sets tooltips and moves the
 * focus. The basis selector and the stacked parameter pages share one index, which is also the
 * basis number a run receives.
 */
#include "experiment/view/Main.h"

#include <QChartView>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "experiment/Experiment.h"
#include "experiment/view/ResultChart.h"
#include "experiment/view/ResultView.h"

namespace orvelta {

namespace {

// The scroll area is made 20 pixels wider than this, which leaves room for the vertical scroll bar
// beside the column.
constexpr int kColumnWidth = 300;
constexpr const char* kNoResult = "отсутствует";

// Rich text is forced, so tags such as <sub> are rendered and a literal "<" has to be passed as
// &lt;, as the Bessel page does.
QLabel* Text(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::RichText);
  return label;
}

// Read-only is more than a display choice: the constructor uses it to tell figures from inputs.
// ClickFocus keeps the field out of the Tab chain while a click still lets the user select and
// copy the value.
QLineEdit* ResultText(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(QString::fromUtf8(kNoResult), parent);
  edit->setObjectName(QString::fromUtf8(name));
  edit->setReadOnly(true);
  edit->setAlignment(Qt::AlignCenter);
  QFont font = edit->font();
  font.setBold(true);
  edit->setFont(font);
  edit->setFocusPolicy(Qt::ClickFocus);
  return edit;
}

// A condition row: [entry] text [entry] text, each entry where its coefficient stands.
QHBoxLayout* ConditionRow(QLineEdit* first, const QString& middle, QLineEdit* second,
                          const QString& tail, QWidget* parent) {
  // The row is created without a parent; the caller's addLayout takes ownership of it.
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  row->addWidget(first);
  row->addWidget(Text(parent, middle));
  row->addWidget(second);
  row->addWidget(Text(parent, tail));
  // The stretch takes the spare width, so the entries and their texts stay packed to the left.
  row->addStretch();
  return row;
}

}  // namespace

// The order matters: BuildColumn must run before ComboBox1 and RadioButton1 are connected, and the
// InputsEdited connections come last, so the default texts and selections set during construction
// do not count as edits.
TPageFrame::TPageFrame(QWidget* parent)
    : QWidget(parent), FExperiment(std::make_unique<TExperiment>()) {
  setObjectName(QStringLiteral("PageFrame"));
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  splitter->setHandleWidth(4);
  // Neither pane can be dragged down to zero width.
  splitter->setChildrenCollapsible(false);

  FResultView = new TResultView(splitter);
  connect(FResultView, &TResultView::FiguresChanged, this, &TPageFrame::ShowFigures);
  BuildChartMenu();

  auto* scroll = new QScrollArea(splitter);
  scroll->setObjectName(QStringLiteral("ScrollBox1"));
  // BuildColumn returns a widget without a parent, and setWidget makes the scroll area its owner.
  scroll->setWidget(BuildColumn());
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll->setFixedWidth(kColumnWidth + 20);

  splitter->addWidget(FResultView);
  splitter->addWidget(scroll);
  // Stretch factors go by pane index: 0 is the result view and takes the extra window width, 1 is
  // the column and keeps its own.
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 0);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
  // The column keeps the order of its controls top to bottom for the Tab key.
  setFocusProxy(findChild<QLineEdit*>(QStringLiteral("FuncEdit")));
  // Tooltips give each entry's limits and each figure's meaning.
  const auto tip = [this](const char* name, const char* text) {
    // findChild searches the whole tree, including pages of the stack that are not showing. A name
    // without a match is skipped silently, so a renamed entry just loses its tooltip.
    if (auto* edit = findChild<QLineEdit*>(QString::fromUtf8(name)))
      edit->setToolTip(QString::fromUtf8(text));
  };
  // The limits quoted here are only text. The entries carry no validator; the experiment checks
  // the values when a run starts.
  tip("CountEdit", "N, число членов ряда: целое 1 … 10000 (для функций Бесселя 1 … 1000)");
  tip("GraphEdit", "M, число интервалов сетки: целое 1 … 1000000; сетка из M + 1 точек");
  for (const char* real : {"EditA1", "EditB1", "EditA2", "EditB2", "LenEdit", "Edit4", "Edit5",
                           "LabeledEdit3", "LabeledEdit4"})
    tip(real, "Вещественное число с точкой: 1.5, -2, 15e-1 (запятая не принимается)");
  tip("ChebyshevEdit", "max |S(x) − f(x)| по точкам сетки — погрешность по норме Чебышева");
  tip("HelderEdit", "Σ c_k², сумма квадратов коэффициентов (не норма f − S)");
  // Any change of an input makes the results on screen stale until the next run.
  for (QLineEdit* edit : scroll->widget()->findChildren<QLineEdit*>()) {
    // A run writes its figures into the read-only fields, so connecting those would mark fresh
    // results as stale the moment they appear.
    if (!edit->isReadOnly())
      connect(edit, &QLineEdit::textChanged, this, &TPageFrame::InputsEdited);
  }
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TPageFrame::InputsEdited);
  // The two radio buttons share a parent and are therefore exclusive: choosing either one toggles
  // the first, so this one connection covers both.
  connect(RadioButton1, &QRadioButton::toggled, this, &TPageFrame::InputsEdited);
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares them forward.
TPageFrame::~TPageFrame() = default;

// This is the chart a run fills with f(x) and S(x).
QChart* TPageFrame::Chart() const {
  return FResultView->Chart(TChartKind::Series);
}

// The name must match the entry table used by GatherTexts, which reads an entry it cannot find as
// an empty string. The caller still has to put the entry into a layout.
QLineEdit* TPageFrame::AddEntry(QWidget* parent, const char* name, const char* text) {
  auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
  edit->setObjectName(QString::fromUtf8(name));
  edit->setMaxLength(32767);
  return edit;
}

// Besides returning the column, this sets the selector, page stack, radio button and figure
// pointers used by the rest of the class. Controls are created from top to bottom because Qt's
// default Tab order follows creation order.
QWidget* TPageFrame::BuildColumn() {
  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("Column"));
  column->setFixedWidth(kColumnWidth);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(6);

  // Function entry.
  auto* functionGroup = new QGroupBox(QStringLiteral(" Ввод функции "), column);
  functionGroup->setObjectName(QStringLiteral("GroupBox1"));
  auto* functionLayout = new QVBoxLayout(functionGroup);
  QLineEdit* func = AddEntry(functionGroup, "FuncEdit", "Sin(pi*x)");
  func->setToolTip(QStringLiteral("f(x), например Sin(pi*x), x*(1-x), Hev(x-0.5)"));
  functionLayout->addWidget(func);
  layout->addWidget(functionGroup);

  // Basis selector and its parameter pages.
  auto* basisGroup = new QGroupBox(QStringLiteral(" Выбор базисных функций "), column);
  basisGroup->setObjectName(QStringLiteral("GroupBox2"));
  auto* basisLayout = new QVBoxLayout(basisGroup);
  ComboBox1 = new QComboBox(basisGroup);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(false);
  // The position of an item is its meaning: 0 trigonometric, 1 Legendre, 2 Chebyshev, 3 Bessel.
  // The same number picks the page in the stack and goes to the experiment as the basis, so a
  // reordering here must be repeated in both places.
  ComboBox1->addItems({QStringLiteral("Тригонометрические функции"),
                       QStringLiteral("Полиномы Лежандра"), QStringLiteral("Полиномы Чебышева"),
                       QStringLiteral("Функции Бесселя")});
  ComboBox1->setCurrentIndex(0);
  basisLayout->addWidget(ComboBox1);

  NetPageControl1 = new QStackedWidget(basisGroup);
  NetPageControl1->setObjectName(QStringLiteral("NetPageControl1"));

  // The pages start without a parent; the stack takes ownership when they are added below.
  auto* trig = new QWidget;
  trig->setObjectName(QStringLiteral("NetTabSheet1"));
  {
    auto* page = new QVBoxLayout(trig);
    page->setContentsMargins(0, 2, 0, 0);
    page->setSpacing(3);
    page->addWidget(Text(trig, QStringLiteral("<b>Граничные условия</b>")));
    // With the defaults 1, 0, 1, 0 the conditions reduce to y(0) = 0 and y(L) = 0. The default
    // function Sin(pi*x) meets both on the default length 1.
    QLineEdit* a1 = AddEntry(trig, "EditA1", "1.0");
    QLineEdit* b1 = AddEntry(trig, "EditB1", "0.0");
    page->addLayout(
        ConditionRow(a1, QStringLiteral("y(0) −"), b1, QStringLiteral("y′(0) = 0"), trig));
    QLineEdit* a2 = AddEntry(trig, "EditA2", "1.0");
    QLineEdit* b2 = AddEntry(trig, "EditB2", "0.0");
    page->addLayout(
        ConditionRow(a2, QStringLiteral("y(L) +"), b2, QStringLiteral("y′(L) = 0"), trig));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Длина отрезка"), AddEntry(trig, "LenEdit", "1"));
    page->addLayout(form);
    page->addStretch();
    for (QLineEdit* e : {a1, b1, a2, b2}) e->setFixedWidth(56);
  }
  auto* legendre = new QWidget;
  legendre->setObjectName(QStringLiteral("NetTabSheet2"));
  {
    auto* page = new QVBoxLayout(legendre);
    page->setContentsMargins(0, 2, 0, 0);
    page->setSpacing(3);
    auto* about = Text(legendre, QStringLiteral("Полиномы Лежандра P<sub>n</sub>(x) на отрезке "
                                                "[−1, 1], P<sub>n</sub>(1) = 1"));
    // Without wrapping, the sentence would ask for more width than the fixed column has.
    about->setWordWrap(true);
    page->addWidget(about);
    page->addStretch();
  }
  auto* chebyshev = new QWidget;
  chebyshev->setObjectName(QStringLiteral("NetTabSheet3"));
  {
    auto* page = new QVBoxLayout(chebyshev);
    page->setContentsMargins(0, 2, 0, 0);
    page->setSpacing(3);
    RadioButton1 = new QRadioButton(QStringLiteral("многочлены Чебышева 1-го рода"), chebyshev);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // One button is checked from the start, so a kind is always selected. GatherTexts reads only
    // this button, and unchecked means the second kind.
    RadioButton1->setChecked(true);
    auto* radio2 = new QRadioButton(QStringLiteral("многочлены Чебышева 2-го рода"), chebyshev);
    radio2->setObjectName(QStringLiteral("RadioButton2"));
    page->addWidget(RadioButton1);
    page->addWidget(Text(chebyshev, QStringLiteral("T<sub>n</sub>(x) = cos(n·arccos x)")));
    page->addWidget(radio2);
    page->addWidget(Text(chebyshev, QStringLiteral("U<sub>n</sub>(x) = sin((n+1)·arccos x) / "
                                                   "sin(arccos x)")));
    page->addStretch();
  }
  auto* bessel = new QWidget;
  bessel->setObjectName(QStringLiteral("NetTabSheet6"));
  {
    auto* page = new QVBoxLayout(bessel);
    page->setContentsMargins(0, 2, 0, 0);
    page->setSpacing(3);
    page->addWidget(Text(bessel, QStringLiteral("<b>Граничные условия</b>")));
    page->addWidget(Text(bessel, QStringLiteral("|y(0)| &lt; ∞")));
    // Only the right end has coefficients, since the condition at 0 is boundedness. The defaults 1
    // and 0 give y(L) = 0.
    QLineEdit* a = AddEntry(bessel, "Edit4", "1.0");
    QLineEdit* b = AddEntry(bessel, "Edit5", "0.0");
    for (QLineEdit* e : {a, b}) e->setFixedWidth(56);
    page->addLayout(
        ConditionRow(a, QStringLiteral("y(L) +"), b, QStringLiteral("y′(L) = 0"), bessel));
    auto* form = new QFormLayout;
    // This length is a separate entry from LenEdit on the trigonometric page, so a value typed for
    // one basis does not carry over to the other.
    form->addRow(QStringLiteral("Длина отрезка"), AddEntry(bessel, "LabeledEdit3", "1.0"));
    form->addRow(QStringLiteral("Порядок функций"), AddEntry(bessel, "LabeledEdit4", "0.7"));
    page->addLayout(form);
    page->addStretch();
  }
  // This order must match the items of ComboBox1, because the pages are shown by the selector's
  // index.
  for (QWidget* page : {trig, legendre, chebyshev, bessel}) NetPageControl1->addWidget(page);
  NetPageControl1->setCurrentIndex(0);
  basisLayout->addWidget(NetPageControl1);
  layout->addWidget(basisGroup);
  // Connected once the stack is filled. The starting index was set earlier without a signal
  // reaching the page, which is why the stack's own index is set separately above.
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TPageFrame::ComboBox1Change);

  // Series length and grid.
  auto* paramsGroup = new QGroupBox(QStringLiteral(" Параметры расчёта "), column);
  paramsGroup->setObjectName(QStringLiteral("GroupBox3"));
  auto* paramsLayout = new QFormLayout(paramsGroup);
  paramsLayout->addRow(QStringLiteral("Кол-во членов ряда"),
                       AddEntry(paramsGroup, "CountEdit", "10"));
  // The value counts intervals, as its tooltip says: the default 100 means a grid of 101 points.
  paramsLayout->addRow(QStringLiteral("Кол-во узлов в сетке"),
                       AddEntry(paramsGroup, "GraphEdit", "100"));
  layout->addWidget(paramsGroup);

  // Result figures.
  auto* errorsGroup = new QGroupBox(QStringLiteral(" Погрешности "), column);
  errorsGroup->setObjectName(QStringLiteral("GroupBox4"));
  auto* errorsLayout = new QVBoxLayout(errorsGroup);
  errorsLayout->addWidget(Text(errorsGroup, QStringLiteral("по норме Чебышева")));
  ChebyshevEdit = ResultText(errorsGroup, "ChebyshevEdit");
  errorsLayout->addWidget(ChebyshevEdit);
  errorsLayout->addWidget(Text(errorsGroup, QStringLiteral("по норме Гёльдера")));
  HelderEdit = ResultText(errorsGroup, "HelderEdit");
  errorsLayout->addWidget(HelderEdit);
  FiguresTermLabel = Text(errorsGroup, QString());
  FiguresTermLabel->setObjectName(QStringLiteral("FiguresTermLabel"));
  errorsLayout->addWidget(FiguresTermLabel);
  layout->addWidget(errorsGroup);
  // Spare height collects here, so the groups stay together at the top of a tall window.
  layout->addStretch();
  // Compact groups, so the figures stay in view at the window's start size.
  for (QLayout* inner :
       {static_cast<QLayout*>(functionLayout), static_cast<QLayout*>(basisLayout),
        static_cast<QLayout*>(paramsLayout), static_cast<QLayout*>(errorsLayout)}) {
    inner->setContentsMargins(6, 4, 6, 6);
    inner->setSpacing(4);
  }
  return column;
}

// QComboBox reports -1 when nothing is selected; the range check then leaves the current page
// showing. Hidden pages keep their texts, and GatherTexts still reads them.
void TPageFrame::ComboBox1Change(int index) {
  // Only the page shown changes; the basis is read when the run validates its inputs.
  if (index >= 0 && index < NetPageControl1->count()) NetPageControl1->setCurrentIndex(index);
}

}  // namespace orvelta
