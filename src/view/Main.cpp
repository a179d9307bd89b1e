/*
 * Builds the main page: a splitter with the results on the left and a scrolling column of inputs
 * and error figures on the right. The column is assembled from small helpers that give the
 * controls object names, and later steps find controls by those names, so renaming one can quietly
 * cut it off from its tooltip or accessible name. The constructor creates both sides before it
 * connects them, then adds tooltips, accessible texts and change tracking, which need the widgets
 * to exist. Choosing a basis switches the parameter page by index and refits the height of that
 * area.
 */
#include "view/Main.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <utility>

#include "experiment/Experiment.h"
#include "view/CoreText.h"
#include "view/ParsevalFigures.h"
#include "view/ResultChart.h"
#include "view/ResultView.h"

namespace orvelta {

namespace {

constexpr int kColumnWidth = 280;
// Only marked for translation here; ResultText translates it through TPageFrame::tr when a field
// is made, so the context named here must stay that of the class.
constexpr const char* kNoResult = QT_TRANSLATE_NOOP("orvelta::TPageFrame", "отсутствует");

QLabel* Text(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  // Rich text is forced, so callers must escape a literal angle bracket, as the Bessel page does
  // with &lt; in its condition at zero.
  label->setTextFormat(Qt::RichText);
  return label;
}

QLineEdit* ResultText(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(TPageFrame::tr(kNoResult), parent);
  edit->setObjectName(QString::fromUtf8(name));
  edit->setReadOnly(true);
  edit->setAlignment(Qt::AlignCenter);
  QFont font = edit->font();
  font.setBold(true);
  edit->setFont(font);
  // Read-only, yet in the Tab order: a keyboard or screen-reader user reads the figures there.
  edit->setFocusPolicy(Qt::StrongFocus);
  return edit;
}

// An entry of the table with its object name and initial text.
QLineEdit* AddEntry(QWidget* parent, TEntry entry) {
  // The lookup is dereferenced unchecked, so an entry passed here must have a row in the table.
  const TEntryRow& row = *FindEntry(entry);
  auto* edit = new QLineEdit(QString::fromUtf8(row.Initial), parent);
  edit->setObjectName(QString::fromUtf8(row.Name));
  edit->setMaxLength(32767);
  return edit;
}

// A condition row: [entry] text [entry] text, each entry where its coefficient stands.
QHBoxLayout* ConditionRow(QWidget* parent, TEntry first, const QString& middle, TEntry second,
                          const QString& tail) {
  // The layout starts without an owner and is adopted when the caller passes it to addLayout; the
  // entries and texts belong to the page from the start. With EditA1, "y(0) −", EditB1 and "y′(0)
  // = 0" the row reads as a1·y(0) − b1·y′(0) = 0.
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  for (auto [entry, text] : {std::pair{first, middle}, std::pair{second, tail}}) {
    QLineEdit* edit = AddEntry(parent, entry);
    edit->setFixedWidth(56);
    row->addWidget(edit);
    row->addWidget(Text(parent, text));
  }
  row->addStretch();
  return row;
}

// A page of the parameter area and its top-to-bottom layout.
QVBoxLayout* ParameterPage(QWidget*& page, const char* name) {
  // The page is handed back through the reference and has no parent yet; the stacked widget takes
  // ownership when BuildBasisGroup adds it.
  page = new QWidget;
  page->setObjectName(QString::fromUtf8(name));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 2, 0, 0);
  layout->setSpacing(3);
  return layout;
}

// A group of the column; compact, so the figures stay in view at the window's start size.
template <class Layout>
Layout* ColumnGroup(QWidget* column, const char* name, const char* title) {
  // The title arrives untranslated, marked by the caller with QT_TRANSLATE_NOOP, and is translated
  // here. The column must already have its layout, because the group is appended through it.
  auto* group = new QGroupBox(TPageFrame::tr(title), column);
  group->setObjectName(QString::fromUtf8(name));
  auto* layout = new Layout(group);
  layout->setContentsMargins(6, 2, 6, 4);
  layout->setSpacing(3);
  column->layout()->addWidget(group);
  return layout;
}

QWidget* BuildTrigonometricPage() {
  QWidget* trig = nullptr;
  QVBoxLayout* page = ParameterPage(trig, "NetTabSheet1");
  page->addWidget(Text(trig, TPageFrame::tr("<b>Граничные условия</b>")));
  page->addLayout(ConditionRow(trig, TEntry::EditA1, QStringLiteral("y(0) −"), TEntry::EditB1,
                               QStringLiteral("y′(0) = 0")));
  page->addLayout(ConditionRow(trig, TEntry::EditA2, QStringLiteral("y(L) +"), TEntry::EditB2,
                               QStringLiteral("y′(L) = 0")));
  auto* form = new QFormLayout;
  form->addRow(TPageFrame::tr("Длина отрезка"), AddEntry(trig, TEntry::LenEdit));
  page->addLayout(form);
  page->addStretch();
  return trig;
}

QWidget* BuildLegendrePage() {
  QWidget* legendre = nullptr;
  QVBoxLayout* page = ParameterPage(legendre, "NetTabSheet2");
  auto* about = Text(legendre, TPageFrame::tr("Полиномы Лежандра P<sub>n</sub>(x) на отрезке "
                                              "[−1, 1], P<sub>n</sub>(1) = 1"));
  about->setWordWrap(true);
  page->addWidget(about);
  page->addStretch();
  return legendre;
}

// The first kind is selected on a fresh page.
QWidget* BuildChebyshevPage() {
  QWidget* chebyshev = nullptr;
  QVBoxLayout* page = ParameterPage(chebyshev, "NetTabSheet3");
  auto* first = new QRadioButton(TPageFrame::tr("многочлены Чебышева 1-го рода"), chebyshev);
  first->setObjectName(QStringLiteral("RadioButton1"));
  // Radio buttons with the same parent exclude each other, so both must stay children of this page
  // for one choice to clear the other.
  first->setChecked(true);
  auto* second = new QRadioButton(TPageFrame::tr("многочлены Чебышева 2-го рода"), chebyshev);
  second->setObjectName(QStringLiteral("RadioButton2"));
  page->addWidget(first);
  page->addWidget(Text(chebyshev, QStringLiteral("T<sub>n</sub>(x) = cos(n·arccos x)")));
  page->addWidget(second);
  page->addWidget(Text(chebyshev, QStringLiteral("U<sub>n</sub>(x) = sin((n+1)·arccos x) / "
                                                 "sin(arccos x)")));
  page->addStretch();
  return chebyshev;
}

QWidget* BuildBesselPage() {
  QWidget* bessel = nullptr;
  QVBoxLayout* page = ParameterPage(bessel, "NetTabSheet6");
  page->addWidget(Text(bessel, TPageFrame::tr("<b>Граничные условия</b>")));
  page->addWidget(Text(bessel, QStringLiteral("|y(0)| &lt; ∞")));
  page->addLayout(ConditionRow(bessel, TEntry::Edit4, QStringLiteral("y(L) +"), TEntry::Edit5,
                               QStringLiteral("y′(L) = 0")));
  auto* form = new QFormLayout;
  form->addRow(TPageFrame::tr("Длина отрезка"), AddEntry(bessel, TEntry::LabeledEdit3));
  form->addRow(TPageFrame::tr("Порядок функций"), AddEntry(bessel, TEntry::LabeledEdit4));
  page->addLayout(form);
  page->addStretch();
  return bessel;
}

}  // namespace

