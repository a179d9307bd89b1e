/*
 * Plays a series term by term: a timer ticks at the chosen speed, and each tick asks for the next
 * n by a signal. The number of terms shown is only read here, so playback advances only if the
 * receiver of that signal brings it up to date. The total has to be set before anything can play,
 * and setting it ends a playback in progress.
 */
#include "view/PlayControls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "view/NumberText.h"

namespace orvelta {

namespace {

constexpr int kMinSpeed = 1, kMaxSpeed = 50, kDefaultSpeed = 5;

}  // namespace

TPlayControls::TPlayControls(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PlayControls"));
  FPlay = new QToolButton(this);
  FPlay->setObjectName(QStringLiteral("PlayButton"));
  FPlay->setText(QStringLiteral("▶"));
  FPlay->setCheckable(true);
  FPlay->setToolTip(tr("Показать, как сходится ряд: n = 1 … N по очереди"));
  FSpeed = new QSpinBox(this);
  FSpeed->setObjectName(QStringLiteral("PlaySpeedBox"));
  FSpeed->setRange(kMinSpeed, kMaxSpeed);
  FSpeed->setValue(kDefaultSpeed);
  FSpeed->setSuffix(tr(" чл./с"));
  FSpeed->setToolTip(tr("Скорость: членов ряда в секунду"));
  FLoop = new QCheckBox(tr("повторять"), this);
  FLoop->setObjectName(QStringLiteral("PlayLoopBox"));
  FTerm = new QCheckBox(tr("показать член k"), this);
  FTerm->setObjectName(QStringLiteral("ShowTermBox"));
  FTerm->setToolTip(RichText(tr("Нарисовать под S последний член суммы c_k·φ_k(x), k = n − 1")));
  FTimer = new QTimer(this);
  FTimer->setObjectName(QStringLiteral("PlayTimer"));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(FPlay);
  layout->addWidget(FSpeed);
  layout->addWidget(FLoop);
  layout->addWidget(FTerm);

  connect(FPlay, &QToolButton::toggled, this, [this](bool on) { on ? Play() : Stop(); });
  // The lower limit of 1 keeps the divisor above zero. The division drops the remainder: 3 terms a
  // second give 333 ms, 50 give 20 ms.
  connect(FSpeed, &QSpinBox::valueChanged, this,
          [this](int speed) { FTimer->setInterval(1000 / speed); });
  connect(FTimer, &QTimer::timeout, this, &TPlayControls::Step);
  connect(FTerm, &QCheckBox::toggled, this, &TPlayControls::ShowTermToggled);
  // The default speed was set before the connection above existed, so the first interval has to be
  // set by hand.
  FTimer->setInterval(1000 / kDefaultSpeed);
  setEnabled(false);
}

void TPlayControls::SetTotal(int total) {
  // Stopped before the total changes, so that no tick of the old playback meets the new series.
  Stop();
  FTotal = total;
  setEnabled(total > 1);
}

bool TPlayControls::Playing() const {
  return FTimer->isActive();
}

bool TPlayControls::ShowTerm() const {
  return FTerm->isChecked();
}

int TPlayControls::Speed() const {
  return FSpeed->value();
}

void TPlayControls::Play() {
  // Stop also releases the button, which a click has already pressed by now.
  if (FTotal < 2) return Stop();
  if (Playing()) return;
  {
    // Without the blocker setChecked would emit toggled and call Play again from within itself.
    const QSignalBlocker block(FPlay);
    FPlay->setChecked(true);
    FPlay->setText(QStringLiteral("■"));
  }
  FTimer->start();
  // From the start when the whole series is on screen, else on from the n shown.
  if (FCurrent >= FTotal) emit TermsRequested(1);
  emit PlayingChanged(true);
}

void TPlayControls::Stop() {
  // Remembered before the timer stops, so that stopping an idle player resets the button but sends
  // no signal.
  const bool was = Playing();
  FTimer->stop();
  {
    const QSignalBlocker block(FPlay);
    FPlay->setChecked(false);
    FPlay->setText(QStringLiteral("▶"));
  }
  if (was) emit PlayingChanged(false);
}

void TPlayControls::Step() {
  if (FCurrent >= FTotal) {
    if (!FLoop->isChecked()) return Stop();
    emit TermsRequested(1);
    return;
  }
  emit TermsRequested(FCurrent + 1);
  // The request may have changed FCurrent. With 5 terms and 4 shown, a receiver that updates it at
  // once makes it 5, and playback ends on this tick; when looping, the next tick goes back to 1.
  if (FCurrent >= FTotal && !FLoop->isChecked()) Stop();
}

}  // namespace orvelta
