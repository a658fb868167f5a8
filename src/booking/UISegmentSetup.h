#pragma once
// The base of the screens on which the player books one segment of a show (the match, tag
// match, battle royal, mic spot and skit setups). A segment tile binds the screen to its segment
// with SetData; the screen shows one row per card slot, fills each slot's picker with the owned
// cards the booking rules accept there, takes a pick in through UpdateOption (companions, mic-spot
// skits, merch drops), redraws, checks its book button, announces the bonuses the booking earns,
// and writes the cards back to the tile with BookSegment. Each kind of segment setup derives from
// it and adds only its own slot rules (CheckReady, CheckCardCompatibility, SetTitleCards and the
// wrestler rows).
//
// Split by topic: UISegmentSetup.cpp (binding, availability sets, picks, redraw, buttons),
// UISegmentSetupCards.cpp (companion cards, clearing, booking, repeats), UISegmentSetupBonuses.cpp
// (the bonus labels), UISegmentSetupLayout.cpp (slot layouts, registration, the rows' redraw) and
// UISegmentSetupView.cpp (the screen's build).
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "booking/AvailabilitySets.h"
#include "booking/BookingContext.h"
#include "booking/UISegment.h"
#include "data/cards/CardFilter.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/session/BookingSession.h"
#include "data/show/Segment.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/Panel.h"
#include "shell/ScreenType.h"
#include "shell/kit/PickerOwners.h"
#include "shell/kit/PickerPlace.h"
#include "shell/kit/UISelector.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class PlayerController;
class ScreenBuilder;
class ScreenRegistry;

class UISegmentSetup : public Panel, public SegmentSetupOwner {
 public:
  using CardList = std::vector<std::shared_ptr<BaseCard>>;
  using SegmentType = Segment::SegmentType;

  static constexpr std::string_view CHALLENGER_TEXT =
      "The Challenger will be the winner of the <color=#83E5FF>Battle Royal</color> match earlier on the show!";
  static constexpr std::string_view VENUE_BONUS = "Venue Bonus!";
  static constexpr std::string_view DEBUT_BONUS = "Debut Bonus!";
  static constexpr std::string_view FACTION_TEAM_BONUS = "Faction Team Bonus!";
  // A slot row's height, and the gap between two rows.
  static constexpr float ROW_HEIGHT = 150;
  static constexpr float ROW_GAP = 16;
  // The disabled look of a choose button's label and of the book button's.
  static const platform::Color DISABLED_LABEL;
  static const platform::Color SPONSOR_GREEN;

  // What one slot row shows; the widgets are drawn from it (Redraw), the tests read it.
  struct OptionView {
    bool buttonShown = false;
    bool buttonInteractable = false;
    platform::Color labelColor = platform::Color::White();
    bool logoShown = false;
    // The picture key (a headshot or blackshot) and the name beside it; for a slot whose graphic
    // is a label, only the name, in nameColor.
    std::string picture;
    std::string name;
    platform::Color nameColor = platform::Color::White();
    // The faction font of a wrestler's name; empty for the default face.
    std::string nameFont;
    bool logoInteractable = false;
    bool cancelShown = false;
  };

  // ---- one value for every setup screen: the session's, under the screens' names ----
  static CardFilter& currentFilter;
  static SegmentType& segmentType;
  static bool& isBloodFeud;
  static bool& isDataChanged;
  static platform::Ref<UISegment> segmentDisplay;
  static UISegment* SegmentDisplay() { return segmentDisplay.Get(); }

  UISegmentSetup();
  UISegmentSetup(const UISegmentSetup&) = default;

  // ---- the layout (set up with the screen) ----
  // One entry per card slot; an entry without a picker is a slot this kind shows no row for.
  std::vector<platform::Ref<UISelector>> selectors;
  // Slots shown by name in a label rather than by picture.
  std::vector<bool> labelSlots;
  std::vector<OptionView> options;
  platform::Ref<UISelector> refereeBooking;
  // The screen's widgets (absent in a screen made without them).
  platform::Ref<platform::UIButton> bookItButton;
  platform::Ref<platform::UIScrollView> scroll;

  // ---- what the screen shows besides the rows ----
  bool bookItInteractable = false;
  platform::Color bookItLabelColor = DISABLED_LABEL;
  std::string headerLogo;
  bool programShown = false;
  std::string programImage;
  std::string programDescription;
  bool titleInteractable = true;
  float titleAlpha = 1;
  bool quickInteractable = true;
  float quickAlpha = 1;
  Segment::TitleMatchType contenderIndex = Segment::TitleMatchType::WORLD;
  bool regularMatchShown = true;
  bool refereeBookingShown = false;
  bool refereeImageShown = false;
  std::string refereeImage;
  bool isQuickPending = false;

