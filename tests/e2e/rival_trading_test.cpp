// Trading with a rival end to end: the game run headless against its own tuvex-server, signed
// in. A career set up by taps plays its first week; from the calendar, entered by CONTINUE, News
// and a rival's logo lead to the rival's title page and, one page back, its Manage page, whose
// trade buttons a played show has opened; Acquire lists the rival's wrestlers (none of them the
// player's to buy back yet), and Ship Out lists the player's own, where a new federation's roster,
// at its floor of active men and ladies, lets nobody go. Each stop is screenshotted and checked
// against its reference. A second career, stored after its first show with some Power, a wrestler
// of the player's shipped out to the rival, a loan that has run down and a roster big enough for
// ZEV, trades by taps: an offer turned down doubles the price and the second is taken, a wrestler
// is shipped out, and on ZEV training the ready loan comes back, another wrestler goes and a table
// is bought; a restart keeps it all and the server holds the draft sets, Power and loans.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "online/CloudSaveForm.h"
#include "platform/core/Random.h"
#include "roster/RivalTrade.h"
#include "support/card_picking.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* NEWS = "Canvas/SafeArea/News/";
constexpr const char* HIRE = "Canvas/SafeArea/RosterList/";
constexpr const char* SELL = "Canvas/SafeArea/RosterSellList/";
constexpr const char* ROSTER = "Canvas/SafeArea/Roster/";

class RivalTradingEndToEndTest : public PlayedMonthFixture {
 protected:
  RivalTradingEndToEndTest() : PlayedMonthFixture("G:6161", "61") {}

  // From the calendar: News, the first rival's logo (its first title page), then one page back to
  // its Manage page.
  static std::string OpenManage() {
    return "tap " + std::string(CALENDAR) + "News\nframes 2\nassert-screen News\nadvance 1\n"
           "tap " + std::string(NEWS) + "Fed1\nframes 2\nassert-text-contains " + NEWS + "Page/Header WORLD\n"
           "tap " + NEWS + "Previous\nframes 1\nassert-text " + NEWS + "Title Manage\n";
  }
  void ExpectLike(const std::string& name) {
    const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
    ExpectLikeReference(home.Path() / (name + ".png"), SCREENS_DIR / ("ref_" + name + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
  }
};

TEST_F(RivalTradingEndToEndTest, TheManagePageOpensTheRivalsListsByTaps) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "angles");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);
  const std::string page = std::string(NEWS) + "Page/";
  const std::string trade =
      OpenManage() + "assert-text-contains " + page + "Trade/ListLabel Acquire wrestlers from \n"
      "assert-text-contains " + page + "Send/RosterLabel 50 Wrestlers</color> required to use!\n"
      "assert-active " + page + "Results/Show\nscreenshot " + Shot("rival_manage") + "\n"
      // Acquire: the rival's wrestlers, the first of them not the player's, so no offer.
      "tap " + page + "Trade/Acquire\nframes 2\nassert-screen RosterList\nadvance 1\n"
      "assert-active \"" + HIRE + "List/Viewport/Content/Cell 0\"\n"
      "assert-inactive \"" + HIRE + "List/Viewport/Content/Cell 0/Action\"\n"
      "screenshot " + Shot("rival_acquire") + "\n"
      "tap " + HIRE + "Back\nframes 2\nassert-screen News\nadvance 1\n" + "tap " + NEWS + "Fed1\nframes 2\n"
      "tap " + NEWS + "Previous\nframes 1\nassert-text " + NEWS + "Title Manage\n"
      // Ship Out: the player's own; a new federation has no wrestler to spare.
      "tap " + page + "Trade/ShipOut\nframes 2\nassert-screen RosterSellList\nadvance 1\n"
      "assert-text \"" + SELL + "List/Viewport/Content/Cell 0/Action/Label\" Ship Out\n"
      "screenshot " + Shot("rival_ship_out") + "\n"
      "tap \"" + SELL + "List/Viewport/Content/Cell 0/Action\"\nframes 2\n"
      "assert-text-contains Canvas/SafeArea/PopUp/Box/Message Your fed must have at least 16 Active Men and 7 "
      "Active Ladies!\n"
      "tap Canvas/SafeArea/PopUp/Box/OK\nframes 2\nassert-inactive " + SELL + "Offer\n"
      "tap " + SELL + "Back\nframes 2\nassert-screen News\n"
      "tap " + NEWS + "Back\nframes 2\nassert-screen MainCalendar\n";
  ASSERT_FALSE(PlayShow(*board, WeekCell(0), false, trade, "week0", 0).empty());

  for (const char* name : {"rival_manage", "rival_acquire", "rival_ship_out"}) ExpectLike(name);
}

