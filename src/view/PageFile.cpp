// The page as a document: what an experiment file keeps of it, and whether it changed since it
// was last opened or saved.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <exception>

#include "experiment/Experiment.h"
#include "experiment/ExperimentFile.h"
#include "view/Main.h"
#include "view/NotePanel.h"
#include "view/PinBoard.h"

namespace orvelta {

TExperimentFile TPageFrame::Snapshot() const {
  TExperimentFile file{GatherTexts(), std::nullopt, FNotePanel->Note().toStdString(),
                       FPinBoard->Pins(), FTitle};
  if (FShownResults) file.Results = *FShownResults;
  return file;
}

void TPageFrame::Restore(const TExperimentFile& file) {
  for (const TEntryRow& row : kEntryTable) {
    if (auto* edit = findChild<QLineEdit*>(QString::fromUtf8(row.Name)))
      edit->setText(QString::fromStdString(file.Texts.*row.Text));
  }
  ComboBox1->setCurrentIndex(file.Texts.Basis);
  auto* second = findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
  (file.Texts.FirstKind ? RadioButton1 : second)->setChecked(true);
  // Stored results belong to the stored inputs: shown as a run's, not stale.
  FRunFormula = QString::fromStdString(file.Texts.FuncEdit);
  FEditedSinceRun = false;
  if (file.Results) {
    // A file keeps no basis beside its results: it is the one its entries describe.
    TRunResults results = *file.Results;
    TExperiment check;
    bool known = false;
    try {
      known = check.CheckParams(file.Texts).Ok;
    } catch (const std::exception&) {
      // A literal beyond range: the entries do not check, so the basis stays unknown.
    }
    results.Basis = known ? check.SeriesBasis() : TSeriesBasis{};
    results.Basis.Known = known;
    ShowResults(results);
  }
  FNotePanel->SetNote(QString::fromStdString(file.Note));
  FTitle = file.Title;
  FPinBoard->SetPins(file.Pins);
  SetModified(false);
}

void TPageFrame::SetModified(bool modified) {
  if (modified == FModified) return;
  FModified = modified;
  emit ModifiedChanged(modified);
}

// Every change of an entry or a selection counts, typed or set by the program.
void TPageFrame::WatchEdits() {
  const auto changed = [this] { SetModified(true); };
  for (const TEntryRow& row : kEntryTable) {
    if (auto* edit = findChild<QLineEdit*>(QString::fromUtf8(row.Name)))
      connect(edit, &QLineEdit::textChanged, this, changed);
  }
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, changed);
  connect(RadioButton1, &QRadioButton::toggled, this, changed);
}

void TPageFrame::KeepResults(const TRunResults& results) {
  FShownResults = std::make_unique<TRunResults>(results);
  SetModified(true);
}

}  // namespace orvelta