  // ---- the caches and sets the rules read ----
  std::vector<int32_t> teamBonus1;
  std::vector<int32_t> teamBonus2;
  std::vector<int32_t> teamBonus3;
  std::set<std::string> bonuses;
  AvailabilitySets sets;

  // The slot pickers of a kind of segment, in slot order (absent slots have no entry); the
  // screens of the kinds set these up as their layouts.
  static std::vector<PickerPlace> Layout(SegmentType type);
  // Makes one picker per slot of the layout (and the referee's) under this screen's object, or
  // without objects for a screen that has none.
  void SetLayout(const std::vector<PickerPlace>& layout);
  // Builds the screen of the type (the layout of its segment kind) under parent, hidden.
  static UISegmentSetup* Build(platform::GameObject* parent, ScreenType screen, SegmentType kind);
  // Registers the setup screens of the five kinds.
  static void Register(ScreenRegistry& screens);
  // The screen type that books a segment kind.
  static ScreenType ScreenOf(SegmentType kind);
  // A tile's way into its setup: binds the kind's screen to the tile and opens it.
  static void Edit(UISegment& tile);

  // ---- the core flow ----
  // The book button's check: slot 0 holds the kind's card (KindCard); each kind adds the slots
  // its own bookings need.
  virtual bool CheckReady();
  // The card a segment kind is rated by, which its slot 0 must hold: the match card, the mic spot
  // card or the skit card.
  static CardType KindCard(SegmentType kind);
  bool HasKindCard() const;
  virtual bool CheckVenue(int32_t slot, int32_t side);
  virtual void CheckDebut(int32_t slot, int32_t side);
  void CheckFaction(const std::vector<int32_t>& team, int32_t side);
  virtual void SetData(UISegment& tile);
  virtual void UpdateOption(int32_t index, std::shared_ptr<BaseCard> card);
  virtual void CheckCardCompatibility(int32_t index) {}
  virtual void SetTitleCards(Segment& segment) {}
  virtual void SetWrestlerButtons() {}
  virtual void ResetWrestlerButtons() {}

  void SetupTagTeam();
  void UpdateDisplay();
  void CheckButtons();
  void ClearCard(int32_t index);
  void ClearWrestler(const WrestlerBaseCard& wrestler, const std::vector<std::shared_ptr<WrestlerBaseCard>>& wrestlers);
  void ClearSegments(int32_t wrestlerId);
  void BookSegment();
  bool DuplicateSegment() const;
  void ShowLoserMessage(std::string_view text);

  // Companion and conversion cards.
  static std::shared_ptr<FlavorBaseCard> GetWrestlerManager(const std::shared_ptr<BaseCard>& wrestler);
  std::shared_ptr<FlavorBaseCard> GetTagTeamManager(const std::shared_ptr<BaseCard>& wrestler,
                                                    const FlavorBaseCard& tagTeam);
  static std::shared_ptr<MicSpotBaseCard> GetSkitAsMic(const std::shared_ptr<BaseCard>& skit);

  // ---- the booking aids beside the core flow (UISegmentSetupAids.cpp) ----
  // How many quick pick buttons the screen has, and the most bonus labels that get an anchor of
  // their own.
  static constexpr std::size_t QUICK_PICKS = 3;
  static const std::vector<platform::Vector2> BONUS_ANCHORS;
  // One floating bonus label as it was placed: its text, where, and when it shows and goes.
  struct BonusLabel {
    std::string text;
    platform::Vector2 position;
    double delay = 0;
    double destroyAfter = 0;
    platform::Ref<platform::GameObject> object;
  };
  // The labels of the last ShowBonuses call.
  std::vector<BonusLabel> bonusLabels;
  // The quick pick suggestions: the id behind each button and the headshot it shows ("" hidden).
  std::vector<int32_t> titleWrestlersID;
  std::vector<std::string> quickPictures = std::vector<std::string>(QUICK_PICKS);
  // The belt picture of the title whose contenders the contender button opens.
  std::string contender;
  // The template the floating bonus labels are copied from, and where they go.
  platform::Ref<platform::UILabel> feudText;

  virtual void UpdateFeud();
  virtual void CheckUnlocks();
  virtual void QuickShuffle();
  void QuickBook(int32_t index);
  virtual void ShowBonuses();
  void BeltForward();
  void BeltBackward();
  void OpenTitleContender();
  void RemoveReferee();
  // The slot the quick pick fills: the first empty wrestler slot whose button can be pressed;
  // -1 when there is none.
  int32_t QuickTarget() const;
  // The first holder of a title in the player's champion map; none for an empty or missing belt.
  static std::shared_ptr<WrestlerBaseCard> FirstHolder(Segment::TitleMatchType title);

