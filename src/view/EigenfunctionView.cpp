#include "view/EigenfunctionView.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/MathError.h"
#include "experiment/ConvergencePass.h"
#include "experiment/Experiment.h"
#include "experiment/PartialSums.h"
#include "experiment/basis/Basis.h"
#include "special/OrthplMX.h"
#include "view/ErrorReport.h"
#include "view/NumberText.h"

namespace orvelta {

namespace {

using TMode = TTermMode;

constexpr int kMaxShown = 10;
constexpr int kCurvePoints = 401;
constexpr int kCharacteristicPoints = 800;
// Nodes of each panel: 20-point Gauss–Legendre integrates a product of sines over one panel of
// at most π radians of its phase to far below double rounding.
constexpr int kPanelNodes = 20;
// J_ν(zx)²·x behaves like x^{2ν+1} at 0; halving the first panel this often grades the nodes
// towards 0 until what is left out is below 2^{-40·(2ν+2)} of the integral.
constexpr int kGradedHalvings = 40;

QChart* NewChart(const QString& title, const QString& xTitle, const QString& yTitle) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setLocalizeNumbers(true);  // the ticks in the user's decimal separator, as elsewhere
  chart->legend()->setAlignment(Qt::AlignBottom);
  auto* x = new QValueAxis(chart);
  x->setTitleText(xTitle);
  auto* y = new QValueAxis(chart);
  y->setTitleText(yTitle);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  return chart;
}

void Attach(QChart* chart, QAbstractSeries* series) {
  chart->addSeries(series);
  for (QAbstractAxis* axis : chart->axes()) series->attachAxis(axis);
}

QValueAxis* Axis(QChart* chart, Qt::Orientation orientation) {
  return static_cast<QValueAxis*>(chart->axes(orientation).first());
}

// Nodes and weights, w·dx with the basis' weight folded in, for ∫ over the basis' interval. The
// Chebyshev bases go to the angle x = cos θ, where T_jT_k/√(1 − x²) dx is cos jθ·cos kθ dθ and
// the U weight √(1 − x²) dx becomes sin²θ dθ; both are then trigonometric, as the other bases.
struct TNode {
  Extended x, w;
};

std::vector<TNode> GramNodes(const TSeriesTerms& terms, double phaseSpan) {
  TArray gx(kPanelNodes), gw(kPanelNodes);
  GaussLegendreRule(gx, gw);
  const TSeriesBasis& b = terms.Basis();
  const TWeightKind weight = WeightKind(b);
  const bool angle =
      weight == TWeightKind::ChebyshevFirst || weight == TWeightKind::ChebyshevSecond;
  const TInterval range = terms.Interval();
  const Extended a = angle ? 0 : range.A, c = angle ? kPi : range.B;
  const int panels = static_cast<int>(std::ceil(phaseSpan / static_cast<double>(kPi))) + 4;
  std::vector<std::pair<Extended, Extended>> pieces;
  const Extended h = (c - a) / panels;
  int first = 0;
  if (weight == TWeightKind::Radial) {  // x^ν and the radial weight: grade the panels toward 0
    Extended right = a + h;
    for (int i = 0; i < kGradedHalvings; ++i, right /= 2) pieces.emplace_back(right / 2, right);
    first = 1;
  }
  for (int p = first; p < panels; ++p)
    pieces.emplace_back(a + p * h, p + 1 == panels ? c : a + (p + 1) * h);
  std::vector<TNode> nodes;
  nodes.reserve(pieces.size() * kPanelNodes);
  for (const auto& [lo, hi] : pieces) {
    const Extended mid = (lo + hi) / 2, half = (hi - lo) / 2;
    for (int i = 0; i < kPanelNodes; ++i) {
      const Extended t = mid + half * gx[i], w = half * gw[i];
      if (!angle) {
        nodes.push_back({t, w * terms.Weight(t)});
      } else {
        const Extended s = std::sin(t);
        nodes.push_back({std::cos(t), b.FirstKind ? w : w * s * s});
      }
    }
  }
  return nodes;
}

// Radians the fastest product φ_j·φ_k of the first n terms turns through over the interval.
double PhaseSpan(const TSeriesTerms& terms, std::size_t n) {
  const TSeriesBasis& b = terms.Basis();
  if (const TBasisFamily* family = FindFamily(b.Basis); family && family->IsPolynomial())
    return 2.0 * static_cast<double>(n) * static_cast<double>(kPi);
  double top = 0;
  for (std::size_t k = 0; k < n; ++k)
    if (terms.Mode(k) == TMode::Oscillating) top = std::max(top, *terms.Root(k));
  return 2 * top;
}

QString ModeName(const TSeriesTerms& terms, std::size_t k) {
  const bool bessel = terms.CharacteristicForm() == TCharacteristicForm::Bessel;
  const QString lambda = ShownNumber(*terms.Eigenvalue(k));
  if (terms.Mode(k) == TMode::Negative)
    return TEigenfunctionView::tr(
               "λ_%1 = %2 < 0: отрицательное собственное значение, "
               "φ_%1 = b1·κ·ch κx + a1·sh κx")
        .arg(k)
        .arg(lambda);
  if (bessel) return TEigenfunctionView::tr("z_%1 = 0: нулевая мода, φ_%1 = x^ν").arg(k);
  return TEigenfunctionView::tr("λ_%1 = 0: нулевая мода, φ_%1 = b1 + a1·x").arg(k);
}

}  // namespace

