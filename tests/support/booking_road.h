#pragma once
// A week booked on the show board by taps in the game executable, planned from what the screens
// showed in the run before (their dumped object trees): each tile's setup screen opened, its
// kind's card and its wrestlers picked in the collection's carousel (the first card offered, as a
// player in a hurry would), booked, and a pay-per-view's venue picked. Lists are scrolled by finger drags
// to bring a row into view before it is tapped, as a player scrolls below the fold.
#include <algorithm>
#include <string>
#include <vector>

#include "support/card_picking.h"
#include "support/object_dump.h"

namespace tuvex::test {

class BookingRoad {
 public:
  static constexpr const char* BOARD = "Canvas/SafeArea/ShowSetup";
  static constexpr const char* SAFE_AREA = "Canvas/SafeArea";

  // The board's tiles in the order it shows them: each kind's tile has a class of its own
  // (UIMatchSegment, UITagMatchSegment, ...; a tournament's later round is a UIMatchType).
  static std::vector<int> Tiles(const ObjectDump& board) {
    std::vector<int> tiles;
    const int content = board.Find("List/Viewport/Content");
    if (content < 0) return tiles;
    for (const int tile : board.ActiveChildren(content))
      if (board.Has(tile, "Segment") || board.Has(tile, "UIMatchType")) tiles.push_back(tile);
    return tiles;
  }

  // From the board, each tile's setup screen opened in turn, the whole screen dumped while it
  // shows, and the back key back to the board.
  static std::string ProbeTiles(const ObjectDump& board) {
    const std::vector<int> tiles = Tiles(board);
    std::string lines;
    for (std::size_t i = 0; i < tiles.size(); ++i)
      lines += OpenTile(board, tiles, i) + "dump-tree " + SAFE_AREA + "\nback\nframes 2\nassert-screen ShowSetup\n";
    return lines;
  }

  // The setup screen a probe's dump shows, or -1.
  static int SetupScreen(const ObjectDump& screen) {
    const int root = screen.Find("");
    if (root < 0) return -1;
    for (const int child : screen.ActiveChildren(root))
      for (const char* kind : {"MatchSetup", "TagMatchSetup", "BattleRoyalSetup", "MicSpotSetup", "SkitSetup"})
        if (screen.Name(child) == kind) return child;
    return -1;
  }

