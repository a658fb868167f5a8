/*
 * Draws a random number and letter, builds a sprite key from them and sets it once, in Start.
 * Without an image nothing is drawn from the generator.
 */
#include "shell/widgets/UIImageRandom.h"

#include <random>

#include "data/cards/WrestlerBaseCard.h"
#include "data/util/Utils.h"
#include "platform/widgets/UIImage.h"

namespace tuvex {

std::string UIImageRandom::Key(int number, int letter) {
  // Number 7 with letter index 0 gives "Dravik2_0/7" followed by the first letter; at() throws on
  // an index outside the table.
  return "Dravik2_0/" + std::to_string(number) +
         std::string(WrestlerBaseCard::letters.at(static_cast<std::size_t>(letter)));
}

void UIImageRandom::Start() {
  if (!image.Get()) image = GetGameObject()->GetComponent<platform::UIImage>();
  platform::UIImage* picture = image.Get();
  if (!picture) return;
  // A look only: drawn from the cosmetic generator, never the rules'.
  const int number = std::uniform_int_distribution<int>(1, HEADSHOTS)(Utils::Rand());
  // The upper bound is inclusive, hence the size less one.
  const int letter =
      std::uniform_int_distribution<int>(0, static_cast<int>(WrestlerBaseCard::letters.size()) - 1)(Utils::Rand());
  picture->SetSprite(Key(number, letter));
  picture->SetColor(platform::Color::White());
}

}  // namespace tuvex
