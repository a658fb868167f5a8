#pragma once
// Weeks played in the game executable as a player plays them, against the test's own
// tuvex-server and signed in: a new career set up by taps, the calendar entered by CONTINUE, each
// week's board booked tile by tile (planned from the screens the run before dumped, see
// BookingRoad), the show started and its results closed back to the calendar. What a run stored
// is read from its `dump-store` lines and from the server's database, never from the game's
// memory.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/util/Helper.h"
#include "platform/system/Settings.h"
#include "player/PlayerController.h"
#include "player/ShowListText.h"
#include "support/booking_road.h"
#include "support/local_game.h"
#include "support/object_dump.h"
#include "support/server_db.h"
#include "support/stored_career.h"
#include "support/temp_dir.h"

namespace tuvex::test {

class PlayedMonthFixture : public ::testing::Test {
 protected:
  static constexpr const char* CALENDAR = "Canvas/SafeArea/MainCalendar/";
  static constexpr const char* REMINDER = "Canvas/SafeArea/MainCalendar/Reminder";

  // serverClock: where the server's clock stands (see LocalServer); the real clock when empty.
  PlayedMonthFixture(std::string account, std::string seed, std::string serverClock = "")
      : serverClock_(std::move(serverClock)), account_(std::move(account)), seed_(std::move(seed)) {}

  void SetUp() override {
    ASSERT_TRUE(server.Up()) << "tuvex-server did not come up\n" << server.Log();
    platform::Settings::Override("cipher.key", server.Key());
    platform::Settings::Override("cipher.iv", server.Iv());
    Helper::ReloadCipherSettings();
    // Every career here begins from a fresh data folder by NEW GAME, as a player past the tutorial.
    StorePastTutorial(home.Path() / "game", server);
  }

  // One run of the game on the test's data folder: its output, or "" (and a failure) when a line
  // of its script failed.
  std::string RunGame(const std::string& script, const std::string& name) {
    const ChildResult run = Run(script, name);
    EXPECT_EQ(run.exitCode, 0) << name << ":\n" << FailedLines(run.output, script);
    return run.exitCode == 0 ? run.output : "";
  }
  ChildResult Run(const std::string& script, const std::string& name) {
    return server.RunGame(home.Path() / "game", script, name, {"--fail-on-exception", "--seed", seed_},
                          {"TUVEX_ACCOUNT_USER_ID=" + account_});
  }

  // From the main menu of the stored career into the calendar by CONTINUE. Once week 0 is played
  // the calendar's first showing of a run offers the federation overview, which CLOSE puts away.
  static std::string Continue(bool overview) {
    std::string lines =
        "frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\nadvance 1.5\n"
        "tap Canvas/SafeArea/Main/Continue\nadvance 1\nassert-screen MainCalendar\n";
    if (overview) lines += "assert-active " + std::string(REMINDER) + "\ntap " + REMINDER + "/Box/Close\nframes 2\n";
    return lines;
  }

  static std::string Cell(const std::string& week) { return std::string(CALENDAR) + week + "/Button"; }
  static std::string WeekCell(int i) { return Cell("Weeks/Week" + std::to_string(i)); }

  // The settings' "Skip show animation" switch flipped from the main menu that the calendar's
  // MENU leads to, ending on the menu.
  static std::string SwitchSkipShow(bool on) {
    return "tap " + std::string(CALENDAR) +
           "Back\nframes 2\nassert-screen Main\n"
           "tap Canvas/SafeArea/Main/SettingsButton\nassert-active Canvas/SafeArea/Songs/Settings\n"
           "tap Canvas/SafeArea/Songs/Settings/Box/SkipShow/Switch\nframes 1\nassert-store SkipShow " +
           (on ? "true" : "false") + "\nback\nframes 1\nwait-until net-idle 20\n";
  }

