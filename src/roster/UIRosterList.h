#pragma once
// The hiring list (RosterList): the wrestlers of the rival shown on the News screen, the
// player's own drafted ones among them, with the offer panel that hires one back for Power.
// A wrestler may decline an offer, which doubles his price until the month's Power is claimed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"
#include "roster/RivalTrade.h"
#include "roster/UIRLine.h"
#include "shell/Panel.h"

namespace tuvex {

class UIFedImage;

class UIRosterList : public Panel, public platform::IRecyclingListDelegate {
 public:
  UIRosterList() = default;
  UIRosterList(const UIRosterList&) = default;

  static UIRosterList* Build(platform::GameObject* parent);

  platform::Ref<UIFedImage> header;
  platform::Ref<platform::UIImage> influence, wrestlerimage, coin, bar, belt;
  platform::Ref<platform::UIRecyclingList> scroller;
  platform::Ref<UIRLine> line;
  platform::Ref<platform::GameObject> offer, list;
  platform::Ref<platform::UILabel> interest, wrestlername, notes;
  int32_t barID = 0;
  int32_t hireID = 0;
  int32_t hirePrice = 0;
  std::vector<std::shared_ptr<WrestlerBaseCard>> notOwned;
  RivalTrade::Declined isFailed;

  // Builds the list for the rival shown and reloads it where it stood.
  void OpenCheckListScreen();
  // A line's offer button: the offer panel for that wrestler.
  void OnHire(int32_t id);
  // The offer panel's confirm: pays, or the wrestler declines.
  void FinishHire();

  int GetNumberOfCells(platform::UIRecyclingList&) override { return static_cast<int>(notOwned.size()); }
  float GetCellViewSize(platform::UIRecyclingList&, int) override { return UIRLine::HEIGHT; }
  platform::UIRecyclingCell* GetCellView(platform::UIRecyclingList& list, int dataIndex, int cellIndex) override;

  std::string TypeName() const override { return "UIRosterList"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Declined(int32_t key) const;
  std::shared_ptr<WrestlerBaseCard> Listed(int32_t id) const;
};

}  // namespace tuvex
