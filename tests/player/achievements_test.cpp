// The player's achievement progress: the merge of saved records with the catalogue, the hooks and
// the moments the screens report, the unclaimed count, and the two standard notifications.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cards/MatchBaseCard.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "player/StoredRecord.h"
#include "player/player_support.h"
#include "support/scripted_random.h"

namespace {

using namespace tuvex;
using test::PlayerTest;
using Type = AchievementType;
using AchievementsRecord = SavedValue<"AchievementMap", std::map<AchievementType, Achievement>>;

// One row of a test catalogue. Most rows give just the type and goal, so reward and name fall back
// to the defaults below.
struct CatalogueAchievement {
  Type type;
  int32_t goal;
  int32_t reward = 1000;
  // Differs from the "Old name" that Record() writes, which lets a test tell whether a name came
  // from the catalogue or from the save.
  std::string name = "Name";
};

// Builds the text of achievements.xml from the rows. The type is written as its number, since the
// loader reads ids and not enum names. An empty list still gives a data set, just one with no
// achievement in it.
std::string AchievementsXml(const std::vector<CatalogueAchievement>& items) {
  std::string xml;
  for (const auto& a : items)
    xml += "<achievement>" + test::Element("id", std::to_string(static_cast<int32_t>(a.type))) +
           test::Element("name", a.name) + test::Element("description", "Do it.") +
           test::Element("goal", std::to_string(a.goal)) + test::Element("reward", std::to_string(a.reward)) +
           "</achievement>\n";
  return test::DataSet(xml);
}

// Fixture whose catalogue is the small shared one plus a chosen list of achievements. Types left
// out of the list, such as HotPistol, ProductPlacement and Heat1, are what the tests use for
// achievements the catalogue doesn't have.
class PlayerAchievements : public PlayerTest {
 protected:
  // The catalogue's achievements for the test; the default set is set before SetUp loads it.
  std::vector<CatalogueAchievement> catalogue{
      {Type::Match1, 3},         {Type::Medic, 100},        {Type::Booking101, 5},    {Type::Freshmaker, 10},
      {Type::DualChampion, 2},   {Type::GotAPrice, 1},      {Type::Xfactor15, 15},    {Type::Xfactor30, 30},
      {Type::StackedCard, 12},   {Type::TutorialWatch1, 1}, {Type::BodyCount, 5},     {Type::TutorialFaction, 1},
      {Type::TutorialAngle, 1},  {Type::TutorialHouse, 1},  {Type::TutorialStats, 1}, {Type::TutorialMonth2, 1},
      {Type::Completionist, 10}, {Type::InYourHouse, 4},    {Type::Bestseller, 4},
  };

  // Replaces achievements.xml in the small catalogue and loads the whole set again. It reads the
  // member list at the time of the call, which is why Reload() can reuse it after changing the
  // list.
  void LoadCatalogue() override {
    auto files = test::SmallCatalogue();
    files["achievements.xml"] = AchievementsXml(catalogue);
    ASSERT_TRUE(test::LoadCatalogueFiles(files));
  }

  // Swaps the catalogue in the middle of a test. Call it before StartedPlayer(), because the merge
  // with the saved records happens when a player is started.
  void Reload(std::vector<CatalogueAchievement> items) {
    catalogue = std::move(items);
    LoadCatalogue();
  }

  // Writes progress straight to the store under the key the player reads, in the same wrapped map
  // type. It has to run before StartedPlayer() for the player to find it.
  static void Save(std::map<AchievementType, Achievement> records) {
    StoredRecord::Save("MyAchievements", AchievementsRecord{std::move(records)});
  }

  // A saved record as an earlier session could have left it. Goal and name are free to disagree
  // with the catalogue, so the merge has something to correct.
  static Achievement Record(Type type, int32_t goal, int32_t current, bool claimed = false) {
    Achievement a;
    a.id = static_cast<int32_t>(type);
    a.type = type;
    a.name = "Old name";
    a.goal = goal;
    a.current = current;
    a.claimed = claimed;
    return a;
  }

