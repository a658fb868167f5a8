// The skin panel: its options from the owned versions, its defaults, the lock checked by every
// choice, the coin unlock, the choices stored per card and the reset.
#include <gtest/gtest.h>

#include "player/PlayerController.h"
#include "wrestler_card_fixture.h"

namespace tuvex::test {
namespace {

class WrestlerSkinsTest : public WrestlerCardTest {
 protected:
  // The skin panel opened on the centred card from the calendar.
  UISkin* OpenSkins(int32_t shownId) {
    Store().SetInt("CurrentVersion5", shownId);
    OpenFromCalendar();
    view = Front();
    if (!view || !view->skinbutton->ActiveSelf()) return nullptr;
    view->SwitchSkin();
    return view->skin.Get();
  }
  static bool OptionShown(const platform::Ref<platform::GameObject>& mark) {
    return platform::Transform::Of(mark.Get())->ParentTransform()->GetGameObject()->ActiveSelf();
  }
  static int Marked(std::span<const platform::Ref<platform::GameObject>> marks) {
    for (std::size_t i = 0; i < marks.size(); ++i)
      if (marks[i]->ActiveSelf()) return static_cast<int>(i);
    return -1;
  }
  WrestlerCardView* view = nullptr;
};

TEST_F(WrestlerSkinsTest, TheOptionsFollowTheOwnedVersionsAndAVersionBCardMarksItsOwn) {
  Own(100);
  Own(250);
  UISkin* skin = OpenSkins(250);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->characterNumber, 5);
  EXPECT_EQ(skin->characterId, 250);
  EXPECT_TRUE(OptionShown(skin->skins[0]));
  EXPECT_TRUE(OptionShown(skin->skins[1]));
  EXPECT_FALSE(OptionShown(skin->skins[2]));
  EXPECT_FALSE(OptionShown(skin->skins[3]));
  EXPECT_EQ(skin->name[0]->Text(), "Vance Early");
  EXPECT_EQ(skin->name[1]->Text(), "Vance Later");
  EXPECT_EQ(skin->name[2]->Text(), UISkin::UNKNOWN);
  EXPECT_FALSE(OptionShown(skin->names[2]));
  EXPECT_FALSE(OptionShown(skin->types[2]));
  EXPECT_TRUE(OptionShown(skin->finishers[1]));
  // First opened on B: skin 2 and finisher 2 (position 1; 1 modulo 2).
  EXPECT_EQ(Marked(skin->skins), 1);
  EXPECT_EQ(Marked(skin->finishers), 1);
  EXPECT_EQ(Marked(skin->names), 1);
  // Locked: the panel says so and its options are folded away.
  EXPECT_TRUE(skin->notOwned->ActiveSelf());
  EXPECT_FALSE(skin->reset->ActiveSelf());
  EXPECT_EQ(skin->save->Text(), "Back");
}

TEST_F(WrestlerSkinsTest, ChoicesAreRefusedWhileLockedAndStoredOnceUnlockedForACoin) {
  Own(100);
  Own(250);
  Own(350);
  UISkin* skin = OpenSkins(100);
  ASSERT_NE(skin, nullptr);
  skin->ChooseSkin(2);
  EXPECT_FALSE(Store().HasKey("Skin100Id"));
  skin->ChooseName(1);
  EXPECT_FALSE(Store().HasKey("Name100Id"));

  player->SetGimmicks(0);
  skin->BuySkin();
  EXPECT_TRUE(cards->skinVerify->ActiveSelf());
  cards->UnlockSkin();
  EXPECT_EQ(player->MySkins().count(5), 0u);
  EXPECT_NE(PopUpText().find("Gimmick Coins"), std::string::npos);
  popUp->Okay();

  player->SetGimmicks(3);
  skin->BuySkin();
  cards->UnlockSkin();
  EXPECT_EQ(player->Gimmicks(), 2);
  EXPECT_EQ(player->MySkins().count(5), 1u);
  EXPECT_TRUE(Store().HasKey("MySkins"));
  EXPECT_FALSE(skin->notOwned->ActiveSelf());
  EXPECT_EQ(skin->save->Text(), "Save");
  // Unlocking again takes no coin.
  cards->UnlockSkin();
  skin->SelectSkin();
  EXPECT_EQ(player->Gimmicks(), 2);

  const auto before = view->cardImage->GetSprite();
  skin->ChooseSkin(2);
  EXPECT_EQ(Store().GetInt("Skin100Id", -1), 2);
  EXPECT_EQ(Marked(skin->skins), 2);
  EXPECT_EQ(std::dynamic_pointer_cast<WrestlerBaseCard>(view->card)->WrestlerID(), 350);
  EXPECT_NE(view->cardImage->GetSprite(), before);
  // A version not owned is not offered, and not taken.
  skin->ChooseSkin(3);
  EXPECT_EQ(Store().GetInt("Skin100Id", -1), 2);
  // The other versions keep their own looks.
  EXPECT_FALSE(Store().HasKey("Skin250Id"));
}

TEST_F(WrestlerSkinsTest, AResetDeletesTheFourChoicesAndOpensAFreshPanelOnTheDefaults) {
  Own(100);
  Own(250);
  player->MySkins().insert(5);
  UISkin* skin = OpenSkins(100);
  ASSERT_NE(skin, nullptr);
  skin->ChooseSkin(1);
  skin->ChooseName(1);
  skin->ChooseType(1);
  skin->ChooseFinisher(1);
  EXPECT_EQ(view->card->Name(), "Vance Later");
  skin->ResetSkin();
  Frames(1);
  for (const char* key : {"Skin100Id", "Name100Id", "Type100Id", "Finisher100Id"}) EXPECT_FALSE(Store().HasKey(key)) << key;
  UISkin* fresh = view->skin.Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, skin);
  EXPECT_EQ(Marked(fresh->skins), 0);
  EXPECT_EQ(Marked(fresh->names), 0);
  EXPECT_EQ(Marked(fresh->finishers), 0);
  EXPECT_EQ(view->card->Name(), "Vance Early");
  EXPECT_EQ(view->label->Text(), "Vance Early");
  fresh->Back();
  Frames(1);
  EXPECT_EQ(view->skin.Get(), nullptr);
}

TEST(WrestlerSkinOptionsTest, TheThirdOptionsShowWhatTheCardTakesForIndexTwo) {
  // Without the catalogue's version lists the panel offers the card's own name and style only.
  WrestlerBaseCard lone;
  lone.id = 1;
  lone.name = "Lone";
  lone.wrestlerType = "Flyer";
  const UISkin::Options o = UISkin::OptionsFor(lone, {});
  EXPECT_EQ(o.names[0], "Lone");
  EXPECT_EQ(o.names[1], UISkin::UNKNOWN);
  EXPECT_EQ(o.types[2], UISkin::UNKNOWN);
  EXPECT_EQ(o.defaultName, 0);
  EXPECT_EQ(o.defaultType, 0);
}

}  // namespace
}  // namespace tuvex::test
