#include "shell/HelpWindow.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace orvelta {

namespace {

// The README's sections that speak to the user of the window, in reading order.
const QStringList kProgramSections = {QStringLiteral("Using the window"), QStringLiteral("Entries"),
                                      QStringLiteral("Formula language"), QStringLiteral("Limits"),
                                      QStringLiteral("Keyboard and mouse")};

QString Resource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

QString MarkdownSections(const QString& markdown, const QStringList& titles) {
  QString out;
  for (const QString& title : titles) {
    const QString heading = QStringLiteral("## ") + title + u'\n';
    qsizetype start = markdown.startsWith(heading) ? 0 : markdown.indexOf(u'\n' + heading);
    if (start < 0) continue;
    if (start > 0) ++start;  // past the newline before the heading
    qsizetype end = markdown.indexOf(QStringLiteral("\n## "), start + heading.size() - 1);
    if (end < 0) end = markdown.size();
    out += markdown.mid(start, end - start).trimmed() + QStringLiteral("\n\n");
  }
  return out;
}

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
  if (topic == Program) {
    setWindowTitle(tr("Справка по программе"));
    FBrowser->setMarkdown(
        MarkdownSections(Resource(QStringLiteral(":/help/README.md")), kProgramSections));
  } else {
    setWindowTitle(tr("Справка по теории"));
    FBrowser->setSource(QUrl(QStringLiteral("qrc:/help/theory.html")));
  }
  show();
  raise();
  activateWindow();
}

}  // namespace orvelta
