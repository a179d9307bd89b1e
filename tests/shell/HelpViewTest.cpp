// The help commands: F1 shows the README's user sections, Shift+F1 the theory with its pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QTextBrowser>
#include <QTextDocument>

#include "shell/Basic.h"
#include "shell/HelpWindow.h"

namespace orvelta {
namespace {

TEST(Help, ProgramHelpIsTheReadmesSectionsForUsers) {
  TBasicForm form;
  form.Action("AHelp")->trigger();
  THelpWindow* help = form.Help();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Справка по программе"));
  // Plain text of the rendered page, so the checks do not depend on Markdown or HTML markup.
  const QString text = help->Browser()->toPlainText();
  for (const char* expected : {"Formula language", "Entries", "Keyboard and mouse", "Limits",
                               "Rounf", "Кол-во членов ряда"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
  // A heading and a command meant for developers must be absent, which shows that the README is
  // filtered and not shown whole.
  EXPECT_FALSE(text.contains(QStringLiteral("For developers")));
  EXPECT_FALSE(text.contains(QStringLiteral("./test.sh")));
}

TEST(Help, TheoryHasAPagePerBasisWithItsPicture) {
  TBasicForm form;
  form.Action("Action6")->trigger();
  QTextBrowser* browser = form.Help()->Browser();
  EXPECT_EQ(form.Help()->CurrentTopic(), THelpWindow::Theory);
  const QString text = browser->toPlainText();
  for (const char* expected : {"Явление Гиббса", "Полиномы Лежандра", "Полиномы Чебышева",
                               "Функции Бесселя", "Нулевое собственное значение"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
  for (const char* picture : {"trig.png", "legendre.png", "chebyshev.png", "bessel.png"}) {
    // Asks the document for each image by the name used in the page. A picture that fails to load
    // would not show up in the plain text checked above.
    const QVariant image = browser->document()->resource(QTextDocument::ImageResource,
                                                         QUrl(QString::fromUtf8(picture)));
    EXPECT_TRUE(image.isValid()) << picture;
  }
}

TEST(Help, MarkdownSectionsInTheOrderAsked) {
  const QString md = QStringLiteral("# T\n\n## A\na\n\n## B\nb\n## C\nc\n");
  // The result follows the request, so C comes before A. The title and the unrequested B are
  // dropped, and the unknown X adds nothing. C ends with a single newline in the source and gains
  // a second, while A already has its blank line and gets no extra one.
  EXPECT_EQ(MarkdownSections(md, {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("X")}),
            QStringLiteral("## C\nc\n\n## A\na\n\n"));
}

}  // namespace
}  // namespace orvelta
