#include "shell/Basic.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <array>

#include "experiment/view/ErrorReport.h"
#include "experiment/view/Main.h"
#include "shell/About.h"

namespace orvelta {

namespace {

using Handler = void (TBasicForm::*)();

struct ActionSpec {
  const char* name;
  const char* category;
  const char* caption;
  const char* menuCaption;  // when the menu item reads otherwise than the caption
  const char* shortcut;
  const char* themeIcon;
  QStyle::StandardPixmap fallbackIcon;
};

// Every command in menu order; the menus are "&Файл", "&Правка", "&Справка", then "Запуск".
constexpr std::array kActions = {
    ActionSpec{"ANew", "&Файл", "Созд&ать", nullptr, "Ctrl+N", "document-new", QStyle::SP_FileIcon},
    ActionSpec{"AOpen", "&Файл", "&Открыть...", nullptr, "Ctrl+O", "document-open",
               QStyle::SP_DialogOpenButton},
    ActionSpec{"AClose", "&Файл", "Закрыть", nullptr, "", "document-close",
               QStyle::SP_DialogCloseButton},
    ActionSpec{"ACloseAll", "&Файл", "Закрыть всё", nullptr, "", "", QStyle::SP_DialogCloseButton},
    ActionSpec{"Action3", "&Файл", "&Сохранить", nullptr, "Ctrl+S", "document-save",
               QStyle::SP_DialogSaveButton},
    ActionSpec{"Action8", "&Файл", "Сохранить как...", nullptr, "", "document-save-as",
               QStyle::SP_DialogSaveButton},
    ActionSpec{"Action9", "&Файл", "Сохранить всё", nullptr, "", "document-save-all",
               QStyle::SP_DriveFDIcon},
    ActionSpec{"Action13", "&Файл", "Добавить в проект", nullptr, "", "list-add",
               QStyle::SP_FileDialogNewFolder},
    ActionSpec{"Action14", "&Файл", "Удалить из проекта", nullptr, "", "list-remove",
               QStyle::SP_TrashIcon},
    ActionSpec{"Action10", "&Файл", "Пред&варительный просмотр", nullptr, "", "document-print-preview",
               QStyle::SP_FileDialogContentsView},
    ActionSpec{"APrint", "&Файл", "&Печать...", nullptr, "Ctrl+P", "document-print",
               QStyle::SP_FileDialogDetailedView},
    ActionSpec{"Action7", "&Файл", "В&ыход", nullptr, "Alt+F4", "application-exit",
               QStyle::SP_DialogCancelButton},
    ActionSpec{"AUndo", "&Правка", "Отменить", nullptr, "Ctrl+Z", "edit-undo", QStyle::SP_ArrowBack},
    ActionSpec{"ARedo", "&Правка", "Вернуть", nullptr, "Ctrl+Y", "edit-redo", QStyle::SP_ArrowForward},
    ActionSpec{"ACut", "&Правка", "Вырезать", nullptr, "Ctrl+X", "edit-cut", QStyle::SP_DialogDiscardButton},
    ActionSpec{"Action11", "&Правка", "Копировать", nullptr, "", "edit-copy", QStyle::SP_FileLinkIcon},
    ActionSpec{"Action15", "&Правка", "Вставить", nullptr, "", "edit-paste", QStyle::SP_DialogApplyButton},
    ActionSpec{"Action16", "&Правка", "Выделить всё", nullptr, "Ctrl+A", "edit-select-all",
               QStyle::SP_DialogYesButton},
    ActionSpec{"Action17", "&Правка", "Удалить", nullptr, "", "edit-delete", QStyle::SP_TrashIcon},
    ActionSpec{"Action18", "&Правка", "Найти", nullptr, "", "edit-find", QStyle::SP_FileDialogContentsView},
    ActionSpec{"Action19", "&Правка", "Action19", "&Action19", "", "", QStyle::SP_CustomBase},
    ActionSpec{"Action20", "&Правка", "Action20", "A&ction20", "", "", QStyle::SP_CustomBase},
    ActionSpec{"Action21", "&Правка", "Action21", "Ac&tion21", "", "", QStyle::SP_CustomBase},
    ActionSpec{"AHelp", "&Справка", "&Справка по программе", nullptr, "F1", "help-contents",
               QStyle::SP_DialogHelpButton},
    ActionSpec{"Action6", "&Справка", "Справка по теории", nullptr, "Shift+F1", "help-faq",
               QStyle::SP_MessageBoxQuestion},
    ActionSpec{"AAbout", "&Справка", "&О программе", nullptr, "", "help-about",
               QStyle::SP_MessageBoxInformation},
    ActionSpec{"AExecute", "Запуск", "Выполнить", nullptr, "F9", "media-playback-start",
               QStyle::SP_MediaPlay},
    ActionSpec{"APause", "Запуск", "Приостановить", nullptr, "", "media-playback-pause",
               QStyle::SP_MediaPause},
    ActionSpec{"AStop", "Запуск", "Остановить", nullptr, "", "media-playback-stop",
               QStyle::SP_MediaStop},
};

// The commands that have a handler; every other command is shown disabled.
struct HandlerSpec {
  const char* name;
  Handler handler;
};

// A menu or toolbar entry: an action name, "-" for a separator, or "*" + a plain item.
constexpr std::array<const char*, 18> kFileMenu = {
    "ANew",    "AOpen",    "AClose",  "ACloseAll", "-",        "Action3",
    "Action8", "Action9",  "-",       "Action13",  "Action14", "-",
    "Action10", "APrint",  "-",       "*Временные файлы", "-", "Action7"};
constexpr std::array<const char*, 13> kEditMenu = {
    "AUndo",    "ARedo",    "-",        "ACut",     "Action11", "Action15", "Action16",
    "Action17", "-",        "Action18", "Action19", "Action20", "Action21"};
constexpr std::array<const char*, 3> kHelpMenu = {"AHelp", "Action6", "AAbout"};
constexpr std::array<const char*, 13> kToolbar = {
    "ANew", "AOpen", "Action3", "-", "Action9", "-", "Action13", "Action14",
    "-", "AExecute", "APause", "AStop", "-"};

QIcon CommandIcon(const ActionSpec& spec, const QStyle* style) {
  if (spec.fallbackIcon == QStyle::SP_CustomBase) return {};
  const QIcon fallback = style->standardIcon(spec.fallbackIcon);
  return *spec.themeIcon ? QIcon::fromTheme(QString::fromUtf8(spec.themeIcon), fallback) : fallback;
}

template <std::size_t N>
void FillMenu(QMenu* menu, const std::array<const char*, N>& items, const TBasicForm& form) {
  for (const char* item : items) {
    if (item[0] == '-' && item[1] == '\0') {
      menu->addSeparator();
    } else if (item[0] == '*') {
      menu->addAction(QString::fromUtf8(item + 1));  // carries no command
    } else {
      menu->addAction(form.Action(item));
    }
  }
}

}  // namespace

TBasicForm::TBasicForm(QWidget* parent) : QMainWindow(parent), ChooseFile(ChooseExperimentFile) {
  setObjectName(QStringLiteral("BasicForm"));
  setWindowTitle(QStringLiteral("Орвелта (версия от 16.11.04)"));
  resize(792, 536);

  MainNotebook = new QTabWidget(this);
  MainNotebook->setObjectName(QStringLiteral("MainNotebook"));
  MainNotebook->setTabPosition(QTabWidget::North);
  MainNotebook->setUsesScrollButtons(true);
  MainNotebook->setDocumentMode(true);
  setCentralWidget(MainNotebook);

  BuildActions();
  BuildMenus();
  BuildToolbar();

  auto* status = new QStatusBar(this);
  status->setObjectName(QStringLiteral("StatusBar1"));
  setStatusBar(status);
}

QAction* TBasicForm::Action(const char* name) const {
  return findChild<QAction*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

void TBasicForm::BuildActions() {
  const std::array handlers = {
      HandlerSpec{"ANew", &TBasicForm::ANewExecute},
      HandlerSpec{"AOpen", &TBasicForm::AOpenExecute},
      HandlerSpec{"AClose", &TBasicForm::ACloseExecute},
      HandlerSpec{"ACloseAll", &TBasicForm::ACloseAllExecute},
      HandlerSpec{"Action3", &TBasicForm::Action3Execute},
      HandlerSpec{"AAbout", &TBasicForm::AAboutExecute},
      HandlerSpec{"AExecute", &TBasicForm::AExecuteExecute},
  };
  for (const ActionSpec& spec : kActions) {
    auto* action = new QAction(QString::fromUtf8(spec.caption), this);
    action->setObjectName(QString::fromUtf8(spec.name));
    action->setProperty("category", QString::fromUtf8(spec.category));
    if (spec.menuCaption) action->setText(QString::fromUtf8(spec.menuCaption));
    action->setIconText(QString::fromUtf8(spec.caption).remove(QLatin1Char('&')));
    action->setShortcut(QKeySequence(QString::fromLatin1(spec.shortcut)));
    // The shortcuts work from anywhere in the window, also for commands without a menu item.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setIcon(CommandIcon(spec, style()));
    action->setEnabled(false);
    for (const HandlerSpec& entry : handlers) {
      if (qstrcmp(entry.name, spec.name) != 0) continue;
      action->setEnabled(true);
      const Handler handler = entry.handler;
      connect(action, &QAction::triggered, this,
              [this, handler] { GuardCommand(this, [this, handler] { (this->*handler)(); }); });
    }
    addAction(action);
  }
}

void TBasicForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MenuBar"));
  QMenu* file = bar->addMenu(QStringLiteral("&Файл"));
  file->setObjectName(QStringLiteral("FileMenu"));
  FillMenu(file, kFileMenu, *this);
  QMenu* edit = bar->addMenu(QStringLiteral("&Правка"));
  edit->setObjectName(QStringLiteral("EditMenu"));
  FillMenu(edit, kEditMenu, *this);
  QMenu* help = bar->addMenu(QStringLiteral("&Справка"));
  help->setObjectName(QStringLiteral("HelpMenu"));
  FillMenu(help, kHelpMenu, *this);
}

void TBasicForm::BuildToolbar() {
  QToolBar* toolbar = addToolBar(QStringLiteral("Стандартная"));
  toolbar->setObjectName(QStringLiteral("ToolBar1"));
  toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolbar->setMovable(false);
  for (const char* item : kToolbar) {
    if (item[0] == '-') {
      toolbar->addSeparator();
    } else {
      toolbar->addAction(Action(item));
    }
  }
}

TPageFrame* TBasicForm::AddPage(const QString& caption) {
  // The tab takes ownership of the page as soon as it is added; a failure before that frees it.
  auto* page = new TPageFrame(nullptr);
  try {
    const int index = MainNotebook->addTab(page, caption);
    MainNotebook->setCurrentIndex(index);
  } catch (...) {
    delete page;
    throw;
  }
  return page;
}

void TBasicForm::ANewExecute() {
  AddPage(QStringLiteral("Эксперимент №%1").arg(MainNotebook->count() + 1));
}

void TBasicForm::AOpenExecute() {
  const QString path = ChooseFile(this);
  if (!path.isEmpty()) AddPage(path);
}

void TBasicForm::ACloseExecute() {
  const int index = MainNotebook->currentIndex();
  if (index < 0) return;
  QWidget* page = MainNotebook->widget(index);
  MainNotebook->removeTab(index);
  delete page;
}

void TBasicForm::AAboutExecute() {
  if (About) About->exec();
}

void TBasicForm::AExecuteExecute() {
  if (auto* page = qobject_cast<TPageFrame*>(MainNotebook->currentWidget())) page->Calculate();
}

QString ChooseExperimentFile(QWidget* parent) {
  QFileDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  const QString qnd = QStringLiteral("Quarndel File (*.qnd)");
  dialog.setNameFilters({QStringLiteral("Все файлы (*.*)"), qnd});
  dialog.selectNameFilter(qnd);
  dialog.setDefaultSuffix(QStringLiteral("qnd"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
}

}  // namespace orvelta
