#include <gtest/gtest.h>
#include <qpa/qplatformwindow.h>

#include <QIcon>

#include "shell/About.h"
#include "shell/Application.h"
#include "shell/Basic.h"

namespace orvelta {
namespace {

// The rule by which the desktop platforms (xcb, Wayland, Windows) turn a window's title into
// the caption they show; the offscreen platform keeps no caption to read back.
struct TPlatformTitle : QPlatformWindow {
  using QPlatformWindow::formatWindowTitle;
};

class Application : public ::testing::Test {
 protected:
  Application() { SetApplicationIdentity(); }
};

TEST_F(Application, MainWindowCaptionIsExactlyItsTitle) {
  TBasicForm form;
  const QString title = QStringLiteral("Орвелта (версия от 16.11.04)");
  EXPECT_EQ(form.windowTitle().toStdString(), title.toStdString());
  // A display name would be appended here (" — Орвелта").
  EXPECT_EQ(TPlatformTitle::formatWindowTitle(title, QStringLiteral(" — ")).toStdString(),
            title.toStdString());
}

TEST_F(Application, IconComesFromTheResources) {
  const QIcon icon = QGuiApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  // Drawn from the SVG at any size the desktop asks for, not just a stored bitmap.
  for (const int size : {16, 48, 256}) {
    EXPECT_EQ(icon.pixmap(size, size).width(), size) << size;
  }
  TBasicForm form;
  EXPECT_FALSE(form.windowIcon().isNull());
}

TEST_F(Application, DesktopNameMatchesTheMenuEntry) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.orvelta.Orvelta"));
}

}  // namespace
}  // namespace orvelta
