// The federation's records and the achievements list as a player reaches them: the game
// executable headless against a tuvex-server of the test's own (a free loopback port, a fresh
// database), signed in. A first run starts a career by taps; its store is then given a few played
// weeks (wins, a tag team win, a title change), an awards year and a reached goal, as playing
// them would leave it. The second run enters by CONTINUE: the calendar's STATS opens the records,
// each panel is opened, filtered, stepped and left by Back; GOALS opens the achievements and the
// reached goal is claimed. A third run checks that the filter and the claim were kept, and the
// server holds the claimed achievements.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/cards/Achievement.h"
#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Settings.h"
#include "player/PlayerController.h"
#include "support/local_game.h"
#include "support/stored_career.h"
#include "support/pixels.h"
#include "support/server_db.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* ACCOUNT = "TUVEX_ACCOUNT_USER_ID=G:3371";
constexpr const char* STATS = "Canvas/SafeArea/StatSelect/";
const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

Segment Match(Segment::SegmentType type, std::vector<int32_t> one, std::vector<int32_t> two,
              std::vector<int32_t> winners) {
  Segment segment;
  segment.segmentType = type;
  segment.team1IDs = std::move(one);
  segment.team2IDs = std::move(two);
  segment.winnerIDs = std::move(winners);
  segment.cardIDs = {2};
  return segment;
}

// What the stored career holds after the preparation, for the checks of the runs.
struct Prepared {
  std::string winner;    // week 1's singles winner, the first award
  std::string newChamp;  // week 2's new world champion
  int32_t cashAfterClaim = 0;
};

class RecordsGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Up()) << "tuvex-server did not come up\n" << server.Log();
    platform::Settings::Override("cipher.key", server.Key());
    platform::Settings::Override("cipher.iv", server.Iv());
    Helper::ReloadCipherSettings();
  }
  ChildResult RunGame(const std::string& script, const std::string& name) const {
    return server.RunGame(home / "game", script, name, {"--fail-on-exception", "--seed", "41"}, {ACCOUNT});
  }
  std::string Shot(const std::string& name) const { return (home / (name + ".png")).string(); }

  // Plays three weeks into the stored career and reaches the tutorial's first goal, through the
  // player state's own savers.
  Prepared Prepare() {
    auto previous = platform::KeyValueStore::SwapInstance(platform::KeyValueStore::Open(home / "game/store.sqlite"));
    DataLoader::Instance().LoadCatalogue();
    Prepared prepared;
    {
      PlayerController player;
      player.Start();
      player.Init();
      const auto wrestlers = player.GetWrestlers();
      EXPECT_GE(wrestlers.size(), 6u);
      if (wrestlers.size() < 6) return prepared;
      std::vector<int32_t> ids;
      for (const auto& w : wrestlers) ids.push_back(w->id);
      const int32_t champion = platform::KeyValueStore::Instance().GetInt("CHAMPIONWORLD", ids[0]);
      const int32_t challenger = champion == ids[1] ? ids[2] : ids[1];
      auto& shows = player.MyShows();
      while (shows.size() < 3) shows.push_back(std::make_shared<Show>());
      auto play = [&](std::size_t at, std::vector<Segment> segments) {
        auto show = std::make_shared<Show>(*shows[at]);
        show->id = static_cast<int32_t>(at);
        show->showFinished = true;
        show->segments = std::move(segments);
        shows[at] = show;
      };
      using Type = Segment::SegmentType;
      play(0, {Match(Type::MATCH, {ids[3]}, {ids[4]}, {ids[3]}),
               Match(Type::TAG_MATCH, {ids[2], ids[5]}, {ids[4], ids[1]}, {ids[2], ids[5]})});
      Segment title = Match(Type::MATCH, {champion}, {challenger}, {challenger});
      title.isTitleMatch = true;
      title.titleMatchType = Segment::TitleMatchType::WORLD;
      play(1, {title});
      play(2, {Match(Type::MATCH, {ids[4]}, {ids[3]}, {ids[3]})});
      player.SaveMyShows();
      player.SetAwards({ids[3], ids[2], ids[5], ids[0], ids[4], ids[1]});
      auto& goals = player.MyAchievements();
      const auto first = goals.find(AchievementType::TutorialMonth1);
      EXPECT_NE(first, goals.end());
      if (first == goals.end()) return prepared;
      first->second.current = first->second.goal;
      first->second.claimed = false;
      player.SaveMyAchievements();
      prepared.winner = DataLoader::Instance().GetCard(ids[3])->Name();
      prepared.newChamp = DataLoader::Instance().GetCard(challenger)->Name();
      prepared.cashAfterClaim = player.Cash() + first->second.reward;
    }
    platform::KeyValueStore::SwapInstance(std::move(previous));
    return prepared;
  }

  TempDir home;
  LocalServer server{home.Path(), true};
};

