/*
 * Builds a fixed-size modal dialog: a picture painted in code stands beside a column of title,
 * date, version and credits, with a centred button underneath. SeriesPicture renders the picture
 * when the constructor runs, and the label then holds the finished pixmap. The constructor first
 * makes the widgets as children of the dialog and then places them through nested layouts, so Qt
 * deletes them together with it.
 */
#include "shell/About.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace orvelta {

namespace {

// The window's picture: a square wave and its five-term sine series.
QPixmap SeriesPicture() {
  constexpr int kSize = 120;
  // Drawn at the screen's pixel density, so that it stays crisp at a scale factor of 2.
  const qreal ratio = qApp->devicePixelRatio();
  // At a ratio of 2 the pixmap has 240 device pixels a side, while the painter still works in 120
  // logical units; for that the ratio must be set before the painter opens.
  QPixmap picture(QSize(kSize, kSize) * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(200, 200, 200), 1));
  painter.drawRect(0, 0, kSize - 1, kSize - 1);
  painter.drawLine(6, kSize / 2, kSize - 6, kSize / 2);
  // Screen y grows downwards, so the value is subtracted from the centre line: 1 maps to 24 and −1
  // to 96. The overshoot of the series, about 1.18, reaches 17.4 and stays inside the frame.
  const auto toY = [](double v) { return kSize / 2 - v * 36.0; };
  painter.setPen(QPen(Qt::red, 2));
  painter.drawLine(QPointF(8, toY(1)), QPointF(kSize / 2, toY(1)));
  painter.drawLine(QPointF(kSize / 2, toY(-1)), QPointF(kSize - 8, toY(-1)));
  QPainterPath series;
  for (int i = 0; i <= 200; ++i) {
    const double t = i / 200.0;
    double s = 0;
    // A ±1 square wave has odd harmonics alone, with coefficients 4/(πk). At t = 0.25 the terms k
    // = 1 to 9 add up to about 1.063.
    for (int k = 1; k <= 9; k += 2) s += 4.0 / (M_PI * k) * std::sin(2 * M_PI * k * t);
    const QPointF point(8 + t * (kSize - 16), toY(s));
    if (i == 0)
      series.moveTo(point);
    else
      series.lineTo(point);
  }
  painter.setPen(QPen(QColor(0, 150, 0), 2));
  painter.drawPath(series);
  return picture;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutForm"));
  setWindowTitle(tr("О программе"));
  setFixedSize(474, 321);
  setModal(true);

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setPixmap(SeriesPicture());
  picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  auto* title =
      new QLabel(tr("Лабораторная работа по курсу \"Уравнения математической физики\""), this);
  title->setObjectName(QStringLiteral("TitleLabel"));
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  title->setFont(bold);

  auto* date = new QLabel(tr("Дата: 30 июня 2004 года"), this);
  date->setObjectName(QStringLiteral("DateLabel"));
  auto* version = new QLabel(tr("Версия: 1.00"), this);
  version->setObjectName(QStringLiteral("VersionLabel"));

  auto* credits = new QLabel(tr("Разложение функций в обобщённые ряды Фурье:\n"
                                "тригонометрические собственные функции задачи Штурма–Лиувилля,\n"
                                "полиномы Лежандра и Чебышева, функции Бесселя.\n\n"
                                "Разработчики: команда «Орвелта»"),
                             this);
  credits->setObjectName(QStringLiteral("CreditsLabel"));
  credits->setWordWrap(true);
  credits->setFrameShape(QFrame::StyledPanel);
  credits->setMargin(6);

  auto* ok = new QPushButton(tr("ОК"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  // accept() hides the dialog without deleting it, so the same object can be shown again.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* facts = new QVBoxLayout;
  facts->addWidget(title);
  facts->addSpacing(8);
  facts->addWidget(date);
  facts->addWidget(version);
  facts->addSpacing(8);
  facts->addWidget(credits);
  // The stretch takes up the spare height below the credits, so the text starts at the top like
  // the picture.
  facts->addStretch();

  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addLayout(facts, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
}

}  // namespace orvelta
