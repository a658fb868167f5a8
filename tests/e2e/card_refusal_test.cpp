// Picking for a slot with what a career gathers along the way, end to end in the game executable
// against the test's own tuvex-server: a career set up by taps is stored, then given an injured
// wrestler and a venue outside the starter set (so that venue heat is on), as the shows and the
// shop would have left it. After CONTINUE, nothing but taps: in a match's wrestler slot the
// category wheel's INACTIVE box lists the injured wrestler, whose pick is refused for a second;
// back on the board the week is booked, the venue slot showing its region and heat wheels with
// the heat bar before its Select.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "player/PlayerController.h"
#include "support/booking_road.h"
#include "support/card_picking.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;
using Status = WrestlerBaseCard::Status;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* REFUSAL = "You cannot use this card!";

// Where a booking script's lines open the collection from a slot whose tap names that text (and
// the row's, when given): just past the line that says the collection shows; npos for none.
std::size_t PickingOpenedBy(const std::string& booking, const std::string& tapped, const std::string& row = "") {
  const std::string opened = "assert-screen CardView\n";
  for (std::size_t at = booking.find(opened); at != std::string::npos; at = booking.find(opened, at + 1)) {
    const std::size_t tap = booking.rfind("tap ", at);
    if (tap == std::string::npos) continue;
    const std::string line = booking.substr(tap, at - tap);
    if (line.find(tapped) != std::string::npos && line.find(row) != std::string::npos) return at + opened.size();
  }
  return std::string::npos;
}

// Taps that turn a wheel n boxes on.
std::string WheelTaps(const std::string& wheel, int n) {
  std::string lines;
  for (int i = 0; i < n; ++i) lines += "tap " + wheel + "\nadvance 0.4\n";
  return lines;
}

// Whether a wrestler suits a match's wrestler filter as its slots do (the filters a week 0 match
// of a new career may carry; none for the others).
bool SuitsFilter(CardFilter filter, const WrestlerBaseCard& w) {
  const Status status = w.currentCharacterStatus;
  switch (filter) {
    case CardFilter::ALL:
    case CardFilter::WRESTLERS_ALL:
    case CardFilter::WRESTLERS_MIXED:
    case CardFilter::WRESTLERS_MEN: return w.gender;
    case CardFilter::WRESTLERS_LADIES: return !w.gender;
    case CardFilter::WRESTLERS_MIDCARDER: return w.gender && status == Status::Midcard;
    case CardFilter::WRESTLERS_OPENER: return w.gender && (status == Status::Opener || status == Status::Jobber);
    case CardFilter::WRESTLERS_HARDCORE: return w.gender && w.Hardcore();
    case CardFilter::WRESTLERS_SOFTCORE: return w.gender && !w.Hardcore();
    default: return false;
  }
}

// Whether the month's programme has put that character on the show already (then no other slot
// of the show offers him).
bool OnTheShow(const std::vector<Segment>& segments, int32_t character) {
  for (const Segment& seg : segments)
    for (const auto& card : seg.cards) {
      const auto* w = dynamic_cast<const WrestlerBaseCard*>(card.get());
      if (w && w->characterNumber == character) return true;
    }
  return false;
}

class CardRefusalEndToEndTest : public PlayedMonthFixture {
 protected:
  CardRefusalEndToEndTest() : PlayedMonthFixture("G:4343", "43") {}

  // Week 0's first plain match (singles, else tag) that some owned wrestler suits gets one of
  // them injured, and the career buys a venue outside the starter set; answers that match's place
  // among the show's segments, or -1 when there is none or no far venue.
  int InjureAWrestlerAndBuyAFarVenue() {
    int match = -1;
    bool venue = false;
    ChangeStoredCareer(home.Path() / "game/store.sqlite", [&](PlayerController& player) {
      if (player.MyShows().empty() || !player.MyShows().front()) return;
      const auto& segments = player.MyShows().front()->segments;
      for (const bool singles : {true, false}) {
        for (std::size_t i = 0; i < segments.size() && match < 0; ++i) {
          const Segment& seg = segments[i];
          const bool kind = singles ? Segment::IsSingleKind(seg.segmentType) : Segment::IsTagKind(seg.segmentType);
          if (!kind || seg.isTitleMatch || seg.segmentProgram) continue;
          for (const auto& w : player.GetWrestlers()) {
            if (!w || w->isIcon || w->IsLocal() || w->IsJobber() || player.IsChampChar(w->id) || !w->IsActive())
              continue;
            if (!SuitsFilter(seg.segmentFilter, *w) || OnTheShow(segments, w->characterNumber)) continue;
            player.SetSkitInjured(w->characterNumber, 3);
            match = static_cast<int>(i);
            break;
          }
        }
      }
      for (const auto& [id, card] : DataLoader::Instance().venues) {
        if (!card || DataLoader::CheckVenue(id) || player.IsOwned(id)) continue;
        player.AddCard(DataLoader::Instance().GetCard(id), true);
        venue = true;
        break;
      }
      player.SaveMyCards();
    });
    return venue ? match : -1;
  }
};