  // The edited segment and its card slots (empty while nothing is bound).
  Segment* Edited() const;
  CardList* Cards() const;
  // The card in a slot, or none (an empty slot or one past the row).
  std::shared_ptr<BaseCard> CardAt(int32_t slot) const;
  // The booking situation the eligibility rules judge a card in.
  BookingContext Context() const;

  std::string TypeName() const override { return "UISegmentSetup"; }

 protected:
  void OnEnable() override;
  void OnDisable() override { bonuses.clear(); }

  // The Loser Leaves Town checks and the once-a-month icon rule: whether a pick may stay.
  bool LoserLeavesTownChecks(const BaseCard& matchCard);
  void IconRule(int32_t index);
  // Whether the message pop-up is up (a gift or a refusal waits for its OK).
  static bool IsPopUpShowing();
  // Shows a gift of catalogue cards with its message and saves the collection with them.
  void GiftCards(const std::string& message, const std::vector<int32_t>& ids);
  // Whether this screen collects bonuses: not while it is bound from the board or autofilled.
  static bool CollectsBonuses();
  // Whether the second brand's roster keeps this wrestler out of the show being booked.
  static bool OffBrand(const WrestlerBaseCard& wrestler);
  // Empties a slot of the edited segment (nothing outside the row).
  void EmptySlot(int32_t slot);
  // Whether a manager (an event card) refuses one of the wrestlers he would serve: the one he
  // blocks, or one of another alignment, status or type than he asks for.
  static bool ManagerRefusesAny(const FlavorBaseCard& manager, const std::vector<const WrestlerBaseCard*>& wrestlers);
  // The wrestler card in a slot, or none.
  const WrestlerBaseCard* WrestlerAt(int32_t slot) const;
  // The title a #1 contender stipulation card names (NONE for the tag one, 621).
  static Segment::TitleMatchType StipulationTitle(int32_t cardId);
  // Whether the screen manager's pop-up is currently over this screen is IsPopUpShowing; whether
  // a picker offers at least n candidates.
  bool Offers(int32_t slot, std::size_t n) const;

  // The picker of a slot of the bound kind; none for a slot the kind has no row for.
  UISelector* PickerAt(int32_t slot) const;
  // Draws the widgets from the fields above.
  virtual void Redraw();
  static PlayerController* Player();

 private:
  // Refills picker s's candidates through the eligibility rules.
  void FillPicker(UISelector& picker);
  // The same with the availability sets already worked out.
  void FillPrepared(UISelector& picker);
  int32_t SlotCount() const { return static_cast<int32_t>(selectors.size()); }

  // A screen laid out for the largest kind of its family shows only the rows of the bound kind.
  void ShowKind(SegmentType kind);
  std::vector<bool> kindSlots_;
  // Pickers of a screen made without objects are owned here.
  std::vector<std::shared_ptr<UISelector>> ownPickers_;
  struct Row {
    platform::Ref<platform::UIButton> choose;
    platform::Ref<platform::UILabel> chooseLabel;
    platform::Ref<platform::GameObject> logo;
    platform::Ref<platform::UIImage> picture;
    platform::Ref<platform::UILabel> name;
    platform::Ref<platform::GameObject> cancel;
  };
  std::vector<Row> rows_;
  std::vector<std::string> captions_;
  platform::Ref<platform::UILabel> programLabel_;
  platform::Ref<platform::GameObject> programBanner_;
  platform::Ref<platform::UIImage> headerImage_;
  platform::Ref<platform::UILabel> bookItLabel_;
  platform::Ref<platform::GameObject> content_;

  // The build's parts: the match card and the programme banner at the top, one slot's row, and
  // the bottom row of back and book.
  void BuildHeader(platform::GameObject* root);
  void BuildRow(const PickerPlace& place, SegmentType kind);
  void BuildBottomRow(ScreenBuilder& builder, platform::GameObject* root);
  // The row of booking aids above the bottom row (quick picks, the belt arrows and the contender
  // button) with the bonus label's template, and the parts one kind's screen adds.
  void BuildAids(platform::GameObject* root);
  void BuildKindParts(platform::GameObject* root);
  std::vector<platform::Ref<platform::UIButton>> quickButtons_;
  platform::Ref<platform::UIButton> contenderButton_;
};

}  // namespace tuvex