TEigenfunctionView::TEigenfunctionView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("EigenfunctionView"));
  FCount = new QSpinBox(this);
  FCount->setObjectName(QStringLiteral("EigenCountBox"));
  FCount->setRange(1, kMaxShown);
  FCount->setValue(4);
  FCount->setToolTip(tr("Сколько первых базисных функций показать"));
  FFunctions = new QChartView(NewChart(RichText(tr("Нормированные базисные функции φ_k / ‖φ_k‖")),
                                       QStringLiteral("x"), QString()),
                              this);
  FFunctions->setObjectName(QStringLiteral("EigenChart"));
  FFunctions->setRenderHint(QPainter::Antialiasing);
  FCharacteristic = new QChartView(NewChart(tr("Характеристическое уравнение и его корни"),
                                            QStringLiteral("μ"), QStringLiteral("F")),
                                   this);
  FCharacteristic->setObjectName(QStringLiteral("CharacteristicChart"));
  FCharacteristic->setRenderHint(QPainter::Antialiasing);
  FModes = new QLabel(this);
  FModes->setObjectName(QStringLiteral("SpecialModeLabel"));
  FModes->setWordWrap(true);
  FModes->setTextFormat(Qt::RichText);  // the subscripts of λ_k and φ_k
  FModes->setStyleSheet(QStringLiteral("color: #b00000;"));
  FOrthogonality = new QLabel(this);
  FOrthogonality->setObjectName(QStringLiteral("OrthogonalityLabel"));
  FOrthogonality->setWordWrap(true);
  FOrthogonality->setTextFormat(Qt::RichText);
  FOrthogonality->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(tr("Показать функций:"), this));
  top->addWidget(FCount);
  top->addStretch();
  auto* charts = new QSplitter(Qt::Vertical, this);
  charts->addWidget(FFunctions);
  charts->addWidget(FCharacteristic);
  charts->setChildrenCollapsible(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addLayout(top);
  layout->addWidget(charts, 1);
  layout->addWidget(FModes);
  layout->addWidget(FOrthogonality);
  connect(FCount, &QSpinBox::valueChanged, this, [this] {
    if (!FResults) return;
    GuardCommand(this, [this] {
      if (const auto terms = SeriesTerms(*FResults)) DrawFunctions(*terms);
    });
  });
}

TEigenfunctionView::~TEigenfunctionView() = default;

QChart* TEigenfunctionView::FunctionChart() const {
  return FFunctions->chart();
}

QChart* TEigenfunctionView::CharacteristicChart() const {
  return FCharacteristic->chart();
}

