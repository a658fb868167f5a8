#pragma once
// The skin panel over a wrestler card whose character the player owns in two or more versions:
// which version's picture the card shows, which of the character's names it carries, which style
// it wrestles and which finisher it uses. The options of a version show only once it is owned;
// the panel works once the character's skins are unlocked (1 gimmick coin), and the choices are
// stored per card the moment they are tapped.
#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class WrestlerCardView;

class UISkin : public platform::Component {
 public:
  static constexpr const char* UNKNOWN = "???";

  UISkin() = default;
  UISkin(const UISkin&) = default;

  // What the panel offers for a character: versions A to D (catalogue cards, null when missing),
  // which are owned, the option texts and the defaults for the card it opens on.
  struct Options {
    std::array<const WrestlerBaseCard*, 4> versions{};
    std::array<bool, 4> owned{};
    std::array<std::string, 3> names{UNKNOWN, UNKNOWN, UNKNOWN};
    std::array<std::string, 3> types{UNKNOWN, UNKNOWN, UNKNOWN};
    std::array<std::string, 2> finishers{UNKNOWN, UNKNOWN};
    int defaultSkin = 0, defaultName = 0, defaultType = 0, defaultFinisher = 0;
  };
  static Options OptionsFor(const WrestlerBaseCard& card, const std::set<int32_t>& ownedIds);

  std::array<platform::Ref<platform::UIImage>, 4> skin{};
  std::array<platform::Ref<platform::UILabel>, 3> name{};
  std::array<platform::Ref<platform::UILabel>, 2> finisher{};
  std::array<platform::Ref<platform::UILabel>, 3> type{};
  platform::Ref<platform::GameObject> notOwned;
  platform::Ref<platform::GameObject> reset;
  platform::Ref<platform::UILabel> save;
  // The selection marks; each mark's parent is its option's button.
  std::array<platform::Ref<platform::GameObject>, 4> skins{};
  std::array<platform::Ref<platform::GameObject>, 3> names{};
  std::array<platform::Ref<platform::GameObject>, 3> types{};
  std::array<platform::Ref<platform::GameObject>, 2> finishers{};
  // The unlock and closing buttons (the reset button is `reset`).
  platform::Ref<platform::UIButton> unlockButton, backButton;
  platform::Ref<WrestlerCardView> cardView;
  int32_t characterNumber = 0;
  int32_t characterId = 0;

  void Init(WrestlerCardView* view);
  void ChooseSkin(int id);
  void ChooseName(int id);
  void ChooseType(int id);
  void ChooseFinisher(int id);
  // The unlock button: the collection screen asks for the coin.
  void BuySkin();
  // The confirmed unlock.
  void SelectSkin();
  void ResetSkin();
  void Back();
  bool IsUnlocked() const;

  static UISkin* Build(platform::GameObject* parent);

  std::string TypeName() const override { return "UISkin"; }

 protected:
  // Copies of the template carry no handlers: the panel wires its buttons when it wakes.
  void Awake() override;

 private:
  // Stores an option, or refuses it while the character is locked; true when stored.
  bool Choose(const char* what, const std::string& key, int id, int count,
              std::span<platform::Ref<platform::GameObject>> marks);
  void ShowLock();
  void RefreshCard();
  static void Mark(std::span<platform::Ref<platform::GameObject>> marks, int index);
  static void ScaleOption(const platform::Ref<platform::GameObject>& mark, bool shown);
  static void ShowOption(const platform::Ref<platform::GameObject>& mark, bool shown);
};

}  // namespace tuvex