  // A finished weekly show appended to the player's shows.
  static std::shared_ptr<Show> AddShow(PlayerController& p, std::vector<Segment> segments) {
    // The show is held by shared pointer, so a test can go on changing its segments through the
    // player's list after it was added.
    auto show = std::make_shared<Show>();
    show->showFinished = true;
    show->segments = std::move(segments);
    p.MyShows().push_back(show);
    return show;
  }
};

TEST_F(PlayerAchievements, AFreshPlayerGetsEveryCatalogueAchievementAtZero) {
  auto p = StartedPlayer();
  ASSERT_EQ(p->MyAchievements().size(), catalogue.size());
  const Achievement& match = p->MyAchievements().at(Type::Match1);
  EXPECT_EQ(match.goal, 3);
  EXPECT_EQ(match.current, 0);
  EXPECT_FALSE(match.claimed);
  // All default goals are at least 1, so a count of 0 finishes none of them.
  EXPECT_EQ(p->NotClaimed(), 0);
}

// Match1 is saved as 4 of 10 and claimed, while the catalogue asks for 3. After the merge it reads
// 4 of 3: the goal and name are replaced, and the count is neither reset nor cut down to the new
// goal.
TEST_F(PlayerAchievements, TheMergeDropsRetiredTypesAndTakesTheCataloguesGoals) {
  Save({{Type::Match1, Record(Type::Match1, 10, 4, true)},
        {Type::Medic, Record(Type::Medic, 100, 40)},
        {Type::HotPistol, Record(Type::HotPistol, 2, 1)}});
  auto p = StartedPlayer();
  const auto& mine = p->MyAchievements();
  EXPECT_EQ(mine.count(Type::HotPistol), 0u) << "the catalogue no longer has it";
  // The save held three records, one of them retired. The full catalogue size shows that the types
  // missing from the save were filled in too.
  ASSERT_EQ(mine.size(), catalogue.size());
  const Achievement& match = mine.at(Type::Match1);
  EXPECT_EQ(match.goal, 3) << "the goal follows the catalogue";
  EXPECT_EQ(match.current, 4) << "the count is kept";
  EXPECT_TRUE(match.claimed);
  EXPECT_EQ(match.name, "Name");
  EXPECT_EQ(mine.at(Type::Medic).current, 40);
}

// Text that can't be parsed as the map must not stop the start or leave the player without
// records. The result is the same as for a player with no save.
TEST_F(PlayerAchievements, AnUnreadableSaveStartsFromTheCatalogue) {
  Store().SetString("MyAchievements", "not a saved map");
  auto p = StartedPlayer();
  EXPECT_EQ(p->MyAchievements().size(), catalogue.size());
  EXPECT_EQ(p->MyAchievements().at(Type::Medic).current, 0);
}

// An empty catalogue list is treated differently from a list that lacks one type. Dropping retired
// types here would wipe all progress, so the saved map is kept as it is.
TEST_F(PlayerAchievements, ACatalogueWithoutAchievementsKeepsTheSavedProgress) {
  Save({{Type::Medic, Record(Type::Medic, 100, 40)}});
  Reload({});
  auto p = StartedPlayer();
  ASSERT_EQ(p->MyAchievements().count(Type::Medic), 1u);
  EXPECT_EQ(p->MyAchievements().at(Type::Medic).current, 40);
}

// The inner scope ends the first player before the second one starts, so the count of 2 can reach
// the second only through the store.
TEST_F(PlayerAchievements, ProgressSurvivesASaveAndALoad) {
  {
    auto p = StartedPlayer();
    p->CheckProgressAchievement(Type::Freshmaker);
    p->CheckProgressAchievement(Type::Freshmaker);
    p->SaveMyAchievements();
  }
  auto again = StartedPlayer();
  EXPECT_EQ(again->MyAchievements().at(Type::Freshmaker).current, 2);
}

// Match1 at 3 of 3 and Medic at 150 of 100 are finished and unclaimed, which gives 2. Booking101
// is finished but already claimed, and Freshmaker is one short at 9 of 10.
TEST_F(PlayerAchievements, NotClaimedCountsFinishedRecordsWithoutTheirReward) {
  Save({{Type::Match1, Record(Type::Match1, 3, 3)},
        {Type::Medic, Record(Type::Medic, 100, 150)},
        {Type::Booking101, Record(Type::Booking101, 5, 5, true)},
        {Type::Freshmaker, Record(Type::Freshmaker, 10, 9)}});
  auto p = StartedPlayer();
  EXPECT_EQ(p->NotClaimed(), 2);
}

TEST_F(PlayerAchievements, HooksForTypesThePlayerLacksDoNothing) {
  auto p = StartedPlayer();
  // Freshmaker is in the catalogue and has to be erased by hand; the other two types were never in
  // it. A hook that looked its record up with the map's operator[] would insert an empty one,
  // which the counts below would show.
  p->MyAchievements().erase(Type::Freshmaker);
  p->CheckProgressAchievement(Type::Freshmaker);
  p->CheckBasedAchievement(Type::ProductPlacement);
  p->CheckPlayerAchievement(Type::Heat1);
  EXPECT_EQ(p->MyAchievements().count(Type::Freshmaker), 0u);
  EXPECT_EQ(p->MyAchievements().count(Type::ProductPlacement), 0u);
}

TEST_F(PlayerAchievements, CheckAchievementsRecomputesEveryStateCountAndSaves) {
  auto p = StartedPlayer();
  // A bare match card is enough here: one owned match has to give Match1 a count of 1.
  auto match = std::make_shared<MatchBaseCard>();
  match->id = 301;
  p->AddCard(match, true);
  // The flag is set directly in the store, with no purchase and no moment reported. The counts
  // below therefore come from CheckAchievements() reading the current state.
  Store().SetBool("AddSegment12", true);
  p->CheckAchievements();
  EXPECT_EQ(p->MyAchievements().at(Type::Match1).current, 1);
  EXPECT_EQ(p->MyAchievements().at(Type::StackedCard).current, 1);
  // Reads the record back from the store, since the player's own map would look the same whether
  // or not it had been saved.
  const auto saved = StoredRecord::Load<AchievementsRecord>("MyAchievements");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->value.at(Type::Match1).current, 1);
}

