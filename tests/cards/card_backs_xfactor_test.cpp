// The X-factor card's back: its chances, the items a pass brings and a fail costs with the last
// separator cut, the fans line, and the heads of its wrestlers in the versions last chosen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/XFCardViewBack.h"
#include "cards_fixture.h"
#include "data/cards/XFactorBaseCard.h"
#include "platform/engine/Engine.h"
#include "platform/system/KeyValueStore.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"
#include "data/catalogue/DataLoader.h"

namespace tuvex::test {
namespace {

// Fixture for the X-factor back. XFactor builds a card from its two chances with all its other
// details plain, a test adds the part it is about, and Turn fills a fresh copy of the template
// from it. The heads also depend on version numbers kept in the key-value store, which a test has
// to write before turning the card.
class XFactorBackTest : public CardsTest {
 protected:
  XFCardViewBack* Turn(std::shared_ptr<XFactorBaseCard> card) {
    platform::GameObject* parent = cards->GetGameObject();
    platform::GameObject* copy = platform::Instantiate(XFCardViewBack::Template(parent), parent);
    copy->SetActive(true);
    auto* back = copy->GetComponent<XFCardViewBack>();
    back->UpdateBackInfo(std::move(card));
    return back;
  }
  static std::shared_ptr<XFactorBaseCard> XFactor(float roll, float backfire = 0) {
    auto card = std::make_shared<XFactorBaseCard>();
    card->id = 1500;
    card->stringID = "chair";
    // Chances are fractions from 0 to 1, and the back turns them into percentages.
    card->universalRoll = roll;
    card->backfireRoll = backfire;
    // With this alignment no fans line is printed, so only a test that picks another one sees it.
    card->characterAlignment = WrestlerBaseCard::Align::All;
    return card;
  }
  // Looks at the image's own switch and not at its parents, so a head can count as shown even when
  // the area around it is hidden.
  static bool Shown(const platform::Ref<platform::UIImage>& image) { return image->GetGameObject()->ActiveSelf(); }
};

TEST_F(XFactorBackTest, TheChancesReadAsPercentages) {
  struct Case {
    float roll, backfire;
    const char* pass;
    const char* fail;
    const char* backfireText;
  };
  // The fail chance is what the pass chance leaves: 0.75 gives 75% and 25%. The third row is there
  // for rounding, because 0.07 has no exact float value and must still read as 7% and 93%, while
  // 0.125 has to keep its decimal and read as 12.5%.
  for (const Case& c : std::vector<Case>{{0.75f, 0, "Pass Chance: 75%", "Fail Chance: 25%", "No Backfire"},
                                         {0.5f, 0.1f, "Pass Chance: 50%", "Fail Chance: 50%", "Backfire Chance: 10%"},
                                         {0.07f, 0.125f, "Pass Chance: 7%", "Fail Chance: 93%", "Backfire Chance: 12.5%"}}) {
    SCOPED_TRACE(c.pass);
    auto* back = Turn(XFactor(c.roll, c.backfire));
    EXPECT_EQ(back->pass->Text(), c.pass);
    EXPECT_EQ(back->fail->Text(), c.fail);
    EXPECT_TRUE(back->fail->GetGameObject()->ActiveSelf());
    EXPECT_EQ(back->backfire->Text(), c.backfireText);
  }
  auto side = XFactor(0.5f);
  // Type decides the word behind the heading: Side gives the wrestler, and a card left at its
  // default gives the match.
  side->type = XFactorBaseCard::Type::Side;
  EXPECT_EQ(Turn(side)->type->Text(), "X-Factor <size=25>(Wrestler)");
  EXPECT_EQ(Turn(XFactor(0.5f))->type->Text(), "X-Factor <size=25>(Match)");
}

TEST_F(XFactorBackTest, PassAndFailItemsFollowInOrderWithTheLastSeparatorCut) {
  auto card = XFactor(0.5f);
  // The first entry gives the star, the fifth the push and the sixth the cash. Entries that are
  // zero are left out of the text.
  card->pass = {1, 0, 0, 0, 2, 500};
  // The text does not follow the order of the entries. Push comes second although it is the fifth
  // entry, and the 0.05 for DQ is printed before the 0.25 for injury and the 0.1 for injuring the
  // opponent. Fractions become percentages, and signs are written out.
  card->fail = {-1, 0.25f, 0.1f, 0.05f, -2, 0};
  auto* back = Turn(card);
  EXPECT_EQ(back->passDetails->Text(),
            "Pass Bonus: Up to <sprite name=star>, +2 PUSH, +<color=#60FFA9>$ 500</color> Game Cash");
  EXPECT_EQ(back->failDetails->Text(),
            "Fail Penalty: -<sprite name=redstar>, -2 PUSH, +5% DQ, +25% Injury Chance, +10% Chance to Injure Opponent");

  // With no items the heading stands alone and loses its colon as well.
  auto empty = Turn(XFactor(0.5f));
  EXPECT_EQ(empty->passDetails->Text(), "Pass Bonus");
  EXPECT_EQ(empty->failDetails->Text(), "Fail Penalty");

  auto pushOnly = XFactor(0.5f);
  // A single item shows the cut most clearly: the separator that follows it must be gone.
  pushOnly->fail.Push = -2;
  EXPECT_EQ(Turn(pushOnly)->failDetails->Text(), "Fail Penalty: -2 PUSH");
}

TEST_F(XFactorBackTest, ASureXFactorListsItsBonusesOnePerLineAndHidesTheFailLine) {
  // A pass chance of 1 cannot fail, so the fail line is hidden. In this layout the headings keep
  // their colon even when nothing follows, unlike those of an unsure card.
  auto none = Turn(XFactor(1));
  EXPECT_FALSE(none->fail->GetGameObject()->ActiveSelf());
  EXPECT_EQ(none->passDetails->Text(), "Pass Bonus:");
  EXPECT_EQ(none->failDetails->Text(), "Fail Penalty:");
  auto card = XFactor(1);
  // A first entry of 2 still gives a single star sprite, the same as the 1 in the test above. Each
  // item starts on a line of its own, and no comma is left between them.
  card->pass = {2, 0, 0, 0, 3, 0};
  EXPECT_EQ(Turn(card)->passDetails->Text(), "Pass Bonus:\nUp to <sprite name=star>\n+3 PUSH");
}

TEST_F(XFactorBackTest, TheFansLineAndHardcoreMark) {
  const Look* look = Look::Instance();
  ASSERT_NE(look, nullptr);
  auto all = Turn(XFactor(0.5f));
  EXPECT_EQ(all->fan->Text(), "");
  EXPECT_FALSE(all->hardcore->ActiveSelf());
  auto card = XFactor(0.5f);
  card->characterAlignment = WrestlerBaseCard::Align::Pure_Good;
  card->hardcore = true;
  auto* good = Turn(card);
  // The alignment is printed with its underscore here, unlike on the manager's back, where it
  // becomes a space.
  EXPECT_EQ(good->fan->Text(), "<color=white>FANS</color>: Pure_Good");
  // Checked before the first entry is read, since indexing an empty vector is undefined.
  ASSERT_GT(look->schemeAlign.size(), 0u);
  EXPECT_EQ(good->fan->GetColor(), look->schemeAlign[0]);
  EXPECT_TRUE(good->hardcore->ActiveSelf());
}

TEST_F(XFactorBackTest, HeadsShowTheRememberedVersionsAndHideWhatCannotBeShown) {
  // The store remembers the version last chosen under the character's number, so character 5
  // should appear as version 350.
  platform::KeyValueStore::Instance().SetInt("CurrentVersion5", 350);
  auto card = XFactor(0.5f);
  card->wrestlers = "5,7";
  auto* back = Turn(card);
  ASSERT_EQ(back->wrestlers.size(), static_cast<size_t>(XFCardViewBack::HEAD_SLOTS));
  EXPECT_TRUE(back->wrestlers[0]->GetGameObject()->Parent()->ActiveSelf());
  EXPECT_TRUE(Shown(back->wrestlers[0]));
  EXPECT_TRUE(Shown(back->wrestlers[1]));
  // Two characters fill the first two slots, and the slots left over must be hidden.
  EXPECT_FALSE(Shown(back->wrestlers[2]));
  EXPECT_FALSE(Shown(back->wrestlers[3]));
  const auto* masked = DataLoader::Instance().wrestlers.Find(350);
  // Find returns a pointer to the stored card pointer, so both have to be checked before the card
  // is used.
  ASSERT_TRUE(masked && *masked);
  EXPECT_EQ(back->wrestlers[0]->GetSprite(), CardArt::Picture((*masked)->HeadshotImage(), **masked));

  // A remembered version of another character falls back to the first version; a part that is
  // no number and a character the catalogue lacks hide their slots.
  platform::KeyValueStore::Instance().SetInt("CurrentVersion5", 7);
  // Each part keeps its own slot: the bad second and third parts leave slots 1 and 2 hidden, and
  // the valid first part is still shown in slot 0.
  card->wrestlers = "5,x,4242";
  auto* odd = Turn(card);
  const auto* early = DataLoader::Instance().wrestlers.Find(100);
  ASSERT_TRUE(early && *early);
  EXPECT_TRUE(Shown(odd->wrestlers[0]));
  EXPECT_EQ(odd->wrestlers[0]->GetSprite(), CardArt::Picture((*early)->HeadshotImage(), **early));
  EXPECT_FALSE(Shown(odd->wrestlers[1]));
  EXPECT_FALSE(Shown(odd->wrestlers[2]));
  // Each of the three odd values has a log line of its own that names the value, so bad data can
  // be traced although the player sees only a hidden or a default head.
  EXPECT_TRUE(LogContains("remembered version 7 is not one of character 5's"));
  EXPECT_TRUE(LogContains("\"x\" is no character number"));
  EXPECT_TRUE(LogContains("character 4242 has no versions"));

  card->wrestlers = "";
  EXPECT_FALSE(Turn(card)->wrestlers[0]->GetGameObject()->Parent()->ActiveSelf());
}

}  // namespace
}  // namespace tuvex::test
