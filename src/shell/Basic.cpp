/*
 * Builds the main window and routes its commands. Static tables describe the commands and the
 * order of menus and toolbar; BuildActions turns them into named QAction children of the window,
 * and later code fetches them by name through Action, so the actions must exist before menus,
 * toolbar and run state are set up. A triggered command runs its handler inside GuardCommand, and
 * many handlers forward to the page in the current tab. UpdateRunState derives tab marks, buttons,
 * status text and the timer from the pages themselves, and UpdateProgress refreshes the bar while
 * the active page runs.
 */
#include "shell/Basic.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <array>
#include <cmath>

#include "experiment/PinnedRun.h"
#include "experiment/RunControl.h"
#include "shell/About.h"
#include "shell/HelpWindow.h"
#include "shell/Translations.h"
#include "view/CoreText.h"
#include "view/ErrorReport.h"
#include "view/Main.h"
#include "view/MessageSink.h"
#include "view/PinBoard.h"
#include "view/ResultChart.h"
#include "view/ResultView.h"

namespace orvelta {

namespace {

using Handler = void (TBasicForm::*)();

// The constructor reads this settings key and the palette item writes it; with a changed key the
// choice a user has already saved is no longer found.
constexpr const char* kColourBlindKey = "ColourBlindPalette";
// The status bar's property holding the run's note last shown, to clear it when the run ends.
constexpr const char* kRunNoteProperty = "runNote";

// Steps of the progress bar: a tenth of a percent.
constexpr int kProgressSteps = 1000;

// The time left as the progress bar shows it: whole seconds up to a minute and a half, whole
// minutes beyond, with the regional digit grouping.
QString TimeLeftText(double seconds) {
  const QLocale locale;
  // A NaN or a fraction of a second reads as one second.
  const double whole = seconds > 1 ? std::ceil(std::min(seconds, 1e12)) : 1;
  // The value is already rounded up here: 89.2 s reads as 90 s, while 90.3 s has become 91 and
  // goes on to the minutes.
  if (whole <= 90)
    return QCoreApplication::translate("orvelta::TBasicForm", "осталось около %1 с")
        .arg(static_cast<int>(whole));
  // The smallest value to get here is 91, which gives 91/60 = 1.52 and so 2 minutes. An infinite
  // estimate was capped at 1e12 s, about 1.67e10 minutes, which fits qlonglong but not int.
  const double minutes = std::round(whole / 60);
  return QCoreApplication::translate("orvelta::TBasicForm", "осталось около %1 мин")
      .arg(locale.toString(static_cast<qlonglong>(minutes)));
}

// One row of kActions, from which BuildActions makes one QAction. The texts stay untranslated in
// the table and go through tr() when the action is built, because the table itself is a
// compile-time constant.
struct CommandRow {
  // Becomes the action's object name and is the key used by the handler, menu and toolbar tables,
  // so it must be unique and a rename has to reach all of them.
  const char* name;
  // Stored on the action as a property, untranslated. It does not place the command in a menu; the
  // menu tables below do that.
  const char* category;
  const char* caption;
  const char* menuCaption;  // when the menu item reads otherwise than the caption
  const char* shortcut;
  const char* themeIcon;
  // SP_CustomBase marks a command without an icon; CommandIcon then ignores themeIcon as well.
  QStyle::StandardPixmap fallbackIcon;
};

// Every command in menu order; the menus are "&Файл", "&Правка", "&Справка", then "Запуск".
constexpr std::array kActions = {
    CommandRow{"ANew", "&Файл", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Созд&ать"), nullptr,
               "Ctrl+N", "document-new", QStyle::SP_FileIcon},
    CommandRow{"AOpen", "&Файл", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "&Открыть..."), nullptr,
               "Ctrl+O", "document-open", QStyle::SP_DialogOpenButton},
    CommandRow{"AClose", "&Файл", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Закрыть"), nullptr,
               "Ctrl+W", "document-close", QStyle::SP_DialogCloseButton},
    CommandRow{"ACloseAll", "&Файл", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Закрыть всё"),
               nullptr, "", "", QStyle::SP_DialogCloseButton},
    CommandRow{"Action3", "&Файл", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "&Сохранить"), nullptr,
               "Ctrl+S", "document-save", QStyle::SP_DialogSaveButton},
    CommandRow{"Action8", "&Файл", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Сохранить как..."),
               nullptr, "", "document-save-as", QStyle::SP_DialogSaveButton},
    CommandRow{"Action9", "&Файл", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Сохранить всё"),
               nullptr, "", "document-save-all", QStyle::SP_DriveFDIcon},
    CommandRow{"Action13", "&Файл", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Добавить в проект"),
               nullptr, "", "list-add", QStyle::SP_FileDialogNewFolder},
    CommandRow{"Action14", "&Файл", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Удалить из проекта"),
               nullptr, "", "list-remove", QStyle::SP_TrashIcon},
    CommandRow{"Action10", "&Файл",
               QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Пред&варительный просмотр"), nullptr, "",
               "document-print-preview", QStyle::SP_FileDialogContentsView},
    CommandRow{"APrint", "&Файл", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "&Печать..."), nullptr,
               "Ctrl+P", "document-print", QStyle::SP_FileDialogDetailedView},
    CommandRow{"Action7", "&Файл", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "В&ыход"), nullptr,
               "Alt+F4", "application-exit", QStyle::SP_DialogCancelButton},
    CommandRow{"AUndo", "&Правка", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Отменить"), nullptr,
               "Ctrl+Z", "edit-undo", QStyle::SP_ArrowBack},
    CommandRow{"ARedo", "&Правка", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Вернуть"), nullptr,
               "Ctrl+Y", "edit-redo", QStyle::SP_ArrowForward},
    CommandRow{"ACut", "&Правка", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Вырезать"), nullptr,
               "Ctrl+X", "edit-cut", QStyle::SP_DialogDiscardButton},
    CommandRow{"Action11", "&Правка", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Копировать"),
               nullptr, "", "edit-copy", QStyle::SP_FileLinkIcon},
    CommandRow{"Action15", "&Правка", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Вставить"), nullptr,
               "", "edit-paste", QStyle::SP_DialogApplyButton},
    CommandRow{"Action16", "&Правка", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Выделить всё"),
               nullptr, "Ctrl+A", "edit-select-all", QStyle::SP_DialogYesButton},
    CommandRow{"Action17", "&Правка", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Удалить"), nullptr,
               "", "edit-delete", QStyle::SP_TrashIcon},
    CommandRow{"Action18", "&Правка", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Найти"), nullptr,
               "", "edit-find", QStyle::SP_FileDialogContentsView},
    CommandRow{"Action19", "&Правка", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Action19"),
               QT_TRANSLATE_NOOP("orvelta::TBasicForm", "&Action19"), "", "",
               QStyle::SP_CustomBase},
    CommandRow{"Action20", "&Правка", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Action20"),
               QT_TRANSLATE_NOOP("orvelta::TBasicForm", "A&ction20"), "", "",
               QStyle::SP_CustomBase},
    CommandRow{"Action21", "&Правка", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Action21"),
               QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Ac&tion21"), "", "",
               QStyle::SP_CustomBase},
    CommandRow{"AHelp", "&Справка",
               QT_TRANSLATE_NOOP("orvelta::TBasicForm", "&Справка по программе"), nullptr, "F1",
               "help-contents", QStyle::SP_DialogHelpButton},
    CommandRow{"Action6", "&Справка", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Справка по теории"),
               nullptr, "Shift+F1", "help-faq", QStyle::SP_MessageBoxQuestion},
    CommandRow{"AAbout", "&Справка", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "&О программе"),
               nullptr, "", "help-about", QStyle::SP_MessageBoxInformation},
    CommandRow{"AExecute", "Запуск", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Выполнить"), nullptr,
               "F9", "media-playback-start", QStyle::SP_MediaPlay},
    CommandRow{"APause", "Запуск", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Приостановить"),
               nullptr, "", "media-playback-pause", QStyle::SP_MediaPause},
    CommandRow{"AStop", "Запуск", QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Остановить"), nullptr,
               "Esc", "media-playback-stop", QStyle::SP_MediaStop},
};

