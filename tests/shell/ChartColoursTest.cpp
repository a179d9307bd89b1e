// The curves' colours: the colour-blind palette keeps f and S apart for a deuteranope, the
// choice recolours the charts already open, and a dark desktop gets dark charts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QLineSeries>
#include <QPalette>
#include <QSettings>
#include <QTabWidget>
#include <array>
#include <cmath>

#include "shell/Basic.h"
#include "view/Main.h"
#include "view/ResultChart.h"

namespace orvelta {
namespace {

// sRGB to linear light, then Machado, Oliveira and Fernandes' (2009) simulation of full
// deuteranopia; the distance of two colours as a deuteranope sees them, 0 … √3.
double DeuteranopeDistance(QColor a, QColor b) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const auto seen = [&](QColor c) {
    const double r = linear(c.redF()), g = linear(c.greenF()), bl = linear(c.blueF());
    return std::array<double, 3>{0.367322 * r + 0.860646 * g - 0.227968 * bl,
                                 0.280085 * r + 0.672501 * g + 0.047413 * bl,
                                 -0.011820 * r + 0.042940 * g + 0.968881 * bl};
  };
  const auto x = seen(a), y = seen(b);
  return std::hypot(x[0] - y[0], x[1] - y[1], x[2] - y[2]);
}

class ChartColours : public ::testing::Test {
 protected:
  ~ChartColours() override {
    SetChartPalette(TChartPalette::Standard);
    QSettings(QStringLiteral("Orvelta"), QStringLiteral("Orvelta"))
        .remove(QStringLiteral("ColourBlindPalette"));
  }
};

TEST_F(ChartColours, StandardIsTheClassicRedAndGreen) {
  QChart* chart = CreateResultChart();
  EXPECT_EQ(FunctionSeries(chart)->pen().color(), QColor(Qt::red));
  EXPECT_EQ(ApproximationSeries(chart)->pen().color(), QColor(0, 160, 0));
  delete chart;
}

TEST_F(ChartColours, ColourBlindPaletteKeepsFAndSApartForADeuteranope) {
  QChart* standard = CreateResultChart();
  SetChartPalette(TChartPalette::ColourBlind);
  QChart* chart = CreateResultChart();
  const double apart = DeuteranopeDistance(FunctionSeries(chart)->pen().color(),
                                           ApproximationSeries(chart)->pen().color());
  const double classic = DeuteranopeDistance(FunctionSeries(standard)->pen().color(),
                                             ApproximationSeries(standard)->pen().color());
  EXPECT_GT(apart, 0.3);
  EXPECT_GT(apart, 3 * classic) << "red and green nearly merge for a deuteranope";
  // The widths stay: f wide beneath, S narrow on top.
  EXPECT_EQ(FunctionSeries(chart)->pen().widthF(), 4.0);
  delete chart;
  delete standard;
}

TEST_F(ChartColours, TheMenuChoiceRecoloursOpenPagesAndIsRemembered) {
  TBasicForm form;
  form.Action("ANew")->trigger();
  auto* choice = form.findChild<QAction*>(QStringLiteral("ColourBlindPalette"));
  ASSERT_NE(choice, nullptr);
  choice->trigger();
  EXPECT_EQ(FunctionSeries(form.ActivePage()->Chart())->pen().color(), QColor(0xD5, 0x5E, 0x00));
  TBasicForm next;  // as at the next start
  EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("ColourBlindPalette"))->isChecked());
}

TEST_F(ChartColours, ADarkDesktopGetsDarkCharts) {
  const QPalette saved = QApplication::palette();
  QPalette dark = saved;
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
  dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
  QApplication::setPalette(dark);
  QChart* chart = CreateResultChart();
  EXPECT_EQ(chart->theme(), QChart::ChartThemeDark);
  EXPECT_GT(ChartTitleColour(chart).lightness(), 128);
  delete chart;
  QApplication::setPalette(saved);
  QChart* light = CreateResultChart();
  EXPECT_EQ(light->theme(), QChart::ChartThemeLight);
  delete light;
}

}  // namespace
}  // namespace orvelta
