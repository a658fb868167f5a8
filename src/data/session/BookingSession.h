#pragma once
// The booking in progress: the week on the show board, the show it was built for, the card being
// booked and the setup screens' shared filter. The board, the setup screens and the rules that
// price or rate a booked show all read the same one, so it lives below all of them.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "data/cards/CardFilter.h"
#include "data/show/Segment.h"
#include "data/show/Week.h"
#include "platform/core/Color.h"

namespace platform {
class Sprite;
}

namespace tuvex {

class BookingSession {
 public:
  // The match cards that decide whether the crossover is being booked.
  static constexpr int32_t STANDARD_MATCH = 226;
  static constexpr int32_t CROSSOVER_MATCH = 1258;

  static BookingSession& Instance();

  // The week being booked (set by the calendar's week cell), none while no week is.
  std::optional<Week> week;
  // The showID of the week the board was last built for; -1 forces a rebuild.
  int32_t showID = -1;
  bool isAutofill = false;
  bool isRearrange = false;
  int32_t currentMatchId = STANDARD_MATCH;
  int32_t currentSkitId = 0;
  // The segment the open setup screen books, which the collection's picking rules look at; none
  // while no setup screen is booking one.
  Segment* setupSegment = nullptr;
  Segment::SegmentType currentType = Segment::SegmentType::SKIT;

  // The setup screen's filter, kind and blood-feud mark, and whether the collection changed under
  // an open setup screen (it redraws its pickers when it comes back).
  CardFilter currentFilter = CardFilter::ALL;
  Segment::SegmentType segmentType = Segment::SegmentType::MATCH;
  bool isBloodFeud = false;
  bool isDataChanged = false;

  // One layer of a week's logo as the calendar's cell drew it; the board, the preview and the
  // results screen show the same three layers at their top.
  struct LogoLayer {
    std::shared_ptr<const platform::Sprite> sprite;
    platform::Color color = platform::Color::White();
    bool on = false;
  };
  std::array<LogoLayer, 3> logo;
  // What the preview shows when it next opens: the show type and week of a template, and whether
  // the month's pay-per-view is being chosen there (else it only looks ahead). The calendar sets
  // it before it opens the preview; the preview takes it.
  struct PreviewRequest {
    int32_t showTypeID = -1;
    int32_t week = 3;
    bool choosing = false;
  };
  std::optional<PreviewRequest> preview;
  // The board plays the week's intro when it next opens (a week cell opened it).
  bool playIntro = false;

  // What a setup screen's contender button hands to the news page's rankings: the kind of
  // segment being booked, the slots a booked ranked wrestler and his partners fill (-1 none),
  // whether the world rankings are asked for, the rankings page to show (-1 leaves the page) and
  // the federation whose rankings show. The news page takes it when it opens.
  struct ContenderRequest {
    Segment::SegmentType kind = Segment::SegmentType::MATCH;
    int32_t selector = -1;
    int32_t tagselector = -1;
    int32_t trioselector = -1;
    bool isWorld = false;
    int32_t page = -1;
    int32_t currentFed = 0;
  };
  std::optional<ContenderRequest> contender;

  bool IsCrossover() const { return currentMatchId == CROSSOVER_MATCH; }
};

}  // namespace tuvex
