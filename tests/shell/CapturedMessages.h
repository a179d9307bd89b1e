#pragma once
// Installs a message sink that records the texts instead of showing modal boxes; questions
// take their answers from their queues, and Отмена or Нет once it is empty.
#include <QList>
#include <QStringList>

#include "view/MessageSink.h"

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
  bool AskYesNo(QWidget*, const QString& text, const QString& question) override {
    yesNoTexts.append(text);
    yesNoQuestions.append(question);
    return !yesNoAnswers.isEmpty() && yesNoAnswers.takeFirst();
  }
  QStringList texts;
  QStringList details;  // the informative lines, for the messages that had one
  QStringList questions;
  QList<SaveAnswer> answers;
  QStringList yesNoTexts;  // the texts and questions of the Да/Нет boxes, in order
  QStringList yesNoQuestions;
  QList<bool> yesNoAnswers;

 private:
  MessageSink* previous_;
};

}  // namespace orvelta