  // A fresh data folder's first run: the career set up by taps (the monthly-program mode), the
  // month's pay-per-view chosen from a cell and its preview's Select (pictured when previewShot
  // names a file), the first week's cell
  // opening the month's angles, and "SkipShow" switched on in the settings.
  static std::string NewCareer(const std::string& previewShot = "") {
    return "frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\n" + RoadToCalendar(-680) +
           "advance 1\ntap " + WeekCell(3) +
           "\nadvance 1\nassert-active Canvas/SafeArea/AddP4V(Clone)\n"
           "tap Canvas/SafeArea/AddP4V(Clone)/Box/List/Viewport/Content/Option0\nassert-screen ShowPreview\n"
           "advance 1\n" +
           (previewShot.empty() ? "" : "screenshot " + previewShot + "\n") +
           "tap Canvas/SafeArea/ShowPreview/Select\nassert-screen MainCalendar\nadvance 1\n"
           "assert-text-contains " +
           std::string(CALENDAR) + "Weeks/Week0/Message/Pulse/SelectType MONTHLY ANGLES!\ntap " + WeekCell(0) +
           "\nassert-screen Angles\nback\nframes 2\nassert-screen MainCalendar\n" + SwitchSkipShow(true);
  }

  // The angles screen is still a stand-in: the run's stored career gets what choosing the month's
  // angles will store before CONTINUE enters it. This line stands in for those taps.
  // From the calendar: week 0's cell opens the month's angles, and Apply with no angle booked,
  // confirmed, goes back to the calendar with the month's angles settled.
  static std::string NoAnglesChosen() {
    return "tap Canvas/SafeArea/MainCalendar/Weeks/Week0/Button\nframes 2\nassert-screen Angles\nadvance 1\n"
           "tap Canvas/SafeArea/Angles/Apply\nframes 1\n"
           "assert-text-contains Canvas/SafeArea/Angles/VerifyTextFast(Clone)/Box/Message You have not selected any "
           "Angles\n"
           "tap Canvas/SafeArea/Angles/VerifyTextFast(Clone)/Box/Yes\nframes 2\n"
           "assert-screen MainCalendar\nassert-store IsAngle true\nadvance 1\n";
  }

  // Lines that open a show's board from the calendar and dump it for the next runs.
  static std::string DumpBoard(const std::string& open) {
    return "tap " + open + "\nassert-screen ShowSetup\nadvance 1\ndump-tree " + BookingRoad::BOARD + "\n";
  }

  // Plays the show whose board `board` dumped (opened by `open` from the calendar): a run that
  // opens each tile's setup screen, then a run that books the tiles (with the card list's
  // pick-th cards) and starts the show: straight to the results with "SkipShow", else through
  // the ring's SKIP SHOW. The run goes on with `beforeStart` on the booked board, with `atResults` on
  // the results screen, which then closes to the calendar, and with `after` there.
  // A pair booked side by side (or face to face) can earn a tag team or feud card, whose pop-up
  // covers the setup screen until its OK; which picks earn one the plan cannot tell from the
  // dumps. A booking run that such a pop-up stopped has given the card (saved at once), so the
  // show is probed and booked once more, and no pop-up shows for that pair again.
  std::string PlayShow(const ObjectDump& board, const std::string& open, bool overview, const std::string& after,
                       const std::string& name, int pick, bool watched = false, const std::string& atResults = "",
                       const std::string& beforeStart = "", bool giftTaken = false) {
    const std::string probe = RunGame(
        Continue(overview) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" + BookingRoad::ProbeTiles(board),
        name + "-probe");
    const std::vector<ObjectDump> setups = ObjectDump::All(probe, BookingRoad::SAFE_AREA);
    const std::string booking = BookingRoad::BookTiles(board, setups, pick);
    EXPECT_FALSE(booking.empty()) << name << ": the setup screens were not all shown";
    if (booking.empty()) return "";
    const std::string start = watched ? "tap Canvas/SafeArea/ShowSetup/Start\nadvance 1\n"
                                        "assert-active 1:RingCanvas/Controls/Skip\n"
                                        "tap 1:RingCanvas/Controls/Skip\nadvance 1\nassert-screen ShowResults\n"
                                      : "tap Canvas/SafeArea/ShowSetup/Start\nframes 2\nassert-screen ShowResults\n";
    const std::string script = Continue(overview) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" + booking +
                               beforeStart + start + "advance 1\n" + atResults +
                               "tap Canvas/SafeArea/ShowResults/Back\nframes 2\nassert-screen MainCalendar\n"
                               "advance 1\n" +
                               after;
    if (giftTaken) return RunGame(script, name);
    const ChildResult run = Run(script, name);
    if (run.exitCode != 0 && BookingRoad::GiftCovered(run.output))
      return PlayShow(board, open, overview, after, name + "-again", pick, watched, atResults, beforeStart, true);
    EXPECT_EQ(run.exitCode, 0) << name << ":\n" << FailedLines(run.output, script);
    return run.exitCode == 0 ? run.output : "";
  }

