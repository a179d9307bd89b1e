// The page's side of its results: the figures for the n shown, the stale mark, and keeping the
// results (clipboard, chart and data files, printout).
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>

#include "experiment/Experiment.h"
#include "view/ChartCanvas.h"
#include "view/ErrorReport.h"
#include "view/Main.h"
#include "view/MessageSink.h"
#include "view/NumberText.h"
#include "view/PinBoard.h"
#include "view/ResultExport.h"
#include "view/ResultView.h"
#include "view/SaveDialog.h"

namespace orvelta {

namespace {

// Only marked for translation here; tr() looks it up at each use. MarkStale both shows this text
// and compares the status bar with it, so the two uses must share one constant.
constexpr const char* kStaleNote = QT_TRANSLATE_NOOP(
    "orvelta::TPageFrame",
    "Результаты не соответствуют введённым данным: нажмите F9, чтобы пересчитать");

// The basis' parameters as text, with ShownNumber passed in as the formatter so that they take the
// same regional separator as the figures.
QString Parameters(const TSeriesBasis& b) {
  return QString::fromStdString(
      BasisParameters(b, [](double v) { return ShownNumber(v).toStdString(); }));
}

}  // namespace

void TPageFrame::BuildChartMenu() {
  QMenu* menu = FResultView->ContextMenu();
  // Adds one entry whose command receives the page as its argument, so the commands below need no
  // captures. The command is copied into the connection and therefore outlives this function; the
  // object name lets the action be found independently of its translated text.
  const auto add = [this, menu](const char* name, const QString& text, auto command) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromUtf8(name));
    connect(action, &QAction::triggered, this,
            [this, command] { GuardCommand(this, [this, command] { command(this); }); });
  };
  add("PinAction", tr("Закрепить"), [](TPageFrame* page) {
    const QString refusal = page->PinCurrent();
    if (!refusal.isEmpty()) Messages().ShowMessage(page, refusal);
  });
  QMenu* fromTab = menu->addMenu(tr("Закрепить с вкладки"));
  fromTab->setObjectName(QStringLiteral("PinFromTabMenu"));
  // The submenu is filled each time it is about to open, not once here, because the runs on offer
  // change after the menu is built.
  connect(fromTab, &QMenu::aboutToShow, this,
          [this, fromTab] { FPinBoard->FillOtherRunsMenu(fromTab); });
  menu->addSeparator();
  add("CopyChartAction", tr("Копировать (рисунок и данные)"),
      [](TPageFrame* page) { page->CopyToClipboard(); });
  add("SaveChartAction", tr("Сохранить график…"), [](TPageFrame* page) { page->SaveChart(); });
  add("ExportDataAction", tr("Экспорт данных…"), [](TPageFrame* page) { page->ExportData(); });
  menu->addSeparator();
  add("ResetZoomAction", tr("Исходный масштаб"),
      [](TPageFrame* page) { page->FResultView->ResetZoom(); });
  menu->addSeparator();
  add("PreviewAction", tr("Предварительный просмотр"),
      [](TPageFrame* page) { page->PrintPreview(); });
  add("PrintAction", tr("Печать..."), [](TPageFrame* page) { page->Print(); });
}

// Puts the figures of the n shown into the page and passes the same run to the pin board. With
// total = 50, n = 20 gives the "20 of 50" label and n = 50 the one for all terms.
void TPageFrame::ShowFigures(double deviation, double coefficientSum, int n, int total) {
  ChebyshevEdit->setText(ShownNumber(deviation));
  HelderEdit->setText(ShownNumber(coefficientSum));
  FiguresTermLabel->setText(n < total ? tr("для n = %1 из %2 членов").arg(n).arg(total)
                                      : tr("для всех N = %1 членов").arg(total));
  // CurrentRun reads the result view, not this method's arguments, so the view must already hold
  // the new n and figures when this is called.
  FPinBoard->SetCurrent(CurrentRun());
}

// The flag is set even when no results are shown, since switching the live box on later consults
// it to decide whether a run is due. The live run is only scheduled here: its timer fires from the
// event loop, after the stale mark is already in place.
void TPageFrame::InputsEdited() {
  FEditedSinceRun = true;
  if (FResultView->Results()) MarkStale(true);
  ScheduleLiveRun();
}