// The count follows who holds the belts now. It is taken once before the belts are handed out and
// once after, with the same card in the first slot of two belts.
TEST_F(PlayerAchievements, ChampionChecksFollowTheChampionMap) {
  auto p = StartedPlayer();
  p->LoadChampions();
  auto holder = OwnCopy(1);
  p->AddCard(holder, true);
  p->CheckSwitchAchievements();
  // An upper bound and not an exact 0, because the test doesn't fix which champions
  // LoadChampions() puts in place.
  EXPECT_LE(p->MyAchievements().at(Type::DualChampion).current, 1);
  // One card on two belts.
  for (auto belt : {Segment::TitleMatchType::WORLD, Segment::TitleMatchType::CONTINENTAL}) {
    // Find() gives a pointer into the player's own champion map, so the assignment below changes
    // what the next check reads.
    auto* slots = p->champions.Find(belt);
    ASSERT_NE(slots, nullptr);
    ASSERT_FALSE(slots->empty());
    slots->at(0) = holder;
  }
  p->CheckSwitchAchievements();
  EXPECT_EQ(p->MyAchievements().at(Type::DualChampion).current, 2);
}

// Medic adds up over shows, while BodyCount is worked out again from the latest one. With two
// injured, both reach 2. A reroll to three injured leaves Medic at 2 and moves BodyCount to 3. A
// second show with two injured takes Medic to 2 + 2 = 4.
TEST_F(PlayerAchievements, ARerollDoesNotCountTheSameShowTwice) {
  auto p = StartedPlayer();
  Segment hurt;
  hurt.segmentRating = 30;
  hurt.teamInjured = {true, true};
  AddShow(*p, {hurt});
  p->CheckMomentAchievements(AchievementMoment::SHOW_RESULTS);
  EXPECT_EQ(p->MyAchievements().at(Type::Medic).current, 2);
  EXPECT_EQ(p->MyAchievements().at(Type::Booking101).current, 1);
  EXPECT_EQ(p->MyAchievements().at(Type::BodyCount).current, 2);

  // Changes the show already in the list, as a reroll would, and adds no new one. The added third
  // injury is what makes the two ways of counting differ.
  p->MyShows().back()->segments[0].teamInjured = {true, true, true};
  p->CheckMomentAchievements(AchievementMoment::SEGMENT_REROLL);
  EXPECT_EQ(p->MyAchievements().at(Type::Medic).current, 2);
  EXPECT_EQ(p->MyAchievements().at(Type::Booking101).current, 1);
  EXPECT_EQ(p->MyAchievements().at(Type::BodyCount).current, 3) << "the latest show's count follows the reroll";

  AddShow(*p, {hurt});
  p->CheckMomentAchievements(AchievementMoment::SHOW_RESULTS);
  EXPECT_EQ(p->MyAchievements().at(Type::Medic).current, 4);
  const auto saved = StoredRecord::Load<AchievementsRecord>("MyAchievements");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->value.at(Type::Medic).current, 4) << "a moment saves what it counted";
}

