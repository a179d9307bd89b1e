#pragma once
// THelpWindow: the program's help and the theory of each basis, in one browser window that
// stays open beside the main window. The texts are resources built into the program: the
// program help is the README's sections for users, so the two never disagree.
#include <QDialog>
#include <QString>
#include <QStringList>

class QTextBrowser;

namespace orvelta {

class THelpWindow : public QDialog {
  Q_OBJECT
 public:
  enum Topic { Program, Theory };
  explicit THelpWindow(QWidget* parent = nullptr);

  // Loads the topic and brings the window to the front.
  void ShowTopic(Topic topic);
  Topic CurrentTopic() const { return FTopic; }
  QTextBrowser* Browser() const { return FBrowser; }

 private:
  QTextBrowser* FBrowser;
  Topic FTopic = Program;
};

// The "## " sections of markdown whose titles are listed, in the order listed, each with its
// text up to the next "## " heading. Unknown titles are left out.
QString MarkdownSections(const QString& markdown, const QStringList& titles);

}  // namespace orvelta
