#pragma once
// TBasicForm: the main window with its commands, menu bar, toolbar and notebook of experiments.
#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;
class QProgressBar;
class QTabWidget;
class QTimer;

namespace orvelta {

class TAboutForm;
class TPageFrame;

class TBasicForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TBasicForm(QWidget* parent = nullptr);
  // The About window the AAbout command shows (created after the main window, not owned).
  void SetAbout(TAboutForm* about) { About = about; }

  // Adds a tab with the caption holding a fresh experiment page and makes it active.
  TPageFrame* AddPage(const QString& caption);
  QTabWidget* Notebook() const { return MainNotebook; }
  // The page on the active tab, or null.
  TPageFrame* ActivePage() const;
  QAction* Action(const char* name) const;

  // Asks for the file of AOpen; returns an empty text when cancelled. Tests replace it.
  std::function<QString(QWidget*)> ChooseFile;

 private:
  void ANewExecute();
  void AOpenExecute();
  void ACloseExecute();
  void ACloseAllExecute() {}
  void Action3Execute() {}
  void AAboutExecute();
  void AExecuteExecute();
  void APauseExecute();
  void AStopExecute();

  // The run commands, the progress bar and the tab marks follow the runs of the pages.
  void UpdateRunState();
  void UpdateProgress();

  void BuildActions();
  void BuildMenus();
  void BuildToolbar();

  QTabWidget* MainNotebook;
  TAboutForm* About = nullptr;
  QProgressBar* RunProgress = nullptr;
  QTimer* ProgressTimer = nullptr;
};

// The file-open dialog of AOpen: "Quarndel File (*.qnd)" preselected, default extension qnd.
QString ChooseExperimentFile(QWidget* parent);

}  // namespace orvelta
