#pragma once
// TPlayControls: playing the terms of a series. The ▶ button steps n = 1 … N at the chosen
// number of terms per second and stops at N, or starts again from 1 when "повторять" is on;
// "показать член k" asks the view to draw the latest term c_k·φ_k under S.
#include <QWidget>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QSpinBox;
class QTimer;
class QToolButton;
QT_END_NAMESPACE

namespace orvelta {

class TPlayControls : public QWidget {
  Q_OBJECT
 public:
  explicit TPlayControls(QWidget* parent = nullptr);

  // The range of n and the n shown; a change of the total stops the play.
  void SetTotal(int total);
  void SetCurrent(int n) { FCurrent = n; }
  bool Playing() const;
  void Play();
  void Stop();
  bool ShowTerm() const;
  int Speed() const;  // terms per second

 signals:
  void TermsRequested(int n);
  void ShowTermToggled(bool on);
  void PlayingChanged(bool playing);

 private:
  void Step();

  QToolButton* FPlay = nullptr;
  QSpinBox* FSpeed = nullptr;
  QCheckBox* FLoop = nullptr;
  QCheckBox* FTerm = nullptr;
  QTimer* FTimer = nullptr;
  int FTotal = 0, FCurrent = 0;
};

}  // namespace orvelta
