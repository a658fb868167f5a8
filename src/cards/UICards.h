#pragma once
// The collection screen (ScreenType CardView): a list of cards as a carousel of full-size card
// views that turn over to their backs. Browsing, it lists the player's cards (or a list another
// screen hands in); picking, it lists one card slot's candidates and its Select button hands the
// centred card back to the slot and returns to the screen that opened it. Lists are put in
// listing order and collapsed (CardListing) at every build; the letter slider jumps by the first
// letter of the listing names.
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cards/CardFrontType.h"
#include "cards/CardListing.h"
#include "cards/CardView.h"
#include "cards/VenueUpgrade.h"
#include "data/cards/ActiveFilter.h"
#include "data/cards/BaseCard.h"
#include "data/cards/CardFilter.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/session/ScreenState.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"
#include "platform/widgets/UISlider.h"
#include "shell/Panel.h"
#include "shell/kit/UISelector.h"
#include "shell/widgets/ListPositionCtrl.h"

namespace tuvex {

class ScreenRegistry;
class CardViewBackWrestler;
class UISkin;

class UICards : public Panel, public platform::IRecyclingListDelegate {
 public:
  using CardList = std::vector<std::shared_ptr<BaseCard>>;

  static constexpr float CELL = 440;
  static constexpr float TILT_LIMIT = 35;
  // Canvas units per world unit at the carousel, whose centre is the world origin: a cell's tilt
  // in degrees is its world x, clamped.
  static constexpr float UNITS_PER_WORLD = 100;
  static constexpr float CARD_SCALE = 0.9f;
  static constexpr double NOT_ACTIVE_TIME = 1;
  static constexpr float SNAP_SPEED = 300;
  // What a title holder change costs the first time a slot changes in a setup, and how long the
  // paid change waits before it hands the holder over.
  static constexpr int32_t CHAMP_CHANGE_PRICE = 5000;
  static constexpr double CHAMP_CHANGE_DELAY = 1;
  static constexpr const char* CHAMP_FREE = "<color=#60FFA9>Free</color>";
  static constexpr const char* CHAMP_PAID = "$ 5k";
  static constexpr const char* STABLE_QUESTION =
      "Are you sure you want to add this character to this team?\n\nThey will be locked in place for the remainder "
      "of the in-game month.\n\nProceed?";

  UICards() = default;
  UICards(const UICards&) = default;

  static UICards* Build(platform::GameObject* parent);
  // The screen manager's collection screen (built, perhaps never opened yet), and the slot it is
  // picking for (none browsing).
  static UICards* Instance();
  static UISelector* CurrentSelector();

  // ---- set-up rules ----
  // The carousel's side padding for a canvas that wide.
  static int SidePadding(float canvasWidth);
  // (height / width) / 1.6, capped at 1.
  static float ScreenFactor(float width, float height);
  // The turn about the vertical axis of a cell at that world x.
  static float Tilt(float worldX);
  // The first of the smallest distances; -1 for none.
  static int NearestCell(const std::vector<float>& distances);

  // UICards::isFlip: a card is turned to its back, so a card that becomes centred turns too.
  static bool& isFlip;

  // ---- scene ----
  platform::Ref<platform::UILabel> header;
  platform::Ref<platform::UIImage> headerOverlay;
  std::array<platform::Color, 2> headerColors{};
  // The screen's canvas rectangle (Panel::canvas is its fade group); its width sets the padding.
  platform::Ref<platform::RectTransform> screenCanvas;
  platform::Ref<platform::UIRecyclingList> scroller;
  platform::Ref<platform::UILabel> collection;
  platform::Ref<platform::UISlider> alphabetSlider;
  std::vector<CardFrontType> cardPrefabs;
  platform::Ref<CardView> sponsorPrefab;
  platform::Ref<platform::UILabel> textActive;
  platform::Ref<platform::GameObject> notActive;
  platform::Ref<platform::GameObject> notHave;
  platform::Ref<platform::UIButton> selectCard;
  platform::Ref<platform::UILabel> notHaveLabel;
  platform::Ref<platform::UILabel> currentLetterSmall, currentLetterBig;
  platform::Ref<platform::GameObject> heatPopup;
  // The wrestler actions' and the title change's confirmations, hidden at every build.
  platform::Ref<platform::GameObject> fanVerify, gimmickVerify, champVerify, promoteVerify, skinVerify;
  // The title holder confirmation's candidate name, belt and price.
  platform::Ref<platform::UILabel> champBanner, champCost;
  platform::Ref<platform::UIImage> champBelt;
  platform::Ref<ListPositionCtrl> activePanel, filterPanel, wrestlerPanel, categoryPanel, statusPanel, stylePanel,
      venuePanel, heatPnel;
  platform::Ref<platform::GameObject> heatPanel;
  // The heat bar's hot and cold sides; their fill amounts are the bar's two lengths.
  platform::Ref<platform::UIImage> heat, freeze;
  platform::Ref<platform::GameObject> topPanel, topWrestlersPanel;
  platform::Ref<platform::UIImage> favorite, favorite2;
  platform::Ref<platform::GameObject> factionButton, factionsButton;

