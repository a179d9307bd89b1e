// render-icon SVG DIR SIZE...: renders the application icon into DIR/<n>x<n>/apps/orvelta.png
// for each SIZE, the hicolor layout that the icon themes and the package install.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: render-icon SVG DIR SIZE...\n");
    return 2;
  }
  // Paths on a QImage need no application object, and so no platform: the icon has no text.
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render-icon: cannot read %s\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = QByteArray(argv[i]).toInt();
    if (size <= 0) {
      std::fprintf(stderr, "render-icon: bad size %s\n", argv[i]);
      return 2;
    }
    const QString folder =
        QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/orvelta.png"), "PNG")) {
      std::fprintf(stderr, "render-icon: cannot write %s\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
