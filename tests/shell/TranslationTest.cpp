// The window in the user's language: Qt's own dialogs in Russian, every text of the window in
// English when English is chosen, and the choice remembered.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>

#include "experiment/ExperimentFile.h"
#include "shell/Basic.h"
#include "shell/Translations.h"
#include "tests/shell/CapturedMessages.h"
#include "view/Main.h"
#include "view/NotePanel.h"

namespace orvelta {
namespace {

// Checks the language of whole windows by gathering their texts with ShownTexts and searching them
// for any Cyrillic letter. Installed translations hold for the whole process, so the EnglishWindow
// fixture switches to English before a test body builds its window and returns to Russian
// afterwards. The remaining tests rely on that Russian state: one reads Qt's own file dialog, the
// other switches the language through the menu actions and checks the stored choice and the
// messages.
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// Every text the window shows: captions, items, titles, tooltips and accessible texts.
QStringList ShownTexts(const QWidget& window) {
  QStringList texts;
  // findChildren goes through all descendants, hidden ones too, so texts on tabs not in front are
  // included. The window itself is not its own child, and its title is not collected.
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) texts << group->title();
    // Edits count as well, because result fields can hold words and not only numbers.
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) texts << edit->text();
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i) << tabs->tabToolTip(i);
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    }
  }
  // Actions are not widgets, so the loop above misses them.
  for (const QAction* action : window.findChildren<QAction*>())
    texts << action->text() << action->iconText() << action->toolTip();
  for (const QMenu* menu : window.findChildren<QMenu*>()) texts << menu->title();
  // A null QString equals an empty one, so this drops every blank text.
  texts.removeAll(QString());
  return texts;
}

class EnglishWindow : public ::testing::Test {
 protected:
  // EXPECT, since ASSERT returns from the function and cannot be used in a constructor.
  EnglishWindow() { EXPECT_TRUE(InstallTranslations(TLanguage::English)); }
  // Runs after a failed assertion too, and after the window local to the test body is gone, so
  // later tests start in Russian.
  ~EnglishWindow() override { InstallTranslations(TLanguage::Russian); }
};

TEST_F(EnglishWindow, ShowsNoRussianText) {
  TBasicForm form;
  // Without a page most of the texts would not exist yet and the scan would prove little.
  form.Action("ANew")->trigger();
  form.show();
  EXPECT_EQ(form.menuBar()->actions().first()->text(), QStringLiteral("&File"));
  EXPECT_EQ(form.Action("AExecute")->text(), QStringLiteral("Run"));
  EXPECT_EQ(form.Notebook()->tabText(0), QStringLiteral("Experiment #1"));
  QStringList russian;
  for (const QString& text : ShownTexts(form)) {
    // The language menu names each language in itself.
    if (text == QStringLiteral("Язык / Language") || text == QStringLiteral("Русский")) continue;
    // Collected instead of failing at once, so one run lists every text still untranslated.
    if (text.contains(kCyrillic)) russian << text;
  }
  EXPECT_TRUE(russian.isEmpty()) << russian.join(QStringLiteral("\n")).toStdString();
}

TEST_F(EnglishWindow, GivesTheCoreMessagesInEnglish) {
  // Declared before the window and so destroyed after it: messages are still captured while the
  // window closes.
  CapturedMessages messages;
  TBasicForm form;
  form.Action("ANew")->trigger();
  form.ActivePage()->findChild<QLineEdit*>(QStringLiteral("CountEdit"))->setText("0");
  // A count of 0 is refused before any run begins, so the message is there on return and no
  // waiting is needed.
  form.ActivePage()->StartCalculate();
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.texts[0],
            QStringLiteral("Error. The number of series terms must be positive"));
}

// The examples carry their titles and notes in both languages: the English window lists and opens
// them in English, and the page keeps the Russian texts for its next save.
TEST_F(EnglishWindow, ListsAndOpensTheExamplesInEnglish) {
  CapturedMessages messages;
  TBasicForm form;
  const QList<QAction*> examples = form.ExamplesMenu()->actions();
  ASSERT_GE(examples.size(), 12);
  // No page is opened beforehand, so example i must land on tab i and leave i + 1 tabs.
  for (int i = 0; i < examples.size(); ++i) {
    QAction* example = examples[i];
    const std::string name = example->objectName().toStdString();
    EXPECT_FALSE(example->text().contains(kCyrillic)) << name;
    EXPECT_FALSE(example->toolTip().contains(kCyrillic)) << name;
    example->trigger();
    // Ends the test if no tab was added; otherwise the checks below would examine the previous
    // example's page.
    ASSERT_EQ(form.Notebook()->count(), i + 1) << name;
    TPageFrame* page = form.ActivePage();
    // The menu entry is the reference: its text must return as the tab's title and its tooltip as
    // the page's note.
    EXPECT_EQ(form.Notebook()->tabText(i), example->text()) << name;
    EXPECT_FALSE(page->NotePanel()->Note().isEmpty()) << name;
    EXPECT_EQ(page->NotePanel()->Note(), example->toolTip()) << name;
    const TExperimentFile saved = page->Snapshot();
    EXPECT_EQ(QString::fromStdString(saved.NoteEn), page->NotePanel()->Note()) << name;
    EXPECT_EQ(QString::fromStdString(saved.TitleEn), example->text()) << name;
    EXPECT_TRUE(QString::fromStdString(saved.Note).contains(kCyrillic)) << name;
    EXPECT_TRUE(QString::fromStdString(saved.Title).contains(kCyrillic)) << name;
  }
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
}

TEST(QtTranslations, StandardDialogsSpeakRussian) {
  // The test program installs the Russian catalogues, as the program does in a Russian locale.
  QFileDialog dialog(nullptr);
  // A native dialog would have no Qt button box or labels to read.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList texts;
  for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
    texts << button->text();
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  const QString all = texts.join(QStringLiteral("|"));
  // Comes before the two negative checks, which would also pass if no text had been found.
  EXPECT_TRUE(all.contains(kCyrillic)) << all.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("Cancel"))) << all.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("File name"))) << all.toStdString();
}

TEST(LanguageChoice, IsRememberedAndSaysWhenItTakesEffect) {
  CapturedMessages messages;
  TBasicForm form;
  auto* english = form.findChild<QAction*>(QStringLiteral("LanguageEnglish"));
  auto* russian = form.findChild<QAction*>(QStringLiteral("LanguageRussian"));
  // Both actions are used through their pointers below, so the test stops before any choice is
  // stored if one is missing.
  ASSERT_TRUE(english && russian);
  EXPECT_TRUE(russian->isChecked());
  english->trigger();
  EXPECT_EQ(ChosenLanguage(), TLanguage::English);
  // Choosing a language other than the one in use gives a single message; the same count after
  // switching back shows that no second one followed.
  EXPECT_EQ(messages.texts.size(), 1);
  russian->trigger();
  EXPECT_EQ(ChosenLanguage(), TLanguage::Russian);
  // Back to the language in use: nothing changes at the next start, nothing to say.
  EXPECT_EQ(messages.texts.size(), 1);
  // The choice is kept outside the process, so it is removed to leave nothing for later runs.
  QSettings(QStringLiteral("Orvelta"), QStringLiteral("Orvelta"))
      .remove(QStringLiteral("Language"));
}

}  // namespace
}  // namespace orvelta
