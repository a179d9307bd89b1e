// The window's file commands: what is saved opens as it was (with its chart, without a run),
// a modified tab is never dropped without the question, and every refusal names the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "experiment/Experiment.h"
#include "experiment/ExperimentFile.h"
#include "shell/Basic.h"
#include "tests/shell/CapturedMessages.h"
#include "tests/support/CaseNames.h"
#include "view/Main.h"
#include "view/ResultChart.h"
#include "view/ResultView.h"

namespace orvelta {
namespace {

// The recent files live in the settings, which the test process shares between its tests.
struct FreshSettings {
  // Clears the whole store under this organisation and application name, not just the recent
  // files, so any other setting a test leaves behind goes too.
  FreshSettings() { QSettings(QStringLiteral("Orvelta"), QStringLiteral("Orvelta")).clear(); }
};

// Drives a real shown window through its actions, with the file dialogs replaced by handlers and
// the message boxes answered by messages. FreshSettings has to stay a base class: bases are
// constructed before members, so the settings are emptied before form is built and the recent list
// starts empty.
class FileCommands : public ::testing::Test, private FreshSettings {
 protected:
  FileCommands() {
    // Every save dialog answers with the next name in line, or cancels when none is left.
    form.ChooseSaveFile = [this](QWidget*, const QString& suggested) {
      // Recorded even when the dialog is then cancelled, so the size of suggestions tells how
      // often a name was asked for.
      suggestions << suggested;
      // The empty string stands for a cancelled dialog. A test that queues no name therefore also
      // notices an unexpected question, because nothing gets saved.
      return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
    };
    form.show();
    QApplication::setActiveWindow(&form);
    // Keyboard shortcuts reach the active window, so the Ctrl+S test depends on this wait.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  void Trigger(const char* name) { form.Action(name)->trigger(); }
  QTabWidget* Notebook() { return form.Notebook(); }
  // Gives null for an index without a tab, and so does Current() on an empty notebook, where the
  // current index is -1.
  TPageFrame* Page(int index) { return qobject_cast<TPageFrame*>(Notebook()->widget(index)); }
  TPageFrame* Current() { return Page(Notebook()->currentIndex()); }
  QLineEdit* Entry(TPageFrame* page, const char* name) {
    // The search starts at the page because every tab holds entries with the same object names; a
    // search from the form could return another tab's entry.
    return page->findChild<QLineEdit*>(QString::fromUtf8(name));
  }
  QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
  // A new tab whose formula was changed, so that closing it asks.
  TPageFrame* ModifiedPage() {
    Trigger("ANew");
    // A new tab starts with the formula Sin(pi*x), so this text is a real change and sets the
    // modified mark.
    Entry(Current(), "FuncEdit")->setText(QStringLiteral("x*(1-x)"));
    return Current();
  }
  QString Open(const QString& path) {
    // The path is captured by value because the handler stays installed in the form after this
    // function returns.
    form.ChooseFile = [path](QWidget*) { return path; };
    Trigger("AOpen");
    return path;
  }
  // Saves the current tab as name, closes it and opens the file again in the only tab.
  void SaveCloseAndOpen(const char* name, TPageFrame** opened) {
    // The name is used up only if the tab has no file yet. The save also clears the modified mark,
    // so the close that follows asks no question.
    saveNames << Path(name);
    Trigger("Action3");
    Trigger("AClose");
    // With the notebook empty, the open below has to read the disk; a tab still holding the file
    // would merely be switched to. ASSERT macros need a void function, hence the out parameter and
    // the ASSERT_NO_FATAL_FAILURE around the calls.
    ASSERT_EQ(Notebook()->count(), 0);

    Open(Path(name));
    ASSERT_EQ(Notebook()->count(), 1);
    *opened = Current();
  }

  // Members are destroyed in reverse order: form goes first, while the lists its handlers write to
  // are still alive, and the folder with its files goes last.
  QTemporaryDir folder;
  CapturedMessages messages;
  QStringList saveNames;
  QStringList suggestions;
  TBasicForm form;
};

// One tab writes both files: it is saved as a.qnd, edited, then saved under the second name as
// b.qnd, so the two differ in their formula.
TEST_F(FileCommands, FilesFromTheCommandLineOpenEachInItsTab) {
  TPageFrame* page = ModifiedPage();
  saveNames << Path("a.qnd");
  Trigger("Action3");
  ASSERT_TRUE(Entry(page, "FuncEdit")->text() == QStringLiteral("x*(1-x)"));
  Entry(page, "FuncEdit")->setText(QStringLiteral("Exp(x)"));
  saveNames << Path("b.qnd");
  Trigger("Action8");
  Trigger("ACloseAll");
  ASSERT_EQ(Notebook()->count(), 0);
  messages.texts.clear();
  // The missing file stands in the middle to show that a failure neither stops the list nor takes
  // a tab: b.qnd lands at index 1, not 2.
  form.OpenFiles({Path("a.qnd"), Path("missing.qnd"), Path("b.qnd")});
  ASSERT_EQ(Notebook()->count(), 2);
  EXPECT_EQ(Entry(Page(0), "FuncEdit")->text(), QStringLiteral("x*(1-x)"));
  EXPECT_EQ(Entry(Page(1), "FuncEdit")->text(), QStringLiteral("Exp(x)"));
  // The file that cannot be read gets the usual message; the others open all the same.
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("missing.qnd")));
}

TEST_F(FileCommands, SaveAsksForANameOnlyTheFirstTime) {
  TPageFrame* page = ModifiedPage();
  EXPECT_EQ(Notebook()->tabText(0), QStringLiteral("Эксперимент №1*"));
  saveNames << Path("lab");  // the extension is added
  Trigger("Action3");
  // The suggestion is the tab's title without the asterisk of a modified tab, plus the extension.
  EXPECT_EQ(suggestions, QStringList{QStringLiteral("Эксперимент №1.qnd")});
  EXPECT_EQ(Notebook()->tabText(0), QStringLiteral("lab.qnd"));
  EXPECT_EQ(page->FilePath(), Path("lab.qnd"));
  EXPECT_FALSE(page->IsModified());

  Entry(page, "CountEdit")->setText(QStringLiteral("7"));
  EXPECT_EQ(Notebook()->tabText(0), QStringLiteral("lab.qnd*"));
  // Uses the key instead of the action to cover the shortcut as well. No name is queued, so a
  // dialog here would add a second suggestion and leave the asterisk on the tab.
  QTest::keySequence(&form, QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(suggestions.size(), 1) << "a named tab saves in place";
  EXPECT_EQ(Notebook()->tabText(0), QStringLiteral("lab.qnd"));
  // Reads the file back from disk, since the tab's title alone would not prove that the second
  // save wrote the new count.
  const TExperimentReadOutcome read = ReadExperimentFile(Path("lab.qnd").toStdString());
  ASSERT_TRUE(read.File) << read.Message;
  EXPECT_EQ(read.File->Texts.FuncEdit, "x*(1-x)");
  EXPECT_EQ(read.File->Texts.CountEdit, "7");
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(FileCommands, SaveAsAlwaysAsksAndMovesTheTabToTheNewFile) {
  ModifiedPage();
  saveNames << Path("a.qnd") << Path("b.qnd");
  Trigger("Action3");
  Trigger("Action8");
  // The second dialog is offered the full path of the tab's present file, where the first had just
  // a title to go by.
  EXPECT_EQ(suggestions, (QStringList{QStringLiteral("Эксперимент №1.qnd"), Path("a.qnd")}));
  EXPECT_EQ(Notebook()->tabText(0), QStringLiteral("b.qnd"));
  EXPECT_TRUE(QFile::exists(Path("a.qnd")));
  EXPECT_TRUE(QFile::exists(Path("b.qnd")));
}

TEST_F(FileCommands, CancelledOrFailedSaveKeepsTheTabModified) {
  TPageFrame* page = ModifiedPage();
  // A cancelled dialog is the user's own choice and gives no message, unlike the failed write
  // below.
  Trigger("Action3");  // the dialog is cancelled
  EXPECT_TRUE(messages.texts.isEmpty());
  const QString nowhere = Path("no-such-folder/lab.qnd");
  saveNames << nowhere;
  Trigger("Action3");
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.texts[0],
            QStringLiteral("Не удалось сохранить файл «%1»: папка не найдена").arg(nowhere));
  // After a failure the tab must not take over the path it could not write: the next save would
  // then skip the dialog and fail at the same place again.
  EXPECT_TRUE(page->IsModified());
  EXPECT_TRUE(page->FilePath().isEmpty());
  EXPECT_EQ(Notebook()->tabText(0), QStringLiteral("Эксперимент №1*"));
}

TEST_F(FileCommands, OpenedFileShowsItsInputsAndResultsWithoutARun) {
  TPageFrame* saved = ModifiedPage();
  saved->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(kChebyshevBasis);
  saved->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->setChecked(true);
  Entry(saved, "GraphEdit")->setText(QStringLiteral("20"));
  Entry(saved, "EditB2")->setText(QStringLiteral("1,5"));  // kept as typed, though refused
  saved->Calculate();
  ASSERT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
  // The text and the sums are copied out now because the saved page is closed before the
  // comparison.
  const QString deviation = Entry(saved, "ChebyshevEdit")->text();
  const auto sums = [](TPageFrame* page) {
    return std::vector<double>(page->Results()->Sums().begin(), page->Results()->Sums().end());
  };
  const std::vector<double> savedSums = sums(saved);
  TPageFrame* opened = nullptr;
  ASSERT_NO_FATAL_FAILURE(SaveCloseAndOpen("cheb.qnd", &opened));
  EXPECT_EQ(Notebook()->tabText(0), QStringLiteral("cheb.qnd"));
  EXPECT_FALSE(opened->IsModified());
  EXPECT_EQ(opened->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentIndex(),
            kChebyshevBasis);
  EXPECT_TRUE(opened->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->isChecked());
  EXPECT_EQ(Entry(opened, "EditB2")->text(), QStringLiteral("1,5"));
  EXPECT_EQ(Entry(opened, "ChebyshevEdit")->text(), deviation);
  // The doubles are compared exactly, so the file has to keep them without any rounding.
  EXPECT_EQ(sums(opened), savedSums);

  // The stored results could match even if an input were lost; a new run from the restored entries
  // shows that the inputs came back too.
  opened->Calculate();
  EXPECT_EQ(Entry(opened, "ChebyshevEdit")->text(), deviation) << "a run gives the same";
  EXPECT_EQ(sums(opened), savedSums);
}

TEST_F(FileCommands, OpeningAnOpenFileSwitchesToItsTab) {
  ASSERT_EQ(WriteExperimentFile(Path("lab.qnd").toStdString(), TExperimentFile{}), "");
  Open(Path("lab.qnd"));
  Trigger("ANew");
  // The extra "/./" makes a different string for the same file, so open tabs cannot be matched by
  // comparing the typed paths. The count stays at 2: the file's tab and the new one.
  Open(folder.path() + QStringLiteral("/./lab.qnd"));
  EXPECT_EQ(Notebook()->count(), 2);
  EXPECT_EQ(Notebook()->currentIndex(), 0);
}

TEST_F(FileCommands, FileThatCannotBeReadOpensNothing) {
  // A readable text file that is not an experiment, as against the missing file below: each has
  // its own message, and neither leaves an empty tab behind.
  QFile file(Path("notes.qnd"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Sin(pi*x)\n");
  file.close();
  Open(Path("notes.qnd"));
  Open(Path("missing.qnd"));
  EXPECT_EQ(Notebook()->count(), 0);
  EXPECT_EQ(messages.texts,
            (QStringList{
                QStringLiteral("Файл «%1» не является файлом эксперимента").arg(Path("notes.qnd")),
                QStringLiteral("Не удалось открыть файл «%1»: файл не найден")
                    .arg(Path("missing.qnd"))}));
}

// A pipe used to hold the window in its open for ever.
TEST_F(FileCommands, PipeIsRefusedAtOnce) {
  const QString pipe = Path("pipe.qnd");
  // Opening a pipe for reading normally blocks until someone writes to it, and nobody does here.
  // Mode 0600 lets the owner read it, so the refusal comes from the kind of file and not from its
  // permissions.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  Open(pipe);
  EXPECT_EQ(Notebook()->count(), 0);
  EXPECT_EQ(messages.texts,
            QStringList{QStringLiteral("Не удалось открыть файл «%1»: это не обычный файл, а канал "
                                       "или устройство")
                            .arg(pipe)});
}

// A large file is read off the window's thread: the window's timers go on firing meanwhile.
TEST_F(FileCommands, LargeFileIsReadWhileTheWindowGoesOn) {
  TExperimentFile file;
  TEntryTexts texts;
  // GraphEdit counts intervals, so 400000 gives the 400001 grid points expected below, enough for
  // the read to take noticeable time.
  texts.GraphEdit = "400000";
  TExperiment run;
  file.Results = *run.Calculate(texts).Results;
  ASSERT_EQ(WriteExperimentFile(Path("large.qnd").toStdString(), file), "");
  int ticks = 0;
  QTimer timer;
  // A timer fires only when its thread's event loop runs, so a tick counted during Open shows that
  // the window was handling events while the file was read.
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  timer.start(1);
  Open(Path("large.qnd"));
  timer.stop();
  ASSERT_EQ(Notebook()->count(), 1);
  EXPECT_GT(ticks, 0);
  EXPECT_EQ(Current()->Results()->Results()->Grid.size(), 400001u);
  EXPECT_EQ(form.findChild<QProgressDialog*>(), nullptr) << "the progress sign goes with the read";
}

// Run, edit N and the basis (the chart greys), save, reopen: the chart is still grey, and its
// legend and slider still belong to the run, not to the entries.
TEST_F(FileCommands, StalePageReopensStaleWithTheBasisOfItsResults) {
  Trigger("ANew");
  TPageFrame* saved = Current();
  saved->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(kLegendreBasis);
  Entry(saved, "CountEdit")->setText(QStringLiteral("12"));
  saved->Calculate();
  ASSERT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
  // From here the entries and the results disagree: the run had 12 terms, the Legendre basis and
  // Sin(pi*x), while the entries now say 50, Bessel and x. The file has to carry both sets.
  Entry(saved, "CountEdit")->setText(QStringLiteral("50"));
  Entry(saved, "FuncEdit")->setText(QStringLiteral("x"));
  saved->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(kBesselBasis);
  ASSERT_TRUE(saved->Results()->Stale());
  TPageFrame* opened = nullptr;
  ASSERT_NO_FATAL_FAILURE(SaveCloseAndOpen("stale.qnd", &opened));
  EXPECT_TRUE(opened->Results()->Stale());
  EXPECT_EQ(Entry(opened, "ChebyshevEdit")->property("stale").toBool(), true);
  EXPECT_EQ(Entry(opened, "CountEdit")->text(), QStringLiteral("50"));
  EXPECT_EQ(opened->Results()->Caption().Basis, QStringLiteral("полиномы Лежандра"));
  // 12 comes from the stored run; 50 would mean that the page had taken the number from its entry.
  EXPECT_EQ(opened->Results()->Terms(), 12);
  EXPECT_TRUE(opened->ResultsSummary().startsWith(QStringLiteral("f(x) = Sin(pi*x)\n")));
  EXPECT_FALSE(opened->IsModified());

  // Saved again without a run, it stays stale.
  Entry(opened, "GraphEdit")->setText(QStringLiteral("7"));
  // The page already has its path, so this saves in place without a dialog. The results' formula
  // must again come from the run, not from the x in the entry.
  Trigger("Action3");
  const TExperimentReadOutcome read = ReadExperimentFile(Path("stale.qnd").toStdString());
  ASSERT_TRUE(read.File) << read.Message;
  EXPECT_TRUE(read.File->ResultsStale);
  EXPECT_EQ(read.File->ResultsFormula, "Sin(pi*x)");
}

TEST_F(FileCommands, SavingOverTheFileOfAnotherTabIsRefused) {
  ASSERT_EQ(WriteExperimentFile(Path("lab.qnd").toStdString(), TExperimentFile{}), "");
  Open(Path("lab.qnd"));
  ModifiedPage();
  // The first tab holds this very file. If the save went through, two tabs would share one path
  // and each could overwrite the other's work.
  saveNames << Path("lab.qnd");
  Trigger("Action3");
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.texts[0],
            QStringLiteral("Файл «%1» открыт на другой вкладке; закройте её или выберите другое "
                           "имя")
                .arg(Path("lab.qnd")));
  EXPECT_TRUE(Current()->IsModified());
}

TEST_F(FileCommands, SaveAllSavesEveryModifiedTabAndAsksNamesForNewOnes) {
  ASSERT_EQ(WriteExperimentFile(Path("named.qnd").toStdString(), TExperimentFile{}), "");
  Open(Path("named.qnd"));
  Entry(Current(), "CountEdit")->setText(QStringLiteral("5"));
  Trigger("ANew");  // unmodified: not saved
  ModifiedPage();
  saveNames << Path("new.qnd");
  Trigger("Action9");
  // One question for three tabs: the first has a path already, the second is unmodified, and the
  // third is both modified and unnamed.
  EXPECT_EQ(suggestions, QStringList{QStringLiteral("Эксперимент №3.qnd")});
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Page(i)->IsModified()) << i;
  EXPECT_EQ(ReadExperimentFile(Path("named.qnd").toStdString()).File->Texts.CountEdit, "5");
  EXPECT_TRUE(QFile::exists(Path("new.qnd")));
  // Hidden files are listed too, so a leftover temporary with a leading dot would raise the count
  // above named.qnd and new.qnd.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
      << "no temporary is left beside the files";
}

// ---- the question before a modified tab goes ----

enum class CloseWay { CloseCommand, TabCloseButton, CloseAll, Exit, CloseBox };

// One way of closing paired with one answer, and the state expected afterwards. The text in why
// describes the case and plays no part in the checks.
struct CloseCase {
  const char* why;
  CloseWay way;
  SaveAnswer answer;
  bool closed;  // the tab is gone (and the window, for Выход and the close box)
  bool saved;
};

using testing_support::PrintTo;

// Takes the window and helpers from FileCommands and adds the case as a parameter, so each case
// starts with a fresh window, folder and settings.
class ClosePrompt : public FileCommands, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosePrompt, AsksAndDoesWhatTheAnswerSays) {
  const CloseCase& c = GetParam();
  ModifiedPage();
  messages.answers << c.answer;
  // Queued for every answer, even discard and cancel: if one of those saved by mistake, the file
  // would appear and the check on saved would fail.
  saveNames << Path("kept.qnd");
  switch (c.way) {
    case CloseWay::CloseCommand:
      Trigger("AClose");
      break;
    case CloseWay::TabCloseButton:
      // Emits the signal directly, which spares the test from finding the button's position on the
      // tab.
      emit Notebook()->tabBar()->tabCloseRequested(0);
      break;
    case CloseWay::CloseAll:
      Trigger("ACloseAll");
      break;
    case CloseWay::Exit:
      Trigger("Action7");
      break;
    case CloseWay::CloseBox:
      form.close();
      break;
  }
  // Comparing the whole list also proves that the question came once: leaving the program must not
  // ask again when the window itself closes.
  EXPECT_EQ(messages.questions,
            QStringList{QStringLiteral("Сохранить изменения в «Эксперимент №1»?")});
  EXPECT_EQ(Notebook()->count(), c.closed ? 0 : 1);
  EXPECT_EQ(QFile::exists(Path("kept.qnd")), c.saved);
  // The other three ways close tabs and leave the window open, so its visibility says nothing
  // about them.
  if (c.way == CloseWay::Exit || c.way == CloseWay::CloseBox) {
    EXPECT_EQ(form.isVisible(), !c.closed);
  }
  if (!c.closed) {
    EXPECT_TRUE(Current()->IsModified());
  }
}

// Save, discard and cancel are all tried on the close command; the other ways take two answers
// each, always including cancel where the tab must survive.
INSTANTIATE_TEST_SUITE_P(
    Answers, ClosePrompt,
    ::testing::Values(
        CloseCase{"Закрыть, save", CloseWay::CloseCommand, SaveAnswer::Save, true, true},
        CloseCase{"Закрыть, discard", CloseWay::CloseCommand, SaveAnswer::Discard, true, false},
        CloseCase{"Закрыть, cancel", CloseWay::CloseCommand, SaveAnswer::Cancel, false, false},
        CloseCase{"tab button, save", CloseWay::TabCloseButton, SaveAnswer::Save, true, true},
        CloseCase{"tab button, cancel", CloseWay::TabCloseButton, SaveAnswer::Cancel, false, false},
        CloseCase{"Закрыть всё, discard", CloseWay::CloseAll, SaveAnswer::Discard, true, false},
        CloseCase{"Закрыть всё, cancel", CloseWay::CloseAll, SaveAnswer::Cancel, false, false},
        CloseCase{"Выход, save", CloseWay::Exit, SaveAnswer::Save, true, true},
        CloseCase{"Выход, cancel", CloseWay::Exit, SaveAnswer::Cancel, false, false},
        CloseCase{"close box, discard", CloseWay::CloseBox, SaveAnswer::Discard, true, false},
        CloseCase{"close box, cancel", CloseWay::CloseBox, SaveAnswer::Cancel, false, false}));

TEST_F(FileCommands, SaveChosenButCancelledKeepsTheTab) {
  ModifiedPage();
  // No name is queued, so the save fails to happen and the close must stop there, or the changes
  // would be lost.
  messages.answers << SaveAnswer::Save;  // and then the save dialog is cancelled
  Trigger("AClose");
  EXPECT_EQ(Notebook()->count(), 1);
}

TEST_F(FileCommands, CancelAtTheSecondTabClosesNoneOfThem) {
  ModifiedPage();
  ModifiedPage();
  // The first tab may go, but the second answer calls everything off. Both tabs remain, so no tab
  // may be closed until all the questions have been answered.
  messages.answers << SaveAnswer::Discard << SaveAnswer::Cancel;
  form.close();
  EXPECT_EQ(messages.questions.size(), 2);
  EXPECT_EQ(Notebook()->count(), 2);
  EXPECT_TRUE(form.isVisible());
}

TEST_F(FileCommands, RunResultsCountAsAChange) {
  Trigger("ANew");
  EXPECT_FALSE(Current()->IsModified());
  // No entry was edited: the results alone set the mark, because they are stored in the file with
  // the inputs.
  Current()->Calculate();
  EXPECT_TRUE(Current()->IsModified());
  EXPECT_EQ(Notebook()->tabText(0), QStringLiteral("Эксперимент №1*"));
}

// ---- recent files ----

QStringList MenuTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text();
  return texts;
}

