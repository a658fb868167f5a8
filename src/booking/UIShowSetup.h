#pragma once
// The show board: the screen on which the player books one show of the calendar (a weekly show,
// the month's pay-per-view or the house show). It names the booking context every booking screen
// reads (the week, the crossover match, autofill and rearrange, all kept in the booking session),
// keeps the running order of the segment tiles, picks the venue and warns of a venue used twice
// in a row, counts the merch spots, tells whether the show may start, and starts it: the segments
// go into the board's order, the results are worked out at once, and the show goes to the
// results screen or the animated show.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/VenueBaseCard.h"
#include "data/session/BookingSession.h"
#include "data/show/Segment.h"
#include "data/show/Show.h"
#include "data/show/Week.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/Panel.h"
#include "shell/kit/Look.h"
#include "shell/kit/PickerOwners.h"
#include "shell/kit/UISelector.h"

namespace tuvex {

class PlayerController;
class UISegment;

class UIShowSetup : public Panel, public ShowBoardOwner {
 public:
  // The match cards the board recognises: the standard match and the crossover match.
  static constexpr int32_t STANDARD_MATCH = BookingSession::STANDARD_MATCH;
  static constexpr int32_t CROSSOVER_MATCH = BookingSession::CROSSOVER_MATCH;
  // The tutorial's scrolls to a tile start after this pause.
  static constexpr double TUTORIAL_SCROLL_DELAY = 0.25;
  // Venues that never count as a repeat.
  static constexpr int32_t FREE_VENUES[] = {271, 273, Show::STANDARD_VENUE};
  // Spots on the merch table before extensions, and per bought extension (four of them).
  static constexpr int32_t MERCH_SPOTS = 5;
  static constexpr int32_t MERCH_EXTENSIONS = 4;

  static constexpr std::string_view CLEAR_QUESTION = "Are you sure you want to clear this show?";
  static constexpr std::string_view REPEATED_SEGMENT =
      "The fans are unhappy!\n\nThey just saw this segment on the last show!\n\nYou will get a low rating if you "
      "don't change the lineup for this show!";
  static constexpr std::string_view REPEATED_P4V_VENUE =
      "The fans are unhappy!\n\nP4V Shows have been held at the same Venue for back-to-back months!\n\nYour ticket "
      "sales will be cut in half if you don't hold this show at a different venue!";
  static constexpr std::string_view REPEATED_VENUE =
      "The fans are unhappy!\n\nShows have been held at the same Venue for back-to-back weeks!\n\nYour ticket sales "
      "will be cut in half if you don't hold this show at a different venue!";

  // ---- the booking context: the session's, under the board's names ----
  // The week being booked (set by the calendar's week cell).
  static std::optional<Week>& week;
  // The showID of the week the board was last built for; -1 forces a rebuild.
  static int32_t& showID;
  static bool& isAutofill;
  static bool& isRearrange;
  static int32_t& currentMatchId;
  static int32_t& currentSkitId;
  static Segment::SegmentType& currentType;
  // The match being booked is the crossover match.
  static bool IsCrossover() { return BookingSession::Instance().IsCrossover(); }

  // Registers the board's named operations (the delayed name call).
  static void RegisterSeams();
  // The tiles, the scroll and the intro that the tutorial points at and plays.
  void AnswerTutorial();

  UIShowSetup() = default;
  UIShowSetup(const UIShowSetup&) = default;

  // Builds the board under parent (hidden): header with the show's logo, venue, merch count,
  // the list of tiles and the bottom row of buttons.
  static UIShowSetup* Build(platform::GameObject* parent);

  // The price of the first autofill of the current show: 10000 on a pay-per-view, 1000 for the
  // house show, otherwise by the number of shows autofilled this year.
  static int32_t GetAutofillCost();
  static constexpr std::string_view AUTOFILL_JANUARY = "The autofill feature is not available in January Year 1.";
  static constexpr std::string_view NO_REARRANGE = "Rearrange is not available";
  // The confirmation of a first autofill at that cost.
  static std::string AutofillQuestion(int32_t cost);
  // The autofill button: a shuffle of an autofilled show at once, else (past the first month) the
  // paid autofill after a confirmation.
  void TryToAutofill();
  // Books the whole show at random under the manual booking rules; charged the first time only.
  void Autofill();
  // Some segment of the show holds a wrestler of the feud.
  static bool CheckFlavorWrestlers(const FlavorBaseCard& flavor, const Show& show);
  // The rearrange button: refused on the pay-per-views whose running order is fixed.
  void TryToRearrange();
  // Enters or leaves rearrange mode (the tile list shrunk so that tiles can be dragged).
  void Rearrange();
  static constexpr float REARRANGE_SCALE = 0.65F;

