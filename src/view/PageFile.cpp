// The page as a document: what an experiment file keeps of it, and whether it changed since it
// was last opened or saved.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "core/Language.h"
#include "experiment/Experiment.h"
#include "experiment/ExperimentFile.h"
#include "view/Main.h"
#include "view/NotePanel.h"
#include "view/PinBoard.h"
#include "view/ResultView.h"

namespace orvelta {

TExperimentFile TPageFrame::Snapshot() const {
  TExperimentFile file;
  file.Texts = GatherTexts();
  if (FShownResults) {
    file.Results = *FShownResults;
    file.ResultsFormula = FRunFormula.toStdString();
    file.ResultsStale = FResultView->Stale();
  }
  file.Note = FNote;
  file.NoteEn = FNoteEn;
  file.Pins = FPinBoard->Pins();
  file.Title = FTitle;
  file.TitleEn = FTitleEn;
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
  // The results come back as they were shown: with the formula and basis of their run, and
  // greyed when they no longer matched the entries.
  FRunFormula = QString::fromStdString(file.Results ? file.ResultsFormula : file.Texts.FuncEdit);
  FEditedSinceRun = file.Results && file.ResultsStale;
  if (file.Results) ShowResults(*file.Results);
  FNotePanel->SetNote(QString::fromStdString(NoteIn(file, MessageLanguage())));
  FNote = file.Note;
  FNoteEn = file.NoteEn;
  FTitle = file.Title;
  FTitleEn = file.TitleEn;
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
