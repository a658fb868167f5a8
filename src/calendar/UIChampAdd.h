#pragma once
// The extra-belt screen: the title type of optional belt one or two is chosen here from the ten
// types an optional belt may take, less the one the other belt uses. The two default belts are
// free; every other type costs $5k at each choice and is committed a second after the charge.
#include <string>
#include <vector>

#include "calendar/ChampAdd.h"
#include "data/show/Segment.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/Panel.h"

namespace tuvex {

class UIChampAdd : public Panel {
 public:
  using Title = Segment::TitleMatchType;

  static constexpr int32_t BELT_PRICE = 5000;
  static constexpr const char* FREE = "<color=#60FFA9>Free";
  static constexpr const char* PAID = "<color=#FF606C>$ 5k";
  static constexpr double PAID_DELAY = 1;

  UIChampAdd() = default;
  UIChampAdd(const UIChampAdd&) = default;

  static UIChampAdd* Build(platform::GameObject* parent);

  platform::Ref<platform::UIScrollView> scroll;
  std::vector<ChampAdd> checkmarks;
  platform::Ref<platform::GameObject> verify;
  platform::Ref<platform::UIImage> beltArt;
  platform::Ref<platform::UILabel> price;
  platform::Ref<platform::UIButton> confirm;
  int32_t belt = static_cast<int32_t>(Title::NONE);
  int32_t option = 0;

  // The optional belt the next opening chooses: 1 or 2.
  void OptionBelt(int32_t value) { option = value; }
  void Checkmark(int32_t id);
  void FinishBelt();
  // Closes the confirmation panel without a choice.
  void CloseVerify();
  // A belt type below this one is free.
  static bool IsFree(int32_t type) { return type < static_cast<int32_t>(Title::HARDCORE); }
  // Whether a paid choice is waiting for its second.
  bool IsFinishing() const { return finishing_; }

  std::string TypeName() const override { return "UIChampAdd"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static platform::Routine DelayFinishBelt(UIChampAdd* self);
  void Commit();

  // Set from the charge of a paid choice until it is committed, so a second tap in that second
  // charges nothing.
  bool finishing_ = false;
};

}  // namespace tuvex
