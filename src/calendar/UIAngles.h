#pragma once
// The month's angles (screen Angles): three slots in a carousel where the player books the
// month's storylines from his own wrestlers. Slot 1 is free, slots 2 and 3 are unlocked for the
// month with cash. Applying turns every complete slot into an angle card of the collection, saves
// its text and marks the month's angles done; the next month's first visit takes the cards back.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calendar/Angle.h"
#include "data/cards/FlavorBaseCard.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/Panel.h"

namespace tuvex {

class ScreenRegistry;

class UIAngles : public Panel {
 public:
  static constexpr int32_t SLOTS = 3;
  static constexpr int32_t UNLOCK_PRICE = 2000;
  static constexpr float SLOT_SPACING = 920;
  static constexpr float TILT_LIMIT = 35;
  static constexpr float UNITS_PER_WORLD = 100;
  static constexpr float SHRINK_PER_DEGREE = 0.004f;
  static constexpr float SNAP_SPEED = 400;
  static constexpr const char* FREE = "<color=#60FFA9>Free</color>";

  UIAngles() = default;
  UIAngles(const UIAngles&) = default;

  platform::Ref<platform::UIScrollView> scroll;
  platform::Ref<platform::RectTransform> container;
  platform::Ref<Angle> viewCard;
  platform::Ref<platform::UILabel> page;
  platform::Ref<platform::UILabel> buyLabel;
  platform::Ref<platform::UILabel> priceLabel;
  std::array<platform::Ref<Angle>, SLOTS> viewCards;
  std::vector<std::shared_ptr<FlavorBaseCard>> fcards;
  int32_t selectedIndex = 0;
  int32_t currentIndex = -1;
  bool isScrolling = false;
  platform::Vector2 containerVector;
  int32_t price = UNLOCK_PRICE;
  bool slot2Paid = false;
  bool slot3Paid = false;

  static UIAngles* Build(platform::GameObject* parent);
  static void Register(ScreenRegistry& screens);
  static UIAngles* Instance();

  // The angle card id of a slot (0-2) in the active brand.
  static int32_t AngleId(int32_t slot);
  // Whether the slot's kind is chosen, wrestlers 1 and 2 are set and 3 and 4 are both set or
  // both empty.
  static bool IsComplete(const Angle& slot);
  // The angle card a complete slot becomes.
  static std::shared_ptr<FlavorBaseCard> MakeCard(const Angle& slot, int32_t id);

  void Init();
  void Clean();
  // The kind chosen on a slot: charged and unlocked for the slot that raised it.
  void SelectAngle(Angle& raised, platform::GameObject* remove1, platform::GameObject* remove2,
                   platform::GameObject* enable, CardType cardType);
  void Apply();
  void TryToClear();
  void Verify();
  void Clear();
  void IsScrolling(bool scrolling);
  // The slot index (0-2) of a slot of this screen, -1 for none.
  int32_t IndexOf(const Angle& slot) const;

  std::string TypeName() const override { return "UIAngles"; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void SetupCard(int32_t id, CardType selectedType);
  void ShowCurrentCard();
  void MakeSlot(int32_t slot);
  void Unlock(int32_t slot, platform::Ref<platform::GameObject> remove1, platform::Ref<platform::GameObject> remove2,
              platform::Ref<platform::GameObject> enable, CardType cardType);
  void Confirm(const std::string& templateName, const std::string& question, void (UIAngles::*action)());
  bool IsPaid(int32_t slot) const { return slot == 0 || (slot == 1 ? slot2Paid : slot3Paid); }
  std::string MonthYear() const;
};

}  // namespace tuvex