// The commands that have a handler; every other command is shown disabled.
struct HandlerRow {
  // Must match a CommandRow name exactly: BuildActions compares the strings, and a row that
  // matches no command connects nothing.
  const char* name;
  Handler handler;
};

// A menu or toolbar entry: an action name, "-" for a separator, or "*" + a submenu's title.
constexpr std::array<const char*, 18> kFileMenu = {
    "ANew",     "AOpen",
    "AClose",   "ACloseAll",
    "-",        "Action3",
    "Action8",  "Action9",
    "-",        "Action13",
    "Action14", "-",
    "Action10", "APrint",
    "-",        "*" QT_TRANSLATE_NOOP("orvelta::TBasicForm", "Временные файлы"),
    "-",        "Action7"};
// The size given must equal the number of entries in this and the other menu tables. A larger one
// would leave null pointers at the end, and FillMenu reads the first character of each entry.
constexpr std::array<const char*, 13> kEditMenu = {
    "AUndo",    "ARedo", "-",        "ACut",     "Action11", "Action15", "Action16",
    "Action17", "-",     "Action18", "Action19", "Action20", "Action21"};
constexpr std::array<const char*, 3> kHelpMenu = {"AHelp", "Action6", "AAbout"};
// The toolbar knows names and separators but no "*" entries: BuildToolbar would look such an entry
// up as an action name.
constexpr std::array<const char*, 13> kToolbar = {"ANew",   "AOpen",    "Action3",  "-", "Action9",
                                                  "-",      "Action13", "Action14", "-", "AExecute",
                                                  "APause", "AStop",    "-"};

