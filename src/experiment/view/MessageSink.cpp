/*
 * Sends the pages' messages and save questions to a replaceable sink, with modal boxes as the
 * default. Callers go through Messages(), and SetMessageSink redirects them all at once.
 */
#include "experiment/view/MessageSink.h"

#include <QMessageBox>
#include <QPushButton>

namespace orvelta {

namespace {

class BoxSink final : public MessageSink {
 public:
  void ShowMessage(QWidget* parent, const QString& text) override {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Орвелта"), text, QMessageBox::Ok, parent);
    box.exec();
  }
  SaveAnswer AskSave(QWidget* parent, const QString& question) override {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Орвелта"), question,
                    QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Esc or closing the box counts as the cancel button, so it ends in the last return.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
  }
};

BoxSink gBoxes;
// Never null and not owned: an installed sink must outlive its use.
MessageSink* gSink = &gBoxes;

}  // namespace

MessageSink& Messages() {
  return *gSink;
}

// Null restores the boxes. Null is also returned when they were active, so passing the result back
// undoes the change.
MessageSink* SetMessageSink(MessageSink* sink) {
  MessageSink* previous = gSink == &gBoxes ? nullptr : gSink;
  gSink = sink ? sink : &gBoxes;
  return previous;
}

}  // namespace orvelta
