// The favourite display option: the choice the store holds is pressed as the control shows, a
// press stores its value, an unknown value presses nothing, and the tutorial locks all four.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "data/session/TutorialState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "shell/widgets/UIFavoriteToggle.h"

namespace tuvex {
namespace {

// Differs from white and from the colour Make() paints, so Seen() can tell locked, plain and
// untouched pictures apart.
const platform::Color LOCKED = platform::Color::FromHex(0x5C6178);

// A test fills the store or sets the tutorial flag first, then calls Make(), Show() and Seen() in
// that order, because the control takes up its state as it is shown.
class FavoriteToggleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    // The tutorial state is shared by the whole process, so a running flag left by one test would
    // lock the control in the next.
    TutorialState::Instance() = {};
  }
  void TearDown() override {
    engine.reset();
    TutorialState::Instance() = {};
  }
  // The control built hidden, each choice a button with two pictures; shown by Show().
  UIFavoriteToggle& Make() {
    root = platform::CreateObject("Favorites");
    // Hidden before the component is added, so that the control is not shown while its buttons,
    // pictures and disable colour are still unset.
    root->SetActive(false);
    toggle = root->AddComponent<UIFavoriteToggle>();
    toggle->disable = LOCKED;
    // The order ALL, F1, F2, FF is also the order of the stored values 0 to 3. Both arrays here
    // and both in Seen() must keep it, or an index no longer means the same choice.
    const std::array<platform::Ref<platform::UIButton>*, 4> buttons{&toggle->buttonALL, &toggle->buttonF1,
                                                                    &toggle->buttonF2, &toggle->buttonFF};
    const std::array<std::vector<platform::Ref<platform::UIImage>>*, 4> images{&toggle->imageALL, &toggle->imageF1,
                                                                               &toggle->imageF2, &toggle->imageFF};
    for (std::size_t i = 0; i < 4; ++i) {
      platform::GameObject* choice = platform::CreateObject("Choice" + std::to_string(i), root);
      *buttons[i] = choice->AddComponent<platform::UIButton>();
      images[i]->push_back(choice->AddComponent<platform::UIImage>());
      // The second picture sits on a child object, which shows that the control tints its whole
      // list and not just the button's own picture.
      images[i]->push_back(platform::CreateObject("Heart", choice)->AddComponent<platform::UIImage>());
      // A marker colour: a picture that still has it was not tinted by the control, and Seen()
      // reports it as -1.
      for (const auto& image : *images[i]) image->SetColor(platform::Color::FromHex(0x123456));
    }
    return *toggle;
  }
  void Show() {
    root->SetActive(true);
    engine->RunFrame();
  }
  // Per choice: whether it takes taps and whether its pictures are tinted as chosen/locked,
  // or plain white.
  struct Look {
    std::array<bool, 4> tappable;
    std::array<int, 4> tint;  // 1 locked tint, 0 white, -1 untouched
  };
  Look Seen() const {
    const std::array<const platform::Ref<platform::UIButton>*, 4> buttons{&toggle->buttonALL, &toggle->buttonF1,
                                                                          &toggle->buttonF2, &toggle->buttonFF};
    const std::array<const std::vector<platform::Ref<platform::UIImage>>*, 4> images{
        &toggle->imageALL, &toggle->imageF1, &toggle->imageF2, &toggle->imageFF};
    Look look{};
    for (std::size_t i = 0; i < 4; ++i) {
      look.tappable[i] = (*buttons[i])->Interactable();
      // The second picture is read and the first compared with it, so one tint value speaks for
      // both.
      const platform::Color c = (*images[i])[1]->GetColor();
      EXPECT_EQ((*images[i])[0]->GetColor(), c) << "every picture of a choice is tinted alike";
      look.tint[i] = c == LOCKED ? 1 : c == platform::Color::White() ? 0 : -1;
    }
    return look;
  }
  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

  std::unique_ptr<platform::Engine> engine;
  platform::GameObject* root = nullptr;
  UIFavoriteToggle* toggle = nullptr;
};

TEST_F(FavoriteToggleTest, TheStoredChoiceIsPressedAsTheControlShows) {
  struct Case {
    const char* name;
    int stored;  // -1: missing
    int chosen;  // -1: none pressed
  };
  // The fresh store expects choice 1, which makes 1 the default. The values 5 and -2 lie on either
  // side of the range 0 to 3.
  for (const Case& c : {Case{"a fresh store", -1, 1}, Case{"all cards", 0, 0}, Case{"both sets", 3, 3},
                        Case{"a value of no choice", 5, -1}, Case{"a negative value", -2, -1}}) {
    SCOPED_TRACE(c.name);
    // The store outlives each turn of the loop, so the value of the case before has to go.
    Store().DeleteAll();
    // Since -1 stands for no entry at all, the negative case has to use another number, -2.
    if (c.stored != -1) Store().SetInt(UIFavoriteToggle::KEY, c.stored);
    Make();
    Show();
    const Look look = Seen();
    for (int i = 0; i < 4; ++i) {
      const auto at = static_cast<std::size_t>(i);
      if (c.chosen < 0) {
        EXPECT_TRUE(look.tappable[at]) << i;
        EXPECT_EQ(look.tint[at], -1) << "nothing is drawn anew";
        continue;
      }
      // The chosen button takes no taps and wears the disable tint, the same look that the
      // tutorial gives to all four.
      EXPECT_EQ(look.tappable[at], i != c.chosen) << i;
      EXPECT_EQ(look.tint[at], i == c.chosen ? 1 : 0) << i;
    }
    // A missing entry is filled in: the fresh store ends with 1. An unknown 5 stays 5, so the
    // control does not replace it with the default.
    const int stored = c.chosen >= 0 ? c.chosen : c.stored;
    // The fallback -9 is a value no case stores, so a missing entry cannot pass for a stored one.
    EXPECT_EQ(Store().GetInt(UIFavoriteToggle::KEY, -9), stored) << "a value of no choice is not stored again";
    // Make() overwrites root on the next turn, so this control is removed while the pointer still
    // leads to it.
    platform::DestroyImmediate(root);
  }
}

TEST_F(FavoriteToggleTest, APressStoresItsValueAndMovesTheMark) {
  Make();
  Show();
  // The store is empty here, so the mark starts on choice 1 and has to move from there to choice
  // 2.
  toggle->PressF2();
  EXPECT_EQ(Store().GetInt(UIFavoriteToggle::KEY, -9), 2);
  const Look look = Seen();
  EXPECT_EQ(look.tappable, (std::array<bool, 4>{true, true, false, true}));
  EXPECT_EQ(look.tint, (std::array<int, 4>{0, 0, 1, 0}));
  toggle->PressALL();
  EXPECT_EQ(Store().GetInt(UIFavoriteToggle::KEY, -9), 0);
}

TEST_F(FavoriteToggleTest, TheTutorialLocksEveryChoiceAndKeepsTheSetting) {
  Store().SetInt(UIFavoriteToggle::KEY, 2);
  // Set before Show(), as the lock is expected from the moment the control appears.
  TutorialState::Instance().running = true;
  Make();
  Show();
  const Look look = Seen();
  EXPECT_EQ(look.tappable, (std::array<bool, 4>{false, false, false, false}));
  EXPECT_EQ(look.tint, (std::array<int, 4>{1, 1, 1, 1}));
  // With all four tinted alike, the look no longer tells which choice is set; the stored 2 must
  // survive.
  EXPECT_EQ(Store().GetInt(UIFavoriteToggle::KEY, -9), 2);
}

}  // namespace
}  // namespace tuvex