QIcon CommandIcon(const CommandRow& row, const QStyle* style) {
  if (row.fallbackIcon == QStyle::SP_CustomBase) return {};
  const QIcon fallback = style->standardIcon(row.fallbackIcon);
  // The desktop theme's icon wins where it exists; otherwise, or when the row names no theme icon,
  // the style's standard icon is used.
  return *row.themeIcon ? QIcon::fromTheme(QString::fromUtf8(row.themeIcon), fallback) : fallback;
}

// Returns the submenu made for the "*" item, if the list has one.
template <std::size_t N>
QMenu* FillMenu(QMenu* menu, const std::array<const char*, N>& items, const TBasicForm& form) {
  // Stays null for a list without a "*" entry. With two such entries both submenus would be made,
  // but the last one alone would be returned.
  QMenu* submenu = nullptr;
  for (const char* item : items) {
    if (item[0] == '-' && item[1] == '\0') {
      menu->addSeparator();
    } else if (item[0] == '*') {
      // The marker is skipped and the title translated in the TBasicForm context, the same one
      // under which QT_TRANSLATE_NOOP registers it in the table.
      submenu = menu->addMenu(TBasicForm::tr(item + 1));  // filled by the program
    } else {
      // Menus and toolbar share one QAction per command, so enabling or ticking it once in
      // UpdateRunState shows in both places.
      menu->addAction(form.Action(item));
    }
  }
  return submenu;
}

}  // namespace

