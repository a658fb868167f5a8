// The month's pay-per-view choice: the roster requirements, the scheduled types and their
// variants hidden, last year's type first, and the ways out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calendar/UIP4VOptions.h"
#include "calendar_fixture.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "platform/engine/Engine.h"

namespace tuvex::test {
namespace {

// Builds rosters of an exact size and opens the choice panel over the calendar. The panel's arrays
// are indexed by show type, so the same number picks the option, its button and its requirement
// label.
class P4VOptionsTest : public CalendarTest {
 protected:
  // Owned wrestler cards made for the test: men, then women.
  void Own(int men, int women = 0) {
    // The first cards up to the count of men get the male flag and the rest are women. A total of
    // zero or less adds nothing.
    for (int i = 0; i < men + women; ++i) {
      auto card = std::make_shared<WrestlerBaseCard>();
      card->id = nextId++;
      card->cardType = CardType::WRESTLER;
      card->gender = i < men;
      card->characterWeight = 250;
      player->AddCard(card, true);
    }
  }
  void OwnTeam(const std::string& cardClass) {
    auto card = std::make_shared<FlavorBaseCard>();
    card->id = nextId++;
    card->cardType = CardType::TAG_TEAM;
    // The class text alone decides which requirement a team counts towards; an empty one counts
    // towards neither.
    card->cardClass = cardClass;
    player->AddCard(card, true);
  }
  UIP4VOptions* OpenChoice() {
    OpenCalendar();
    controller->Open(ScreenType::AddP4V);
    Frames(1);
    platform::GameObject* copy = engine->FindPath("Canvas/SafeArea/AddP4V(Clone)");
    // The panel is a copy made on each opening, and null when none was made, so callers assert on
    // the result before using it.
    return copy ? copy->GetComponent<UIP4VOptions>() : nullptr;
  }
  static bool Shown(const UIP4VOptions& p, int i) { return p.options[static_cast<std::size_t>(i)].Get()->ActiveSelf(); }
  static bool Enabled(const UIP4VOptions& p, int i) {
    return p.buttons[static_cast<std::size_t>(i)].Get()->Interactable();
  }
  static std::string Required(const UIP4VOptions& p, int i) {
    return p.required[static_cast<std::size_t>(i)].Get()->Text();
  }
  // Text and visibility are read separately, because a label can be hidden while it still holds
  // text.
  static bool RequiredShown(const UIP4VOptions& p, int i) {
    return p.required[static_cast<std::size_t>(i)].Get()->GetGameObject()->ActiveSelf();
  }
  // One counter for wrestlers and teams keeps the ids apart, also over several calls in one test.
  int32_t nextId = 90000;
};

// Type 15 needs 30 wrestlers of either gender and type 12 needs 30 men, so the roster is brought
// to 29 and then 30 for each in turn.
TEST_F(P4VOptionsTest, TwentyNineWrestlersLeaveTheBigShowsDisabledAndThirtyEnableThem) {
  // The started career owns a few wrestlers already: top the roster up to 29.
  int men = 0;
  const auto all = static_cast<int>(player->GetWrestlers().size());
  for (const auto& w : player->GetWrestlers()) men += w->gender ? 1 : 0;
  // Cards are only ever added here, so a larger starting roster could not be brought to 29.
  ASSERT_LE(all, 29);
  Own(29 - all);
  men += 29 - all;
  UIP4VOptions* panel = OpenChoice();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Enabled(*panel, 15));
  EXPECT_EQ(Required(*panel, 15), "29/30 Wrestlers Required");
  EXPECT_TRUE(RequiredShown(*panel, 15));
  EXPECT_TRUE(Shown(*panel, 3)) << "the base stays while its variant is out of reach";
  EXPECT_TRUE(Shown(*panel, 15));
  EXPECT_FALSE(Enabled(*panel, 12));
  EXPECT_EQ(Required(*panel, 12), std::to_string(men) + "/30 Men Wrestlers Required");
  EXPECT_FALSE(panel->previous.Get()) << "the first year has no last year's show";

  // The old copy has to be gone before the next opening, since the panel is looked up by its path
  // and the old one could be found instead.
  platform::Destroy(panel->GetGameObject());
  Frames(1);
  Own(1);
  panel = OpenChoice();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Enabled(*panel, 15));
  EXPECT_FALSE(RequiredShown(*panel, 15));
  // Once a variant can be chosen, its base leaves the list; while the variant was disabled, the
  // base stayed.
  for (int base : {3, 7, 10}) EXPECT_FALSE(Shown(*panel, base)) << base << " gives way to its variant";