// Sets or lifts the mark everywhere at once: the view, both figures, their label and the status
// bar. Passing false undoes all of it, so the same call serves after fresh results.
void TPageFrame::MarkStale(bool stale) {
  stale = stale && FResultView->Results();  // nothing shown, nothing to mark
  FResultView->SetStale(stale);
  for (QLineEdit* figure : {ChebyshevEdit, HelderEdit}) {
    figure->setStyleSheet(stale ? QStringLiteral("color: gray;") : QString());
    figure->setProperty("stale", stale);
  }
  FiguresTermLabel->setEnabled(!stale);
  // A page whose window is not a QMainWindow has no status bar to write to and is marked by its
  // greyed figures alone.
  if (auto* main = qobject_cast<QMainWindow*>(window())) {
    if (stale) {
      main->statusBar()->showMessage(tr(kStaleNote));
    } else if (main->statusBar()->currentMessage() == tr(kStaleNote)) {
      // Cleared only while the bar still shows this note; another message, such as the live run's
      // forecast, is left standing.
      main->statusBar()->clearMessage();
    }
  }
}

QString TPageFrame::ResultsSummary() const {
  const TRunResults* r = FResultView->Results();
  if (!r) return {};
  const int total = static_cast<int>(r->Coefficients.size());
  // The grid holds both end nodes, so 101 points give M = 100. The size is cast before the
  // subtraction, which keeps the arithmetic signed.
  const int m = static_cast<int>(r->Grid.size()) - 1;
  // The formula kept with the run is used, as the entry's text may have been edited since.
  QString text = QStringLiteral("f(x) = %1\n").arg(FRunFormula);
  text += tr("Базис: %1; %2\n").arg(BasisName(r->Basis), Parameters(r->Basis));
  text += tr("N = %1, M = %2, в сумме n = %3\n").arg(total).arg(m).arg(FResultView->Terms());
  text +=
      tr("Погрешность по норме Чебышева: %1; по норме Гёльдера: %2")
          .arg(ShownNumber(FResultView->Deviation()), ShownNumber(FResultView->CoefficientSum()));
  if (FResultView->Stale()) text += tr("\n(результаты не соответствуют введённым данным)");
  return text;
}

void TPageFrame::CopyToClipboard() const {
  if (!FResultView->Results()) return;
  // One object carries the picture and the data, so the program pasted into takes the form it
  // understands. It is not deleted here: the clipboard takes ownership of it.
  auto* data = new QMimeData;
  data->setImageData(FResultView->Canvas()->grab().toImage());
  data->setText(FResultView->DataText());
  QApplication::clipboard()->setMimeData(data);
}

QString TPageFrame::SaveChartTo(const QString& path) const {
  if (!FResultView->Results()) return tr("Нет результатов: сначала выполните расчёт");
  // The file follows the size on screen but never falls below 800 × 500, each side on its own: a
  // 640 × 600 canvas is saved as 800 × 600.
  const QSize size = FResultView->Canvas()->size().expandedTo(QSize(800, 500));
  return ExportResultChart(path, *FResultView->Results(), FResultView->Kind(),
                           FResultView->Caption(), size.width(), size.height());
}

QString TPageFrame::ExportDataTo(const QString& path) const {
  if (!FResultView->Results()) return tr("Нет результатов: сначала выполните расчёт");
  return WriteTextFile(path, ResultsCsv(*FResultView->Results(), FResultView->Sums()));
}

void TPageFrame::SaveChart() {
  // Checked before the dialog, so that no file name is asked for when there is nothing to save;
  // SaveChartTo checks again for callers that come to it directly.
  if (!FResultView->Results()) return;
  // The name comes without an extension: the filter chosen gives it.
  const QString path =
      AskSavePath(this, QStringLiteral("Chart"), tr("Сохранить график"), tr("график"),
                  {tr("Изображение PNG (*.png)"), tr("Рисунок SVG (*.svg)")});
  if (path.isEmpty()) return;
  const QString failure = SaveChartTo(path);
  if (!failure.isEmpty()) Messages().ShowMessage(this, failure);
}

void TPageFrame::ExportData() {
  if (!FResultView->Results()) return;
  const QString path = AskSavePath(this, QStringLiteral("Data"), tr("Экспорт данных"), tr("данные"),
                                   {QStringLiteral("CSV (*.csv)")});
  // Without a path the command ends silently; only a failed write brings up a message.
  if (path.isEmpty()) return;
  const QString failure = ExportDataTo(path);
  if (!failure.isEmpty()) Messages().ShowMessage(this, failure);
}

void TPageFrame::Print() {
  if (!FResultView->Results()) return;
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog opens, so landscape is its starting choice and the user can still change
  // it there.
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintChart(&printer, FResultView->Canvas(), ResultsSummary());
}

void TPageFrame::PrintPreview() {
  if (!FResultView->Results()) return;
  // Declared before the dialog that holds a pointer to it, and so destroyed after it.
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintPreviewDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("PrintPreview"));
  // The preview asks for its pages again whenever its settings change, so the chart and summary
  // are drawn in this handler for each request and not once beforehand. Capturing this is enough,
  // because exec() blocks until the preview closes.
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
    PrintChart(target, FResultView->Canvas(), ResultsSummary());
  });
  dialog.exec();
}

}  // namespace orvelta
