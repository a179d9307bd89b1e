// The page's run: gather the entry texts, let the experiment validate and compute, then show the
// outcome. The previous chart and figures change only when a run has succeeded.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "experiment/Experiment.h"
#include "experiment/view/Main.h"
#include "experiment/view/MessageSink.h"
#include "experiment/view/ResultView.h"

namespace orvelta {

TEntryTexts TPageFrame::GatherTexts() const {
  const auto text = [this](const char* name) {
    const auto* edit = findChild<QLineEdit*>(QString::fromUtf8(name));
    return edit ? edit->text().toStdString() : std::string();
  };
  TEntryTexts texts;
  texts.FuncEdit = text("FuncEdit");
  texts.CountEdit = text("CountEdit");
  texts.GraphEdit = text("GraphEdit");
  texts.EditA1 = text("EditA1");
  texts.EditB1 = text("EditB1");
  texts.EditA2 = text("EditA2");
  texts.EditB2 = text("EditB2");
  texts.LenEdit = text("LenEdit");
  texts.Edit4 = text("Edit4");
  texts.Edit5 = text("Edit5");
  texts.LabeledEdit3 = text("LabeledEdit3");
  texts.LabeledEdit4 = text("LabeledEdit4");
  texts.Basis = ComboBox1->currentIndex();
  texts.FirstKind = RadioButton1->isChecked();
  return texts;
}

void TPageFrame::Calculate() {
  FRunFormula = findChild<QLineEdit*>(QStringLiteral("FuncEdit"))->text();
  FEditedSinceRun = false;
  MarkStale(true);  // until this run succeeds, what is shown belongs to other inputs
  const TRunOutcome outcome = FExperiment->Calculate(GatherTexts());
  if (!outcome.Check.Ok) {
    Messages().ShowMessage(this, QString::fromStdString(outcome.Check.Message),
                           QString::fromStdString(outcome.Check.Detail));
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
  // The view draws and re-sums from its own copy; the figures come back via ShowFigures.
  FResultView->ShowResults(std::make_shared<const TRunResults>(results), FRunFormula);
  MarkStale(FEditedSinceRun);
}

}  // namespace orvelta