  platform::Destroy(panel->GetGameObject());
  Frames(1);
  // The count in men is from before the last card, hence the added one. With 25 men counted there
  // are now 26, and three more make 29. At least one of the starting wrestlers must be a woman, or
  // there would be 30 men already.
  Own(29 - (men + 1));
  panel = OpenChoice();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Required(*panel, 12), "29/30 Men Wrestlers Required");
  EXPECT_FALSE(Enabled(*panel, 12));
  platform::Destroy(panel->GetGameObject());
  Frames(1);
  Own(1);
  panel = OpenChoice();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Enabled(*panel, 12)) << "exactly 30 men";
}

// The show lies in month 2 and the choice is made for month 4. Type 15 takes its base, 3, with it,
// while the unrelated types 7 and 19 stay.
TEST_F(P4VOptionsTest, AScheduledTypeIsHiddenWithItsBase) {
  SetProgramme(2, 15);
  player->SetMonth(4);
  UIP4VOptions* panel = OpenChoice();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Shown(*panel, 15));
  EXPECT_FALSE(Shown(*panel, 3));
  EXPECT_TRUE(Shown(*panel, 7));
  EXPECT_TRUE(Shown(*panel, 19));
}

// Both kinds are one short of their requirement. If the four teams without a class were counted,
// the labels would read 7/4 or 11/8 and the buttons would be enabled.
TEST_F(P4VOptionsTest, AngleTagTeamsCountNeitherAsCouplesNorAsTagTeams) {
  for (int i = 0; i < 3; ++i) OwnTeam("Couples");
  for (int i = 0; i < 7; ++i) OwnTeam("TagTeam");
  for (int i = 0; i < 4; ++i) OwnTeam("");
  UIP4VOptions* panel = OpenChoice();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Required(*panel, 13), "3/4 Couples Required");
  EXPECT_EQ(Required(*panel, 16), "7/8 Tag Teams Required");
  EXPECT_FALSE(Enabled(*panel, 13));
  EXPECT_FALSE(Enabled(*panel, 16));
}

TEST_F(P4VOptionsTest, FromTheSecondYearLastYearsTypeComesFirst) {
  // Scheduled while the year is still 0, so that the change of year below turns it into last
  // year's show. Months count from zero, so 2 is March.
  SetProgramme(2, 5);
  player->SetYear(1);
  player->SetMonth(2);
  UIP4VOptions* panel = OpenChoice();
  ASSERT_NE(panel, nullptr);
  platform::GameObject* copy = panel->previous.Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(copy->Parent()->GetChild(0), copy) << "first among the options";
  EXPECT_EQ(copy->GetChild(1)->GetComponent<platform::UILabel>()->Text(), "Last Year's MARCH Show");
  copy->GetComponent<platform::UIButton>()->onClick.Invoke();
  Frames(1);
  ASSERT_TRUE(BookingSession::Instance().preview);
  EXPECT_EQ(BookingSession::Instance().preview->showTypeID, 5);
  EXPECT_EQ(BookingSession::Instance().preview->week, 3);
  EXPECT_TRUE(BookingSession::Instance().preview->choosing);
  EXPECT_EQ(Opened(), ScreenType::ShowPreview);
  // Choosing an option removes the panel as well as opening the preview.
  EXPECT_EQ(engine->FindPath("Canvas/SafeArea/AddP4V(Clone)"), nullptr) << "the panel is gone";
}

TEST_F(P4VOptionsTest, LastYearsTypeScheduledThisYearHidesTheCopy) {
  SetProgramme(2, 3);
  player->SetYear(1);
  // Scheduled after the change of year, so it is this year's. Month 6 is still ahead of month 2,
  // which shows that the whole year's programme counts, not only the past months. The copy is made
  // and hidden, unlike in the first year, when there is none.
  SetProgramme(6, 15);
  player->SetMonth(2);
  UIP4VOptions* panel = OpenChoice();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->previous.Get(), nullptr);
  EXPECT_FALSE(panel->previous.Get()->ActiveSelf()) << "its variant is this year's already";
}

TEST_F(P4VOptionsTest, BackReturnsToTheCalendarAndRemovesThePanel) {
  ASSERT_NE(OpenChoice(), nullptr);
  ASSERT_EQ(Run("tap Canvas/SafeArea/AddP4V(Clone)/Back\nframes 1\n"), 0) << output.str();
  EXPECT_EQ(Opened(), ScreenType::MainCalendar);
  EXPECT_EQ(engine->FindPath("Canvas/SafeArea/AddP4V(Clone)"), nullptr);
}

}  // namespace
}  // namespace tuvex::test