// Runs the moments one after another on the same player and compares all records around each step,
// so a moment that also moves a counter it doesn't own fails as well.
TEST_F(PlayerAchievements, CounterMomentsStepTheirCounters) {
  auto p = StartedPlayer();
  struct Case {
    AchievementMoment moment;
    std::vector<Type> stepped;
  };
  const std::vector<Case> cases{
      {AchievementMoment::SHOP_REFRESHED, {Type::Freshmaker}},
      {AchievementMoment::XFACTOR_BOUGHT, {Type::Xfactor15, Type::Xfactor30}},
      {AchievementMoment::SHOW_WATCHED, {Type::TutorialWatch1}},
      {AchievementMoment::STABLE_MEMBER_ADDED, {Type::TutorialFaction}},
      {AchievementMoment::ANGLES_CONFIRMED, {Type::TutorialAngle}},
      {AchievementMoment::HOUSE_SHOW_RESULTS, {Type::TutorialHouse}},
      {AchievementMoment::STATS_OPENED, {Type::TutorialStats}},
  };
  for (const Case& c : cases) {
    // Taken afresh for each case, because the counts left by the earlier cases stay in the
    // records.
    std::map<Type, int32_t> before;
    for (const auto& [type, record] : p->MyAchievements()) before[type] = record.current;
    p->CheckMomentAchievements(c.moment);
    for (const auto& [type, record] : p->MyAchievements()) {
      // Listed types must go up by exactly 1 and the rest must not move. XFACTOR_BOUGHT is the
      // case where one moment steps two counters.
      const bool stepped = std::find(c.stepped.begin(), c.stepped.end(), type) != c.stepped.end();
      EXPECT_EQ(record.current, before[type] + (stepped ? 1 : 0))
          << static_cast<int>(c.moment) << " type " << static_cast<int>(type);
    }
  }
}

// Month, year and both purchase flags are set before the first moment is reported. A check that
// ran at the wrong moment would find its state ready and show up as a count that rose too early.
TEST_F(PlayerAchievements, CalendarAndPurchaseMomentsRunTheirChecksOnly) {
  auto p = StartedPlayer();
  p->SetMonth(5);
  p->SetYear(3);
  Store().SetBool("AddSegment05", true);
  Store().SetBool("AddMerchTable2", true);
  // Looks the record up again on each call, so it gives the count after the latest moment.
  const auto current = [&](Type type) { return p->MyAchievements().at(type).current; };

  p->CheckMomentAchievements(AchievementMoment::YEAR_END);
  // The year is 3 and the count becomes 3 after a single report, so it is taken from the calendar
  // and not stepped by 1.
  EXPECT_EQ(current(Type::Completionist), 3);
  EXPECT_EQ(current(Type::TutorialMonth2), 0) << "the month is checked at a month's end only";
  p->CheckMomentAchievements(AchievementMoment::MONTH_END);
  EXPECT_EQ(current(Type::TutorialMonth2), 1);

  p->CheckMomentAchievements(AchievementMoment::MERCH_TABLE_BOUGHT);
  EXPECT_EQ(current(Type::Bestseller), 1);
  // The segment flag has been in the store since the start, so a 0 here shows that buying a merch
  // table doesn't run the segment check.
  EXPECT_EQ(current(Type::InYourHouse), 0);
  p->CheckMomentAchievements(AchievementMoment::SEGMENT_BOUGHT);
  EXPECT_EQ(current(Type::InYourHouse), 1);
  const auto saved = StoredRecord::Load<AchievementsRecord>("MyAchievements");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->value.at(Type::InYourHouse).current, 1);
}

