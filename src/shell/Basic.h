#pragma once
// TBasicForm: the main window with its commands, menu bar, toolbar and notebook of experiments.
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/Language.h"

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QProgressBar;
class QTabWidget;
class QTimer;

namespace orvelta {

class TAboutForm;
class THelpWindow;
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
  // Asks where to save, proposing suggested; returns an empty text when cancelled.
  std::function<QString(QWidget*, const QString& suggested)> ChooseSaveFile;

  // Opens the experiment file in a new tab, or switches to its tab when it is open already.
  // A file that cannot be read gets its message and opens nothing; returns the page shown.
  TPageFrame* OpenFile(const QString& path);
  // The files named on the command line (orvelta FILE…, the desktop's %F), each in its tab.
  void OpenFiles(const QStringList& paths);
  // Opens a shipped example (a resource path such as ":/examples/step.qnd") in a new tab,
  // already run, with its note; returns the page, or null when it cannot be read (message shown).
  TPageFrame* OpenExample(const QString& resource);
  QMenu* ExamplesMenu() const { return FExamplesMenu; }

  // The files last opened or saved, the latest first.
  const QStringList& RecentFiles() const { return FRecentFiles; }

 protected:
  // The close box and Выход: modified tabs are offered for saving first, and Отмена keeps all.
  void closeEvent(QCloseEvent* event) override;

 private:
  void ANewExecute();
  void AOpenExecute();
  void ACloseExecute();
  void ACloseAllExecute();
  void Action3Execute();
  void Action8Execute();
  void Action9Execute();
  void Action7Execute();
  void AAboutExecute();
  void AExecuteExecute();
  // Keeping results and help (the page of the active tab; nothing without one).
  void Action11Execute();  // Копировать
  void Action10Execute();  // Предварительный просмотр
  void APrintExecute();
  void AHelpExecute();
  void Action6Execute();  // Справка по теории
  void APauseExecute();
  void AStopExecute();

  // The run commands, the progress bar and the tab marks follow the runs of the pages.
  void UpdateRunState();
  void UpdateProgress();

  TPageFrame* Page(int index) const;
  // Saves the page to its file, asking for a name when it has none or askName is set; false
  // when cancelled or the file could not be written (its message shown).
  bool SavePage(TPageFrame* page, bool askName);
  // Asks whether to save a modified page before it is closed; true when it may go.
  bool ReleasePage(TPageFrame* page);
  // Closes the tab at index after ReleasePage; false when it stays.
  bool CloseTab(int index);
  // Releases every page, then closes every tab; false (and nothing closed) on Отмена.
  bool CloseAllTabs();
  void UpdateCaption(TPageFrame* page);
  void RestoreGeometry();
  void LoadRecentFiles();
  void AddRecentFile(const QString& path);
  void RemoveRecentFile(const QString& path);
  void FillRecentMenu();

 public:
  // The help window, created on first use (program help or theory).
  THelpWindow* Help();

 private:
  void BuildActions();
  void BuildMenus();
  void BuildViewMenu();
  void BuildLanguageMenu();
  // Remembers the language for the next start.
  void ChooseLanguage(TLanguage language);
  void BuildToolbar();
  void BuildViewShortcuts();
  // ExamplesMenu.cpp: the menu "Примеры" and the hint an empty notebook shows.
  void BuildExamplesMenu(QMenu* menu);
  void BuildEmptyHint();
  void UpdateEmptyHint();

  QTabWidget* MainNotebook;
  TAboutForm* About = nullptr;
  THelpWindow* FHelp = nullptr;
  QMenu* RecentMenu = nullptr;  // "Временные файлы"
  QMenu* FExamplesMenu = nullptr;
  QLabel* FEmptyHint = nullptr;
  QStringList FRecentFiles;
  int FPageCounter = 0;  // pages ever added: a closed tab's number is not given again
  QProgressBar* RunProgress = nullptr;
  QTimer* ProgressTimer = nullptr;
};

// The file-open dialog of AOpen: "Quarndel File (*.qnd)" preselected, default extension qnd.
QString ChooseExperimentFile(QWidget* parent);
// The save dialog of Сохранить как...: the same filters, proposing suggested.
QString ChooseExperimentSaveFile(QWidget* parent, const QString& suggested);

}  // namespace orvelta