TEST_F(CardRefusalEndToEndTest, AnInjuredWrestlerIsRefusedInAMatchSlotAndTheVenueSlotShowsItsHeat) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  const std::string screen = CardPicking::SCREEN;
  const std::string seen = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "board");
  ASSERT_FALSE(seen.empty());
  const std::optional<ObjectDump> board = Board(seen, "board");
  ASSERT_TRUE(board.has_value());
  const int match = InjureAWrestlerAndBuyAFarVenue();
  ASSERT_GE(match, 0) << "week 0 has a plain match an owned wrestler suits, and the catalogue a far venue";
  const std::vector<int> tiles = BookingRoad::Tiles(*board);
  ASSERT_LT(static_cast<std::size_t>(match), tiles.size());

  const std::string open = Continue(false) + "tap " + WeekCell(0) + "\nassert-screen ShowSetup\nadvance 1\n";
  const std::string probe = RunGame(open + BookingRoad::ProbeTiles(*board), "probe");
  ASSERT_FALSE(probe.empty());
  std::string booking = BookingRoad::BookTiles(*board, ObjectDump::All(probe, BookingRoad::SAFE_AREA), 1);
  ASSERT_FALSE(booking.empty()) << "the setup screens were not all shown";

  // The venue slot (opened by the board's venue tap, or from the chosen venue's panel): its
  // wheels and the heat bar, which venue heat shows.
  if (PickingOpenedBy(booking, "PickVenue") == std::string::npos)
    booking += "tap Canvas/SafeArea/ShowSetup/Venue/Chosen\nframes 1\n" + CardPicking::PickListed(0) +
               "assert-screen ShowSetup\n";
  const std::size_t venue = PickingOpenedBy(booking, "/Venue/");
  ASSERT_NE(venue, std::string::npos) << "the board has no venue slot";
  booking.insert(venue, "advance 1\nassert-active " + screen + "/TopPanel/RegionGroup\nassert-active " + screen +
                            "/TopPanel/HeatGroup\nassert-active " + screen + "/HeatBar\nscreenshot " +
                            Shot("picking_venue_heat") + "\n");

  // First, before anything is booked (a mic spot booked earlier could seat the injured man, as
  // injured wrestlers may still talk): that match's tile opened and its first wrestler slot's
  // collection, where INACTIVE lists the injured man and Select refuses him for a second; then
  // back to the board by the back key, and the week booked.
  const std::string tapTile = "tap " + board->Path(tiles[static_cast<std::size_t>(match)]) + "/Box\n";
  const std::size_t tile = booking.find(tapTile);
  ASSERT_NE(tile, std::string::npos) << "the booking opens the match's tile";
  const std::size_t wrestler = PickingOpenedBy(booking.substr(tile), "Wrestler/Choose");
  ASSERT_NE(wrestler, std::string::npos) << "the match's wrestler slot opens the collection";
  const std::string category = screen + "/TopWrestlersPanel/CategoryGroup/CategoryPanel";
  const std::string refused =
      BookingRoad::OpenTileAt(*board, static_cast<std::size_t>(match)) +
      booking.substr(tile + tapTile.size(), wrestler - tapTile.size()) + "advance 1\nassert-inactive " + screen + "/NotHave\n" +
      WheelTaps(category, 1) + "advance 0.5\nassert-inactive " + screen + "/NotHave\n" + CardPicking::PickListed(0) +
      "assert-screen CardView\nassert-active " + screen + "/NotActive\nassert-text " + screen +
      "/NotActive/Message " + REFUSAL + "\nscreenshot " + Shot("picking_injured_refused") + "\nadvance 1.2\n" +
      "assert-inactive " + screen + "/NotActive\nback\nframes 2\nassert-screen MatchSetup\nback\nframes 2\n" +
      "assert-screen ShowSetup\n";
  booking = refused + booking;
  ASSERT_FALSE(RunGame(open + booking + "assert-screen ShowSetup\n", "book").empty());

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"picking_venue_heat", "picking_injured_refused"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