  // Every tile booked, from the board, with the setup screens the probe dumped (one per tile, in
  // the board's order); then the venue, where the board asks for one. The wrestlers and the venue
  // are the collection's pick-th (0 to 2) listed cards: a week booked with a pick of its own
  // keeps clear of the last show's line-ups, which the fans would not see twice. Empty when a
  // dump lacks what the booking needs.
  static std::string BookTiles(const ObjectDump& board, const std::vector<ObjectDump>& setups, int pick) {
    const std::vector<int> tiles = Tiles(board);
    if (tiles.empty() || setups.size() != tiles.size()) return "";
    std::string lines;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const ObjectDump& screen = setups[i];
      const int setup = SetupScreen(screen);
      if (setup < 0) {
        // A tournament's later round opens the card picker for its match, not a setup screen.
        const int picker = screen.FindNamed("CardView");
        if (!board.Has(tiles[i], "UIMatchType") || picker < 0 || !screen.Active(picker)) return "";
        lines += OpenTile(board, tiles, i) + PickCard(0) + "assert-screen ShowSetup\n";
        continue;
      }
      const std::string name = screen.Name(setup);
      const std::vector<int> rows = Rows(screen, setup);
      if (rows.empty()) return "";
      const bool talk = name == "MicSpotSetup" || name == "SkitSetup";
      // A match's wrestler slot greyed out is the month's programme's (a title match whose
      // challenger wins the battle royal earlier on the show): the tile stays open, and START takes
      // it so. A mic spot's or skit's slots stay grey only until its card is chosen.
      if (!talk && HasLockedWrestler(screen, rows)) continue;
      lines += OpenTile(board, tiles, i) + "assert-screen " + name + "\n";
      bool wrestlerTaken = false;
      float at = -1;
      for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& row = screen.Name(rows[r]);
        const bool wrestler = row.find("Wrestler") != std::string::npos || row == "Entrant";
        if (r != 0 && (!wrestler || (talk && wrestlerTaken))) continue;
        if (wrestler) wrestlerTaken = true;
        const int choose = screen.Find(RelativeOf(screen, rows[r]) + "/Choose");
        if (choose < 0 || !screen.Active(choose)) continue;  // seated already, a title's holder
        lines += ScrollToRow(screen.Path(setup) + "/Slots", static_cast<int>(r), static_cast<int>(rows.size()),
                             SETUP_ROW, SETUP_VIEW, at) +
                 "tap " + screen.Path(choose) + "\nframes 1\n" + PickCard(wrestler ? pick : 0) + "assert-screen " +
                 name + "\n";
      }
      // A skit wants as many wrestlers as its card names, which the plan cannot read: the quick
      // pick fills the next open slot each time until none is left, then does nothing.
      const int quick = screen.Find(RelativeOf(screen, setup) + "/Quick0");
      if (name == "SkitSetup" && quick >= 0 && screen.Active(quick))
        for (int k = 1; k < SKIT_WRESTLERS; ++k) lines += "tap " + screen.Path(quick) + "\nframes 1\n";
      lines += "tap " + screen.Path(setup) + "/BookIt\nframes 2\nassert-screen ShowSetup\n";
    }
    const int venue = board.FindNamed("PickVenue");
    if (venue >= 0 && board.Active(venue))
      lines += "tap " + board.Path(venue) + "\nframes 1\n" + PickCard(pick) + "assert-screen ShowSetup\n";
    return lines;
  }

  // From the board, the setup screen of its i-th tile opened by a tap on the tile (the list
  // scrolled to bring it into view).
  static std::string OpenTileAt(const ObjectDump& board, std::size_t i) { return OpenTile(board, Tiles(board), i); }

  // Whether a run's tap was stopped by the message pop-up's dim: a gift earned by a booked pair
  // waits for its OK.
  static bool GiftCovered(const std::string& output) {
    return output.find("the tap hit Canvas/SafeArea/PopUp/Dim") != std::string::npos;
  }

  // One of the first three cards the collection lists for the slot (0 to 2), picked by taps:
  // centred in the carousel, then Select.
  static std::string PickCard(int column) { return CardPicking::PickListed(std::clamp(column, 0, 2)); }

  // Lines that scroll a list of n equal rows (pitch units apart, a viewport view units tall) to
  // its top, then by a slow drag until row k stands near the middle of the viewport. The drag is
  // shortened by the glide the list makes after the finger lets go. at holds where the list was
  // left (-1: not known); a list left at its top is not dragged again for a row already in view.
  static std::string ScrollToRow(const std::string& list, int k, int n, float pitch, float view, float& at) {
    const float most = std::max(0.0f, static_cast<float>(n) * pitch - view);
    float wanted = std::clamp(static_cast<float>(k) * pitch + pitch / 2 - view / 2, 0.0f, most);
    if (wanted < pitch / 4) wanted = 0;
    if (wanted == 0 && at == 0) return "";
    at = wanted;
    // A row at either end is brought in by a fling to that end, where the list stops.
    if (wanted >= most - pitch / 4) return "drag " + list + " 0 6000 0.2\nadvance 1\n";
    std::string lines = "drag " + list + " 0 -6000 0.2\nadvance 1\n";
    if (wanted == 0) return lines;
    const int drag = static_cast<int>(wanted / (1 + GLIDE));
    return lines + "drag " + list + " 0 " + std::to_string(drag) + " 1\nadvance 1.5\n";
  }

 private:
  // The board's tile and the setup screen's row sizes and their viewports, in the 1080x1920
  // layout.
  static constexpr float BOARD_TILE = 264;
  static constexpr float BOARD_VIEW = 969;
  static constexpr float SETUP_ROW = 166;
  static constexpr float SETUP_VIEW = 948;
  // How far a list glides after a one-second drag, as a share of the drag: its speed at the
  // release times the frames its deceleration takes to stop it.
  static constexpr float GLIDE = 0.48f;
  // The most wrestlers a skit takes.
  static constexpr int SKIT_WRESTLERS = 6;

  static std::string OpenTile(const ObjectDump& board, const std::vector<int>& tiles, std::size_t i) {
    float unknown = -1;  // booking a tile rearranges the board
    return ScrollToRow(std::string(BOARD) + "/List", static_cast<int>(i), static_cast<int>(tiles.size()), BOARD_TILE,
                       BOARD_VIEW, unknown) +
           "tap " + board.Path(tiles[i]) + "/Box\nframes 2\n";
  }

  static std::vector<int> Rows(const ObjectDump& screen, int setup) {
    const int content = screen.Find(RelativeOf(screen, setup) + "/Slots/Viewport/Content");
    return content < 0 ? std::vector<int>{} : screen.ActiveChildren(content);
  }

  // Whether a wrestler row's choose control shows but takes no taps.
  static bool HasLockedWrestler(const ObjectDump& screen, const std::vector<int>& rows) {
    for (const int row : rows) {
      const std::string& name = screen.Name(row);
      if (name.find("Wrestler") == std::string::npos && name != "Entrant") continue;
      const int choose = screen.Find(RelativeOf(screen, row) + "/Choose");
      if (choose >= 0 && screen.Active(choose) && screen.Has(choose, "UIButton (locked)")) return true;
    }
    return false;
  }

  // An object's path below the dump's root.
  static std::string RelativeOf(const ObjectDump& screen, int i) {
    const std::string full = screen.Path(i);
    const std::string root = screen.Path(0);
    return full.size() > root.size() ? full.substr(root.size() + 1) : "";
  }
};

}  // namespace tuvex::test