TEST_F(PlayerAchievements, IsUpgradedAsksOwnedWrestlersOnly) {
  auto p = StartedPlayer();
  auto card = OwnCopy(1);
  ASSERT_NE(card, nullptr);
  p->AddCard(card, true);
  EXPECT_FALSE(p->IsUpgraded(1));
  // The status is changed through the test's own pointer after the card was added, so the player
  // must hold this same card for the next line to pass.
  card->maxCharacterStatus = WrestlerBaseCard::Status::Legendary;
  EXPECT_TRUE(p->IsUpgraded(1));
  EXPECT_FALSE(p->IsUpgraded(2)) << "not owned";
}

// ---- notifications ----

class BaseNotifications : public PlayerAchievements {
 protected:
  static constexpr int64_t DAY = 86400;
  // 2026-03-10 00:00:00 UTC.
  static constexpr int64_t MIDNIGHT = 1773100800;

  // The server time and the random source are global and would carry over into later tests, so
  // both are put back. A server time of 0 means that none is known.
  void TearDown() override {
    engine.reset();
    DataLoader::Instance().SetServerTime(0);
    platform::SetRandomSource(nullptr);
    PlayerAchievements::TearDown();
  }

  // A headless engine whose wall clock starts at now, in the given zone; the server agrees.
  void StartClock(int64_t now, int offsetSeconds = 0, bool serverKnown = true) {
    // The old engine has to be gone before the next is built. Assigning the new one alone would
    // construct it while the old one still exists.
    engine.reset();
    platform::EngineOptions options;
    options.clockStart = now;
    options.localOffsetSeconds = offsetSeconds;
    engine = std::make_unique<platform::Engine>(options);
    DataLoader::Instance().SetServerTime(serverKnown ? now : 0);
  }

  // Returns copies of the matching entries, so a result stays usable when later calls change the
  // pending list.
  static std::vector<platform::Notifications::PendingEntry> OnChannel(std::string_view channel) {
    std::vector<platform::Notifications::PendingEntry> out;
    for (const auto& entry : platform::Notifications::Pending())
      if (entry.notification.channel == channel) out.push_back(entry);
    return out;
  }

  // Every catalogue card the shop could sell, in the collection.
  static void OwnTheShop(PlayerController& p) {
    const DataLoader& c = DataLoader::Instance();
    const auto own = [&p](const auto& map) {
      // Cards with a cash cost of 0 aren't for sale and are left out, as are empty entries. Ids
      // already owned are skipped so that no duplicate is added.
      for (const auto& [id, card] : map)
        if (card && card->cashCost != 0 && !p.IsOwned(id)) p.AddCard(card, true);
    };
    own(c.wrestlers);
    own(c.matches);
    own(c.micSpots);
    own(c.skits);
    own(c.flavors);
    own(c.venues);
  }

  std::unique_ptr<platform::Engine> engine;
};

