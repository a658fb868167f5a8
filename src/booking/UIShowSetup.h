#pragma once
// The show board: the screen on which the player books one show of the calendar (a weekly show,
// the month's pay-per-view or the house show). It holds the booking context every booking screen
// reads (the week, the crossover match, autofill and rearrange), keeps the running order of the
// segment tiles, picks the venue and warns of a venue used twice in a row, counts the merch
// spots, tells whether the show may start, and starts it: the segments go into the board's
// order, the results are worked out at once, and the show goes to the results screen or the
// animated show.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/VenueBaseCard.h"
#include "data/show/Segment.h"
#include "data/show/Show.h"
#include "data/show/Week.h"
#include "shell/Panel.h"

namespace tuvex {

class PlayerController;

class UIShowSetup : public Panel {
 public:
  // The match cards the board recognises: the standard match and the crossover match.
  static constexpr int32_t STANDARD_MATCH = 226;
  static constexpr int32_t CROSSOVER_MATCH = 1258;
  // Venues that never count as a repeat.
  static constexpr int32_t FREE_VENUES[] = {271, 273, Show::STANDARD_VENUE};
  // Spots on the merch table before extensions, and per bought extension (four of them).
  static constexpr int32_t MERCH_SPOTS = 5;
  static constexpr int32_t MERCH_EXTENSIONS = 4;

  static constexpr std::string_view REPEATED_SEGMENT =
      "The fans are unhappy!\n\nThey just saw this segment on the last show!\n\nYou will get a low rating if you "
      "don't change the lineup for this show!";
  static constexpr std::string_view REPEATED_P4V_VENUE =
      "The fans are unhappy!\n\nP4V Shows have been held at the same Venue for back-to-back months!\n\nYour ticket "
      "sales will be cut in half if you don't hold this show at a different venue!";
  static constexpr std::string_view REPEATED_VENUE =
      "The fans are unhappy!\n\nShows have been held at the same Venue for back-to-back weeks!\n\nYour ticket sales "
      "will be cut in half if you don't hold this show at a different venue!";

  // ---- the booking context, one set for the program ----
  // The week being booked (set by the calendar's week cell).
  static std::optional<Week> week;
  // The showID of the week the board was last built for; -1 forces a rebuild.
  static int32_t showID;
  static bool isAutofill;
  static bool isRearrange;
  static int32_t currentMatchId;
  static int32_t currentSkitId;
  static Segment::SegmentType currentType;
  // The match being booked is the crossover match.
  static bool IsCrossover() { return currentMatchId == CROSSOVER_MATCH; }

  // Answers the lower layers' questions about the booking context from the fields above.
  static void RegisterSeams();

  UIShowSetup() = default;
  UIShowSetup(const UIShowSetup&) = default;

  // What the board does each time it becomes visible: a board built for another week (or after
  // a reset) clears that week's show and rebuilds; the same week only redraws.
  void Opened();

  // The start button may be pressed: the show exists, has a venue, and no segment waits for its
  // setup except later tournament rounds and segments the month's programme fills.
  bool CheckShowReady() const;
  // Resets the week's show to its cleared copy (or creates it) and rebuilds the board.
  void Clear();
  // Rebuilds the tile order from the current show; warns of a repeated segment when asked.
  void UpdateShow(bool duplicateSegment);
  // Refills the venue choice, stores the repeat-venue flag on the show and warns of it.
  void UpdateVenue();
  // Whether the venue may be chosen for the current show (the REG / P4V limits).
  static bool CheckCardPlayable(const VenueBaseCard& venue);
  // The show's venue repeats the previous comparable show's.
  static bool DuplicateVenue();
  // The week's show exists and no segment of it waits for its setup (the merch table's check).
  static bool CheckMerchShowReady();
  // Spots on the merch table: 5 plus 5 per bought extension.
  static int32_t MerchSpots();
  // Redraws the merch count from the table's placed count and the number of cards its picker
  // still offers.
  void CheckMerchSpot(int32_t merchCount, int32_t offered);
  // Starts the show: board order, champions cleaned, results worked out, then the results
  // screen ("SkipShow") or the animated show.
  void StartShow();

  // The running order of the board: for each tile from the top, the index of its segment in the
  // show's segments.
  const std::vector<int32_t>& TileOrder() const { return tileOrder_; }
  // Moves the tile at position `from` to position `to` (rearrange mode's drop).
  void MoveTile(std::size_t from, std::size_t to);

  // What the board shows, for the screen's widgets and the checks that read them.
  std::vector<std::shared_ptr<VenueBaseCard>> venueChoices;
  std::shared_ptr<VenueBaseCard> selectedVenue;
  bool rearrangeInteractable = true;
  bool showButtonInteractable = false;
  std::string merchSpotsText;
  bool merchComplete = false;
  bool merchTableButtonShown = false;
  std::string autofillName = "Autofill";

  std::string TypeName() const override { return "UIShowSetup"; }

 protected:
  void Awake() override { RegisterSeams(); }
  void OnEnable() override { Opened(); }

 private:
  static PlayerController* Player();
  void RefreshShowButton();

  std::vector<int32_t> tileOrder_;
};

}  // namespace tuvex
