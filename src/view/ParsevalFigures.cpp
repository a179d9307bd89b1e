/*
 * Lays out two captioned read-only boxes, one above the other: the share of ‖f‖² carried by the
 * first n terms, and the L² error. Nothing is computed here: the figures arrive ready through Show
 * and are only formatted. A dash stands for a figure that is not known, both at the start and
 * after Clear.
 */
#include "view/ParsevalFigures.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>

#include "view/NumberText.h"

namespace orvelta {

namespace {

// The parent owns the box. The object name lets other code find it by findChild, and click focus
// lets the text be selected and copied while Tab passes it by.
QLineEdit* Figure(QWidget* parent, const char* name, const QString& tip) {
  auto* edit = new QLineEdit(QStringLiteral("—"), parent);
  edit->setObjectName(QString::fromUtf8(name));
  edit->setReadOnly(true);
  edit->setAlignment(Qt::AlignCenter);
  edit->setFocusPolicy(Qt::ClickFocus);
  edit->setToolTip(tip);
  return edit;
}

}  // namespace

TParsevalFigures::TParsevalFigures(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ParsevalFigures"));
  const QString tip = RichText(
      tr("Равенство Парсеваля: ‖f‖² = Σ c_k²·‖φ_k‖² + ‖S_n − f‖². Доля ‖f‖², которую несут первые "
         "n членов, не достаёт до 100 % ровно на ‖S_n − f‖² / ‖f‖²: разрыв 1 − доля — это квадрат "
         "относительной погрешности самого ряда в L², точный по Парсевалю. Поле «погрешность в "
         "L²» измерено на сетке из M интервалов расчёта и на грубой сетке от него отличается"));
  setToolTip(tip);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* shareLabel = new QLabel(tr("доля ‖f‖² в n членах (Парсеваль)"), this);
  shareLabel->setToolTip(tip);
  FShare = Figure(this, "ParsevalEdit", tip);
  auto* l2Label = new QLabel(RichText(tr("погрешность в L²: ‖S_n − f‖")), this);
  l2Label->setToolTip(tip);
  FL2 = Figure(this, "L2Edit", tip);
  layout->addWidget(shareLabel);
  layout->addWidget(FShare);
  layout->addWidget(l2Label);
  layout->addWidget(FL2);
}

// The share is a fraction, so 0.5 reads as 50.000000 % with the locale's decimal sign. Each figure
// is tested on its own: NaN or infinity turns that box into a dash and leaves the other alone.
void TParsevalFigures::Show(double share, double l2Error) {
  // Six digits after the point show how close to 100 % a smooth f gets.
  FShare->setText(std::isfinite(share)
                      ? QLocale().toString(100 * share, 'f', 6) + QStringLiteral(" %")
                      : QStringLiteral("—"));
  FL2->setText(std::isfinite(l2Error) ? ShownNumber(l2Error) : QStringLiteral("—"));
}

void TParsevalFigures::Clear() {
  FShare->setText(QStringLiteral("—"));
  FL2->setText(QStringLiteral("—"));
}

}  // namespace orvelta
