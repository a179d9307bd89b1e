// The examples menu, the note panel and the empty notebook's hint: every shipped example opens
// in a new tab already run, with its note above the charts; the hint shows exactly while no tab
// is open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "experiment/ExperimentFile.h"
#include "shell/Basic.h"
#include "tests/shell/ShownWindow.h"
#include "view/Main.h"
#include "view/NotePanel.h"
#include "view/ResultView.h"

namespace orvelta {
namespace {

class ExamplesMenu : public ShownWindow {
 protected:
  QLabel* Hint() { return form.findChild<QLabel*>(QStringLiteral("EmptyNotebookHint")); }
};

TEST_F(ExamplesMenu, EachExampleOpensRunWithItsNoteInANewTab) {
  const QList<QAction*> examples = form.ExamplesMenu()->actions();
  ASSERT_GE(examples.size(), 12);
  for (int i = 0; i < examples.size(); ++i) {
    QAction* example = examples[i];
    example->trigger();
    ASSERT_EQ(form.Notebook()->count(), i + 1) << example->text().toStdString();
    TPageFrame* page = form.ActivePage();
    EXPECT_EQ(form.Notebook()->tabText(i), example->text());
    ASSERT_TRUE(page->Results()->Results()) << example->text().toStdString();
    EXPECT_NE(page->findChild<QLineEdit*>(QStringLiteral("ChebyshevEdit"))->text(),
              QStringLiteral("отсутствует"));
    EXPECT_TRUE(page->NotePanel()->isVisible());
    EXPECT_FALSE(page->NotePanel()->Note().isEmpty());
    EXPECT_EQ(page->NotePanel()->Note(), example->toolTip());
    // Opened, not typed: nothing to save, and no path that a save would overwrite.
    EXPECT_FALSE(page->IsModified());
    EXPECT_TRUE(page->FilePath().isEmpty());
  }
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
}

TEST_F(ExamplesMenu, ClosingTheNoteHidesItButTheFileKeepsIt) {
  TPageFrame* page = form.OpenExample(QStringLiteral(":/examples/step.qnd"));
  ASSERT_NE(page, nullptr);
  page->NotePanel()->findChild<QToolButton*>(QStringLiteral("NoteCloseButton"))->click();
  EXPECT_FALSE(page->NotePanel()->isVisible());
  EXPECT_EQ(QString::fromStdString(page->Snapshot().Note), page->NotePanel()->Note());
  EXPECT_FALSE(page->Snapshot().Title.empty());
  // The Russian window shows the Russian texts but keeps the English ones for the next save.
  EXPECT_FALSE(page->Snapshot().NoteEn.empty());
  EXPECT_FALSE(page->Snapshot().TitleEn.empty());
}

TEST_F(ExamplesMenu, AFreshPageShowsNoNote) {
  form.Action("ANew")->trigger();
  EXPECT_FALSE(form.ActivePage()->NotePanel()->isVisible());
}

TEST_F(ExamplesMenu, HintShowsExactlyWhileTheNotebookIsEmpty) {
  ASSERT_NE(Hint(), nullptr);
  EXPECT_TRUE(Hint()->isVisible());
  EXPECT_TRUE(Hint()->text().contains(QStringLiteral("Ctrl+N")));
  EXPECT_TRUE(Hint()->text().contains(QStringLiteral("«Примеры»")));
  form.Action("ANew")->trigger();
  EXPECT_FALSE(Hint()->isVisible());
  form.Action("ANew")->trigger();
  form.Action("AClose")->trigger();
  EXPECT_FALSE(Hint()->isVisible());
  form.Action("AClose")->trigger();
  EXPECT_TRUE(Hint()->isVisible());
}

TEST_F(ExamplesMenu, HintLinkCreatesAnExperiment) {
  emit Hint()->linkActivated(QStringLiteral("new"));
  EXPECT_EQ(form.Notebook()->count(), 1);
}

}  // namespace
}  // namespace orvelta
