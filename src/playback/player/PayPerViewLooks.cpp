/*
 * Builds the list of ring looks for one brand in a single pass over the show types. Each entry
 * pairs the type's icon with seven colours worked from one hue, and its index is the show type.
 */
#include "playback/player/PayPerViewLooks.h"

#include "platform/assets/Sprite.h"
#include "playback/ring/RingLook.h"
#include "shell/kit/ShowIconPainter.h"

namespace tuvex {

std::vector<ShowPlayer::CustomColors> PayPerViewLooks::For(int brand) {
  std::vector<ShowPlayer::CustomColors> looks;
  looks.reserve(LOOKS);
  // The second brand's looks sit half a step round the wheel from the first's, and darker.
  const float offset = brand == 0 ? 0.f : 0.5f / LOOKS;
  const float value = brand == 0 ? 0.95f : 0.8f;
  for (int type = 0; type < LOOKS; ++type) {
    // Stepping by 7 of 24 keeps neighbouring types far apart (type 1 sits 105 degrees from type 0)
    // and, as 7 and 24 share no factor, repeats no hue.
    const float hue = static_cast<float>(type) * 7.f / LOOKS + offset;
    ShowPlayer::CustomColors look;
    look.logo = platform::Sprite::Load(ShowIconPainter::Key(brand, type));
    look.rope1 = RingLook::Hsv(hue, 0.8f, value);
    look.rope2 = RingLook::Hsv(hue, 0.15f, 1.f);
    look.rope3 = RingLook::Hsv(hue + 0.5f, 0.7f, value);
    look.flag = RingLook::Hsv(hue, 0.7f, value * 0.75f);
    look.post = RingLook::Hsv(hue, 0.25f, 0.8f);
    look.turnbuckle = RingLook::Hsv(hue, 0.85f, value * 0.6f);
    look.mat = RingLook::Hsv(hue, 0.55f, value * 0.45f);
    looks.push_back(look);
  }
  return looks;
}

}  // namespace tuvex