// The stored career the trades start from, as the test set it up.
struct TradingCareer {
  int32_t drafted = 0;  // the player's wrestler in the first rival's draft set
  int32_t draftKey = 0;
  float keepsBelow = 0;  // an offer is turned down when the draw is above this
  int32_t loaned = 0;    // the wrestler whose loan has run down, in slot 0
  int64_t cash = 0;
  std::set<int32_t> draftedBefore;
};

constexpr int32_t POWER = 3;
constexpr int32_t LOAN_CASH = 120;
constexpr int64_t CASH = 500000;
constexpr std::size_t ROSTER_SIZE = 56;

std::set<int32_t> ChampionCharacters(const PlayerController& player) {
  std::set<int32_t> held;
  for (const auto& [belt, holders] : player.champions)
    for (const auto& holder : holders)
      if (holder) held.insert(holder->characterNumber);
  return held;
}

// Grows the roster with the catalogue's first versions the player lacks, ladies first, past the
// 50 wrestlers ZEV asks for and past the floors of men and ladies a ship-out keeps.
void GrowRoster(PlayerController& player) {
  const auto ladies = [&player] {
    const auto owned = player.GetWrestlers();
    return std::count_if(owned.begin(), owned.end(), [](const auto& w) { return w && !w->gender; });
  };
  for (const bool lady : {true, false})
    for (const auto& [id, card] : DataLoader::Instance().wrestlers) {
      if (player.GetWrestlers().size() >= ROSTER_SIZE || (lady && ladies() >= 12)) break;
      if (!card || card->gender == lady || !card->IsA() || card->IsLocal() || card->IsJobber() || card->isExclusive ||
          card->cashCost == 0 || player.IsOwned(id) || card->id >= DataLoader::NONAME_ID)
        continue;
      player.AddCard(card, true);
    }
  player.SaveMyCards();
}

TradingCareer StoreTradingCareer(const fs::path& store) {
  TradingCareer career;
  ChangeStoredCareer(store, [&](PlayerController& player) {
    GrowRoster(player);
    const std::set<int32_t> champions = ChampionCharacters(player);
    std::shared_ptr<WrestlerBaseCard> drafted, loaned;
    for (const auto& card : player.GetWrestlers()) {
      if (!card || champions.count(card->characterNumber) || card->IsLocal() || card->IsJobber() || !card->IsA())
        continue;
      // The cheapest wrestler to hire back: declined once, his doubled price is still within the Power.
      if (!drafted && RivalTrade::Price(card->characterStatus) == 1) {
        drafted = card;
      } else if (!loaned && drafted && card->characterNumber != drafted->characterNumber) {
        loaned = card;
      }
    }
    ASSERT_TRUE(drafted && loaned) << "the roster has an Opener and another wrestler to trade";
    career.drafted = drafted->id;
    career.loaned = loaned->id;
    player.SetPower(POWER);
    player.SetCash(CASH);
    career.cash = player.Cash();
    PlayerController::Roster loan;
    loan.id = loaned->id;
    loan.num = loaned->characterNumber;
    loan.shows = 0;
    loan.cash = LOAN_CASH;
    loan.show = 20;
    player.Fed1RosterCards()[0] = loan;
    career.draftKey = player.IsNewDraft() ? drafted->id : drafted->characterNumber;
    career.draftedBefore = player.Fed1DraftCards();
    player.Fed1DraftCards().insert(career.draftKey);
    ASSERT_EQ(*player.Fed1DraftCards().begin(), career.draftKey) << "the shipped-out wrestler heads the rival's list";
    player.SaveFedsCards();
    const auto listed = DataLoader::Instance().GetCard(drafted->id);
    const auto* catalogue = dynamic_cast<const WrestlerBaseCard*>(listed.get());
    ASSERT_TRUE(catalogue);
    career.keepsBelow = static_cast<float>(RivalTrade::DECLINE_BELOW - catalogue->GetLatestRank()) / 100;
  });
  return career;
}

