#pragma once
// The backstage carousel of the player's own wrestlers and its three paid services: turning a
// wrestler to another alignment, setting a promoted wrestler's status and making him hardcore.
// The training and healing shops derive from it and replace the pricing of the middle card.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"
#include "platform/widgets/UISlider.h"

namespace tuvex {

class CardView;
class PlayerController;

class UIShopWrestlers : public platform::Component, public platform::IRecyclingListDelegate {
 public:
  using Align = WrestlerBaseCard::Align;
  using Status = WrestlerBaseCard::Status;
  using CardList = std::vector<std::shared_ptr<WrestlerBaseCard>>;

  enum class OptionType : int32_t { Status = 0, Align = 1, Hardcore = 2 };

  static constexpr float CELL_SIZE = 440;
  static constexpr int32_t LETTERS = 26;
  static constexpr float SWITCH_DELAY = 0.05f;

  UIShopWrestlers() = default;
  UIShopWrestlers(const UIShopWrestlers&) = default;

  float canvasWidth = 1080;
  platform::Ref<platform::UIRecyclingList> scroller;
  platform::Ref<CardView> wrestlerView;
  platform::Ref<platform::UISlider> alphabetSlider;
  platform::Ref<platform::UILabel> currentLetterSmall, currentLetterBig;
  platform::Ref<platform::UILabel> confirmText, cashAmount, noCardsLabel;
  platform::Ref<platform::UIButton> clearButton;
  platform::Ref<platform::GameObject> nocards;

  int32_t currentId = 0;
  int32_t selectedIndex = 0;
  bool isSkip = false;
  int32_t price = 0;
  platform::Ref<CardView> currentCard;
  CardList myCards;
  CardList myViewCards;
  std::set<int32_t> hashCards;
  std::string confirm;
  OptionType optionType = OptionType::Status;
  Align align = Align::Pure_Good;
  Status status = Status::Jobber;

  void PopulateFanIndex(int32_t index) { PopulateFan(static_cast<Align>(index)); }
  void PopulateStatusIndex(int32_t index) { PopulateStatus(static_cast<Status>(index)); }
  void PopulateFan(Align target);
  void PopulateStatus(Status target);
  void PopulateHardcore();

  // Prices the service for the card in the middle of the carousel.
  virtual void ShowCurrentCard(CardView* card);
  // Opens the confirmation of the priced service; its Yes runs Apply.
  void TryToChange();
  // Pays for the priced service and applies it to the version the middle cell shows.
  void Apply();
  // Jumps to the first wrestler of the slider's letter, or of the nearest earlier letter.
  void OnLetterChange();
  // The index in myViewCards of the character of card id, or -1; the carousel jumps there.
  int32_t SwitchToSelected(int32_t id);

  int GetNumberOfCells(platform::UIRecyclingList& list) override;
  float GetCellViewSize(platform::UIRecyclingList& list, int dataIndex) override;
  platform::UIRecyclingCell* GetCellView(platform::UIRecyclingList& list, int dataIndex, int cellIndex) override;
  // The side margins that let the first and last cells reach the middle.
  static int SideMargin(float width);
  // The turn of a cell at that distance from the middle, in degrees.
  static float Turn(float x);

  // The display name of an enumeration value: its name with each "_" a blank.
  static std::string AlignText(Align value);
  static std::string StatusText(Status value);
  // Whether the status service may set card to target.
  static bool IsStatusTarget(const WrestlerBaseCard& card, Status target);

  // The text shown on the price caption now.
  const std::string& CashText() const { return cashText_; }
  const std::string& NoCardsText() const { return noCardsText_; }
  bool ClearEnabled() const { return clearEnabled_; }

  std::string TypeName() const override { return "UIShopWrestlers"; }

 protected:
  void Start() override;
  void Update() override;
  // How much a cell at that turn (degrees as read back) is shrunk; the base keeps its size.
  virtual float TurnScale(float) const { return 1; }
  // Scrolls the carousel to selectedIndex with the cell's centre in the middle.
  void JumpToSelected();
  static platform::Routine JumpLater(platform::Ref<UIShopWrestlers> shop);
  float screenFactor_ = 0.8f;

  // Sorts the eligible cards and keeps one per character for the carousel.
  void BuildLists(CardList eligible);
  void SetCashText(std::string text);
  void SetClearEnabled(bool on);
  void ShowEmpty(const std::string& text);
  // The wrestler card a carousel cell shows, or null (logged) when it is no card view.
  static std::shared_ptr<WrestlerBaseCard> CardOf(const CardView* card, const char* caller);
  static PlayerController* Player();
  // Where a confirmation goes: the root of the screen that holds this shop.
  platform::GameObject* DialogRoot();

  std::string cashText_ = "$ 0";
  std::string noCardsText_;
  bool clearEnabled_ = false;
  // The card that was priced: Apply changes this one, never a card priced after a rebuild.
  std::shared_ptr<WrestlerBaseCard> pricedCard_;
};

}  // namespace tuvex