TEST_F(FileCommands, RecentFilesListTheLatestFirstAndOpenFromTheMenu) {
  auto* recent = form.findChild<QMenu*>(QStringLiteral("RecentMenu"));
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->title(), QStringLiteral("Временные файлы"));
  EXPECT_FALSE(recent->menuAction()->isEnabled()) << "nothing used yet";
  ModifiedPage();
  saveNames << Path("a.qnd");
  Trigger("Action3");
  ASSERT_EQ(WriteExperimentFile(Path("b.qnd").toStdString(), TExperimentFile{}), "");
  Open(Path("b.qnd"));
  EXPECT_TRUE(recent->menuAction()->isEnabled());
  // Both saving and opening count as use. The ampersand makes the digit the item's access key, and
  // b.qnd leads because it was used last.
  EXPECT_EQ(MenuTexts(recent), (QStringList{QStringLiteral("&1 ") + Path("b.qnd"),
                                            QStringLiteral("&2 ") + Path("a.qnd")}));

  Trigger("ACloseAll");
  // Index 1 is a.qnd. Opening it moves it to the front, so the order becomes a.qnd, b.qnd, which
  // the second window reads below.
  recent->actions().at(1)->trigger();
  ASSERT_EQ(Notebook()->count(), 1);
  EXPECT_EQ(Notebook()->tabText(0), QStringLiteral("a.qnd"));
  EXPECT_EQ(form.RecentFiles().first(), Path("a.qnd"));

  // The list outlives the window, and a file that is gone leaves it when it fails to open.
  QFile::remove(Path("b.qnd"));
  // Built while the first window still exists, so the list must be in the settings by now and not
  // wait for that window to close.
  TBasicForm again;
  EXPECT_EQ(again.RecentFiles(), (QStringList{Path("a.qnd"), Path("b.qnd")}));
  again.findChild<QMenu*>(QStringLiteral("RecentMenu"))->actions().at(1)->trigger();
  EXPECT_EQ(again.Notebook()->count(), 0);
  EXPECT_EQ(again.RecentFiles(), QStringList{Path("a.qnd")});
}

}  // namespace
}  // namespace orvelta
