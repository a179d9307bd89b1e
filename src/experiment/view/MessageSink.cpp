#include "experiment/view/MessageSink.h"

#include <QMessageBox>

namespace orvelta {

namespace {

class BoxSink final : public MessageSink {
 public:
  void ShowMessage(QWidget* parent, const QString& text) override {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Орвелта"), text, QMessageBox::Ok, parent);
    box.exec();
  }
};

BoxSink gBoxes;
MessageSink* gSink = &gBoxes;

}  // namespace

MessageSink& Messages() {
  return *gSink;
}

MessageSink* SetMessageSink(MessageSink* sink) {
  MessageSink* previous = gSink == &gBoxes ? nullptr : gSink;
  gSink = sink ? sink : &gBoxes;
  return previous;
}

}  // namespace orvelta