TPageFrame::TPageFrame(QWidget* parent)
    : QWidget(parent), FExperiment(std::make_unique<TExperiment>()) {
  setObjectName(QStringLiteral("PageFrame"));
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  splitter->setHandleWidth(4);
  splitter->setChildrenCollapsible(false);

  // The column is made first: Tab follows the order in which the controls are made, so it
  // walks the column top to bottom, then the results (view switch, chart, slider).
  auto* scroll = new QScrollArea(splitter);
  scroll->setObjectName(QStringLiteral("ScrollBox1"));
  // The scroll area takes ownership of the column, which also makes the column's controls
  // reachable by the findChild calls below.
  scroll->setWidget(BuildColumn());
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The extra 20 pixels leave room for the vertical scroll bar beside the fixed column; the
  // horizontal bar is off, so anything wider would be cut.
  scroll->setFixedWidth(kColumnWidth + 20);

  QWidget* resultSide = BuildResultSide(splitter);
  connect(FResultView, &TResultView::FiguresChanged, this, &TPageFrame::ShowFigures);
  // The Parseval figures are looked up by type, which works only because BuildColumn has already
  // created them inside this page.
  connect(FResultView, &TResultView::ParsevalChanged, findChild<TParsevalFigures*>(),
          &TParsevalFigures::Show);
  BuildChartMenu();

  // The scroll area was created as a child of the splitter and so already has a place in it.
  // Adding the result side and then the scroll area moves them into screen order, results at index
  // 0 and column at index 1, without disturbing the creation order that Tab follows.
  splitter->addWidget(resultSide);
  splitter->addWidget(scroll);
  // Spare width goes to the results, as the column has a fixed width. The indices refer to the
  // order set just above.
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 0);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
  // Giving focus to the page puts the cursor in the function entry.
  setFocusProxy(findChild<QLineEdit*>(QStringLiteral("FuncEdit")));
  // Tooltips give each entry's limits and each figure's meaning.
  const auto tip = [this](const char* name, const QString& text) {
    // A name that matches no line edit is skipped without any message, so a misspelt name shows up
    // only as a missing tooltip.
    if (auto* edit = findChild<QLineEdit*>(QString::fromUtf8(name))) edit->setToolTip(text);
  };
  tip("CountEdit", tr("N, число членов ряда: целое 1 … 10000 (для функций Бесселя 1 … 1000)"));
  tip("GraphEdit", tr("M, число интервалов сетки: целое 1 … 1000000; сетка из M + 1 точек"));
  for (const char* real : {"EditA1", "EditB1", "EditA2", "EditB2", "LenEdit", "Edit4", "Edit5",
                           "LabeledEdit3", "LabeledEdit4"})
    tip(real, tr("Вещественное число с точкой: 1.5, -2, 15e-1 (запятая не принимается)"));
  tip("ChebyshevEdit", tr("max |S(x) − f(x)| по точкам сетки — погрешность по норме Чебышева"));
  tip("HelderEdit", tr("Σ c<sub>k</sub>², сумма квадратов коэффициентов (не норма f − S)"));
  // Must follow the tooltips, because it copies them into the accessible descriptions.
  DescribeControls();
  // Any change of an input makes the results on screen stale until the next run.
  for (QLineEdit* edit : scroll->widget()->findChildren<QLineEdit*>()) {
    // The read-only fields hold results; watching them would let a run that writes its figures
    // mark those same results as stale.
    if (!edit->isReadOnly())
      connect(edit, &QLineEdit::textChanged, this, &TPageFrame::InputsEdited);
  }
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TPageFrame::InputsEdited);
  // Watching one button is enough: the two Chebyshev buttons exclude each other, so a switch in
  // either direction toggles the first.
  connect(RadioButton1, &QRadioButton::toggled, this, &TPageFrame::InputsEdited);
  WatchEdits();
}