// A seed whose first draws of the shared generator all turn an offer down.
uint64_t DecliningSeed(float keepsBelow) {
  for (uint64_t seed = 1; seed < 100000; ++seed) {
    platform::SeedRandom(seed);
    bool declines = true;
    for (int draw = 0; draw < 3 && declines; ++draw) declines = platform::RandomFraction() > keepsBelow;
    if (declines) return seed;
  }
  return 0;
}

// What the stored career holds after the runs.
struct TradedCareer {
  int32_t power = -1;
  int64_t cash = 0;
  std::set<int32_t> drafted;
  PlayerController::RosterList loans;
  bool table = false;
  bool debutBonus = false;
  std::map<std::string, std::string> sent;  // the cloud form of the traded fields, deciphered
};

constexpr const char* TRADED_FIELDS[] = {"Fed1DraftCards", "Power", "Fed1RosterCards"};

std::string Deciphered(const std::string& text) { return Helper::TryDecrypt(text).value_or(text); }

TradedCareer ReadTradedCareer(const fs::path& store, int32_t loaned) {
  TradedCareer career;
  ChangeStoredCareer(store, [&](PlayerController& player) {
    career.power = player.Power();
    career.cash = player.Cash();
    career.drafted = player.Fed1DraftCards();
    career.loans = player.Fed1RosterCards();
    career.table = platform::KeyValueStore::Instance().GetBool("AddRosterTable10", false);
    career.debutBonus = player.DebutBonus().count(loaned) > 0;
    for (const char* field : TRADED_FIELDS)
      career.sent[field] = Deciphered(CloudSaveForm::Value(player, field).value_or("<none>"));
  });
  return career;
}