  // ---- extra segments: the bought slots and the priced kinds (UIShowSetupExtras.cpp) ----
  static constexpr int32_t WRESTLERS_PER_SLOT = 25;
  static constexpr std::string_view TITLE_ON_SHOW = "This Title Match already exists on this show.";
  // Extra slot id (1 to 4) for a week number: its price, its button's label and its question.
  static int32_t SlotPrice(int32_t id, int32_t weekNumber);
  static std::string SlotLabel(int32_t id, int32_t weekNumber, bool sold);
  static std::string SlotQuestion(int32_t price, int32_t weekNumber);
  static bool SlotBought(int32_t slot, int32_t weekNumber);
  // A bonus button: refused below 25 wrestler cards per slot, else a cash confirmation.
  void TryToButSegment(int32_t id);
  // Buys slot `slot` of the week at `price`, both captured when the player was asked.
  void BuySegment(int32_t slot, int32_t price);
  // The one-time price of a priced kind; nullopt for a kind without one, or a title the player
  // does not hold.
  static std::optional<int32_t> AddSegmentPrice(std::string_view type);
  // The kinds that cost a one-time price (title matches and battle royals).
  static bool IsPricedKind(std::string_view type);
  // A kind from the bonus-segment screen: checked, priced and confirmed (kinds without a price
  // are added at once).
  void TryToAddSegment(const std::string& type);
  // The title's match is on the week's show already (and the player is told so).
  bool CheckTitleMatch(Segment::TitleMatchType title);
  void BuyAddSegment(const std::string& type, int32_t price);
  // Adds a segment of that kind to the week's show into the first free bought slot.
  void AddSegment(const std::string& type);
  // The segment a kind adds; nullopt for a name that is no kind.
  static std::optional<Segment> MakeAddedSegment(std::string_view type);
  // Redraws the bonus buttons for the week on the board.
  void DrawBonusButtons();
  std::vector<std::string> bonusLabels = std::vector<std::string>(Show::BONUS_SLOTS);
  std::vector<bool> bonusInteractable = std::vector<bool>(Show::BONUS_SLOTS, true);
  std::vector<platform::Ref<platform::UIButton>> bonus;
  std::vector<platform::Ref<platform::UILabel>> bonusButtonLabels;
  platform::Ref<platform::GameObject> bonusRow;

  // What the board does each time it becomes visible: a board built for another week (or after
  // a reset) clears that week's show and rebuilds; the same week only redraws.
  void Opened();

  // The start button may be pressed: the show exists, has a venue, and no segment waits for its
  // setup except later tournament rounds and segments the month's programme fills.
  bool CheckShowReady() const;
  // Asks whether to clear the show, and clears it on yes.
  void TryToClear();
  // Resets the week's show to its cleared copy (or creates it) and rebuilds the board.
  void Clear();
  // Rebuilds the tile order from the current show; warns of a repeated segment when asked.
  void UpdateShow(bool duplicateSegment);
  // Refills the venue choice, stores the repeat-venue flag on the show and warns of it.
  void UpdateVenue() override;
  // Whether the venue may be chosen for the current show (the REG / P4V limits).
  static bool CheckCardPlayable(const VenueBaseCard& venue);
  // Opens the card list on the venue picker, offering the venues the show may be held at; the
  // pick comes back through the picker, which sets the show's venue and calls UpdateVenue.
  void PickVenue();
  // The show's venue repeats the previous comparable show's.
  static bool DuplicateVenue();
  // The week's show exists and no segment of it waits for its setup (the merch table's check).
  static bool CheckMerchShowReady();
  // Spots on the merch table: 5 plus 5 per bought extension.
  static int32_t MerchSpots();
  // Redraws the merch count from the table's placed count and the number of cards its picker
  // still offers.
  void CheckMerchSpot(int32_t merchCount, int32_t offered);
  // The week's intro jingle, then (scheduled after it) the show's name.
  void PlayShow();
  void PlayName();
  // Fits the sparks around the venue button to its frame, at the end of the frame.
  static platform::Routine AdjustVenueSpark(UIShowSetup* self);
  // Starts the show: board order, champions cleaned, results worked out, then the results
  // screen ("SkipShow") or the animated show.
  void StartShow();