  // ---- state ----
  bool isIconTab = false;
  int32_t pdID = 0;
  int selectedIndex = 0;
  int currentIndex = 0;
  bool isSkip = false;
  platform::Ref<CardView> currentCard;
  // The confirmation a venue back opens to grow its venue; hidden until then.
  platform::Ref<VenueUpgrade> venueUpgrade;
  // A slot whose screen is gone reads as none; cleared when this screen hides.
  platform::Ref<UISelector> selector;
  std::optional<CardList> queueCards;
  CardList myCards;
  CardList myViewCards;
  std::set<int32_t> hashCards;
  CardFilter currentFilter = CardFilter::ALL, genderFilter = CardFilter::ALL;
  ActiveFilter currentActive = ActiveFilter::ALL;
  CardFilter currentCategory = CardFilter::ALL, currentStatus = CardFilter::ALL, currentStyle = CardFilter::ALL;
  // The filters a slot offers on the main wheel, in order, until the picking reset deals them out.
  std::deque<CardFilter> filterQueue;
  // The main wheel's fifteen boxes in wheel order (FilterBox maps a filter to its box).
  static constexpr std::size_t FILTER_BOXES = 15;
  std::array<platform::Ref<ListBox>, FILTER_BOXES> filterBoxes;

  // ---- operations ----
  void OpenCardRegular();
  void OpenCardRegular(const CardList& cards);
  void OpenCardSelect(UISelector& picker);
  // The message pop-up's gifted cards, shown as a preview slot (Collect Cards!).
  void OpenCardSelect(const CardList& cards);
  void SwitchToSelected(int32_t id, bool isReset);
  void SwitchActive(const std::string& filter);
  void SwitchFavorite();
  void SwitchFavorite2();
  void ResetFavoriteOption();
  void ResetPositions();
  static platform::Routine HideNotActive(UICards* self);
  void ShowCurrentCard(CardView* card);
  int GetCellsCount() const { return static_cast<int>(myViewCards.size()); }
  UISelector* Selector() const { return selector.Get(); }
  int CardsCount() const { return queueCards ? static_cast<int>(queueCards->size()) : 0; }
  // The Select button: the refusals, the stable and title confirmations, or the hand-back.
  void SelectCard();
  // Whether the centred card is refused by the draw-sponsor or the promote-merch rule; leaves
  // that rule's message in textActive either way.
  bool CheckForceDraw();
  // The yes of the stable lock's confirmation.
  void StableVerified();
  // The confirm control of the title holder confirmation.
  void ChampVerified();
  static platform::Routine DelayChampVerified(UICards* self, std::shared_ptr<BaseCard> holder);
  // Whether a paid holder change is waiting out its second.
  bool ChampChanging() const { return champChanging_; }
  void ResetSelector();

  // ---- wrestler actions (UICardsWrestler.cpp): the offers and what their confirms do ----
  static constexpr int32_t STEP_PRICE = 5000;
  static constexpr int32_t GIMMICK_PRICE = 3;
  // The wrestler acted on and the back to refresh after a change, set by the card's back or
  // front before an offer.
  std::shared_ptr<WrestlerBaseCard> pdCard;
  platform::Ref<CardViewBackWrestler> pdCardBack;
  WrestlerBaseCard::Align align = WrestlerBaseCard::Align::Pure_Good;
  WrestlerBaseCard::Status status = WrestlerBaseCard::Status::Jobber;
  platform::Ref<platform::UILabel> alignWho, alignTo, changeCost, promoteTo, gimmickInfo;
  platform::Ref<platform::GameObject> alignYes, statusYes, gimmickConfirm;
  platform::Ref<CardViewBackWrestler> gimmickBack;
  // The skin panel whose unlock skinVerify asks about.
  platform::Ref<UISkin> skin;
  // An alignment change costs nothing back to the base alignment, else 5000 a step from now.
  static int32_t AlignPrice(const WrestlerBaseCard& card, WrestlerBaseCard::Align target);
  static int32_t StatusPrice(const WrestlerBaseCard& card, WrestlerBaseCard::Status target);
  static std::string PriceText(int32_t price, bool free);
  void TryToChangeAlign(WrestlerBaseCard::Align target);
  void ChangeAlign();
  void TryToChangeStatus(WrestlerBaseCard::Status target);
  void ChangeStatus();
  void TryToUpgrade();
  void Promote();
  void TryToBuyGimmick();
  void BuyGimmick();
  void UnlockSkin();
  // Builds the wrestler actions' confirmation panels under root.
  void BuildWrestlerPanels(platform::GameObject* root);

