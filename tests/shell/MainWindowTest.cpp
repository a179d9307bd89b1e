/*
 * Drives the main window from outside and checks its actions, menus, toolbar, tab numbering, runs,
 * closing and About window. The fixture shows an active form with its About window; tests then
 * trigger actions by name or send keys, and read the outcome from the notebook, the page entries
 * and the captured messages. The facts about single actions are rows of one table, run as a
 * parametrized test against a fresh window. A run started by AExecute or F9 goes on after the call
 * returns, so tests wait until the page is no longer running before they read results.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "experiment/ExperimentFile.h"
#include "shell/About.h"
#include "shell/Basic.h"
#include "tests/shell/CapturedMessages.h"
#include "view/Main.h"

namespace orvelta {
namespace {

// Each test gets its own form, so tab numbers start from 1 again and no tab carries over between
// tests.
class MainWindow : public ::testing::Test {
 protected:
  MainWindow() : about(&form) {
    form.SetAbout(&about);
    form.show();
    QApplication::setActiveWindow(&form);
    // Shortcuts and QApplication::focusWidget depend on an active window, so construction waits
    // for activation before a test sends any key.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  void Trigger(const char* name) { form.Action(name)->trigger(); }
  QTabWidget* Notebook() { return form.Notebook(); }

  // The order of these members matters: about is constructed from form and so must follow it, and
  // destruction runs in reverse, with messages outliving both windows.
  CapturedMessages messages;
  TBasicForm form;
  TAboutForm about;
};

// What one action looks like in a window with no tab open. The caption is UTF-8 with its "&"
// mnemonic, and an empty shortcut means that the action has none.
struct ActionRow {
  const char* name;
  const char* caption;
  const char* shortcut;
  bool enabled;
  bool onToolbar;
};

// GoogleTest finds this overload through the namespace of ActionRow and prints the action's name
// for a failing row instead of the bytes of the struct.
void PrintTo(const ActionRow& row, std::ostream* os) {
  *os << row.name;
}

class ActionTable : public MainWindow, public ::testing::WithParamInterface<ActionRow> {};

TEST_P(ActionTable, CaptionShortcutStateAndToolbar) {
  const ActionRow& row = GetParam();
  QAction* action = form.Action(row.name);
  ASSERT_NE(action, nullptr) << row.name;
  // The mnemonic mark is taken out before comparing, so "Созд&ать" is expected as "Создать". Where
  // the mark stands is checked by the menu test.
  EXPECT_EQ(action->iconText(), QString::fromUtf8(row.caption).remove('&'));
  // An empty string makes an empty key sequence, so rows with "" require that the action has no
  // shortcut.
  EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
  EXPECT_EQ(action->isEnabled(), row.enabled);
  auto* toolbar = form.findChild<QToolBar*>(QStringLiteral("ToolBar1"));
  // This works in both directions: an action marked false must be absent from the toolbar.
  EXPECT_EQ(toolbar->actions().contains(action), row.onToolbar);
  if (row.onToolbar) {
    EXPECT_FALSE(action->icon().isNull()) << "every toolbar button has an icon";
  }
}

// AClose, AExecute and the save actions are enabled even with no tab, so they must cope with an
// empty notebook; tests below trigger some of them in that state. APause and AStop start disabled,
// as nothing is running.
INSTANTIATE_TEST_SUITE_P(
    Commands, ActionTable,
    ::testing::Values(ActionRow{"ANew", "Созд&ать", "Ctrl+N", true, true},
                      ActionRow{"AOpen", "&Открыть...", "Ctrl+O", true, true},
                      ActionRow{"AClose", "Закрыть", "Ctrl+W", true, false},
                      ActionRow{"ACloseAll", "Закрыть всё", "", true, false},
                      ActionRow{"Action3", "&Сохранить", "Ctrl+S", true, true},
                      ActionRow{"Action8", "Сохранить как...", "", true, false},
                      ActionRow{"Action9", "Сохранить всё", "", true, true},
                      ActionRow{"Action13", "Добавить в проект", "", false, true},
                      ActionRow{"Action14", "Удалить из проекта", "", false, true},
                      ActionRow{"Action10", "Пред&варительный просмотр", "", true, false},
                      ActionRow{"APrint", "&Печать...", "Ctrl+P", true, false},
                      ActionRow{"Action7", "В&ыход", "Alt+F4", true, false},
                      ActionRow{"AUndo", "Отменить", "Ctrl+Z", false, false},
                      ActionRow{"ARedo", "Вернуть", "Ctrl+Y", false, false},
                      ActionRow{"ACut", "Вырезать", "Ctrl+X", false, false},
                      ActionRow{"Action11", "Копировать", "", true, false},
                      ActionRow{"Action15", "Вставить", "", false, false},
                      ActionRow{"Action16", "Выделить всё", "Ctrl+A", false, false},
                      ActionRow{"Action17", "Удалить", "", false, false},
                      ActionRow{"Action18", "Найти", "", false, false},
                      ActionRow{"Action19", "Action19", "", false, false},
                      ActionRow{"Action20", "Action20", "", false, false},
                      ActionRow{"Action21", "Action21", "", false, false},
                      ActionRow{"AHelp", "&Справка по программе", "F1", true, false},
                      ActionRow{"Action6", "Справка по теории", "Shift+F1", true, false},
                      ActionRow{"AAbout", "&О программе", "", true, false},
                      ActionRow{"AExecute", "Выполнить", "F9", true, true},
                      ActionRow{"APause", "Приостановить", "", false, true},
                      ActionRow{"AStop", "Остановить", "Esc", false, true}));

// The menu as the user reads it: item texts, "-" for separators.
QStringList MenuItems(const QMenu* menu) {
  // Texts are kept with their "&", so a moved mnemonic changes the result just as a moved item
  // does.
  QStringList items;
  for (const QAction* action : menu->actions()) {
    items << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  return items;
}

TEST_F(MainWindow, MenusInOrderWithSeparators) {
  const auto menus = form.menuBar()->actions();
  // A fatal check, because the lines below index the list up to 5.
  ASSERT_EQ(menus.size(), 6);
  EXPECT_EQ(menus[0]->text(), QStringLiteral("&Файл"));
  EXPECT_EQ(menus[1]->text(), QStringLiteral("&Правка"));
  EXPECT_EQ(menus[2]->text(), QStringLiteral("Прим&еры"));
  EXPECT_EQ(menus[3]->text(), QStringLiteral("&Справка"));
  EXPECT_EQ(menus[4]->text(), QStringLiteral("&Вид"));
  EXPECT_EQ(menus[5]->text(), QStringLiteral("Язык / Language"));
  // Joining a menu into one string compares its items, their order and the separators in one step,
  // and a failure shows the whole menu.
  EXPECT_EQ(MenuItems(menus[0]->menu()).join('|'),
            QStringLiteral("Созд&ать|&Открыть...|Закрыть|Закрыть всё|-|&Сохранить|"
                           "Сохранить как...|Сохранить всё|-|Добавить в проект|"
                           "Удалить из проекта|-|Пред&варительный просмотр|&Печать...|-|"
                           "Временные файлы|-|В&ыход"));
  EXPECT_EQ(MenuItems(menus[1]->menu()).join('|'),
            QStringLiteral("Отменить|Вернуть|-|Вырезать|Копировать|Вставить|Выделить всё|"
                           "Удалить|-|Найти|&Action19|A&ction20|Ac&tion21"));
  EXPECT_EQ(MenuItems(menus[3]->menu()).join('|'),
            QStringLiteral("&Справка по программе|Справка по теории|&О программе"));
  auto* toolbar = form.findChild<QToolBar*>(QStringLiteral("ToolBar1"));
  QStringList buttons;
  for (const QAction* action : toolbar->actions()) {
    // Buttons are listed by object name, the same key that Action() and the table above use. The
    // expected list ends with a separator, which counts too.
    buttons << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
  }
  EXPECT_EQ(buttons.join('|'), QStringLiteral("ANew|AOpen|Action3|-|Action9|-|Action13|Action14|"
                                              "-|AExecute|APause|AStop|-"));
  EXPECT_EQ(toolbar->windowTitle(), QStringLiteral("Стандартная"));
}

TEST_F(MainWindow, StartsEmptyWithCaption) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Орвелта (версия от 16.11.04)"));
  EXPECT_EQ(Notebook()->count(), 0);
  EXPECT_EQ(Notebook()->tabPosition(), QTabWidget::North);
}

TEST_F(MainWindow, F9WithNoTabDoesNothing) {
  // The shortcut and the action are tried separately, since AExecute is enabled with no tab and
  // can be reached either way.
  QTest::keyClick(&form, Qt::Key_F9);
  Trigger("AExecute");
  EXPECT_EQ(Notebook()->count(), 0);
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(MainWindow, NewAndOpenNumberTabsByACounterThatNeverRepeats) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("lab1.qnd"));
  ASSERT_EQ(WriteExperimentFile(path.toStdString(), TExperimentFile{}), "");
  // Replacing ChooseFile gives AOpen a path without a file dialog, which would otherwise wait for
  // a user.
  form.ChooseFile = [path](QWidget*) { return path; };
  Trigger("ANew");
  Trigger("AOpen");
  // The opened file uses up number 2 although its tab shows the file name, so this third tab is
  // №3.
  QTest::keySequence(&form, QKeySequence(QStringLiteral("Ctrl+N")));
  ASSERT_EQ(Notebook()->count(), 3);
  EXPECT_EQ(Notebook()->tabText(0), QStringLiteral("Эксперимент №1"));
  EXPECT_EQ(Notebook()->tabText(1), QStringLiteral("lab1.qnd"));
  EXPECT_EQ(Notebook()->tabToolTip(1), path);
  EXPECT_EQ(Notebook()->tabText(2), QStringLiteral("Эксперимент №3"));
  EXPECT_EQ(Notebook()->currentIndex(), 2) << "the new tab is the active one";
  EXPECT_NE(qobject_cast<TPageFrame*>(Notebook()->widget(1)), nullptr);
  Notebook()->setCurrentIndex(0);
  Trigger("AClose");
  Trigger("ANew");
  // Two tabs are left after the close, lab1.qnd and №3, so the new one lands at index 2. Numbering
  // by tab count would give №3 a second time; the counter gives №4.
  EXPECT_EQ(Notebook()->tabText(2), QStringLiteral("Эксперимент №4")) << "№1 is not given again";
}

TEST_F(MainWindow, F9FromAnEntryRunsOnlyTheActiveTab) {
  Trigger("ANew");
  Trigger("ANew");
  auto* first = qobject_cast<TPageFrame*>(Notebook()->widget(0));
  auto* second = qobject_cast<TPageFrame*>(Notebook()->widget(1));
  Notebook()->setCurrentIndex(0);
  first->findChild<QLineEdit*>(QStringLiteral("FuncEdit"))->setFocus();
  // The key goes to the entry, not to the form, so F9 has to reach the run while a text field
  // holds the focus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !first->Running(); }));  // the run has its thread
  EXPECT_TRUE(messages.texts.isEmpty());
  // The wait above would also pass at once if no run had started. The changed text proves that the
  // first page ran, and the unchanged text in the second that it did not.
  EXPECT_NE(first->findChild<QLineEdit*>(QStringLiteral("HelderEdit"))->text(),
            QStringLiteral("отсутствует"));
  EXPECT_EQ(second->findChild<QLineEdit*>(QStringLiteral("HelderEdit"))->text(),
            QStringLiteral("отсутствует"));
  QTest::keyClick(first->findChild<QLineEdit*>(QStringLiteral("CountEdit")), Qt::Key_Return);
  EXPECT_TRUE(messages.texts.isEmpty()) << "Enter in an entry does not run";
}

TEST_F(MainWindow, FaultDuringARunIsReportedOnce) {
  Trigger("ANew");
  auto* page = qobject_cast<TPageFrame*>(Notebook()->widget(0));
  // The formula parses, so it passes the entry checks, but x-x is 0 at every point and the fault
  // comes up only during the run. One message is expected, however many points the grid has.
  page->findChild<QLineEdit*>(QStringLiteral("FuncEdit"))->setText(QStringLiteral("Ln(x-x)"));
  Trigger("AExecute");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !page->Running(); }));  // the run has its thread
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.texts[0], QStringLiteral("Деление на ноль"));
  Trigger("ANew");
  EXPECT_EQ(Notebook()->count(), 2) << "the program goes on";
}

TEST_F(MainWindow, CancelledOpenChangesNothing) {
  // An empty path stands for a cancelled dialog.
  form.ChooseFile = [](QWidget*) { return QString(); };
  Trigger("AOpen");
  EXPECT_EQ(Notebook()->count(), 0);
}

TEST_F(MainWindow, UnmodifiedTabsCloseWithoutAsking) {
  Trigger("AClose");  // no tab: nothing happens
  Trigger("ANew");
  Trigger("ANew");
  Notebook()->setCurrentIndex(0);
  Trigger("AClose");
  ASSERT_EQ(Notebook()->count(), 1);
  // The first of two tabs was closed, so the one left must be №2; this shows that the active tab
  // was closed and not the last one.
  EXPECT_EQ(Notebook()->tabText(0), QStringLiteral("Эксперимент №2"));
  Trigger("ANew");
  Trigger("ACloseAll");
  EXPECT_EQ(Notebook()->count(), 0);
  // Saving with no tab left must be as silent as closing was.
  Trigger("Action3");
  EXPECT_TRUE(messages.texts.isEmpty()) << "closing shows no box";
  EXPECT_TRUE(messages.questions.isEmpty());
}

TEST_F(MainWindow, AboutIsTheSameModalWindowEachTime) {
  QList<QWidget*> shown;
  for (int i = 0; i < 2; ++i) {
    // The trigger below does not return while the modal window is open, so the closing step is
    // queued first and runs inside that window's event loop. Without it the test would hang.
    QTimer::singleShot(0, [&shown] {
      QWidget* modal = QApplication::activeModalWidget();
      // A null is recorded too, so a window that failed to open shows up in the comparisons below.
      shown.append(modal);
      if (modal) modal->close();
    });
    Trigger("AAbout");
  }
  ASSERT_EQ(shown.size(), 2);
  // Addresses are compared: both times it must be the window given to SetAbout, not a new one with
  // the same look.
  EXPECT_EQ(shown[0], &about);
  EXPECT_EQ(shown[1], &about);
  EXPECT_EQ(about.windowTitle(), QStringLiteral("О программе"));
  EXPECT_EQ(about.size(), QSize(474, 321));
}

}  // namespace
}  // namespace orvelta
