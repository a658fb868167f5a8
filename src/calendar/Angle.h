#pragma once
// One slot of the month's angles: the player chooses a tag team or a blood feud, then fills its
// wrestler heads one pick at a time or takes an owned card whole. Once both first wrestlers are
// known the slot looks for the catalogue card those wrestlers form: an owned one shows its
// bonuses rising, an unowned one is given to the player on the spot.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "calendar/ShakeTransformS.h"
#include "data/cards/BaseCard.h"
#include "data/cards/CardType.h"
#include "data/cards/FlavorBaseCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "shell/kit/PickerOwners.h"
#include "shell/kit/UISelector.h"

namespace tuvex {

class Angle : public platform::Component, public AngleOwner {
 public:
  // Raised when the player chooses the kind: the slot that chose, the panel to delete, the one
  // to remove, the one to show and the kind. The slot rides along so the screen charges and
  // unlocks the same slot.
  using EventHandler = std::function<void(Angle& slot, platform::GameObject* remove1, platform::GameObject* remove2,
                                          platform::GameObject* enable, CardType cardType)>;

  Angle() = default;
  Angle(const Angle&) = default;

  EventHandler OnPress;
  // The pictures of an empty feud head: feudA for heads 1 and 4, feudB for heads 2 and 3.
  std::shared_ptr<const platform::Sprite> feudA;
  std::shared_ptr<const platform::Sprite> feudB;
  platform::Ref<UISelector> selector;
  platform::Ref<UISelector> tagSelector;
  platform::Ref<UISelector> feudSelector;
  platform::Ref<platform::GameObject> selection;
  platform::Ref<platform::GameObject> tags;
  platform::Ref<platform::GameObject> feuds;
  std::array<platform::Ref<platform::UIImage>, 2> tagHeads;
  std::array<platform::Ref<platform::UIButton>, 4> feudHeads;
  platform::Ref<ShakeTransformS> tShake;
  platform::Ref<ShakeTransformS> fShake;
  // The kind choice's two buttons, in the selection panel.
  platform::Ref<platform::UIButton> tagChoice;
  platform::Ref<platform::UIButton> feudChoice;
  platform::Ref<platform::UIButton> tButton;
  platform::Ref<platform::UIButton> fButton;
  int32_t regVersion = 0;
  std::array<int32_t, 4> cards{0, 0, 0, 0};
  int32_t index = 0;

  // Builds one slot under parent, its kind not chosen yet.
  static Angle* Build(platform::GameObject* parent);

  float LocalX() const;
  const std::array<int32_t, 4>& Cards() const { return cards; }
  int32_t RegVersion() const { return regVersion; }
  // A blood feud while its feud panel stands; a tag team once the kind is chosen otherwise.
  bool IsFeud() const { return feuds.Get() != nullptr; }
  bool IsKindChosen() const { return selection.Get() == nullptr; }

  void SelectT();
  void SelectB();
  // The head the next single pick fills; no character already in the slot stays on offer.
  void SetIndex(int32_t _index);
  void SelectWrestler();
  void SelectTag();
  void SelectFeud();
  void SetWrestler(std::shared_ptr<BaseCard> card) override;
  void SetTag(std::shared_ptr<BaseCard> card) override;
  void SetFeud(std::shared_ptr<BaseCard> card) override;
  void DestroyTarget(platform::GameObject* target);

  std::string TypeName() const override { return "Angle"; }

 protected:
  // Copies of the slot carry no handlers: the taps are wired as each copy wakes.
  void Awake() override;

 private:
  void Raise(platform::GameObject* remove1, platform::GameObject* remove2, platform::GameObject* enable,
             CardType cardType);
  void UnlockFeudHeads();
  void ShowTagHead(std::size_t head);
  void ShowFeudHead(std::size_t head);
  // The catalogue card the wrestlers form, gifted or revealed; or the reveal undone.
  void SearchCatalogue();
  static void OpenPicker(UISelector* picker);
  // A card's bonuses armed on its reveal panel, which is then shown.
  static void Reveal(ShakeTransformS& reveal, const FlavorBaseCard& card);
};

}  // namespace tuvex
