// The blood feud card: its front (both sides' pictures, the angle names, the gold look of an
// upgraded feud, the entrance with its blow and bleeding) and its back (the four wrestlers, the
// agent's card and the star-rating line an angle raises).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards/BloodCardView.h"
#include "cards/CardViewBackBlood.h"
#include "cards_fixture.h"
#include "data/cards/AngleText.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/system/KeyValueStore.h"
#include "shell/SoundController.h"
#include "shell/kit/Look.h"

namespace tuvex::test {
namespace {

// Builds feud cards and reads their two faces as a player would see them. Front copies the view's
// template, selects the card and then adjusts it to a collection; Back copies the back's template
// and fills it from the card alone. The back's star rating also depends on shared state, the
// player's cards and the angle texts in the key-value store, so a test that adds an angle changes
// the backs built after it. The entrance test instead steps frames and watches the sound and the
// scene.
constexpr platform::Color WHITE{1, 1, 1, 1};
constexpr platform::Color BLACK{0, 0, 0, 1};

class BloodFeudTest : public CardsTest {
 protected:
  // The collection decides the look. A null list gives the silver look with an empty name line, a
  // list without an upgrade gives silver with the name, and a list holding an upgraded version
  // gives gold.
  BloodCardView* Front(std::shared_ptr<BaseCard> card, const CardView::CardList* myCards) {
    platform::GameObject* parent = cards->GetGameObject();
    BloodCardView* prefab = BloodCardView::Template(parent, {});
    platform::GameObject* copy = platform::Instantiate(prefab->GetGameObject(), parent);
    // The copy is switched on explicitly, so the result does not depend on whether the template is
    // kept hidden.
    copy->SetActive(true);
    auto* view = copy->GetComponent<BloodCardView>();
    view->SelectCard(card);
    view->AdjustCard(myCards);
    return view;
  }
  CardViewBackBlood* Back(std::shared_ptr<BaseCard> card) {
    platform::GameObject* parent = cards->GetGameObject();
    platform::GameObject* copy = platform::Instantiate(CardViewBackBlood::Template(parent), parent);
    copy->SetActive(true);
    auto* back = copy->GetComponent<CardViewBackBlood>();
    back->UpdateBackInfo(std::move(card));
    return back;
  }
  // Each side is a comma-separated list of wrestler ids: "7" is one wrestler, "7,100" is a
  // wrestler with a partner.
  static std::shared_ptr<FlavorBaseCard> Feud(int32_t id, const std::string& a, const std::string& b,
                                              float match = 1) {
    auto card = MakeFlavor(id, CardType::BLOOD_FEUD, "Bad Blood");
    card->unlockRequirements.CardA = a;
    card->unlockRequirements.CardB = b;
    card->bonuses.Match = match;
    card->flavorText = "They hate each other.";
    return card;
  }
  // Reads the expected name from the catalogue, so the tests hold no fixed names. An unknown id or
  // an empty entry gives an empty string.
  static std::string Name(int32_t id) {
    const auto* found = DataLoader::Instance().wrestlers.Find(id);
    return found && *found ? (*found)->Name() : "";
  }
  // Reads the picture's own switch, not its parents', so a picture counts as shown even inside a
  // hidden parent.
  static bool Shown(const platform::Ref<platform::UIImage>& image) { return image->GetGameObject()->ActiveSelf(); }
};

TEST_F(BloodFeudTest, AOneOnOneFeudHidesTheSecondPicturesOnBothFaces) {
  CardView::CardList none;
  auto* front = Front(Feud(960, "7", "8"), &none);
  EXPECT_TRUE(Shown(front->cardImage));
  EXPECT_TRUE(Shown(front->cardSide));
  // One id per side leaves nobody for the second pictures, so they must be switched off, not
  // merely left blank.
  EXPECT_FALSE(Shown(front->cardImageB));
  EXPECT_FALSE(Shown(front->cardSideB));
  EXPECT_EQ(front->label->Text(), "Bad Blood");
  EXPECT_TRUE(front->video->ActiveSelf());
  EXPECT_EQ(front->background->GetColor(), BLACK);
  EXPECT_EQ(front->outline->GetColor(), Look::Instance()->decashColor);
  for (const auto& line : front->angleNames) EXPECT_FALSE(line->GetGameObject()->ActiveSelf());

  auto* back = Back(Feud(960, "7", "8"));
  EXPECT_TRUE(Shown(back->wrestler1Sprite));
  EXPECT_TRUE(Shown(back->wrestler2Sprite));
  EXPECT_FALSE(Shown(back->wrestler3Sprite));
  EXPECT_FALSE(Shown(back->wrestler4Sprite));
  EXPECT_EQ(back->cardDescription->Text(), "They hate each other.");
}

// The card turns as every card does: the face that carries the back container, so that the
// back, turned once more by the face, reads the right way round.
TEST_F(BloodFeudTest, TurningTheCardTurnsTheFaceThatHoldsTheBack) {
  CardView::CardList none;
  auto* front = Front(Feud(960, "7", "8"), &none);
  platform::GameObject* face = front->FlipFace();
  // A fatal check, because the face is dereferenced on the next line.
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->Name(), "Face");
  ASSERT_NE(front->back.Get(), nullptr);
  EXPECT_EQ(front->back->GetGameObject()->Parent(), face);
}

TEST_F(BloodFeudTest, ATwoOnTwoAngleNamesItsWrestlersOnAWhitePlate) {
  CardView::CardList none;
  auto* front = Front(Feud(100003, "7,100", "8,250"), &none);
  std::vector<std::string> names;
  for (const auto& line : front->angleNames) {
    EXPECT_TRUE(line->GetGameObject()->ActiveSelf());
    names.push_back(line->Text());
  }
  // The leading wrestler of each side comes first, then the partners. The "&" sits on the inner
  // side of a partner's name, after it for the second side, so the two halves mirror each other.
  EXPECT_EQ(names, (std::vector<std::string>{Name(7), Name(8), "& " + Name(100), Name(250) + " &"}));
  EXPECT_EQ(front->label->Text(), "");
  EXPECT_EQ(front->background->GetColor(), WHITE);
  EXPECT_FALSE(front->video->ActiveSelf());
  EXPECT_TRUE(Shown(front->cardImageB));
  EXPECT_TRUE(Shown(front->cardSideB));
  auto* back = Back(Feud(100003, "7,100", "8,250"));
  EXPECT_TRUE(Shown(back->wrestler3Sprite));
  EXPECT_TRUE(Shown(back->wrestler4Sprite));
}

TEST_F(BloodFeudTest, AnUpgradedVersionInTheCollectionTurnsTheFeudGold) {
  CardView::CardList mine{Feud(961, "7", "8")};
  // Card 961 names 960 as its regular version, so owning it is what turns card 960 gold. The cast
  // is sound because Feud creates a FlavorBaseCard, although the list stores base pointers.
  static_cast<FlavorBaseCard&>(*mine[0]).regVersion = 960;
  auto* gold = Front(Feud(960, "7", "8"), &mine);
  EXPECT_EQ(gold->label->Text(), "Bad Blood");
  EXPECT_EQ(gold->background->GetColor(), BLACK);
  EXPECT_TRUE(gold->video->ActiveSelf());
  // Checks that the outline has left the silver colour without fixing which gold is used.
  EXPECT_NE(gold->outline->GetColor(), Look::Instance()->decashColor);
  for (const auto& line : gold->angleNames) EXPECT_FALSE(line->GetGameObject()->ActiveSelf());
  // The week reminder passes no list: always the silver look, with an empty name line.
  auto* reminder = Front(Feud(960, "7", "8"), nullptr);
  EXPECT_EQ(reminder->outline->GetColor(), Look::Instance()->decashColor);
  EXPECT_EQ(reminder->label->Text(), "");
}

TEST_F(BloodFeudTest, TheBonusLineIsYellowAboveOneAndAnAngleAddsAHalf) {
  // These two backs are built before the angle exists, so they show the card's own bonus. Yellow
  // needs more than 1, and exactly 1 stays plain.
  EXPECT_EQ(Back(Feud(960, "7", "8", 1.5f))->AlignmentValue->Text(),
            "Blood Feud: <color=#FFFF00><size=30>+1.5 Star Rating</size></color>");
  EXPECT_EQ(Back(Feud(960, "7", "8", 1))->AlignmentValue->Text(), "Blood Feud: <size=30>+1 Star Rating</size>");

  AngleText::Fields fields;
  fields.name = "Feud";
  fields.type = CardType::BLOOD_FEUD;
  fields.cardA = "7";
  fields.cardB = "8";
  // Ties the angle to feud 960, the card whose back is built below.
  fields.regVersion = 960;
  player->AddCard(MakeFlavor(100004, CardType::BLOOD_FEUD, "Angle"), true);
  // The angle's details are stored under "Angle" plus the card id, so this key must match the
  // 100004 added to the player's cards above.
  platform::KeyValueStore::Instance().SetString("Angle100004", AngleText::Write(fields));
  // The colour follows the card's own bonus, not the sum: 1 + 0.5 shows 1.5 but stays plain, while
  // 1.5 + 0.5 = 2 is yellow.
  EXPECT_EQ(Back(Feud(960, "7", "8", 1))->AlignmentValue->Text(), "Blood Feud: <size=30>+1.5 Star Rating</size>");
  EXPECT_EQ(Back(Feud(960, "7", "8", 1.5f))->AlignmentValue->Text(),
            "Blood Feud: <color=#FFFF00><size=30>+2 Star Rating</size></color>");

  // An agent's card shows its own bonus, whatever angle points at it, on one large picture.
  auto agent = Feud(960, "7", "", 1);
  agent->icon = 1;
  auto* back = Back(agent);
  // The id is still 960 and the angle is still stored, so an unchanged +1 proves that the half is
  // left out for an agent.
  EXPECT_EQ(back->AlignmentValue->Text(), "Agent\n<size=30>+1 Star Rating</size>");
  EXPECT_TRUE(Shown(back->wrestler1Sprite));
  EXPECT_FALSE(Shown(back->wrestler2Sprite));
  EXPECT_FALSE(back->wrestler1Sprite->GetGameObject()->Parent()->GetChild(0)->ActiveSelf());
  EXPECT_FLOAT_EQ(platform::RectTransform::Of(back->wrestler1Sprite->GetGameObject())->SizeDelta().x, 300);
}

TEST_F(BloodFeudTest, TheEntranceLandsItsBlowAndThenBleeds) {
  controller->Open(ScreenType::CardView);
  Frames(1);
  CardView::CardList none;
  auto* front = Front(Feud(960, "7", "8"), &none);
  SoundController* sound = SoundController::Instance();
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(sound->hit, nullptr);
  // Silences anything already playing, so that a hit heard later comes from this entrance.
  sound->audioSource->Stop();
  // Looks for the drops at the top of the scene, not under the card, so the path has no parent in
  // it.
  auto bleeding = [] {
    return platform::Engine::Current().FindPath("Bleed(Clone)") != nullptr;
  };
  // Matches by clip name among the sounds playing now, so it is true just while the blow can be
  // heard.
  auto hitting = [&] {
    const auto clips = sound->audioSource->SoundingClips();
    return std::find(clips.begin(), clips.end(), sound->hit->Name()) != clips.end();
  };
  front->Animation();
  // No frame has run yet: Animation itself has to make the side picture transparent, or it would
  // flash at full strength before the entrance.
  EXPECT_EQ(front->cardSide->GetColor().a, 0);
  // The checks follow a running frame count: silent at 15, the blow by 20 with no blood yet,
  // bleeding by 29, settled by 69 and the drops gone by 89. Changing one wait moves all the checks
  // after it.
  Frames(15);
  EXPECT_FALSE(hitting());
  Frames(5);
  EXPECT_TRUE(hitting());
  EXPECT_FALSE(bleeding());
  Frames(9);
  EXPECT_TRUE(bleeding());
  Frames(40);
  EXPECT_EQ(front->cardSide->GetColor(), WHITE);
  EXPECT_FLOAT_EQ(front->versus->FillAmount(), 1);
  // The drops do not stay at the top of the scene.
  Frames(20);
  EXPECT_FALSE(bleeding());
}

}  // namespace
}  // namespace tuvex::test