  // ---- venue picking: the region and heat wheels and the heat bar ----
  // Where the bar's two sides go for a heat (0 Coldest ... 4 Hottest) from their fills now.
  struct HeatBarMove {
    float heatEnd = 0, heatDuration = 0, heatDelay = 0;
    float freezeEnd = 0, freezeDuration = 0, freezeDelay = 0;
  };
  static HeatBarMove HeatBarMoveFor(int heatValue, float heatFill, float freezeFill);
  void SwitchRegionVenue(const std::string& filter);
  void SwitchHeatVenue(const std::string& filter);
  // Moves the bar to the heat of that name (any case).
  void VenueHeatBar(const std::string& filter);
  // The bar follows the heat of the focused venue's region while it shows.
  void ShowVenueHeat(const BaseCard& card);
  void OnLetterChange();
  // The filter steps: the resets of browsing and of picking, and the single and the combined
  // wrestler filter over the source list (which they never change).
  void ResetFilter();
  void ResetSelectorFilter();
  void ApplyFilter();
  void ApplyMultiFilter();
  // One lookup of the wrestler wheels' filter over cards: the cards it keeps, and the status and
  // alignment corrections of the count it leaves (both 0 for other filters).
  void GetMultiFilter(CardFilter category, const CardList& cards, CardList& filteredCards, int& statusCount,
                      int& alignCount) const;
  // The wheel handlers, each given the label of the box that came to rest in the middle.
  void SwitchFilter(const std::string& filter);
  void SwitchWrestlers(const std::string& filter);
  void SwitchCategoryWrestlers(const std::string& filter);
  void SwitchStatusWrestlers(const std::string& filter);
  void SwitchStyleWrestlers(const std::string& filter);
  // The player's wrestlers (narrowed by genderFilter) that joined or left an alignment group
  // (WRESTLERS_GOOD, WRESTLERS_TWEENER, WRESTLERS_BAD) or a status by a change from their card's
  // base value; the catalogue counts are corrected by them.
  int GetPromotedAlignCount(CardFilter filter) const;
  int GetDemotedAlignCount(CardFilter filter) const;
  int GetPromoteStatusCount(WrestlerBaseCard::Status status) const;
  int GetDemoteStatusCount(WrestlerBaseCard::Status status) const;
  // The main wheel's box of a filter; -1 for a filter that has none.
  static int FilterBox(CardFilter filter);
  // The total after the slash of the count label for a filter: the catalogue's count plus the
  // player's changes of alignment or status.
  int32_t FilterTotal(CardFilter filter) const;
  // A wheel of labelled boxes in a panel, two levels below the group that shows it.
  static ListPositionCtrl* BuildWheel(platform::GameObject* bar, const std::string& name,
                                      const std::vector<std::string>& labels, float x, float width);
  // The main, wrestler and active-state wheels, the three wrestler-slot wheels and the hearts'
  // taps.
  void BuildFilterWheels();
  // The venue heat explanation, over the screen.
  void CreateHeat();
  // The text the empty list shows for the screen's state.
  std::string EmptyText() const;
  std::string SelectLabel() const;
  // A front of the card's kind under parent, showing the card with an empty name line.
  platform::GameObject* PlaceFront(const std::shared_ptr<BaseCard>& card, platform::GameObject* parent);

  int GetNumberOfCells(platform::UIRecyclingList& list) override { return GetCellsCount(); }
  float GetCellViewSize(platform::UIRecyclingList& list, int dataIndex) override { return CELL; }
  platform::UIRecyclingCell* GetCellView(platform::UIRecyclingList& list, int dataIndex, int cellIndex) override;

  std::string TypeName() const override { return "UICards"; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  CardView* FrontPrefab(const BaseCard& card) const;
  // What of this screen decides the listing order now.
  CardListing::State ListingState() const;
  void ShowNotActive(const std::string& text);
  void CentreAt(int index);
  void ShowWheelGroups();
  void SetTitle();
  void SnapToNearest();
  bool HeartsShowing() const;
  void OpenChampVerify(const BaseCard& candidate);
  bool CrossoverRefused();
  // The venues a region or heat wheel kept, counted and listed.
  void ShowVenues(const CardList& venues, const platform::Ref<ListPositionCtrl>& chosenWheel);
  // The list the filters left: counted, shown, and centred on the slot's card when it is there.
  void ShowFiltered(CardList& list, int32_t total);
  void ApplyActive(CardList& list) const;
  // Hands the card to the slot and goes back to the screen that opened the picker.
  void HandBack(const std::shared_ptr<BaseCard>& card);
  float screenFactor_ = 1;
  bool champChanging_ = false;
  // Which wrestler offer is open: a confirm acts only on the offer its panel shows, once.
  enum class WrestlerOffer { NONE, ALIGN, STATUS, PROMOTE, GIMMICK };
  WrestlerOffer wrestlerOffer_ = WrestlerOffer::NONE;
  // Refreshes the back and the card in focus after a paid change.
  void RefreshWrestler();
  // The candidate the open stable confirmation asks about; none once handed over.
  std::shared_ptr<BaseCard> stableCandidate_;
};

}  // namespace tuvex