// Defined here, where Experiment.h is included, because destroying the unique_ptr needs the
// complete TExperiment type.
TPageFrame::~TPageFrame() = default;

void TPageFrame::DescribeControls() {
  // What a screen reader calls each control; the entries' labels alone ("y(0) −") say too little.
  const std::pair<const char*, QString> names[] = {
      {"FuncEdit", tr("Функция f(x)")},
      {"ComboBox1", tr("Базисные функции")},
      {"EditA1", tr("Коэффициент a1 условия a1·y(0) − b1·y′(0) = 0")},
      {"EditB1", tr("Коэффициент b1 условия a1·y(0) − b1·y′(0) = 0")},
      {"EditA2", tr("Коэффициент a2 условия a2·y(L) + b2·y′(L) = 0")},
      {"EditB2", tr("Коэффициент b2 условия a2·y(L) + b2·y′(L) = 0")},
      {"LenEdit", tr("Длина отрезка L")},
      {"Edit4", tr("Коэффициент a условия a·y(L) + b·y′(L) = 0")},
      {"Edit5", tr("Коэффициент b условия a·y(L) + b·y′(L) = 0")},
      {"LabeledEdit3", tr("Длина отрезка L")},
      {"LabeledEdit4", tr("Порядок функций ν")},
      {"CountEdit", tr("Кол-во членов ряда N")},
      {"GraphEdit", tr("Кол-во интервалов сетки M")},
      {"ChebyshevEdit", tr("Погрешность по норме Чебышева")},
      {"HelderEdit", tr("Погрешность по норме Гёльдера")},
      {"PlaySpeedBox", tr("Скорость показа, членов ряда в секунду")},
      {"ParsevalEdit", tr("Доля ‖f‖² в n членах (Парсеваль)")},
      {"L2Edit", tr("Погрешность в L²")},
      {"EigenCountBox", tr("Число показанных базисных функций")},
      {"EigenChart", tr("График нормированных базисных функций")},
      {"CharacteristicChart", tr("График характеристического уравнения и его корней")},
  };
  for (const auto& [name, text] : names) {
    // Controls are matched by object name, and a name without a widget is passed over, so this
    // table has to be kept in step with the names given where the controls are built.
    if (auto* widget = findChild<QWidget*>(QString::fromLatin1(name)))
      widget->setAccessibleName(text);
  }
  if (auto* button = findChild<QWidget*>(QStringLiteral("ExportCoefficientsButton")))
    button->setAccessibleDescription(tr("Таблица коэффициентов в файл CSV"));
  if (auto* loop = findChild<QWidget*>(QStringLiteral("PlayLoopBox")))
    loop->setAccessibleDescription(tr("Показывать суммы n = 1 … N снова и снова"));
  for (const char* chart : {"EigenChart", "CharacteristicChart"}) {
    if (auto* view = findChild<QWidget*>(QString::fromLatin1(chart)))
      view->setAccessibleDescription(tr("Рисуется после расчёта по его базису"));
  }
  // The descriptions set explicitly come before the loop at the end, which fills in only those
  // still empty. Set this way, they win over a tooltip on the same control.
  ComboBox1->setAccessibleDescription(
      tr("Семейство ортогональных функций, по которым раскладывается f(x)"));
  // Unlike the lookups above, these two are not checked for null: BuildChebyshevPage must have
  // created both radio buttons under exactly these names.
  findChild<QWidget*>(QStringLiteral("RadioButton1"))
      ->setAccessibleDescription(tr("Tₙ(x) = cos(n·arccos x)"));
  findChild<QWidget*>(QStringLiteral("RadioButton2"))
      ->setAccessibleDescription(tr("Uₙ(x) = sin((n+1)·arccos x) / sin(arccos x)"));
  // The other descriptions are the tooltips, as plain text.
  static const QRegularExpression kTags(QStringLiteral("<[^>]*>"));
  // A screen reader would otherwise meet the markup, so the tags are cut from a copy and the
  // tooltip keeps them: "c<sub>k</sub>²" becomes "ck²". The pattern drops whatever stands between
  // an opening and a closing angle bracket, so a tooltip using these as plain signs would lose
  // text.
  for (QWidget* widget : findChildren<QWidget*>()) {
    if (widget->accessibleDescription().isEmpty() && !widget->toolTip().isEmpty())
      widget->setAccessibleDescription(QString(widget->toolTip()).remove(kTags));
  }
}