TEST_F(RecordsGameTest, TheRecordsPanelsAndAClaimedGoalFromAStoredCareer) {
  StorePastTutorial(home / "game", server);
  const std::string start = "frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\n" +
                            RoadToCalendar() + "wait-until net-idle 20\n";
  const ChildResult run1 = RunGame(start, "career");
  ASSERT_EQ(run1.exitCode, 0) << run1.output;
  const Prepared prepared = Prepare();
  ASSERT_FALSE(prepared.winner.empty());

  const std::string stats = STATS;
  const std::string records =
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "tap Canvas/SafeArea/Main/Continue\nframes 2\n"
      "assert-screen MainCalendar\n"
      // The federation overview shows once a run over the calendar.
      "advance 0.5\n"
      "tap Canvas/SafeArea/MainCalendar/Reminder/Box/Close\nframes 2\n"
      "tap Canvas/SafeArea/MainCalendar/Stats\nframes 2\n"
      "assert-screen StatSelect\n"
      // The wrestlers' records: the week filter, a year forward and back.
      "tap " +
      stats +
      "WLRecordButton\nframes 2\n"
      "assert-text " +
      stats +
      "WLYear/Year Year 1\n"
      "assert-text " +
      stats +
      "WLTop/AllType/Label ALL SHOWS\n"
      "tap " +
      stats +
      "WLHeads/SortW\nframes 2\n"
      "advance 0.5\n"
      "screenshot " +
      Shot("records") +
      "\n"
      "tap " +
      stats +
      "WLTop/AllType\nframes 1\n"
      "assert-text " +
      stats +
      "WLTop/AllType/Label WEEK 1-3\n"
      "assert-store AllWLType 1\n"
      "tap " +
      stats +
      "WLYear/Forward\nframes 1\n"
      "assert-text " +
      stats +
      "WLYear/Year Year 2\n"
      "tap " +
      stats +
      "WLYear/Back\nframes 1\n"
      "assert-text " +
      stats +
      "WLYear/Year Year 1\n"
      // Back leaves the panel first.
      "tap " +
      stats +
      "Back\nframes 1\n"
      "assert-screen StatSelect\n"
      "assert-active " +
      stats +
      "TitlesButton\n"
      // The tag teams' records have no filter bar.
      "tap " +
      stats +
      "WLTRecordButton\nframes 2\n"
      "assert-inactive " +
      stats +
      "WLTop\n"
      "tap " +
      stats +
      "Back\nframes 1\n"
      // The world title's lineage, newest reign first, then the tag title's.
      "tap " +
      stats +
      "TitlesButton\nframes 2\n"
      "assert-text " +
      stats + "TitlesRecords/Viewport/Content/TitleRecordLine(Clone)/Name " + prepared.newChamp +
      "\n"
      "assert-text " +
      stats +
      "TitlesRecords/Viewport/Content/TitleRecordLine(Clone)/Won Week 2, Jan, Year 1\n"
      "advance 0.5\n"
      "screenshot " +
      Shot("titles") +
      "\n"
      "tap " +
      stats +
      "TitlesBottomsU/TAG\nframes 2\n"
      "assert-text " +
      stats +
      "TitlesHeads/Defence Defenses\n"
      "tap " +
      stats +
      "TitlesBottomsB/MM\nframes 2\n"
      "tap " +
      stats +
      "Back\nframes 1\n"
      // The year's awards, and the year before the first, which wraps to the last.
      "tap " +
      stats +
      "AwardsButton\nframes 2\n"
      "assert-text " +
      stats + "AwardRecords/Award0 " + prepared.winner +
      "\n"
      "advance 0.5\n"
      "screenshot " +
      Shot("awards") +
      "\n"
      "tap " +
      stats +
      "AwardHeads/Year/Back\nframes 1\n"
      "assert-text " +
      stats +
      "AwardRecords/Award0 N/A\n"
      "tap " +
      stats +
      "Back\nframes 1\n"
      "tap " +
      stats +
      "Back\nframes 2\n"
      "assert-screen MainCalendar\n"
      // GOALS: the reached goal heads the list; its claim pays once.
      "tap Canvas/SafeArea/HUD/Achievements\nframes 3\n"
      "assert-screen Achievements\n"
      "assert-active Canvas/SafeArea/Achievements/List/Viewport/Content/Achievement(Clone)/Claim\n"
      "advance 0.5\n"
      "screenshot " +
      Shot("achievements") +
      "\n"
      "tap Canvas/SafeArea/Achievements/List/Viewport/Content/Achievement(Clone)/Claim\nframes 2\n"
      "assert-player Cash " +
      std::to_string(prepared.cashAfterClaim) +
      "\n"
      "assert-inactive Canvas/SafeArea/Achievements/List/Viewport/Content/Achievement(Clone)/Claim\n"
      "assert-text-contains Canvas/SafeArea/Achievements/List/Viewport/Content/Achievement(Clone)/Text Achieved!\n"
      "wait-until net-idle 20\n";
  const ChildResult run2 = RunGame(records, "records");
  ASSERT_EQ(run2.exitCode, 0) << run2.output;

  // A restart keeps the filter and the claim.
  const std::string again =
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "tap Canvas/SafeArea/Main/Continue\nframes 2\n"
      "advance 0.5\n"
      "tap Canvas/SafeArea/MainCalendar/Reminder/Box/Close\nframes 2\n"
      "assert-store AllWLType 1\n"
      "assert-player Cash " +
      std::to_string(prepared.cashAfterClaim) +
      "\n"
      "tap Canvas/SafeArea/HUD/Achievements\nframes 3\n"
      "assert-inactive Canvas/SafeArea/Achievements/List/Viewport/Content/Achievement(Clone)/Claim\n";
  const ChildResult run3 = RunGame(again, "again");
  ASSERT_EQ(run3.exitCode, 0) << run3.output;

  // The server holds the achievements as the game stored them, claim included.
  auto previous = platform::KeyValueStore::SwapInstance(platform::KeyValueStore::Open(home / "game/store.sqlite"));
  const std::string local = platform::KeyValueStore::Instance().GetString("MyAchievements");
  platform::KeyValueStore::SwapInstance(std::move(previous));
  const std::string uploaded = LastStoredField(home / "server.sqlite", "Achievements");
  ASSERT_FALSE(uploaded.empty());
  const auto plain = Helper::TryDecrypt(uploaded);
  ASSERT_TRUE(plain);
  const auto text = StringZipExtensions::TryDecompressToString(*plain);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, local);

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"records", "titles", "awards", "achievements"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / (std::string("ref_records_") + name + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
