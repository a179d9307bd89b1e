/*
 * Shows one of two built-in HTML pages in a text browser that fills a non-modal dialog. The
 * constructor leaves the browser empty; ShowTopic picks the page and loads it.
 */
#include "shell/HelpWindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/Language.h"

namespace orvelta {

namespace {

// The pages of each topic in each language, from the resources.
QString PageOf(THelpWindow::Topic topic) {
  // Read at each call, so an open window keeps its page after a language change until the next
  // ShowTopic.
  const bool english = MessageLanguage() == TLanguage::English;
  if (topic == THelpWindow::Program)
    return english ? QStringLiteral("qrc:/help/guide_en.html")
                   : QStringLiteral("qrc:/help/guide.html");
  return english ? QStringLiteral("qrc:/help/theory_en.html")
                 : QStringLiteral("qrc:/help/theory.html");
}

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowFlag(Qt::Window);
  setModal(false);
  resize(760, 640);
  FBrowser = new QTextBrowser(this);
  FBrowser->setObjectName(QStringLiteral("HelpBrowser"));
  FBrowser->setOpenExternalLinks(true);
  FBrowser->setSearchPaths({QStringLiteral(":/help")});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FBrowser);
}

void THelpWindow::ShowTopic(Topic topic) {
  FTopic = topic;
  setWindowTitle(topic == Program ? tr("Справка по программе") : tr("Справка по теории"));
  FBrowser->setSource(QUrl(PageOf(topic)));
  // For a window already visible show() changes nothing; raise() and activateWindow() bring it out
  // from behind others.
  show();
  raise();
  activateWindow();
}

}  // namespace orvelta
