#pragma once
// The draft of a new game plus: the player's wrestlers in a pool, four federation tabs (the
// player's and the three rivals'), the selected federation's list and a detail card. Wrestlers
// move one by one or by filter, the rest are kept or dealt out under slot 0's quotas, and the
// finished split stores the three rivals' draft sets before the championship set-up.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/CardFilter.h"
#include "federations/DraftBoard.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/Panel.h"

namespace tuvex {

class DraftScroll;
class ListPositionCtrl;
class UIFedImage;

class DraftLite : public Panel {
 public:
  using Wrestler = DraftBoard::Wrestler;
  static constexpr const char* VERIFY_TEXT = "\nThere are {0} unassigned\nWrestlers remaining in the pool.";
  static constexpr double FLIGHT = 0.2;
  static constexpr double FLIGHT_STEP = 0.01;

  DraftLite() = default;
  DraftLite(const DraftLite&) = default;

  static DraftLite* Build(platform::GameObject* parent);

  // Detail card.
  platform::Ref<platform::UIImage> image;
  platform::Ref<platform::UILabel> wname, skill, pop, mic, push, wclass, style, status;
  platform::Ref<platform::GameObject> hardcore;
  platform::Ref<DraftScroll> draftScroll, fedScroll;
  platform::Ref<platform::UIImage> fedButton;
  std::array<platform::Ref<UIFedImage>, DraftBoard::SLOTS> feds;
  std::array<platform::Ref<platform::UILabel>, DraftBoard::SLOTS> fedAmounts;
  platform::Ref<platform::UILabel> poolAmounts;
  platform::Ref<UIFedImage> backFed;
  // The filter wheel; its centred label goes to SwitchActive.
  platform::Ref<ListPositionCtrl> categoryPanel;
  platform::Ref<platform::GameObject> stats;
  platform::Ref<platform::UILabel> fedLabel;
  platform::Ref<platform::GameObject> verify, preverify;

  int colorID = -1;
  int currentFed = 0;
  Wrestler wrestler;
  CardFilter currentCategory = CardFilter::ALL;
  DraftBoard board;

  void Init();
  static bool CheckDefaultID(int32_t id) { return DraftBoard::CheckDefaultID(id); }
  void SwitchFed(int fed);
  // The wheel's handler: the label of its centred entry.
  void SwitchActive(const std::string& filter);
  // Moves the filter wheel on by one label, as a tap on it does.
  void NextFilter();
  bool ApplyFilter(const WrestlerBaseCard& w) const;
  void UpdateList();
  void OpenWrestler(const Wrestler& w, int fed);
  void HideWrestler();
  void PlayWrestler();
  void SelectWrestler(const Wrestler& w);
  void RemoveWrestler(const Wrestler& w);
  void SelectAllSorted();
  void RemoveAllSorted();
  void SwitchWrestler(const Wrestler& w, int fed);
  void Keep(bool isContinue);
  void Send(bool isContinue);
  void Proceed();
  void Result(bool isContinue);
  void ResultTrue() { Result(true); }
  void ResultFalse() { Result(false); }
  void DismissIntro();

  // The scheme of each slot: the player's, then the rivals' in order.
  std::array<int, DraftBoard::SLOTS> SlotSchemes() const;
  // The federation of each slot: the player's, then the others in index order.
  std::array<int, DraftBoard::SLOTS> SlotFederations() const;
  bool Committed() const { return committed_; }

  std::string TypeName() const override { return "DraftLite"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The detail card with the bottom row of moves, and the two panels (DraftLiteCard.cpp).
  void BuildCard(platform::GameObject* root);
  void BuildPanels(platform::GameObject* root);
  // Flies the visible rows of the moved wrestlers to a target, then refreshes.
  void FlyOff(DraftScroll* from, const std::vector<Wrestler>& moved, platform::GameObject* to, bool backward);
  void ScheduleRefresh(int flying);
  void StyleBackdrop(bool open);

  bool committed_ = false;
};

}  // namespace tuvex
