#pragma once
// TCoefficientTable: the view "Коэффициенты". One row per term: k, c_k, the root μ_k (or zero
// z_k) and the eigenvalue λ_k where the basis has them, ‖φ_k‖², the normalised coefficient
// c_k·‖φ_k‖ and the cumulative share Σ_{j≤k} c_j²‖φ_j‖² / ‖f‖² of the norm of f (Bessel's
// inequality: it grows towards 1 as the series converges in the mean). Rows beyond the n on the
// slider are greyed. The table copies as tab-separated text and exports as CSV.
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QLabel;
class QTableView;
QT_END_NAMESPACE

namespace orvelta {

struct TRunResults;
class TCoefficientModel;

class TCoefficientTable : public QWidget {
  Q_OBJECT
 public:
  explicit TCoefficientTable(QWidget* parent = nullptr);
  ~TCoefficientTable() override;

  // The run's results and ‖f‖² (none when f could not be integrated in time: the shares are
  // then left out); nothing is computed until shown.
  void ShowResults(std::shared_ptr<const TRunResults> results, std::optional<double> normSquared);
  // The n of the partial sum shown: rows k ≥ n are greyed.
  void SetTerms(int n);

  QTableView* Table() const { return FTable; }
  // The table with a header line, numbers with "." and every digit: tab- or comma-separated.
  QString TabText() const;
  QString CsvText() const;
  void Copy() const;
  // Writes the CSV, whole or not at all; returns "" or the reason.
  QString ExportTo(const QString& path) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();
  QString Text(QChar separator) const;

  std::shared_ptr<const TRunResults> FResults;
  std::optional<double> FNormSquared;
  int FTerms = 0;
  bool FDirty = false;
  TCoefficientModel* FModel = nullptr;
  QTableView* FTable = nullptr;
  QLabel* FNote = nullptr;
};

}  // namespace orvelta