// The order of the steps matters: the notebook comes before whatever walks its tabs, the actions
// before the menus and the toolbar, and the progress bar and its timer before the first
// UpdateRunState.
TBasicForm::TBasicForm(QWidget* parent)
    : QMainWindow(parent),
      ChooseFile(ChooseExperimentFile),
      ChooseSaveFile(ChooseExperimentSaveFile) {
  setObjectName(QStringLiteral("BasicForm"));
  setWindowTitle(tr("Орвелта (версия от 16.11.04)"));
  resize(792, 536);
  // Below this the chart's ticks and the view switch would no longer read.
  setMinimumSize(760, 500);

  MainNotebook = new QTabWidget(this);
  MainNotebook->setObjectName(QStringLiteral("MainNotebook"));
  MainNotebook->setTabPosition(QTabWidget::North);
  MainNotebook->setUsesScrollButtons(true);
  MainNotebook->setDocumentMode(true);
  MainNotebook->setTabsClosable(true);
  // Qt merely reports the click on a tab's close button and removes nothing itself, so the work is
  // left to CloseTab. The index is captured by value because the lambda passed on runs inside
  // GuardCommand.
  connect(MainNotebook, &QTabWidget::tabCloseRequested, this,
          [this](int index) { GuardCommand(this, [this, index] { CloseTab(index); }); });
  setCentralWidget(MainNotebook);

  // The palette chosen last, before the first chart is made.
  SetChartPalette(QSettings(QStringLiteral("Orvelta"), QStringLiteral("Orvelta"))
                          .value(QString::fromLatin1(kColourBlindKey))
                          .toBool()
                      ? TChartPalette::ColourBlind
                      : TChartPalette::Standard);
  BuildActions();
  // BuildViewMenu, called from here, ticks its item according to ChartPalette(), so the saved
  // palette has to be set by now.
  BuildMenus();
  BuildToolbar();

  auto* status = new QStatusBar(this);
  status->setObjectName(QStringLiteral("StatusBar1"));
  setStatusBar(status);
  LoadRecentFiles();
  RestoreGeometry();

  RunProgress = new QProgressBar(status);
  RunProgress->setObjectName(QStringLiteral("RunProgress"));
  // A share of 0.375 becomes step 375, so the bar moves more finely than the whole percents its
  // text shows.
  RunProgress->setRange(0, kProgressSteps);
  RunProgress->setMaximumWidth(240);
  RunProgress->hide();
  status->addPermanentWidget(RunProgress);
  // The bar reads the running page's share done; a run reports no events of its own.
  ProgressTimer = new QTimer(this);
  // The timer is set up but not started; UpdateRunState starts it once some page runs and stops it
  // when none does.
  ProgressTimer->setInterval(50);
  connect(ProgressTimer, &QTimer::timeout, this, &TBasicForm::UpdateProgress);
  // The tick makes the button look pressed during a pause. It is display alone: APauseExecute
  // flips the page's own state, and UpdateRunState copies that state back to the tick.
  Action("APause")->setCheckable(true);
  // Ctrl+F4 closes a document's tab on other desktops too.
  Action("AClose")->setShortcuts(
      {QKeySequence(QStringLiteral("Ctrl+W")), QKeySequence(QStringLiteral("Ctrl+F4"))});
  BuildViewShortcuts();
  // Switching tabs changes which page the run buttons, the status text and the progress bar
  // describe, so all of them are worked out again.
  connect(MainNotebook, &QTabWidget::currentChanged, this, &TBasicForm::UpdateRunState);
  // Sets the starting state: with nothing running, the run command is enabled, pause and stop are
  // disabled and the bar is hidden.
  UpdateRunState();
  BuildEmptyHint();
}

