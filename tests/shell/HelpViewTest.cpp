// The help commands: F1 shows the user guide, Shift+F1 the theory with its pictures, each in the
// window's language.
#include <gtest/gtest.h>

#include <QAction>
#include <QTextBrowser>
#include <QTextDocument>

#include "shell/Basic.h"
#include "shell/HelpWindow.h"
#include "shell/Translations.h"

namespace orvelta {
namespace {

// One help command in one language, with what its page must show. The name becomes part of the
// test's name, so it may hold only letters and digits.
struct HelpCase {
  const char* name;
  TLanguage language;
  const char* command;
  THelpWindow::Topic topic;
  const char* title;
  std::vector<const char*> expected;  // texts the page must hold
  // Set for the theory pages; the guides skip the picture check.
  bool pictures;
};

class HelpPages : public ::testing::TestWithParam<HelpCase> {
 protected:
  // The language is installed here, before the test body builds its window, so that the window's
  // texts are made in it from the start.
  HelpPages() { InstallTranslations(GetParam().language); }
  // Translations belong to the whole process, so Russian is put back for the tests that follow.
  // The form is local to the test body and is already gone by then.
  ~HelpPages() override { InstallTranslations(TLanguage::Russian); }
};

TEST_P(HelpPages, ShowTheTopicInTheWindowsLanguage) {
  const HelpCase& c = GetParam();
  TBasicForm form;
  // The command is triggered by its action name, so the test covers the path from action to topic
  // but not the F1 keys themselves.
  form.Action(c.command)->trigger();
  THelpWindow* help = form.Help();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->CurrentTopic(), c.topic);
  EXPECT_EQ(help->windowTitle(), QString::fromUtf8(c.title));
  QTextBrowser* browser = help->Browser();
  // Plain text drops the markup, so an expected phrase is found even where part of it is
  // formatted.
  const QString text = browser->toPlainText();
  for (const char* expected : c.expected)
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  // The guide is for the window's user, not the developer's or the command line's document.
  for (const char* absent : {"./test.sh", "--threads", "exit status"})
    EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
  if (!c.pictures) return;
  for (const char* picture : {"trig.png", "legendre.png", "chebyshev.png", "bessel.png"}) {
    // The document is asked for each picture by the short name used in the page. A picture that
    // cannot be found gives an invalid variant, where the browser would just show a gap.
    const QVariant image = browser->document()->resource(QTextDocument::ImageResource,
                                                         QUrl(QString::fromUtf8(picture)));
    EXPECT_TRUE(image.isValid()) << picture;
  }
}

// Guide and theory in both languages. Each title and most phrases differ between the languages, so
// a page shown in the wrong one fails, while Rounf is expected in both guides because function
// names are not translated.
INSTANTIATE_TEST_SUITE_P(
    Topics, HelpPages,
    ::testing::Values(HelpCase{"RussianGuide",
                               TLanguage::Russian,
                               "AHelp",
                               THelpWindow::Program,
                               "Справка по программе",
                               {"Поля ввода", "Язык формул", "Виды результатов", "Файлы",
                                "Клавиатура и мышь", "Rounf", "Кол-во членов ряда", "Ctrl+F4"},
                               false},
                      HelpCase{"EnglishGuide",
                               TLanguage::English,
                               "AHelp",
                               THelpWindow::Program,
                               "Program help",
                               {"Entries", "Formula language", "Views of the results", "Files",
                                "Keyboard and mouse", "Rounf"},
                               false},
                      HelpCase{"RussianTheory",
                               TLanguage::Russian,
                               "Action6",
                               THelpWindow::Theory,
                               "Справка по теории",
                               {"Явление Гиббса", "Полиномы Лежандра", "Полиномы Чебышева",
                                "Функции Бесселя", "Нулевое собственное значение"},
                               true},
                      HelpCase{"EnglishTheory",
                               TLanguage::English,
                               "Action6",
                               THelpWindow::Theory,
                               "Theory help",
                               {"The Gibbs phenomenon", "Legendre polynomials",
                                "Chebyshev polynomials", "Bessel functions", "A zero eigenvalue"},
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvelta
