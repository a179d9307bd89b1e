// The main window's file commands: experiment files opened into tabs and saved from them, and
// closing that never drops a modified tab without asking.
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QSettings>
#include <QTabWidget>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "experiment/ExperimentFile.h"
#include "shell/Basic.h"
#include "view/CoreText.h"
#include "view/ErrorReport.h"
#include "view/Main.h"
#include "view/MessageSink.h"
#include "view/SaveDialog.h"

namespace orvelta {

namespace {

constexpr int kMaxRecentFiles = 8;
constexpr const char* kRecentFilesKey = "RecentFiles";
constexpr const char* kGeometryKey = "Geometry";

QSettings Settings() {
  return QSettings(QStringLiteral("Orvelta"), QStringLiteral("Orvelta"));
}

// One spelling per file, so that two names of it find the same tab.
QString FileKey(const QString& path) {
  // The canonical path resolves links and dots but is empty for a file that does not exist, such
  // as a save target not yet written. The absolute path then serves as the key.
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

std::string NativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

void ShowMessage(QWidget* parent, const std::string& text) {
  Messages().ShowMessage(parent, CoreText(text));
}

// The dialogs of Открыть and Сохранить как...: "Quarndel File (*.qnd)" preselected, default
// extension qnd. Returns the chosen file's absolute path, or an empty text when cancelled.
QString RunExperimentDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                            const QString& suggested) {
  const bool opening = mode == QFileDialog::AcceptOpen;
  QFileDialog dialog(parent);
  dialog.setObjectName(opening ? QStringLiteral("OpenDialog") : QStringLiteral("SaveDialog"));
  dialog.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setAcceptMode(mode);
  const QString qnd = TBasicForm::tr("Quarndel File (*.qnd)");
  dialog.setNameFilters({TBasicForm::tr("Все файлы (*.*)"), qnd});
  dialog.selectNameFilter(qnd);
  dialog.setDefaultSuffix(QStringLiteral("qnd"));
  // Each of the two dialogs starts where it was last left.
  const QString key = opening ? QStringLiteral("Open") : QStringLiteral("Save");
  const QString folder = LastFolder(key);
  if (!folder.isEmpty()) dialog.setDirectory(folder);
  if (!suggested.isEmpty()) dialog.selectFile(suggested);
  FitFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
  RememberFolder(key, path);
  return path;
}

// Past this the reading of a file shows its progress and can be cancelled; a file read sooner
// shows nothing.
constexpr int kQuietReadMs = 300;

// Reads the file on a thread of its own, so that a large file never freezes the window: until
// kQuietReadMs the window repaints but takes no input, then a modal progress dialog shows the
// share read and offers to cancel.
TExperimentReadOutcome ReadOffTheWindowThread(QWidget* parent, const QString& path) {
  struct TShared {
    std::atomic<std::size_t> done{0}, total{0};
    std::atomic<bool> cancel{false}, finished{false};
    TExperimentReadOutcome outcome;
  };
  const auto shared = std::make_shared<TShared>();
  std::thread reader([shared, native = NativePath(path)] {
    shared->outcome = ReadExperimentFile(native, [&shared](std::size_t done, std::size_t total) {
      shared->done = done;
      shared->total = total;
      return !shared->cancel;
    });
    shared->finished = true;
  });
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
  QElapsedTimer clock;
  clock.start();
  while (!shared->finished && clock.elapsed() < kQuietReadMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    pause();
  }
  if (!shared->finished) {
    QProgressDialog dialog(TBasicForm::tr("Чтение файла «%1»…").arg(path), TBasicForm::tr("Отмена"),
                           0, 1000, parent);
    dialog.setObjectName(QStringLiteral("ReadProgress"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    dialog.show();
    while (!shared->finished) {
      const std::size_t total = shared->total;
      if (total > 0) dialog.setValue(static_cast<int>(1000.0 * shared->done / total));
      if (dialog.wasCanceled()) shared->cancel = true;
      QCoreApplication::processEvents();
      pause();
    }
  }
  reader.join();
  return std::move(shared->outcome);
}

}  // namespace

// Null when index is out of range, including the -1 that currentIndex() gives for an empty
// notebook, so callers test the result instead of the index.
TPageFrame* TBasicForm::Page(int index) const {
  return qobject_cast<TPageFrame*>(MainNotebook->widget(index));
}

TPageFrame* TBasicForm::OpenFile(const QString& path) {
  const QString key = FileKey(path);
  for (int i = 0; i < MainNotebook->count(); ++i) {
    TPageFrame* page = Page(i);
    if (page && !page->FilePath().isEmpty() && FileKey(page->FilePath()) == key) {
      MainNotebook->setCurrentIndex(i);
      return page;
    }
  }
  const QString absolute = QFileInfo(path).absoluteFilePath();
  const TExperimentReadOutcome read = ReadOffTheWindowThread(this, absolute);
  if (read.Cancelled) return nullptr;
  if (!read.File) {
    ShowMessage(this, read.Message);
    RemoveRecentFile(absolute);
    return nullptr;
  }
  TPageFrame* page = AddPage(QFileInfo(absolute).fileName());
  page->Restore(*read.File);
  page->SetFilePath(absolute);
  UpdateCaption(page);
  AddRecentFile(absolute);
  page->setFocus(Qt::OtherFocusReason);
  return page;
}

void TBasicForm::OpenFiles(const QStringList& paths) {
  // One file that cannot be read gets its message; the others open all the same.
  for (const QString& path : paths) GuardCommand(this, [this, &path] { OpenFile(path); });
}

void TBasicForm::AOpenExecute() {
  const QString path = ChooseFile(this);
  if (!path.isEmpty()) OpenFile(path);
}

bool TBasicForm::SavePage(TPageFrame* page, bool askName) {
  QString path = page->FilePath();
  if (askName || path.isEmpty()) {
    const QString suggested = path.isEmpty() ? page->windowTitle() + QStringLiteral(".qnd") : path;
    path = ChooseSaveFile(this, suggested);
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".qnd");
    path = QFileInfo(path).absoluteFilePath();
    // Two tabs on one file would overwrite each other's work.
    for (int i = 0; i < MainNotebook->count(); ++i) {
      TPageFrame* other = Page(i);
      if (other && other != page && !other->FilePath().isEmpty() &&
          FileKey(other->FilePath()) == FileKey(path)) {
        Messages().ShowMessage(
            this, tr("Файл «%1» открыт на другой вкладке; закройте её или выберите другое имя")
                      .arg(path));
        return false;
      }
    }
  }
  const std::string failure = WriteExperimentFile(NativePath(path), page->Snapshot());
  if (!failure.empty()) {
    ShowMessage(this, failure);
    return false;
  }
  page->SetFilePath(path);
  page->setWindowTitle(QFileInfo(path).fileName());
  page->SetModified(false);
  UpdateCaption(page);
  AddRecentFile(path);
  return true;
}

void TBasicForm::Action3Execute() {
  if (TPageFrame* page = Page(MainNotebook->currentIndex())) SavePage(page, false);
}

void TBasicForm::Action8Execute() {
  if (TPageFrame* page = Page(MainNotebook->currentIndex())) SavePage(page, true);
}

// Stops at the first tab whose save is cancelled or fails, so no question comes after it.
void TBasicForm::Action9Execute() {
  for (int i = 0; i < MainNotebook->count(); ++i) {
    TPageFrame* page = Page(i);
    if (!page || !page->IsModified()) continue;
    // Brings the tab forward so that a name dialog or error message appears over the experiment it
    // concerns.
    MainNotebook->setCurrentIndex(i);
    if (!SavePage(page, false)) return;
  }
}

bool TBasicForm::ReleasePage(TPageFrame* page) {
  if (!page || !page->IsModified()) return true;
  MainNotebook->setCurrentWidget(page);  // the user sees which experiment is meant
  switch (Messages().AskSave(this, tr("Сохранить изменения в «%1»?").arg(page->windowTitle()))) {
    case SaveAnswer::Save:
      return SavePage(page, false);
    case SaveAnswer::Discard:
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

bool TBasicForm::CloseTab(int index) {
  TPageFrame* page = Page(index);
  if (index < 0 || index >= MainNotebook->count() || !ReleasePage(page)) return false;
  // Taken before removeTab, because afterwards index refers to the following tab. removeTab does
  // not delete the widget, hence the explicit delete.
  QWidget* widget = MainNotebook->widget(index);
  MainNotebook->removeTab(index);
  delete widget;  // a running run is stopped and its thread joined first
  UpdateRunState();
  return true;
}

void TBasicForm::ACloseExecute() {
  CloseTab(MainNotebook->currentIndex());
}

// Works in two passes, so that a refusal closes nothing. With three modified tabs, saving the
// first and cancelling at the second leaves all three open, the first now saved.
bool TBasicForm::CloseAllTabs() {
  for (int i = 0; i < MainNotebook->count(); ++i)
    if (!ReleasePage(Page(i))) return false;
  // The remaining tabs move down after each removal, so index 0 is the next one until none is
  // left.
  while (MainNotebook->count() > 0) {
    QWidget* widget = MainNotebook->widget(0);
    MainNotebook->removeTab(0);
    delete widget;
  }
  UpdateRunState();
  return true;
}

void TBasicForm::ACloseAllExecute() {
  CloseAllTabs();
}

// Goes through closeEvent, so this command asks the same questions as the close box.
void TBasicForm::Action7Execute() {
  close();
}

void TBasicForm::closeEvent(QCloseEvent* event) {
  bool released = false;
  GuardCommand(this, [this, &released] { released = CloseAllTabs(); });
  if (released) {
    Settings().setValue(QString::fromLatin1(kGeometryKey), saveGeometry());
    event->accept();
  } else {
    event->ignore();
  }
}

void TBasicForm::UpdateCaption(TPageFrame* page) {
  const int index = MainNotebook->indexOf(page);
  if (index < 0) return;
  MainNotebook->setTabText(
      index, page->windowTitle() + (page->IsModified() ? QStringLiteral("*") : QString()));
  MainNotebook->setTabToolTip(index, page->FilePath());
}

void TBasicForm::RestoreGeometry() {
  // Size and place as the window was last closed; the start size the first time.
  restoreGeometry(Settings().value(QString::fromLatin1(kGeometryKey)).toByteArray());
}

void TBasicForm::LoadRecentFiles() {
  FRecentFiles = Settings().value(QString::fromLatin1(kRecentFilesKey)).toStringList();
  while (FRecentFiles.size() > kMaxRecentFiles) FRecentFiles.removeLast();
  FillRecentMenu();
}

void TBasicForm::AddRecentFile(const QString& path) {
  // Removing the path first moves a known file to the front instead of listing it twice: adding C
  // to A, B, C gives C, A, B.
  FRecentFiles.removeAll(path);
  FRecentFiles.prepend(path);
  while (FRecentFiles.size() > kMaxRecentFiles) FRecentFiles.removeLast();
  Settings().setValue(QString::fromLatin1(kRecentFilesKey), FRecentFiles);
  FillRecentMenu();
}

void TBasicForm::RemoveRecentFile(const QString& path) {
  // An unlisted path changes nothing, so neither the settings nor the menu is rewritten.
  if (FRecentFiles.removeAll(path) == 0) return;
  Settings().setValue(QString::fromLatin1(kRecentFilesKey), FRecentFiles);
  FillRecentMenu();
}

void TBasicForm::FillRecentMenu() {
  if (!RecentMenu) return;
  RecentMenu->clear();
  for (int i = 0; i < FRecentFiles.size(); ++i) {
    const QString path = FRecentFiles[i];
    // The number is filled in before the path, so a "%1" within a file name is not taken for a
    // placeholder.
    QAction* action = RecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
    // The path is captured by value, so the entry does not depend on FRecentFiles, which OpenFile
    // reorders.
    connect(action, &QAction::triggered, this,
            [this, path] { GuardCommand(this, [this, path] { OpenFile(path); }); });
  }
  RecentMenu->menuAction()->setEnabled(!FRecentFiles.isEmpty());
}

QString ChooseExperimentFile(QWidget* parent) {
  return RunExperimentDialog(parent, QFileDialog::AcceptOpen, QString());
}

QString ChooseExperimentSaveFile(QWidget* parent, const QString& suggested) {
  return RunExperimentDialog(parent, QFileDialog::AcceptSave, suggested);
}

}  // namespace orvelta