QAction* TBasicForm::Action(const char* name) const {
  // Limited to direct children, so items owned by a menu, such as the palette switch, are not
  // found. An unknown name gives null, and callers use the result unchecked, so they must pass a
  // name listed in kActions.
  return findChild<QAction*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

void TBasicForm::BuildActions() {
  const std::array handlers = {
      HandlerRow{"ANew", &TBasicForm::ANewExecute},
      HandlerRow{"AOpen", &TBasicForm::AOpenExecute},
      HandlerRow{"AClose", &TBasicForm::ACloseExecute},
      HandlerRow{"ACloseAll", &TBasicForm::ACloseAllExecute},
      HandlerRow{"Action3", &TBasicForm::Action3Execute},
      HandlerRow{"Action8", &TBasicForm::Action8Execute},
      HandlerRow{"Action9", &TBasicForm::Action9Execute},
      HandlerRow{"Action7", &TBasicForm::Action7Execute},
      HandlerRow{"AAbout", &TBasicForm::AAboutExecute},
      HandlerRow{"AExecute", &TBasicForm::AExecuteExecute},
      HandlerRow{"Action11", &TBasicForm::Action11Execute},
      HandlerRow{"Action10", &TBasicForm::Action10Execute},
      HandlerRow{"APrint", &TBasicForm::APrintExecute},
      HandlerRow{"AHelp", &TBasicForm::AHelpExecute},
      HandlerRow{"Action6", &TBasicForm::Action6Execute},
      HandlerRow{"APause", &TBasicForm::APauseExecute},
      HandlerRow{"AStop", &TBasicForm::AStopExecute},
  };
  for (const CommandRow& row : kActions) {
    auto* action = new QAction(tr(row.caption), this);
    action->setObjectName(QString::fromUtf8(row.name));
    action->setProperty("category", QString::fromUtf8(row.category));
    if (row.menuCaption) action->setText(tr(row.menuCaption));
    // Taken from caption even when menuCaption has replaced the text, and without mnemonic marks:
    // "&Открыть..." becomes "Открыть...".
    action->setIconText(tr(row.caption).remove(QLatin1Char('&')));
    action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
    // The shortcuts work from anywhere in the window, also for commands without a menu item.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setIcon(CommandIcon(row, style()));
    // Disabled until a handler is found in the loop below.
    action->setEnabled(false);
    for (const HandlerRow& entry : handlers) {
      if (qstrcmp(entry.name, row.name) != 0) continue;
      // Pause and stop are enabled here as well, since they have handlers; the constructor's first
      // UpdateRunState disables them again.
      action->setEnabled(true);
      // Copied because the lambda outlives the local handlers array; a captured reference to entry
      // would dangle after this method returns.
      const Handler handler = entry.handler;
      connect(action, &QAction::triggered, this,
              [this, handler] { GuardCommand(this, [this, handler] { (this->*handler)(); }); });
    }
    // Attaches the action to the window itself, which gives its shortcut a window to work in
    // whether or not a menu holds the command.
    addAction(action);
  }
}

// Ctrl+1, Ctrl+2, … choose the views of the active page by their place on its switch.
void TBasicForm::BuildViewShortcuts() {
  for (int i = 0; i < 9; ++i) {
    auto* action = new QAction(this);
    action->setObjectName(QStringLiteral("ShowView%1").arg(i + 1));
    // The digit keys have consecutive codes, so i = 0 gives Ctrl+1 and i = 8 gives Ctrl+9.
    action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)));
    action->setShortcutContext(Qt::WindowShortcut);
    // The page is looked up when the key is pressed, not when the shortcut is made, so the
    // shortcut follows the current tab and does nothing when no tab is open.
    connect(action, &QAction::triggered, this, [this, i] {
      if (TPageFrame* page = ActivePage()) page->Results()->ShowView(i);
    });
    addAction(action);
  }
}

void TBasicForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MenuBar"));
  QMenu* file = bar->addMenu(tr("&Файл"));
  file->setObjectName(QStringLiteral("FileMenu"));
  // kFileMenu must keep its "*" entry: FillMenu returns the submenu made for it, and the next line
  // uses the pointer without a test.
  RecentMenu = FillMenu(file, kFileMenu, *this);
  RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
  FillRecentMenu();
  QMenu* edit = bar->addMenu(tr("&Правка"));
  edit->setObjectName(QStringLiteral("EditMenu"));
  FillMenu(edit, kEditMenu, *this);
  // The calls here fix the order on the menu bar: file, edit, examples, help, view, language.
  BuildExamplesMenu(bar->addMenu(tr("Прим&еры")));
  QMenu* help = bar->addMenu(tr("&Справка"));
  help->setObjectName(QStringLiteral("HelpMenu"));
  FillMenu(help, kHelpMenu, *this);
  BuildViewMenu();
  BuildLanguageMenu();
}

