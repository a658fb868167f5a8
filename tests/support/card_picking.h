#pragma once
// Picking a card for a slot the way a player does it in the collection's picking mode: the
// carousel flung back to its first card, dragged card by card slowly enough that it snaps on the
// card under its centre as the finger lets go, then Select. The in-process fixtures also read
// which cards the carousel lists and which slot it is picking for.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/UICards.h"
#include "data/cards/BaseCard.h"
#include "shell/kit/UISelector.h"

namespace tuvex::test {

class CardPicking {
 public:
  static constexpr const char* SCREEN = "Canvas/SafeArea/CardView";
  static constexpr const char* CAROUSEL = "Canvas/SafeArea/CardView/Cards";
  static constexpr const char* SELECT = "Canvas/SafeArea/CardView/Select";

  // Script lines that leave listed card k (from 0) of the open collection centred.
  static std::string CentreListed(int k) {
    std::string lines = "assert-screen CardView\nadvance 0.5\n";
    // A fling towards the start stops on the first card, wherever the list opened.
    lines += std::string("drag ") + CAROUSEL + " 8000 0 0.2\nadvance 1.5\n";
    if (k <= 0) return lines;
    const float distance = static_cast<float>(k) * UICards::CELL;
    const float seconds = std::max(0.25f, distance / DRAG_SPEED);
    return lines + "drag " + CAROUSEL + " -" + std::to_string(static_cast<int>(distance)) + " 0 " +
           std::to_string(seconds) + "\nadvance 1\n";
  }

  // Script lines that pick listed card k: centred, then Select.
  static std::string PickListed(int k) { return CentreListed(k) + "tap " + SELECT + "\nframes 2\n"; }

  // The collection screen (built once the scene is).
  static UICards* Collection() { return UICards::Instance(); }
  // The slot the collection is picking for; null browsing.
  static UISelector* Picker() { return UICards::CurrentSelector(); }
  // The cards the carousel lists, in its order (a character's versions in one cell).
  static std::vector<std::shared_ptr<BaseCard>> Listed() {
    const UICards* cards = Collection();
    return cards ? cards->myViewCards : std::vector<std::shared_ptr<BaseCard>>{};
  }
  // Where the carousel lists that card; -1 when it does not.
  static int ListedIndex(int32_t id) {
    const auto listed = Listed();
    const auto at = std::find_if(listed.begin(), listed.end(), [id](const auto& c) { return c && c->id == id; });
    return at == listed.end() ? -1 : static_cast<int>(at - listed.begin());
  }
  // Script lines that pick that card by taps, or an empty text when it is not listed.
  static std::string PickId(int32_t id) {
    const int at = ListedIndex(id);
    return at < 0 ? std::string() : PickListed(at);
  }

 private:
  // Canvas units a second: under the carousel's snap speed, so that it snaps as the drag ends.
  static constexpr float DRAG_SPEED = 250;
};

}  // namespace tuvex::test
