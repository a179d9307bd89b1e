#pragma once
// TNotePanel: a few sentences on what to look at in an experiment, in a band above its charts.
// The close button hides the band; the note itself stays with the page and its file.
#include <QFrame>
#include <QString>

QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE

namespace orvelta {

class TNotePanel : public QFrame {
  Q_OBJECT
 public:
  explicit TNotePanel(QWidget* parent = nullptr);
  // Shows the band with the text; an empty text hides it.
  void SetNote(const QString& note);
  const QString& Note() const { return FNote; }

 private:
  QString FNote;
  QLabel* FText = nullptr;
};

}  // namespace orvelta