void TBasicForm::BuildViewMenu() {
  QMenu* menu = menuBar()->addMenu(tr("&Вид"));
  menu->setObjectName(QStringLiteral("ViewMenu"));
  QAction* palette = menu->addAction(tr("Цвета для дальтоников (Окабе–Ито)"));
  palette->setObjectName(QStringLiteral("ColourBlindPalette"));
  palette->setCheckable(true);
  // Ticked before the signal is connected, so that showing the saved state does not write the
  // setting again.
  palette->setChecked(ChartPalette() == TChartPalette::ColourBlind);
  palette->setToolTip(tr("f и S в цветах, различимых при нарушениях цветового зрения"));
  connect(palette, &QAction::toggled, this, [this](bool on) {
    // ApplyPalette takes no argument, so the shared palette is switched before the loop below
    // reaches the open pages.
    SetChartPalette(on ? TChartPalette::ColourBlind : TChartPalette::Standard);
    QSettings(QStringLiteral("Orvelta"), QStringLiteral("Orvelta"))
        .setValue(QString::fromLatin1(kColourBlindKey), on);
    for (int i = 0; i < MainNotebook->count(); ++i) {
      if (auto* page = qobject_cast<TPageFrame*>(MainNotebook->widget(i)))
        page->Results()->ApplyPalette();
    }
  });
}

// The menu and its items name each language in itself, so that a user who cannot read the
// language shown still finds their own.
void TBasicForm::BuildLanguageMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("Язык / Language"));
  menu->setObjectName(QStringLiteral("LanguageMenu"));
  // A QActionGroup is exclusive by default, so ticking one language unticks the other.
  auto* group = new QActionGroup(menu);
  const struct {
    TLanguage language;
    const char* name;
    const char* caption;
  } rows[] = {{TLanguage::Russian, "LanguageRussian", "Русский"},
              {TLanguage::English, "LanguageEnglish", "English"}};
  for (const auto& row : rows) {
    QAction* action = menu->addAction(QString::fromUtf8(row.caption));
    action->setObjectName(QString::fromLatin1(row.name));
    action->setCheckable(true);
    // The tick shows the language the program is running in, which can differ from one chosen for
    // the next start.
    action->setChecked(row.language == MessageLanguage());
    group->addAction(action);
    const TLanguage language = row.language;
    // Connected to triggered rather than toggled: ticking an item in code, or the group unticking
    // the other one, must not count as a choice by the user.
    connect(action, &QAction::triggered, this, [this, language] { ChooseLanguage(language); });
  }
}

void TBasicForm::ChooseLanguage(TLanguage language) {
  // Saved in either case, so going back to the running language cancels an earlier choice. Running
  // in Russian, choosing English saves it and shows the notice; choosing Russian afterwards saves
  // that silently.
  SetChosenLanguage(language);
  // The open window keeps its texts: pages, tabs and dialogs would otherwise mix two languages.
  if (language != MessageLanguage())
    Messages().ShowMessage(
        this, QStringLiteral("Язык интерфейса изменится при следующем запуске программы.\n"
                             "The interface language changes when the program starts next."));
}

void TBasicForm::BuildToolbar() {
  QToolBar* toolbar = addToolBar(tr("Стандартная"));
  toolbar->setObjectName(QStringLiteral("ToolBar1"));
  toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolbar->setMovable(false);
  for (const char* item : kToolbar) {
    if (item[0] == '-') {
      toolbar->addSeparator();
    } else {
      // The same action object as in the menus; the lookup requires BuildActions to have run.
      toolbar->addAction(Action(item));
    }
  }
}

