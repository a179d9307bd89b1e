// The page's run: gather the entry texts, let the experiment validate and compute, then show the
// outcome. The previous chart and figures change only when a run has succeeded.
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

#include "experiment/Experiment.h"
#include "experiment/ResultFormat.h"
#include "experiment/view/Main.h"
#include "experiment/view/MessageSink.h"
#include "experiment/view/ResultChart.h"

namespace orvelta {

namespace {

// The decimal separator of the regional settings, "." where it is not a single Latin-1 sign.
char LocaleSeparator() {
  const QString point = QLocale().decimalPoint();
  const char c = point.size() == 1 ? point.at(0).toLatin1() : '\0';
  return c ? c : '.';
}

}  // namespace

TEntryTexts TPageFrame::GatherTexts() const {
  TEntryTexts texts;
  for (const TEntryRow& row : kEntryTable) {
    const auto* edit = findChild<QLineEdit*>(QString::fromUtf8(row.Name));
    texts.*row.Text = edit ? edit->text().toStdString() : std::string();
  }
  texts.Basis = ComboBox1->currentIndex();
  texts.FirstKind = RadioButton1->isChecked();
  return texts;
}

void TPageFrame::Calculate() {
  const TRunOutcome outcome = FExperiment->Calculate(GatherTexts());
  if (!outcome.Check.Ok) {
    Messages().ShowMessage(this, QString::fromStdString(outcome.Check.Message));
    // The focus moves only after the box is closed.
    if (outcome.Check.Focus != TEntry::Unchanged) {
      if (auto* edit = findChild<QLineEdit*>(QString::fromUtf8(EntryName(outcome.Check.Focus)))) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
      }
    }
    return;
  }
  ShowResults(*outcome.Results);
}

void TPageFrame::ShowResults(const TRunResults& results) {
  // Enough columns for the widest screen, so the reduced curve looks the same as the full one.
  int columns = 2048;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    columns = std::max(columns, int(screen->size().width() * screen->devicePixelRatio()));
  }
  FillResultChart(Chart(), results.Grid, results.FValues, results.Sums, columns);
  const char separator = LocaleSeparator();
  ChebyshevEdit->setText(QString::fromStdString(FormatResult(results.Deviation, separator)));
  HelderEdit->setText(QString::fromStdString(FormatResult(results.CoefficientSum, separator)));
  KeepResults(results);
}

}  // namespace orvelta