QChart* TPageFrame::Chart() const {
  return FResultView->Chart(TChartKind::Series);
}

// Returns the column without a parent; the constructor hands it to the scroll area. The groups are
// added from top to bottom, which sets both their place on screen and their Tab order.
QWidget* TPageFrame::BuildColumn() {
  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("Column"));
  column->setFixedWidth(kColumnWidth);
  // The layout has to be installed before the first ColumnGroup call, which reaches it through the
  // column.
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);

  auto* functionLayout = ColumnGroup<QVBoxLayout>(
      column, "GroupBox1", QT_TRANSLATE_NOOP("orvelta::TPageFrame", " Ввод функции "));
  // The layout was constructed on its group box, so parentWidget() gives that box, and the entry
  // becomes its child.
  QLineEdit* func = AddEntry(functionLayout->parentWidget(), TEntry::FuncEdit);
  func->setToolTip(tr("f(x), например Sin(pi*x), x*(1-x), Hev(x-0.5)"));
  functionLayout->addWidget(func);

  BuildBasisGroup(ColumnGroup<QVBoxLayout>(
      column, "GroupBox2", QT_TRANSLATE_NOOP("orvelta::TPageFrame", " Выбор базисных функций ")));

  auto* paramsLayout = ColumnGroup<QFormLayout>(
      column, "GroupBox3", QT_TRANSLATE_NOOP("orvelta::TPageFrame", " Параметры расчёта "));
  QWidget* params = paramsLayout->parentWidget();
  paramsLayout->addRow(tr("Кол-во членов ряда"), AddEntry(params, TEntry::CountEdit));
  paramsLayout->addRow(tr("Кол-во узлов в сетке"), AddEntry(params, TEntry::GraphEdit));
  paramsLayout->addRow(BuildLiveBox(params));

  auto* errorsLayout = ColumnGroup<QVBoxLayout>(
      column, "GroupBox4", QT_TRANSLATE_NOOP("orvelta::TPageFrame", " Погрешности "));
  QWidget* errors = errorsLayout->parentWidget();
  errorsLayout->addWidget(Text(errors, tr("по норме Чебышева")));
  ChebyshevEdit = ResultText(errors, "ChebyshevEdit");
  errorsLayout->addWidget(ChebyshevEdit);
  errorsLayout->addWidget(Text(errors, tr("по норме Гёльдера")));
  HelderEdit = ResultText(errors, "HelderEdit");
  errorsLayout->addWidget(HelderEdit);
  // Starts empty, unlike the two fields above it, which start with the text for a missing result.
  FiguresTermLabel = Text(errors, QString());
  FiguresTermLabel->setObjectName(QStringLiteral("FiguresTermLabel"));
  errorsLayout->addWidget(FiguresTermLabel);
  errorsLayout->addWidget(new TParsevalFigures(errors));
  // The stretch takes the spare height, so the groups stay together at the top in a tall window.
  layout->addStretch();
  return column;
}

