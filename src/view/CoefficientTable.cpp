/*
 * Shows the coefficients of a finished run as a table, one row per k, and hands the same rows out
 * as tab- or comma-separated text. New results are only stored and marked dirty; the rows are
 * computed when the widget is visible, next shown, or asked for its text. Fill derives norms,
 * roots and shares from the series terms and passes them to the model, which the view draws and
 * Text reads back. The number of terms in the partial sum travels separately, since it changes
 * only the colour of rows.
 */
#include "view/CoefficientTable.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <vector>

#include "experiment/Experiment.h"
#include "experiment/PartialSums.h"
#include "experiment/basis/Basis.h"
#include "view/ErrorReport.h"
#include "view/MessageSink.h"
#include "view/NumberText.h"
#include "view/ResultExport.h"

namespace orvelta {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// NaN stands for "no value": it is drawn as a dash and copied as an empty cell. The fields that
// start as NaN can be left alone by Fill when a quantity does not exist for a term.
struct TRow {
  double c = 0, root = kNaN, lambda = kNaN, norm2 = 0, normalised = 0, share = kNaN;
};

}  // namespace

class TCoefficientModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  // The order is shared by the titles in headerData and the header line in Text, so a new column
  // has to go into the same place in each. Columns comes last and so equals the number of columns.
  enum Column { K, C, Root, Lambda, Norm, Normalised, Share, Columns };

  void Reset(std::vector<TRow> rows, TCharacteristicForm form) {
    beginResetModel();
    FRows = std::move(rows);
    FRoots = form != TCharacteristicForm::None;
    FBesselRoots = form == TCharacteristicForm::Bessel;
    endResetModel();
    // The title of the Root column depends on the form, so the header is announced as changed
    // along with the rows.
    emit headerDataChanged(Qt::Horizontal, 0, Columns - 1);
  }
  void SetTerms(int n) {
    FTerms = n;
    // With no rows the last index would be row -1, hence the test. Every cell is announced because
    // the greying covers whole rows.
    if (!FRows.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1));
  }
  bool Roots() const { return FRoots; }
  const std::vector<TRow>& Rows() const { return FRows; }

  int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(FRows.size()); }
  int columnCount(const QModelIndex& = {}) const override { return Columns; }
  // Shared by the display and the text export, so both map a column to the same field. k is passed
  // in because a row does not store its own number.
  static double Value(const TRow& row, int column, int k) {
    switch (column) {
      case K:
        return k;
      case C:
        return row.c;
      case Root:
        return row.root;
      case Lambda:
        return row.lambda;
      case Norm:
        return row.norm2;
      case Normalised:
        return row.normalised;
      default:
        return row.share;
    }
  }
  QVariant data(const QModelIndex& at, int role) const override {
    if (!at.isValid()) return {};
    const TRow& row = FRows[static_cast<std::size_t>(at.row())];
    if (role == Qt::DisplayRole) {
      // k is returned as an integer and so bypasses the number formatting of the other columns.
      if (at.column() == K) return at.row();
      const double v = Value(row, at.column(), at.row());
      return std::isnan(v) ? QStringLiteral("—") : ShownNumber(v);
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    // Terms beyond the partial sum shown take no part in S.
    if (role == Qt::ForegroundRole && at.row() >= FTerms) return QColor(Qt::gray);
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    // A header shows no rich text: the subscripts are Unicode's. Copies keep plain names.
    static const char* const kTitles[] = {
        "k",
        "cₖ",
        "μₖ",
        "λₖ",
        "‖φₖ‖²",
        "cₖ·‖φₖ‖",
        QT_TRANSLATE_NOOP("orvelta::CoefficientTable", "доля ‖f‖²")};
    // The zeros of the Bessel functions are zₖ, as their own view names them.
    if (section == Root && FBesselRoots) return QStringLiteral("zₖ");
    // Translated on each request, not when the array is built; the context string must equal the
    // one in QT_TRANSLATE_NOOP for the title to be found. A title without a translation comes back
    // unchanged.
    return QCoreApplication::translate("orvelta::CoefficientTable", kTitles[section]);
  }

 private:
  std::vector<TRow> FRows;
  bool FRoots = false, FBesselRoots = false;
  // Rows 0 to FTerms - 1 belong to the partial sum: with 3, rows 0, 1 and 2 keep the normal colour
  // and row 3 is the first grey one.
  int FTerms = 0;
};

