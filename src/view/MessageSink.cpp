/*
 * Puts the window's messages and questions on screen as modal boxes through one replaceable sink.
 * Callers go through Messages(), which hands out whatever gSink points at: the built-in gBoxes
 * until SetMessageSink puts another object there. Each box lives on the stack for one call, blocks
 * in exec() and has the button clicked turned into the answer, so the built-in sink keeps nothing
 * between calls.
 */
#include "view/MessageSink.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>

namespace orvelta {

namespace {

class BoxSink final : public MessageSink {
 public:
  void ShowMessage(QWidget* parent, const QString& text) override {
    ShowMessage(parent, text, QString());
  }
  void ShowMessage(QWidget* parent, const QString& text, const QString& detail) override {
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("orvelta::MessageSink", "Орвелта"), text,
                    QMessageBox::Ok, parent);
    if (!detail.isEmpty()) box.setInformativeText(detail);
    // A short text ("Ошибка") makes a box narrower than its own title; the grid's last row
    // takes a spacer as wide as the title plus the frame's buttons.
    const int title = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 160;
    // With a title measuring 60 pixels the floor is 60 + 160 = 220; a detail raises it to 360,
    // which gives its longer line room.
    const int width = std::max(title, detail.isEmpty() ? 0 : 360);
    // The width goes in through the box's own grid; if the layout were of another kind, the cast
    // would give null and the box would keep its natural width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
      grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                    grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
  }
  SaveAnswer AskSave(QWidget* parent, const QString& question) override {
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("orvelta::MessageSink", "Орвелта"), question,
                    QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(
        QCoreApplication::translate("orvelta::MessageSink", "Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QCoreApplication::translate("orvelta::MessageSink", "Не сохранять"),
                      QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(
        QCoreApplication::translate("orvelta::MessageSink", "Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    // Esc and the title bar's close button count as cancel, the escape button, so changes are
    // discarded only on an explicit click.
    return SaveAnswer::Cancel;
  }
  bool AskYesNo(QWidget* parent, const QString& text, const QString& question) override {
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("orvelta::MessageSink", "Орвелта"), text,
                    QMessageBox::NoButton, parent);
    box.setInformativeText(question);
    QPushButton* yes = box.addButton(QCoreApplication::translate("orvelta::MessageSink", "Да"),
                                     QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("orvelta::MessageSink", "Нет"),
                                    QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
  }
};

BoxSink gBoxes;
// Never null, which lets Messages() dereference it unchecked.
MessageSink* gSink = &gBoxes;

}  // namespace

MessageSink& Messages() {
  return *gSink;
}

MessageSink* SetMessageSink(MessageSink* sink) {
  // The built-in boxes are reported as nullptr, so handing the returned value back to
  // SetMessageSink restores the earlier state in either case.
  MessageSink* previous = gSink == &gBoxes ? nullptr : gSink;
  gSink = sink ? sink : &gBoxes;
  return previous;
}

}  // namespace orvelta