// The shop rotates at 00:00, 08:00 and 16:00 UTC. With an expired timer the reminder waits for the
// next of these: 07:30 gives 1800 seconds, and 16:00 sharp gives a full eight hours instead of 0.
// A timer still running wins over them, so ten minutes ahead gives 600 and not 1800.
TEST_F(BaseNotifications, TheShopReminderComesAtTheNextRotation) {
  struct Case {
    const char* what;
    int64_t now;
    int64_t shopTimer;  // relative to now; 0 for a timer long expired
    int64_t dueIn;
  };
  const std::vector<Case> cases{
      {"07:30 UTC, timer expired", MIDNIGHT + 7 * 3600 + 1800, 0, 1800},
      {"23:59:30 UTC, timer expired", MIDNIGHT + DAY - 30, 0, 30},
      {"01:00 UTC, the boundary of the day before is past", MIDNIGHT + 3600, 0, 7 * 3600},
      {"exactly on a boundary: the next one", MIDNIGHT + 16 * 3600, 0, 8 * 3600},
      {"timer ten minutes ahead", MIDNIGHT + 7 * 3600 + 1800, 600, 600},
  };
  for (const Case& c : cases) {
    StartClock(c.now);
    auto p = StartedPlayer();
    // A table value of 0 becomes a time one day before MIDNIGHT, which is in the past for all the
    // cases. The store keeps the timer as a 32-bit number, and these epoch seconds still fit in
    // it.
    Store().SetInt("ShopTimer", static_cast<int32_t>(c.shopTimer == 0 ? MIDNIGHT - DAY : c.now + c.shopTimer));
    p->CreateBaseNotifications();
    const auto reminders = OnChannel("reminder_channel1");
    ASSERT_EQ(reminders.size(), 1u) << c.what;
    EXPECT_EQ(reminders[0].notification.title, "Daily Shop Refresh");
    EXPECT_EQ(reminders[0].notification.body, "There are new cards in your Shop!");
    EXPECT_EQ(reminders[0].notification.fireTime - c.now, c.dueIn) << c.what;
    EXPECT_FALSE(reminders[0].notification.badge.has_value());
    EXPECT_FALSE(reminders[0].reschedule);
  }
}

TEST_F(BaseNotifications, NoShopReminderWithEveryShopCardOwnedOrWithoutServerTime) {
  StartClock(MIDNIGHT + 7 * 3600 + 1800);
  auto p = StartedPlayer();
  OwnTheShop(*p);
  p->CreateBaseNotifications();
  EXPECT_TRUE(OnChannel("reminder_channel1").empty());
  EXPECT_EQ(OnChannel("game_channel0").size(), 1u) << "the come-back message is still scheduled";

  // The same time of day, but with the server time unknown. The come-back message doesn't depend
  // on it and is still scheduled.
  StartClock(MIDNIGHT + 7 * 3600 + 1800, 0, false);
  auto q = StartedPlayer();
  q->CreateBaseNotifications();
  EXPECT_TRUE(OnChannel("reminder_channel1").empty()) << "no server time, no reminder";
  EXPECT_EQ(OnChannel("game_channel0").size(), 1u);
}

TEST_F(BaseNotifications, YearEndShopWrestlersCountOnlyOnceUnlocked) {
  // The only wrestler left to sell is one the shop keeps back until card 252 is owned.
  StartClock(MIDNIGHT + 7 * 3600);
  auto p = StartedPlayer();
  OwnTheShop(*p);
  // A copy of wrestler 1 under id 13, put into the catalogue after OwnTheShop() has run, so it is
  // the one card for sale that the player lacks.
  auto held = std::make_shared<WrestlerBaseCard>(*DataLoader::Instance().wrestlers.Find(1)->get());
  held->id = 13;
  DataLoader::Instance().wrestlers.Add(13, held);
  p->CreateBaseNotifications();
  EXPECT_TRUE(OnChannel("reminder_channel1").empty());

  auto unlock = std::make_shared<WrestlerBaseCard>(*held);
  unlock->id = 252;
  // With no cash cost the unlocking card isn't something to sell itself, so the reminder that now
  // appears is owed to wrestler 13.
  unlock->cashCost = 0;
  p->AddCard(unlock, true);
  p->CreateBaseNotifications();
  EXPECT_EQ(OnChannel("reminder_channel1").size(), 1u);
}

