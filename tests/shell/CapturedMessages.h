#pragma once
// Installs a message sink that records the texts instead of showing modal boxes.
#include <QStringList>

#include "experiment/view/MessageSink.h"

namespace orvelta {

class CapturedMessages final : public MessageSink {
 public:
  CapturedMessages() : previous_(SetMessageSink(this)) {}
  ~CapturedMessages() override { SetMessageSink(previous_); }
  void ShowMessage(QWidget*, const QString& text) override { texts.append(text); }
  void ShowMessage(QWidget*, const QString& text, const QString& detail) override {
    texts.append(text);
    details.append(detail);
  }
  QStringList texts;
  QStringList details;  // the informative lines, for the messages that had one

 private:
  MessageSink* previous_;
};

}  // namespace orvelta
