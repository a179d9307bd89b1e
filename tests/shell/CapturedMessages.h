#pragma once
// Installs a message sink that records the texts instead of showing modal boxes; questions
// take their answers from the queue, and Отмена once it is empty.
#include <QList>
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
  SaveAnswer AskSave(QWidget*, const QString& question) override {
    questions.append(question);
    return answers.isEmpty() ? SaveAnswer::Cancel : answers.takeFirst();
  }
  QStringList texts;
  QStringList details;  // the informative lines, for the messages that had one
  QStringList questions;
  QList<SaveAnswer> answers;

 private:
  MessageSink* previous_;
};

}  // namespace orvelta
