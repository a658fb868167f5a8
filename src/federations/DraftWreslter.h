#pragma once
// One wrestler's row in a draft list: headshot, name, the move arrow, and the gimmick switch
// with its hint when the player owns other versions of the character. Its arrow raises OnHired
// once the row's fly-off ends; a tap on the row raises OnInfo; the switch raises OnSwitch.
#include <functional>
#include <memory>
#include <string>

#include "data/cards/WrestlerBaseCard.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"

namespace tuvex {

class DraftWreslter : public platform::UIRecyclingCell {
 public:
  using Wrestler = std::shared_ptr<WrestlerBaseCard>;
  static constexpr double FIRST_HINT = 3;
  static constexpr double HINT_EVERY = 5;
  static constexpr double FLIGHT = 0.2;

  DraftWreslter() = default;
  DraftWreslter(const DraftWreslter&) = default;

  // Seconds since start-up before which no hint shows; shared by every row.
  static double timer;

  platform::Event<Wrestler> OnHired;
  platform::Event<Wrestler, int> OnSwitch;
  platform::Event<Wrestler, int> OnInfo;
  platform::Ref<platform::UIImage> head;
  platform::Ref<platform::UILabel> price;
  platform::Ref<platform::UIImage> outline;
  platform::Ref<platform::UIButton> arrowInner;
  platform::Ref<platform::UIImage> box;
  platform::Ref<platform::UIButton> skin;
  platform::Ref<platform::CanvasGroup> help;
  int fed = -1;
  Wrestler card;
  // A row in flight takes no taps.
  bool flying = false;

  void Init(Wrestler wrestler, int fed, int clr, bool isArrow);
  void Hire();
  void Info();
  void SwitchGimmick();
  bool IsGimmick() const;
  void TimerHelp();
  // Hides the hint and stops its fades.
  void HideHelp();

  std::string TypeName() const override { return "DraftWreslter"; }

 private:
  void Show(const WrestlerBaseCard& wrestler);
  void StartHints();
};

}  // namespace tuvex