// The basis selector and its parameter pages, one page per item.
void TPageFrame::BuildBasisGroup(QVBoxLayout* basisLayout) {
  QWidget* group = basisLayout->parentWidget();
  ComboBox1 = new QComboBox(group);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(false);
  // The rows fix the item indices, and ComboBox1Change uses an index directly as a page number.
  // The table must therefore keep the order in which the pages are added below: trigonometric,
  // Legendre, Chebyshev, Bessel. Reordering one without the other would show the parameters of the
  // wrong basis.
  for (const TBasisRow& row : kBasisTable) ComboBox1->addItem(CoreText(row.Caption));
  ComboBox1->setCurrentIndex(0);
  basisLayout->addWidget(ComboBox1);

  NetPageControl1 = new QStackedWidget(group);
  NetPageControl1->setObjectName(QStringLiteral("NetPageControl1"));
  for (QWidget* page :
       {BuildTrigonometricPage(), BuildLegendrePage(), BuildChebyshevPage(), BuildBesselPage()})
    NetPageControl1->addWidget(page);
  NetPageControl1->setCurrentIndex(0);
  // Called by hand for the first page, because the combo box is connected only at the end of this
  // method and its initial selection does not reach ComboBox1Change.
  FitParameterPage();
  // The button is made inside a free function, so the member is filled by name once its page is in
  // the stack. The constructor relies on it when it connects the toggled signal.
  RadioButton1 = NetPageControl1->findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
  basisLayout->addWidget(NetPageControl1);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TPageFrame::ComboBox1Change);
}

// An index of −1, which Qt sends when nothing is selected, or one past the last page leaves the
// current page in place.
void TPageFrame::ComboBox1Change(int index) {
  // Only the page shown changes; the basis is read when the run validates its inputs.
  if (index >= 0 && index < NetPageControl1->count()) NetPageControl1->setCurrentIndex(index);
  // The refit has to follow the switch, since it reads the current index to decide which page
  // counts.
  FitParameterPage();
}

// The parameter area is as tall as the page shown, not as the tallest page, so the figures
// below stay in view at the window's start size.
void TPageFrame::FitParameterPage() {
  for (int i = 0; i < NetPageControl1->count(); ++i) {
    // A stacked widget takes its size hint from the largest of its pages, but a page with the
    // Ignored policy adds nothing to it. With page 1 shown, pages 0, 2 and 3 are ignored and the
    // hint is that of page 1 alone. The policies must be set again after each switch, or the area
    // would keep the height of the page shown before.
    const QSizePolicy::Policy policy =
        i == NetPageControl1->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
    NetPageControl1->widget(i)->setSizePolicy(policy, policy);
  }
  // Applies the new hint at once.
  NetPageControl1->adjustSize();
}

}  // namespace orvelta