TPageFrame* TBasicForm::AddPage(const QString& caption) {
  // The tab takes ownership of the page as soon as it is added; a failure before that frees it.
  auto* page = new TPageFrame(nullptr);
  try {
    page->setWindowTitle(caption);  // the tab's caption without the modified mark
    const int index = MainNotebook->addTab(page, caption);
    connect(page, &TPageFrame::RunStateChanged, this, &TBasicForm::UpdateRunState);
    // Moving to the new tab emits currentChanged and so runs UpdateRunState. The first tab of an
    // empty notebook is already current when it is added, and this call then changes nothing.
    MainNotebook->setCurrentIndex(index);
  } catch (...) {
    // This also covers a failure after addTab: a widget being destroyed leaves its parent, and the
    // notebook drops its tab.
    delete page;
    throw;
  }
  // Counted once the page is in place, so a failed attempt uses up no number. At a count of 2,
  // ANewExecute titles the next page №3.
  ++FPageCounter;
  // The page is the sender, so the connection ends with it and the captured pointer is not used
  // after the page is gone.
  connect(page, &TPageFrame::ModifiedChanged, this, [this, page] { UpdateCaption(page); });
  // A pin may come from the run another tab shows.
  page->PinBoard()->OtherRuns = [this, page] {
    // Collected afresh on each call, so the list matches the tabs open at that moment. The page
    // itself is skipped, and so are pages without a current run: with three tabs, one of them
    // lacking a run, a page that has one gets a single entry.
    std::vector<std::pair<QString, TPinnedRun>> runs;
    for (int i = 0; i < MainNotebook->count(); ++i) {
      const TPageFrame* other = Page(i);
      if (!other || other == page) continue;
      if (std::optional<TPinnedRun> run = other->CurrentRun())
        runs.emplace_back(MainNotebook->tabText(i), std::move(*run));
    }
    return runs;
  };
  return page;
}

void TBasicForm::ANewExecute() {
  // Typing goes straight into f(x) of the new page.
  AddPage(tr("Эксперимент №%1").arg(FPageCounter + 1))->setFocus(Qt::OtherFocusReason);
}

void TBasicForm::AAboutExecute() {
  // exec() runs its own event loop, so this handler returns when the dialog is closed.
  if (About) About->exec();
}

// Null when no tab is open, since the cast passes a null current widget through; callers have to
// test the result.
TPageFrame* TBasicForm::ActivePage() const {
  return qobject_cast<TPageFrame*>(MainNotebook->currentWidget());
}

void TBasicForm::AExecuteExecute() {
  // UpdateRunState disables this command, and its shortcut with it, while the active page runs, so
  // a second start does not come through here.
  if (auto* page = ActivePage()) page->StartCalculate();
}

void TBasicForm::APauseExecute() {
  if (auto* page = ActivePage()) page->SetRunPaused(!page->RunPaused());
  // Called even without a page: the click has already flipped the tick of the checkable action,
  // and this brings it back in line with the real state.
  UpdateRunState();
}

void TBasicForm::AStopExecute() {
  auto* page = ActivePage();
  // Leaves early when nothing runs, so that the notice below appears after a real stop and not
  // after a stray Esc.
  if (!page || !page->Running()) return;
  page->StopRun();
  // The text is taken from the error object that RunStopped returns, without throwing it, and
  // stays for 5000 ms.
  statusBar()->showMessage(CoreText(orvelta::RunStopped().what()), 5000);
}