// The day is counted from the local date, not the UTC one. In the second case it is 00:01 UTC on
// the 10th but 19:01 on the 9th at UTC-5, so the message is due on the 12th at 20:00 local, which
// is 01:00 UTC on the 13th. Counting from the UTC date would land a day late.
TEST_F(BaseNotifications, TheComeBackMessageIsAt20LocalThreeDaysAheadAndReplacesThePendingOnes) {
  struct Case {
    const char* what;
    int64_t now;
    int offset;
    int64_t due;
  };
  const std::vector<Case> cases{
      // 2026-03-01 23:00 local at UTC+2 is 21:00 UTC; due 2026-03-04 20:00 local = 18:00 UTC.
      {"23:00 local on the 1st", 1772398800, 7200, 1772647200},
      {"just after midnight UTC, west of Greenwich", MIDNIGHT + 60, -5 * 3600,
       MIDNIGHT - DAY + 3 * DAY + 20 * 3600 + 5 * 3600},
      {"07:30 UTC", MIDNIGHT + 7 * 3600 + 1800, 0, MIDNIGHT + 3 * DAY + 20 * 3600},
  };
  for (const Case& c : cases) {
    StartClock(c.now, c.offset);
    auto p = StartedPlayer();
    // One leftover on each channel, both due in the future, so they are gone afterwards only if
    // the call removes them and not because their time has passed.
    platform::Notifications::Schedule("Old", "left from before", "game_channel0", c.now + 100);
    platform::Notifications::Schedule("Old reminder", "left from before", "reminder_channel1", c.now + 200);
    p->CreateBaseNotifications();
    const auto comeBack = OnChannel("game_channel0");
    ASSERT_EQ(comeBack.size(), 1u) << c.what;
    EXPECT_EQ(comeBack[0].notification.title, "Come Back and Play");
    EXPECT_EQ(comeBack[0].notification.fireTime, c.due) << c.what;
    const auto local = platform::DateTime::FromEpoch(comeBack[0].notification.fireTime, c.offset);
    EXPECT_EQ(local.Hour(), 20);
    EXPECT_EQ(local.Minute(), 0);
    for (const auto& entry : platform::Notifications::Pending()) EXPECT_NE(entry.notification.body, "left from before");
  }
}

TEST_F(BaseNotifications, TheComeBackBodyIsDrawnFromTheFourTexts) {
  StartClock(MIDNIGHT);
  auto p = StartedPlayer();
  // A fresh source for each pick, so intCalls holds just the draws of this round. The bounds 0 and
  // 4 go with the picks 0 to 3, and the pick is the index into the player's list of texts.
  for (int32_t pick = 0; pick < 4; ++pick) {
    auto random = std::make_shared<test::ScriptedRandom>();
    random->ints = {pick};
    random->fallback = 0;
    platform::SetRandomSource(random);
    p->CreateBaseNotifications();
    for (const auto& bounds : random->intCalls) EXPECT_EQ(bounds, (std::pair<int32_t, int32_t>{0, 4}));
    const auto comeBack = OnChannel("game_channel0");
    ASSERT_EQ(comeBack.size(), 1u);
    EXPECT_EQ(comeBack[0].notification.body, p->notificationBodies[static_cast<std::size_t>(pick)]);
  }
}

TEST_F(BaseNotifications, ServerTimeRunsOnWithTheRealClock) {
  StartClock(MIDNIGHT);
  EXPECT_EQ(DataLoader::Instance().ServerTime(), MIDNIGHT);
  // A frame lasts 1/30 s, so 45 frames make 1.5 s. Server time is in whole seconds and has moved
  // on by 1.
  for (int i = 0; i < 45; ++i) engine->RunFrame();  // 1.5 s
  EXPECT_EQ(DataLoader::Instance().ServerTime(), MIDNIGHT + 1);
  DataLoader::Instance().SetServerTime(0);
  EXPECT_FALSE(DataLoader::Instance().HasServerTime());
}

}  // namespace
