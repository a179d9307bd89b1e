#pragma once
// THelpWindow: the program's help and the theory of each basis, in one browser window that
// stays open beside the main window. The texts are pages built into the program, in the
// window's language: the user guide (the README is the developers' and the command line's
// document) and the theory of the bases.
#include <QDialog>
#include <QString>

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

}  // namespace orvelta