void TBasicForm::UpdateRunState() {
  // The state is computed from the pages on every call and no earlier state of theirs is assumed,
  // so extra calls do no harm. anyRunning covers all tabs and drives the timer; the later running
  // covers the active tab and drives the buttons and the bar.
  bool anyRunning = false;
  for (int i = 0; i < MainNotebook->count(); ++i) {
    const auto* page = qobject_cast<TPageFrame*>(MainNotebook->widget(i));
    const bool running = page && page->Running();
    anyRunning = anyRunning || running;
    // The tab's mark: a busy or a paused sign beside the caption, with a tooltip that says so.
    const bool paused = running && page->RunPaused();
    // Set on every tab each time, so an icon left from a finished run is replaced by an empty one.
    MainNotebook->setTabIcon(i, !running ? QIcon()
                                : paused ? style()->standardIcon(QStyle::SP_MediaPause)
                                         : style()->standardIcon(QStyle::SP_BrowserReload));
    // Idle, the tooltip is the page's file path (empty for a page never saved).
    const QString idleTip = page ? page->FilePath() : QString();
    MainNotebook->setTabToolTip(i, !running ? idleTip
                                   : paused ? tr("Расчёт приостановлен")
                                            : tr("Идёт расчёт"));
  }
  const TPageFrame* page = ActivePage();
  const bool running = page && page->Running();
  // Stays enabled with no tab open as well; AExecuteExecute then finds no page and does nothing.
  Action("AExecute")->setEnabled(!running);
  Action("APause")->setEnabled(running);
  // setChecked emits toggled but not triggered, so APauseExecute is not called again from here.
  Action("APause")->setChecked(running && page->RunPaused());
  Action("AStop")->setEnabled(running);
  RunProgress->setVisible(running);
  // The status bar says what is going on; F9's note waits until the run is over.
  const QString runNote = !running ? QString()
                          : page->RunPaused()
                              ? tr("Расчёт приостановлен: продолжить — "
                                   "«Приостановить», прервать — Esc")
                              : tr("Идёт расчёт «%1»: прервать — Esc").arg(page->windowTitle());
  if (!runNote.isEmpty()) {
    // Shown without a timeout, so the note stays until another message replaces it or the branch
    // below clears it.
    statusBar()->showMessage(runNote);
  } else if (statusBar()->property(kRunNoteProperty).toString() == statusBar()->currentMessage()) {
    // Reached when the bar still shows the run's own note. Any other message, such as the stop
    // notice from AStopExecute, differs from the stored note and is left alone.
    statusBar()->clearMessage();
  }
  // Stored even when empty, so that a later call does not compare the bar with the note of an
  // earlier run.
  statusBar()->setProperty(kRunNoteProperty, runNote);
  // start() on an active timer begins its interval anew, so calls coming faster than every 50 ms
  // would keep putting off the next tick; hence the test.
  if (anyRunning && !ProgressTimer->isActive()) ProgressTimer->start();
  if (!anyRunning) ProgressTimer->stop();
  // Fills the bar at once, so that after a switch of tabs it does not show the other page's share
  // until the next tick.
  UpdateProgress();
}

void TBasicForm::UpdateProgress() {
  const TPageFrame* page = ActivePage();
  // The timer also ticks for runs in background tabs; the bar is hidden while the active page is
  // idle, so there is nothing to refresh.
  if (!page || !page->Running()) return;
  // The cast cuts off the fraction: a share of 0.4567 gives step 456, which the bar's text shows
  // as 45 %.
  RunProgress->setValue(static_cast<int>(page->RunTimeShare() * kProgressSteps));
  // %p is left in the text for the progress bar to replace with the percentage. The time left is
  // given while the run advances and dropped during a pause.
  RunProgress->setFormat(page->RunPaused() ? tr("Приостановлено: %p%")
                                           : tr("%p% — ") + TimeLeftText(page->RunSecondsLeft()));
}

// Like the preview and print handlers below, this does nothing without an open tab, and an
// exception from the page passes up into the GuardCommand call made in BuildActions.
void TBasicForm::Action11Execute() {
  if (TPageFrame* page = ActivePage()) page->CopyToClipboard();
}

void TBasicForm::Action10Execute() {
  if (TPageFrame* page = ActivePage()) page->PrintPreview();
}

void TBasicForm::APrintExecute() {
  if (TPageFrame* page = ActivePage()) page->Print();
}

THelpWindow* TBasicForm::Help() {
  // Made on the first request and reused afterwards; as a child of this window it is deleted with
  // it.
  if (!FHelp) FHelp = new THelpWindow(this);
  return FHelp;
}

void TBasicForm::AHelpExecute() {
  Help()->ShowTopic(THelpWindow::Program);
}

// Uses the same help window as AHelpExecute, so asking for the theory changes the topic shown
// instead of opening a second window.
void TBasicForm::Action6Execute() {
  Help()->ShowTopic(THelpWindow::Theory);
}

}  // namespace orvelta
