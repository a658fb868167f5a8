/*
 * Holds what the kinds of segment panel share: SetSegment borrows a segment and ShowCopy keeps one
 * of its own, both ending in the one pointer GetSegment hands out, beside helpers for texts,
 * pictures, stars and logging.
 */
#include "results/UIResultDisplay.h"

#include <set>

#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "shell/kit/CardArt.h"

namespace tuvex {

void UIResultDisplay::SetSegment(Segment* segment) {
  segment_ = segment;
  copy_.reset();
}

void UIResultDisplay::ShowCopy(const Segment& segment) {
  // The new copy is complete before the assignment releases the old one, so even the panel's own
  // copy may be passed in.
  copy_ = std::make_shared<Segment>(segment);
  segment_ = copy_.get();
}

std::string UIResultDisplay::SkillText(int32_t gain) {
  if (gain <= 0) return {};
  return "<color=#FFFFFF>+" + std::to_string(gain) + " SKILL!</color>";
}

std::shared_ptr<const platform::Sprite> UIResultDisplay::PictureOf(int32_t cardId) {
  const auto card = DataLoader::Instance().GetCard(cardId);
  if (!card) return nullptr;
  return CardArt::Picture(CardArt::TileImage(*card), *card);
}

void UIResultDisplay::ShowStars(platform::UIImage* bar, platform::GameObject* dud, float stars) {
  if (bar) {
    bar->SetFillAmount(stars);
    if (platform::GameObject* holder = bar->GetGameObject()->Parent()) holder->SetActive(stars > 0);
  }
  if (dud) dud->SetActive(stars == 0);
}

void UIResultDisplay::Write(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  if (platform::UILabel* l = label.Get()) l->SetText(text);
}

void UIResultDisplay::LogOnce(const std::string& message) const {
  // Every copy of a template meets the same faulty data again; once is enough to find it.
  static std::set<std::string> said;
  const std::string key = TypeName() + ": " + message;
  // insert reports false for a key already said; the set is shared by the panel kinds, and the
  // type name in the key keeps them apart.
  if (!said.insert(key).second) return;
  platform::Log("{}", key);
}

}  // namespace tuvex
