// Runs the window tests inside one QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "shell/Translations.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window keeps its recent files in the settings: each test process gets settings of its
  // own, so tests neither see the user's nor each other's.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication app(argc, argv);
  // As the program starts in a Russian or C locale: Qt's own dialogs in Russian too.
  orvelta::InstallTranslations(orvelta::TLanguage::Russian);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
