#pragma once
// The show board on the shell's test scene: a started player, an empty booking hand-over, and the
// board's shared week state put back after each test.
#include <gtest/gtest.h>

#include "booking/BookingScreens.h"
#include "booking/UIShowSetup.h"
#include "cards/CardScreens.h"
#include "data/session/ShowHandOver.h"
#include "shell/ScreenType.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {

class BoardShellTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    player->Start();
    player->Init();
    ShowHandOver::Instance() = {};
    board = controller->GetScreen(ScreenType::ShowSetup)->GetComponent<UIShowSetup>();
    ASSERT_NE(board, nullptr);
  }
  void TearDown() override {
    ShowHandOver::Instance() = {};
    UIShowSetup::week.reset();
    UIShowSetup::showID = -1;
    UIShowSetup::isRearrange = false;
    ShellTest::TearDown();
  }
  void BeforeScene(MainScene& s) override {
    BookingScreens::Register(s.Screens());
    CardScreens::Register(s.Screens());
  }

  UIShowSetup* board = nullptr;
};

}  // namespace tuvex::test