  // The running order of the board: for each tile from the top, the index of its segment in the
  // show's segments.
  const std::vector<int32_t>& TileOrder() const { return tileOrder_; }
  // Moves the tile at position `from` to position `to` (rearrange mode's drop).
  void MoveTile(std::size_t from, std::size_t to);
  // A dragged tile was dropped into the list: its new place among the tiles becomes its place in
  // the running order.
  void TilesMoved(int32_t segmentID, platform::GameObject* container);
  // The clip PlayName plays for the booked week (for week number n), or null.
  std::shared_ptr<const platform::AudioClip> NameClip() const { return week ? NameClipFor(week->number) : nullptr; }
  std::shared_ptr<const platform::AudioClip> NameClipFor(int32_t weekNumber) const;

  // What the board shows, for the screen's widgets and the checks that read them.
  std::vector<std::shared_ptr<VenueBaseCard>> venueChoices;
  std::shared_ptr<VenueBaseCard> selectedVenue;
  bool rearrangeInteractable = true;
  bool showButtonInteractable = false;
  std::string merchSpotsText;
  bool merchComplete = false;
  bool merchTableButtonShown = false;
  std::string autofillName = "Autofill";
  std::string autofillPrice;
  platform::Color autofillPriceColor;
  std::string rerrangePrice = "Free";
  platform::Color rerrangePriceColor;

  // ---- the drawn parts (set by Build) ----
  platform::Ref<platform::UIButton> showButton;
  platform::Ref<platform::UILabel> showButtonLabel;
  platform::Ref<platform::UIButton> rearrangeButton;
  platform::Ref<platform::UIButton> clearButton;
  platform::Ref<platform::UIButton> autofillButton;
  platform::Ref<platform::UILabel> autofillNameLabel;
  platform::Ref<platform::UILabel> autofillPriceLabel;
  platform::Ref<platform::UILabel> rerrangePriceLabel;
  platform::Ref<platform::UILabel> titleLabel;
  platform::Ref<platform::UIImage> showTypeImage, showTypeImageB, showTypeImageC;
  platform::Ref<platform::UIImage> showVenueImage;
  platform::Ref<platform::UILabel> showVenueName;
  platform::Ref<platform::UILabel> showVenueMark;
  platform::Ref<platform::UILabel> logoMark;
  platform::Ref<platform::GameObject> showVenuePanel;
  platform::Ref<platform::GameObject> showVenueButton;
  // The card picker of kind VENUE behind the venue button and the chosen venue's panel.
  platform::Ref<UISelector> showVenueSelector;
  platform::Ref<platform::GameObject> segmentContainer;
  platform::Ref<platform::UIScrollView> segmentArea;
  platform::Ref<platform::UILabel> merchSpots, merchLabel;
  platform::Ref<platform::GameObject> merchTableButton;
  platform::Ref<platform::RectTransform> particleContainer;
  platform::Ref<platform::ParticleSystem> particleOutline;
  std::vector<platform::Ref<platform::ParticleSystem>> particleEdge;
  platform::Ref<platform::AudioSource> audioSource;
  // The merch count's colour once the table is complete.
  platform::Color brown = Look::MERCH_DONE_BROWN;
  // Tile templates: one per segment type, the later tournament rounds, and the extra segment.
  std::vector<std::pair<Segment::SegmentType, platform::Ref<UISegment>>> segmentTypes;
  platform::Ref<UISegment> matchType;
  platform::Ref<UISegment> segment;
  // The tiles: key i is segment i's; key (segments + j) the empty tile of extra slot j.
  std::map<int32_t, platform::Ref<UISegment>> segments;
  // The intro jingle per week number, and per week number the show-name clips by federation.
  std::vector<std::shared_ptr<const platform::AudioClip>> intro;
  std::vector<std::vector<std::shared_ptr<const platform::AudioClip>>> audioClips;

  std::string TypeName() const override { return "UIShowSetup"; }

 protected:
  void Awake() override {
    RegisterSeams();
    AnswerTutorial();
  }
  void OnDestroy() override;
  void OnEnable() override {
    TintToScheme();
    Opened();
  }

 private:
  static PlayerController* Player();
  void RefreshShowButton();
  void RefreshCaptions();
  // The player's colour scheme on the way back.
  void TintToScheme();
  void DrawVenue();
  // Refills venueChoices, and the venue picker's candidates from them, by the REG / P4V rule.
  void FillVenueChoices(const Show& show);
  void DrawMerch();
  void DestroyTiles();
  // Puts the list's children in board order: extra tiles, tiles, the merch button, the spacer.
  void ArrangeList();
  UISegment* MakeTile(const UISegment* from, int32_t key, const std::string& name);

  // One segment's slots filled at random by its setup screen (the autofill's step per tile).
  void AutofillSegment(UISegment& tile, bool feudOnly);

  std::vector<int32_t> tileOrder_;
};

}  // namespace tuvex