void TEigenfunctionView::ShowResults(std::shared_ptr<const TRunResults> results) {
  FResults = std::move(results);
  FDirty = true;
  if (isVisible()) GuardCommand(this, [this] { Fill(); });
}

void TEigenfunctionView::SetCount(int k) {
  FCount->setValue(k);
  if (FDirty) Fill();
}

void TEigenfunctionView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (FDirty) GuardCommand(this, [this] { Fill(); });
}

void TEigenfunctionView::Fill() {
  FDirty = false;
  FMarked.clear();
  FGramDone = false;
  ++FGeneration;
  FunctionChart()->removeAllSeries();
  CharacteristicChart()->removeAllSeries();
  FModes->clear();
  if (!FResults) {
    FOrthogonality->clear();
    return;
  }
  const std::shared_ptr<const TSeriesTerms> shared = SeriesTerms(*FResults);
  if (!shared || shared->Count() != FResults->Coefficients.size()) {
    FOrthogonality->setText(tr("Базис расчёта неизвестен: функции не показаны"));
    FCharacteristic->hide();
    return;
  }
  const TSeriesTerms& terms = *shared;
  DrawFunctions(terms);
  DrawCharacteristic(terms);
  // The check takes up to a second for a hundred Bessel terms: it runs beside the window, on
  // the run's own terms, and a newer run's check replaces it.
  const std::size_t n = std::min<std::size_t>(terms.Count(), kOrthogonalityTerms);
  FOrthogonality->setText(tr("Проверка ортогональности…"));
  const int generation = ++FGeneration;
  FGramThread = std::jthread([this, shared, n, generation](std::stop_token stop) {
    TGram gram;
    try {
      gram = Gram(*shared, n, stop);
    } catch (const std::exception&) {
      gram.Terms = -1;
    }
    if (stop.stop_requested()) return;
    QMetaObject::invokeMethod(
        this, [this, gram, generation] { ShowGram(gram, generation); }, Qt::QueuedConnection);
  });
}

void TEigenfunctionView::ShowGram(const TGram& gram, int generation) {
  if (generation != FGeneration) return;
  FGramDone = true;
  if (gram.Terms < 0) {
    FOrthogonality->setText(tr("Проверку ортогональности не удалось выполнить"));
    return;
  }
  FOrthogonality->setText(
      RichText(tr("max |⟨φ_j, φ_k⟩| при j ≠ k среди первых %1 нормированных функций: %2 "
                  "(max |‖φ_k‖² − 1|: %3)")
                   .arg(gram.Terms)
                   .arg(ShownNumber(gram.OffDiagonal), ShownNumber(gram.Diagonal))));
}

void TEigenfunctionView::DrawFunctions(const TSeriesTerms& terms) {
  QChart* chart = FunctionChart();
  chart->removeAllSeries();
  const TInterval range = terms.Interval();
  double low = 0, high = 0;
  int drawn = 0;
  for (std::size_t k = 0; k < terms.Count() && drawn < FCount->value(); ++k) {
    const Extended norm2 = terms.SquaredNorm(k);
    if (!(norm2 > 0)) continue;  // sin 0 ≡ 0 of the Dirichlet case is no function of the basis
    const Extended scale = 1 / std::sqrt(norm2);
    auto* series = new QLineSeries(chart);
    QString name = QStringLiteral("φ_%1").arg(k);
    if (const auto lambda = terms.Eigenvalue(k))
      name += QStringLiteral(", λ = ") + ShownNumber(*lambda);
    series->setName(RichText(name));
    QList<QPointF> points;
    for (int i = 0; i < kCurvePoints; ++i) {
      // The Chebyshev T weight is infinite at ±1, but φ itself is finite there.
      const double x = range.A + (range.B - range.A) * i / (kCurvePoints - 1);
      const double y = static_cast<double>(terms.Value(k, x) * scale);
      low = std::min(low, y), high = std::max(high, y);
      points.append({x, y});
    }
    series->replace(points);
    if (terms.Mode(k) == TMode::Negative || terms.Mode(k) == TMode::Zero) {
      QPen pen(QColor(0xd6, 0x27, 0x28));
      pen.setWidthF(2.5);
      series->setPen(pen);
    }
    Attach(chart, series);
    ++drawn;
  }
  Axis(chart, Qt::Horizontal)->setRange(range.A, range.B);
  const double margin = std::max(0.05, (high - low) * 0.05);
  Axis(chart, Qt::Vertical)->setRange(low - margin, high + margin);
}

