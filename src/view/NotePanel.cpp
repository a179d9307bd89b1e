/*
 * Shows a note as selectable text in a tinted band that appears and disappears with its content.
 * SetNote stores the text, fills the label and sets the visibility, while the close button touches
 * the visibility alone.
 */
#include "view/NotePanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace orvelta {

TNotePanel::TNotePanel(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("NotePanel"));
  setFrameShape(QFrame::StyledPanel);
  // A pale yellow band reads as a note pinned to the page, apart from the controls.
  setAutoFillBackground(true);
  QPalette shade = palette();
  shade.setColor(QPalette::Window, QColor(0xFF, 0xF8, 0xDC));
  // The text colour is fixed along with the background, since a dark theme's light text would be
  // unreadable on pale yellow.
  shade.setColor(QPalette::WindowText, QColor(0x30, 0x30, 0x30));
  setPalette(shade);
  FText = new QLabel(this);
  FText->setObjectName(QStringLiteral("NoteText"));
  FText->setWordWrap(true);
  // A note containing "<b>" or "a < b" appears as written instead of being taken for markup.
  FText->setTextFormat(Qt::PlainText);
  FText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* close = new QToolButton(this);
  close->setObjectName(QStringLiteral("NoteCloseButton"));
  close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close->setAutoRaise(true);
  close->setToolTip(tr("Скрыть пояснение"));
  close->setAccessibleName(tr("Скрыть пояснение"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 4, 4, 4);
  layout->addWidget(FText, 1);
  layout->addWidget(close, 0, Qt::AlignTop);
  connect(close, &QToolButton::clicked, this, &QWidget::hide);
  hide();
}

void TNotePanel::SetNote(const QString& note) {
  FNote = note;
  FText->setText(note);
  // A non-empty note also reopens a band the user has closed.
  setVisible(!note.isEmpty());
}

}  // namespace orvelta
