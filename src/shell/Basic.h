#pragma once
// TBasicForm: the main window with its commands, menu bar, toolbar and notebook of experiments.
#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;
class QTabWidget;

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
  // Keeping results and help (the page of the active tab; nothing without one).
  TPageFrame* ActivePage() const;
  void Action11Execute();  // Копировать
  void Action10Execute();  // Предварительный просмотр
  void APrintExecute();
  void AHelpExecute();
  void Action6Execute();  // Справка по теории

 public:
  // The help window, created on first use (program help or theory).
  THelpWindow* Help();

 private:
  void BuildActions();
  void BuildMenus();
  void BuildToolbar();

  QTabWidget* MainNotebook;
  TAboutForm* About = nullptr;
  THelpWindow* FHelp = nullptr;
};

// The file-open dialog of AOpen: "Quarndel File (*.qnd)" preselected, default extension qnd.
QString ChooseExperimentFile(QWidget* parent);

}  // namespace orvelta
