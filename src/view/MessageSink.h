#pragma once
// Every message box of the window goes through this interface, so tests can capture the
// messages without a modal loop.
#include <QString>

class QWidget;

namespace orvelta {

// The answers to the question whether to save changes before they would be lost.
enum class SaveAnswer { Save, Discard, Cancel };

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // One modal box with the text and an OK button.
  virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
  // The same box with an informative line under the text (what was expected or found); a sink
  // that has no place for it shows the text alone.
  virtual void ShowMessage(QWidget* parent, const QString& text, const QString& detail) {
    (void)detail;
    ShowMessage(parent, text);
  }
  // One modal box with the question and the buttons Сохранить, Не сохранять and Отмена.
  virtual SaveAnswer AskSave(QWidget* parent, const QString& question) = 0;
  // One modal box with the text, the question under it and the buttons Да and Нет; true for Да.
  // Нет is the default, so a stray Enter or Esc starts nothing.
  virtual bool AskYesNo(QWidget* parent, const QString& text, const QString& question) = 0;
};

// The sink in force: modal QMessageBox boxes unless a test installed its own.
MessageSink& Messages();
// Installs sink (not owned) and returns the previous one; nullptr restores the boxes.
MessageSink* SetMessageSink(MessageSink* sink);

}  // namespace orvelta