void TEigenfunctionView::DrawCharacteristic(const TSeriesTerms& terms) {
  FCharacteristic->setVisible(terms.HasCharacteristic());
  if (!terms.HasCharacteristic()) return;
  QChart* chart = CharacteristicChart();
  const TSeriesBasis& b = terms.Basis();
  const bool bessel = terms.CharacteristicForm() == TCharacteristicForm::Bessel;
  Axis(chart, Qt::Horizontal)->setTitleText(bessel ? QStringLiteral("z") : QStringLiteral("μ"));
  chart->setTitle(RichText(bessel
                               ? tr("Уравнение a·J_ν(z) + (b/L)·z·J′_ν(z) = 0 и его корни z_k")
                               : tr("Уравнение (a1a2L² − b1b2μ²)·sin μ + Lμ(a1b2 + a2b1)·cos μ = 0 "
                                    "и его корни μ_k = L·√λ_k")));

  // The roots of the terms shown in the gallery and a few beyond.
  const std::size_t shown = std::min<std::size_t>(terms.Count(), kMaxShown);
  auto* roots = new QScatterSeries(chart);
  roots->setObjectName(QStringLiteral("RootSeries"));
  roots->setName(RichText(bessel ? tr("корни z_k") : tr("корни μ_k")));
  roots->setMarkerSize(8);
  auto* special = new QScatterSeries(chart);
  special->setObjectName(QStringLiteral("SpecialRootSeries"));
  special->setMarkerSize(13);
  special->setColor(QColor(0xd6, 0x27, 0x28));
  special->setName(tr("нулевая или отрицательная мода"));
  double left = 0, right = 1;
  QStringList names;
  for (std::size_t k = 0; k < shown; ++k) {
    if (!(terms.SquaredNorm(k) > 0)) continue;
    const double mu = *terms.Root(k);
    FMarked.push_back(mu);
    switch (terms.Mode(k)) {
      case TMode::Negative:
        // λ = −(μ/L)² is drawn at −μ, on the branch where sin and cos became sinh and cosh.
        special->append(-mu, 0);
        left = std::min(left, -1.4 * mu);
        names << ModeName(terms, k);
        break;
      case TMode::Zero:
        special->append(0, 0);
        names << ModeName(terms, k);
        break;
      default:
        roots->append(mu, 0);
        right = std::max(right, mu);
        break;
    }
  }
  right = right * 1.08 + 0.5;

  // F/μ (Bessel: F/z^ν) over an envelope, so that every oscillation shows at the same height
  // and μ = 0 is a root only for a zero mode: F is zero there for every condition, F/μ tends to
  // L·(a1a2L + a1b2 + a2b1), which vanishes exactly with the eigenvalue 0 (and F/z^ν to
  // (a + bν/L)/(2^ν·Γ(ν+1)), zero exactly with the x^ν term). With P = a1a2L² − b1b2μ² and
  // S = L(a1b2 + a2b1), F/μ = P·sin μ/μ + S·cos μ is at most |P|/max(1, μ) + |S| in size; on
  // the negative branch μ = iκ, F/(iκ) = P₋·sh κ/κ + S·ch κ with
  // P₋ = a1a2L² + b1b2κ² is at most |P₋|·sh κ/κ + |S|·ch κ. J_ν(z)/z^ν decays as z^{−ν−1/2}.
  const Extended L = b.Len, nu = b.Order;
  const auto curve = [&](Extended mu) -> Extended {
    if (bessel) {
      const Extended z = std::max<Extended>(mu, 1);
      const Extended envelope = std::pow(z, -nu) * std::sqrt(2 / (kPi * z)) *
                                (std::fabs(b.A1) + std::fabs(b.B1) * std::max(z, nu + 1) / L);
      return terms.Characteristic(mu) / std::pow(mu, nu) / envelope;
    }
    const Extended S = L * (b.A1 * b.B2 + b.A2 * b.B1);
    if (mu > 0) {
      const Extended P = b.A1 * b.A2 * L * L - b.B1 * b.B2 * mu * mu;
      const Extended scaled = P / std::max<Extended>(1, mu);
      const Extended envelope = std::fabs(scaled) + std::fabs(S);
      return envelope > 0 ? terms.Characteristic(mu) / mu / envelope : 0;
    }
    const Extended kappa = -mu;
    const Extended P = b.A1 * b.A2 * L * L + b.B1 * b.B2 * kappa * kappa;
    const Extended shc = kappa > 0 ? std::sinh(kappa) / kappa : 1;  // sh κ/κ, 1 at κ = 0
    const Extended envelope = std::fabs(P) * shc + std::fabs(S) * std::cosh(kappa);
    return envelope > 0 ? (P * shc + S * std::cosh(kappa)) / envelope : 0;
  };
  auto* line = new QLineSeries(chart);
  line->setObjectName(QStringLiteral("CharacteristicSeries"));
  line->setName(bessel ? QStringLiteral("F(z)/z^ν") : QStringLiteral("F(μ)/μ"));
  QList<QPointF> points;
  for (int i = 0; i <= kCharacteristicPoints; ++i) {
    const double mu = left + (right - left) * i / kCharacteristicPoints;
    if (bessel && mu <= 1e-3) continue;
    points.append({mu, static_cast<double>(curve(mu))});
  }
  line->replace(points);
  Attach(chart, line);
  auto* axisLine = new QLineSeries(chart);
  axisLine->append(left, 0);
  axisLine->append(right, 0);
  axisLine->setPen(QPen(Qt::gray, 1, Qt::DotLine));
  Attach(chart, axisLine);
  chart->legend()->markers(axisLine).first()->setVisible(false);
  Attach(chart, roots);
  Attach(chart, special);
  if (special->count() == 0) chart->legend()->markers(special).first()->setVisible(false);
  Axis(chart, Qt::Horizontal)->setRange(left, right);
  Axis(chart, Qt::Vertical)->setRange(-1.15, 1.15);
  FModes->setText(
      RichText(names.join(QLatin1Char('\n'))).replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

TEigenfunctionView::TGram TEigenfunctionView::Gram(const TSeriesTerms& terms, std::size_t n,
                                                   std::stop_token stop) {
  std::vector<std::size_t> used;
  std::vector<Extended> scale;
  for (std::size_t k = 0; k < n; ++k) {
    const Extended norm2 = terms.SquaredNorm(k);
    if (norm2 > 0) used.push_back(k), scale.push_back(1 / std::sqrt(norm2));
  }
  TGram gram;
  gram.Terms = static_cast<int>(used.size());
  const std::vector<TNode> nodes = GramNodes(terms, PhaseSpan(terms, n));
  const std::size_t m = used.size();
  std::vector<Extended> values(nodes.size() * m), row(n);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (stop.stop_requested()) return gram;
    terms.Values(nodes[i].x, row);
    for (std::size_t j = 0; j < m; ++j) values[i * m + j] = row[used[j]] * scale[j];
  }
  for (std::size_t j = 0; j < m && !stop.stop_requested(); ++j) {
    for (std::size_t k = j; k < m; ++k) {
      Extended sum = 0;
      for (std::size_t i = 0; i < nodes.size(); ++i)
        sum += nodes[i].w * values[i * m + j] * values[i * m + k];
      const double g = static_cast<double>(j == k ? std::fabs(sum - 1) : std::fabs(sum));
      (j == k ? gram.Diagonal : gram.OffDiagonal) =
          std::max(j == k ? gram.Diagonal : gram.OffDiagonal, g);
    }
  }
  return gram;
}

}  // namespace orvelta
