#pragma once
// The promo-code screen, reached from the federation menu's hidden code button. Three codes are
// built into the game and grant lasting discounts; five slots take the codes the server lists at
// start-up and grant cash and cards; every other code is asked of the server, which answers with
// the gifts to hand out. Each slot is redeemed once, flagged in the store under
// "UsedInternalCheat" + its name.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIInputField.h"
#include "shell/Panel.h"

namespace tuvex {

class UICheat : public Panel {
 public:
  static constexpr std::size_t BUILT_IN = 3;
  static constexpr std::size_t SERVER_SLOTS = 5;
  static constexpr std::size_t SLOTS = BUILT_IN + SERVER_SLOTS;
  static constexpr std::size_t INPUT_LIMIT = 32;
  static constexpr int32_t MAX_GIFT = 1000000;
  static constexpr int32_t SLOT_CASH = 50000;
  static constexpr const char* FLAG_PREFIX = "UsedInternalCheat";
  static constexpr const char* MATCH_CODE = "PEBBLEHOLSTER";
  static constexpr const char* NOT_FOUND = "This code wasn't found!\n\nTry another one.";
  static constexpr const char* ALREADY = "This code was already redeemed!";
  static constexpr const char* REDEEMED = "You have successfully redeemed your code!";
  static constexpr const char* SLOT_MESSAGE = "Code Redeemed!\n\nEnjoy your Game Cash and Cards!";
  static constexpr double SPIN_SECONDS = 1;

  // The gifts of a server answer that may be handed out.
  struct Gifts {
    bool redeemed = false;
    int32_t token = 0;
    int32_t cash = 0;
    int32_t gimmick = 0;
    std::vector<int32_t> cards;
  };

  UICheat() = default;
  UICheat(const UICheat&) = default;

  static UICheat* Build(platform::GameObject* parent);

  // The slots in order: the three built-in codes, then the five server slots' names.
  static const std::array<std::string, SLOTS>& InternalCheats();
  static const std::array<std::string, SLOTS>& InternalCheatMessages();
  static const std::vector<int32_t>& SlotCards();
  // The slot a typed code redeems (after upper-casing), or none: the server is asked. A server
  // slot's own name is no code (SLOTS stands for "refused").
  static std::optional<std::size_t> MatchSlot(std::string_view code);
  // The server's answer read under the game's limits; none when it is not one the game accepts.
  static std::optional<Gifts> ReadRedeem(std::string_view text);
  static std::string Normalized(std::string_view input);

  platform::Ref<platform::UIInputField> input;
  platform::Ref<platform::UIButton> redeemButton;
  std::array<platform::Ref<platform::GameObject>, SLOTS> cheats;
  platform::Ref<platform::UIImage> bublik;
  platform::Ref<platform::GameObject> bublikContainer;

  void TryToRedeem(const std::string& typed);
  void RedeemInternalCheat(std::size_t slot);
  void ParseRedeem(const std::string& text);
  void Clockwise();
  // Shows the used slots' marks.
  void ShowUsed();
  bool IsWaiting() const { return waiting_; }

  std::string TypeName() const override { return "UICheat"; }

 protected:
  void OnEnable() override;

 private:
  static platform::Routine Redeem(UICheat* self, std::string code);
  void Message(const std::string& text, std::optional<Gifts> gifts = std::nullopt);
  void Spinner(bool on);

  bool waiting_ = false;
  platform::Tween fill_;
  platform::Tween turn_;
};

}  // namespace tuvex
