#pragma once
// The rules both trading lists share with a rival federation: which logo, colour scheme and belt
// set stand for the rival, a wrestler's price in Power, his draft key in the rival's draft set,
// whether he holds one of the rival's titles, the rival's memory of declined offers, and the flight
// of Power coins between two bars.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "data/cards/WrestlerBaseCard.h"
#include "platform/engine/Ref.h"
#include "player/SavedValue.h"

namespace platform {
class GameObject;
class UIImage;
}  // namespace platform

namespace tuvex {

class PlayerController;

class RivalTrade {
 public:
  // A rival's declined offers: draft key to whether that wrestler has declined.
  using Declined = std::map<int32_t, bool>;
  using DeclinedRecord = SavedValue<"DeclinedMap", Declined>;

  static constexpr int32_t MOST_POWER = 6;
  static constexpr int32_t CHAMPION_PRICE = 6;
  static constexpr int32_t DECLINE_BELOW = 65;
  static constexpr int32_t MAX_DECLINABLE = 3;

  // Power asked for a wrestler of this status.
  static int32_t Price(WrestlerBaseCard::Status status);
  // The federation index (0..3) of rival slot k = 1..3: the four without the player's own.
  static int32_t FedIndex(int32_t slot);
  // The rival's colour scheme among the buttons' schemes.
  static int32_t BarID(int32_t slot);
  // The champion index of the wrestler in the shown rival's holders, if he is a real holder.
  static std::optional<std::size_t> ChampionIndex(int32_t id);
  // The belt picture of a champion index (0..7) in a federation's belt set.
  static int32_t BeltPicture(std::size_t championIndex);
  // The key a rival's draft set holds the card under: its id in the newer draft, else its
  // character.
  static int32_t DraftKey(const PlayerController& player, const WrestlerBaseCard& card);
  static std::set<int32_t>* DraftSet(PlayerController& player, int32_t slot);
  static std::string DeclinedKey(int32_t slot);
  // The stored declined offers; a value that does not decode is an empty map (logged).
  static Declined LoadDeclined(int32_t slot);
  static void SaveDeclined(int32_t slot, const Declined& declined);
  // Saves the draft sets and uploads them.
  static void SaveFeds(PlayerController& player);
  // The coins of a price fly from one bar to the other; `landed` runs as each lands.
  static void AnimateInfluence(platform::UIImage* coin, platform::GameObject* from, platform::GameObject* to,
                               int32_t price, std::function<void()> landed = {});
  // The headshot, or the silhouette of a filler.
  static std::string Headshot(const WrestlerBaseCard& card);
};

}  // namespace tuvex