  // The board a run dumped last; a failure when there is none or it has no tiles.
  static std::optional<ObjectDump> Board(const std::string& output, const std::string& name) {
    std::vector<ObjectDump> dumps = ObjectDump::All(output, BookingRoad::BOARD);
    if (dumps.empty() || BookingRoad::Tiles(dumps.back()).empty()) {
      ADD_FAILURE() << name << ": no board with tiles was dumped";
      return std::nullopt;
    }
    return dumps.back();
  }

  // Whether the calendar the run dumped last shows the federation overview.
  static bool OverviewShown(const std::string& output) {
    const std::vector<ObjectDump> dumps = ObjectDump::All(output, "Canvas/SafeArea/MainCalendar");
    return !dumps.empty() && dumps.back().FindNamed("Reminder") >= 0;
  }

  // The saved values a run's `dump-store` printed, the last print of each key winning.
  static std::map<std::string, std::string> DumpedStore(const std::string& output) {
    std::map<std::string, std::string> values;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string key, type, value;
      if (!(words >> key >> type >> value)) continue;
      if (type == "int" || type == "bool" || type == "string" || type == "float" || type == "bytes")
        values[key] = value;
    }
    return values;
  }
  static std::optional<int32_t> Cash(const std::map<std::string, std::string>& store) {
    const auto it = store.find("CryptoCash");
    if (it == store.end()) return std::nullopt;
    const std::string text = Helper::Decrypt(it->second);
    return text.empty() ? std::nullopt : std::optional<int32_t>(std::stoi(text));
  }
  static ShowList Shows(const std::map<std::string, std::string>& store) {
    const auto it = store.find("MyVantorShows");
    return it == store.end() ? ShowList{} : ShowListText::Decode(it->second).value_or(ShowList{});
  }
  static std::vector<int32_t> Autofill(const std::map<std::string, std::string>& store) {
    const auto it = store.find("MyAutofill");
    if (it == store.end()) return {};
    const auto record = Helper::Deserialize<PlayerController::IntListRecord>(it->second);
    return record ? record->value : std::vector<int32_t>{};
  }
  static int Int(const std::map<std::string, std::string>& store, const std::string& key) {
    const auto it = store.find(key);
    return it == store.end() ? -1 : std::stoi(it->second);
  }

  // A field of the player's record as the server stored it last.
  std::string StoredField(const std::string& field) const {
    const auto rows = Query(home.Path() / "server.sqlite",
                            "SELECT CAST(substr(value, 1, length) AS TEXT) FROM record_fields WHERE name = ?", {field});
    return rows.empty() ? std::string("<none>") : rows.back().front();
  }

  std::string Shot(const std::string& name) const { return (home.Path() / (name + ".png")).string(); }

  TempDir home;
  std::string serverClock_;
  LocalServer server{home.Path(), false, serverClock_};

 private:
  // A run's failed lines, each with the script line it names, not its whole output (which holds
  // dumped trees).
  static std::string FailedLines(const std::string& output, const std::string& script) {
    std::vector<std::string> lines;
    std::istringstream scriptIn(script);
    for (std::string line; std::getline(scriptIn, line);) lines.push_back(line);
    std::istringstream in(output);
    std::string line, failed;
    while (std::getline(in, line)) {
      if (line.rfind("FAIL line ", 0) == 0) {
        const std::size_t n = std::stoul(line.substr(10));
        failed += line + "\n    (" + (n >= 1 && n <= lines.size() ? lines[n - 1] : "?") + ")\n";
      } else if (line.find("[error]") != std::string::npos) {
        failed += line + "\n";
      }
    }
    return failed.empty() ? output.substr(0, 4000) : failed;
  }

  std::string account_;
  std::string seed_;
};

}  // namespace tuvex::test
