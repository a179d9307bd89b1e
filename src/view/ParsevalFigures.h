#pragma once
// TParsevalFigures: beside the two figures, the share of ‖f‖² that the first n terms carry
// (Parseval: Σ c_k²·‖φ_k‖² / ‖f‖²) and the L² error of S_n, whose square is exactly the gap.
#include <QWidget>

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

namespace orvelta {

class TParsevalFigures : public QWidget {
  Q_OBJECT
 public:
  explicit TParsevalFigures(QWidget* parent = nullptr);

  // share NaN: ‖f‖² is not known (results from a file whose basis is unknown, or f faults).
  void Show(double share, double l2Error);
  void Clear();

 private:
  QLineEdit* FShare = nullptr;
  QLineEdit* FL2 = nullptr;
};

}  // namespace orvelta