TCoefficientTable::TCoefficientTable(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CoefficientView"));
  FModel = new TCoefficientModel(this);
  FTable = new QTableView(this);
  FTable->setObjectName(QStringLiteral("CoefficientTable"));
  FTable->setModel(FModel);
  FTable->verticalHeader()->hide();
  // Each column as wide as its numbers, the last taking what is left; a narrow window scrolls the
  // table sideways rather than cutting a coefficient short.
  FTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  FTable->horizontalHeader()->setStretchLastSection(true);
  FTable->setWordWrap(false);
  FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTable->setToolTip(RichText(
      tr("Серые строки — члены за пределами частичной суммы, выбранной ползунком; доля ‖f‖² — "
         "сумма c_j²‖φ_j‖² по j ≤ k, делённая на ‖f‖² (неравенство Бесселя)")));
  FNote = new QLabel(this);
  FNote->setObjectName(QStringLiteral("CoefficientNote"));
  auto* copy = new QPushButton(tr("Копировать"), this);
  copy->setObjectName(QStringLiteral("CopyCoefficientsButton"));
  copy->setToolTip(tr("Копировать таблицу в буфер обмена, столбцы через табуляцию"));
  auto* save = new QPushButton(tr("Экспорт CSV…"), this);
  save->setObjectName(QStringLiteral("ExportCoefficientsButton"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(FNote, 1);
  buttons->addWidget(copy);
  buttons->addWidget(save);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(FTable, 1);
  layout->addLayout(buttons);
  connect(copy, &QPushButton::clicked, this, &TCoefficientTable::Copy);
  connect(save, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getSaveFileName(this, tr("Экспорт коэффициентов"),
                                                      QStringLiteral("коэффициенты.csv"),
                                                      QStringLiteral("CSV (*.csv)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    const QString failure = ExportTo(path);
    if (!failure.isEmpty()) Messages().ShowMessage(this, failure);
  });
}

TCoefficientTable::~TCoefficientTable() = default;

// Resets the term count to the whole series, so a shorter partial sum has to be set by SetTerms
// after this call, not before. An empty normSquared means ‖f‖² is unknown.
void TCoefficientTable::ShowResults(std::shared_ptr<const TRunResults> results,
                                    std::optional<double> normSquared) {
  FResults = std::move(results);
  FNormSquared = normSquared;
  FTerms = FResults ? static_cast<int>(FResults->Coefficients.size()) : 0;
  FDirty = true;
  if (isVisible()) Fill();
}

// Kept here as well as in the model, because a later Fill passes this copy on again.
void TCoefficientTable::SetTerms(int n) {
  FTerms = n;
  FModel->SetTerms(n);
}

void TCoefficientTable::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (FDirty) GuardCommand(this, [this] { Fill(); });
}

void TCoefficientTable::Fill() {
  FDirty = false;
  std::vector<TRow> rows;
  if (!FResults) {
    FModel->Reset({}, TCharacteristicForm::None);
    return;
  }
  const std::shared_ptr<const TSeriesTerms> shared = SeriesTerms(*FResults);
  // Terms whose count differs from the number of coefficients are treated as unknown, since index
  // k would not pair them reliably. The plain pointer is valid only while shared holds the object,
  // that is, to the end of this function.
  const TSeriesTerms* terms =
      shared && shared->Count() == FResults->Coefficients.size() ? shared.get() : nullptr;
  const bool known = terms != nullptr;
  const double norm2f = known && FNormSquared ? *FNormSquared : kNaN;
  rows.resize(FResults->Coefficients.size());
  Extended cumulative = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    TRow& row = rows[k];
    row.c = static_cast<double>(FResults->Coefficients[k]);
    if (!known) {
      // These two fields start at 0, which would read as a real result; root, lambda and share are
      // NaN already.
      row.norm2 = row.normalised = kNaN;
      continue;
    }
    if (const auto root = terms->Root(k)) row.root = *root;
    if (const auto lambda = terms->Eigenvalue(k)) row.lambda = *lambda;
    const Extended norm2 = terms->SquaredNorm(k);
    row.norm2 = static_cast<double>(norm2);
    // The square of this value is the term's contribution to the sum below: c = 3 with a squared
    // norm of 4 gives 6, and 36 is added.
    row.normalised = static_cast<double>(FResults->Coefficients[k] * std::sqrt(norm2));
    cumulative += FResults->Coefficients[k] * FResults->Coefficients[k] * norm2;
    // False for NaN as well as for 0, so an unknown or zero ‖f‖² leaves the share empty without a
    // division. With contributions 9 and 16 and ‖f‖² = 50, the shares are 0.18 and 0.5: a running
    // total, not each term's own part.
    if (norm2f > 0) row.share = static_cast<double>(cumulative / norm2f);
  }
  FModel->Reset(std::move(rows), known ? terms->CharacteristicForm() : TCharacteristicForm::None);
  // Must follow Reset, so that the change is announced for the new rows; it also brings in a count
  // that ShowResults stored while the table was hidden.
  FModel->SetTerms(FTerms);
  FTable->setColumnHidden(TCoefficientModel::Root, !FModel->Roots());
  FTable->setColumnHidden(TCoefficientModel::Lambda, !FModel->Roots());
  FNote->setText(std::isnan(norm2f) ? tr("‖f‖² не удалось вычислить: доли не показаны")
                                    : tr("‖f‖² = %1").arg(ShownNumber(norm2f)));
}

QString TCoefficientTable::Text(QChar separator) const {
  // A table not shown since the last ShowResults still holds old rows, so they are computed here
  // first; the cast is needed because copying and exporting are const.
  if (FDirty) const_cast<TCoefficientTable*>(this)->Fill();
  const bool roots = FModel->Roots();
  QStringList header = {QStringLiteral("k"), QStringLiteral("c_k")};
  if (roots) header << QStringLiteral("root") << QStringLiteral("eigenvalue");
  header << QStringLiteral("norm_squared") << QStringLiteral("normalised")
         << QStringLiteral("share");
  QString text = header.join(separator) + QLatin1Char('\n');
  const auto& rows = FModel->Rows();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    QStringList cells = {QString::number(k)};
    for (int column = TCoefficientModel::C; column < TCoefficientModel::Columns; ++column) {
      // Skips the same two columns that the header line leaves out, so cells and names stay
      // aligned.
      if (!roots && (column == TCoefficientModel::Root || column == TCoefficientModel::Lambda))
        continue;
      const double v = TCoefficientModel::Value(rows[k], column, static_cast<int>(k));
      // A missing value still adds an empty cell, which keeps later cells under their names:
      // without known terms or roots a CSV row is k, c and three empty cells.
      cells << (std::isnan(v) ? QString() : CopiedNumber(v));
    }
    text += cells.join(separator) + QLatin1Char('\n');
  }
  return text;
}

QString TCoefficientTable::TabText() const {
  return Text(QLatin1Char('\t'));
}

QString TCoefficientTable::CsvText() const {
  return Text(QLatin1Char(','));
}

void TCoefficientTable::Copy() const {
  QApplication::clipboard()->setText(TabText());
}

QString TCoefficientTable::ExportTo(const QString& path) const {
  // Returns the message before anything is written; the caller shows any non-empty return value as
  // a failure.
  if (!FResults) return tr("Нет результатов: сначала выполните расчёт");
  return WriteTextFile(path, CsvText());
}

}  // namespace orvelta
