#pragma once
// The main window shown and active, as a user has it, with its messages captured: the base of
// the fixtures that drive the whole window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "shell/Basic.h"
#include "tests/shell/CapturedMessages.h"

namespace orvelta {

class ShownWindow : public ::testing::Test {
 protected:
  ShownWindow() {
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  CapturedMessages messages;
  TBasicForm form;
};

}  // namespace orvelta