TEST_F(RivalTradingEndToEndTest, AStoredCareerHiresShipsOutAndTrainsAtZev) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "angles");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);
  ASSERT_FALSE(PlayShow(*board, WeekCell(0), false, "", "week0", 0).empty());
  const fs::path store = home.Path() / "game/store.sqlite";
  const TradingCareer career = StoreTradingCareer(store);
  ASSERT_GT(career.drafted, 0);
  const uint64_t seed = DecliningSeed(career.keepsBelow);
  ASSERT_GT(seed, 0u) << "some seed turns the first offer down";

  const std::string page = std::string(NEWS) + "Page/";
  const std::string cell = "\"" + std::string(HIRE) + "List/Viewport/Content/Cell 0";
  const std::string offer = std::string(HIRE) + "Offer/";
  const std::string popUp = "Canvas/SafeArea/PopUp/Box/";
  // Acquire: the shipped-out wrestler heads the rival's list; the seeded first offer is turned
  // down, the second asks twice the price with full interest and is taken.
  const std::string hire =
      OpenManage() + "assert-text-contains " + page + "Send/RosterLabel Send to train for one year!\n" +
      "tap " + page + "Trade/Acquire\nframes 2\nassert-screen RosterList\nadvance 1\n"
      "assert-active " + cell + "/Action\"\ntap " + cell + "/Action\"\nframes 2\nassert-active " + offer + "Confirm\n"
      "seed " + std::to_string(seed) + "\ntap " + offer + "Confirm\nframes 2\n"
      "assert-text-contains " + popUp + "Message has declined your offer, resulting in a doubled asking price!\n"
      "tap " + popUp + "OK\nframes 2\n"
      "tap " + cell + "/Action\"\nframes 2\n"
      "assert-text-contains " + offer + "Texts/Interest 100% interest in joining\n"
      "screenshot " + Shot("rival_offer") + "\n"
      "tap " + offer + "Confirm\nadvance 2\nassert-inactive " + offer + "Confirm\n"
      "tap " + HIRE + "Back\nframes 2\nassert-screen News\nadvance 1\ntap " + NEWS + "Fed1\nframes 2\n"
      "tap " + NEWS + "Previous\nframes 1\n";
  // Ship Out: the first of the player's listed wrestlers goes to the rival for Power.
  const std::string sellCell = "\"" + std::string(SELL) + "List/Viewport/Content/Cell 0";
  const std::string ship =
      "tap " + page + "Trade/ShipOut\nframes 2\nassert-screen RosterSellList\nadvance 1\n"
      "tap " + sellCell + "/Action\"\nframes 2\nassert-active " + SELL + "Offer/Confirm\n"
      "tap " + SELL + "Offer/Confirm\nadvance 2\n"
      "tap " + SELL + "Back\nframes 2\nassert-screen News\nadvance 1\ntap " + NEWS + "Fed1\nframes 2\n"
      "tap " + NEWS + "Previous\nframes 1\n";
  // ZEV training: the ready loan comes back, another wrestler goes through the picker, a table is
  // bought.
  const std::string grid = std::string(ROSTER) + "Grid/Viewport/Content/";
  const std::string train =
      "tap " + page + "Send/Train\nframes 2\nassert-screen Roster\nadvance 1\n"
      "assert-text-contains " + grid + "Slot0/Box/Count Ready to Return\n"
      "tap " + grid + "Slot0/Box/Return\nframes 2\nassert-active " + grid + "Slot0/Box/Pick\n"
      "tap " + grid + "Slot0/Box/Pick\nframes 2\n" + CardPicking::PickListed(0) +
      "assert-screen Roster\ntap " + ROSTER + "VerifyTextFast(Clone)/Box/Yes\nframes 2\n"
      "assert-text-contains " + grid + "Slot0/Box/Count 48 shows remaining\n"
      "tap " + grid + "Table10\nframes 2\ntap " + ROSTER + "VerifyTextCash(Clone)/Box/Yes\nframes 2\n"
      "assert-text-contains " + grid + "Table10/Label Sold\nassert-active " + grid + "Slot7\nadvance 1\n"
      "screenshot " + Shot("rival_roster") + "\nwait-until net-idle 20\n";
  ASSERT_FALSE(RunGame(Continue(true) + hire + ship + train, "trade").empty());

  const TradedCareer traded = ReadTradedCareer(store, career.loaned);
  EXPECT_FALSE(traded.drafted.count(career.draftKey)) << "hired back from the rival";
  std::set<int32_t> shippedOut;
  std::set_difference(traded.drafted.begin(), traded.drafted.end(), career.draftedBefore.begin(),
                      career.draftedBefore.end(), std::inserter(shippedOut, shippedOut.end()));
  ASSERT_EQ(shippedOut.size(), 1u) << "one wrestler shipped out in his place";
  const auto shipped = DataLoader::Instance().GetCard(*shippedOut.begin());
  const auto* shippedWrestler = dynamic_cast<const WrestlerBaseCard*>(shipped.get());
  // Without the catalogue card (the older draft keeps characters) the price is not known here.
  if (shippedWrestler)
    EXPECT_EQ(traded.power, std::min(10, POWER - 2 + RivalTrade::Price(shippedWrestler->characterStatus)))
        << "the declined wrestler cost twice his price, the shipped one paid his";
  EXPECT_EQ(traded.cash, career.cash + LOAN_CASH - 100000) << "the loan's cash in, the table's price out";
  EXPECT_TRUE(traded.table);
  EXPECT_TRUE(traded.debutBonus) << "the returned wrestler debuts with a bonus";
  ASSERT_FALSE(traded.loans.empty());
  ASSERT_TRUE(traded.loans[0]);
  EXPECT_EQ(traded.loans[0]->shows, 48);
  EXPECT_NE(traded.loans[0]->id, career.loaned) << "another wrestler went";

  // A restart keeps every trade, and the server holds what the game would send.
  output = RunGame(Continue(true) + OpenManage() + "tap " + page + "Send/Train\nframes 2\nassert-screen Roster\n"
                   "advance 1\nassert-text-contains " + grid + "Slot0/Box/Count 48 shows remaining\n"
                   "assert-active " + grid + "Slot7\n", "restart");
  ASSERT_FALSE(output.empty());
  const TradedCareer again = ReadTradedCareer(store, career.loaned);
  EXPECT_EQ(again.power, traded.power);
  EXPECT_EQ(again.drafted, traded.drafted);
  EXPECT_EQ(again.loans, traded.loans);
  for (const char* field : TRADED_FIELDS) EXPECT_EQ(Deciphered(StoredField(field)), again.sent.at(field)) << field;

  for (const char* name : {"rival_offer", "rival_roster"}) ExpectLike(name);
}

}  // namespace
}  // namespace tuvex::test
