/*
 * Builds the shared pieces of a card back as plain widgets. Make comes first and returns the root
 * with an inner body; the other pieces are meant to hang under that body, since it clips what
 * leaves the card and their coordinates count from its centre. Emblem goes through Picture, and
 * Row goes through Line twice, so a change to either helper reaches both. No state is kept between
 * calls.
 */
#include "cards/CardBackLayout.h"

#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::RectTransform;

constexpr float WIDTH = 440;
constexpr float HEIGHT = 616;
constexpr float RIM = 10;
// The emblem's gap to the body's edges.
constexpr float EMBLEM_INSET = 14;

}  // namespace

CardBackLayout::Panel CardBackLayout::Make(platform::GameObject* parent, const std::string& name,
                                           platform::Color field) {
  RectTransform* rect = platform::UIFactory::Rect(name, parent, {WIDTH, HEIGHT});
  rect->Stretch();
  platform::GameObject* root = rect->GetGameObject();
  platform::UIImage* rim = platform::UIFactory::Panel(root, "Rim", Look::RARITY_SILVER, {WIDTH, HEIGHT}, 28);
  RectTransform::Of(rim->GetGameObject())->Stretch();
  rim->SetRaycastTarget(false);
  // The body is the card less the rim on both sides: 440 - 20 by 616 - 20, so 420 x 596.
  const platform::Vector2 inner{WIDTH - 2 * RIM, HEIGHT - 2 * RIM};
  platform::UIImage* body = platform::UIFactory::Panel(root, "Body", field, inner, 22);
  RectTransform::Of(body->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, inner);
  body->SetRaycastTarget(false);
  // A picture sliding in from the side is seen only inside the card.
  body->GetGameObject()->AddComponent<platform::RectMask2D>();
  return {root, body->GetGameObject()};
}

platform::UIImage* CardBackLayout::Picture(platform::GameObject* inside, const std::string& name, float x, float y,
                                           float w, float h) {
  RectTransform* art = RectTransform::Create(name, inside);
  art->Place({0.5f, 0.5f}, {x, y}, {w, h});
  auto* picture = art->GetGameObject()->AddComponent<platform::UIImage>();
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  picture->SetAlpha(0);
  return picture;
}

platform::UIImage* CardBackLayout::Emblem(platform::GameObject* inside, const std::string& name, float restX) {
  // Half the body less the gap and half the emblem gives the emblem's centre: 210 - 14 - 65 = 131
  // across and 298 - 14 - 65 = 219 up.
  const float cornerX = (WIDTH - 2 * RIM) / 2 - EMBLEM_INSET - EMBLEM / 2;
  const float cornerY = (HEIGHT - 2 * RIM) / 2 - EMBLEM_INSET - EMBLEM / 2;
  // The holder stands so that the picture's own resting x lands in the corner.
  RectTransform* slot = RectTransform::Create(name + "Slot", inside);
  // With restX 100 the slot stands at 31, and the picture at 100 inside it lands on 131. Moving
  // the slot instead of the picture lets an entrance end at its own x.
  slot->Place({0.5f, 0.5f}, {cornerX - restX, cornerY}, {0, 0});
  return Picture(slot->GetGameObject(), name, restX, 0, EMBLEM, EMBLEM);
}

platform::UILabel* CardBackLayout::Line(platform::GameObject* inside, const std::string& name, float x, float y,
                                        float w, float size, bool wrap) {
  platform::UILabel* label = platform::UIFactory::Label(inside, name, "", size, "body", platform::Color::White());
  // A wrapped line gets a box 4.5 times the text size, 144 for size 32; a single line gets 41.6.
  const float h = wrap ? size * 4.5f : size * 1.3f;
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, {x, y}, {w, h});
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetWrap(wrap);
  label->SetRaycastTarget(false);
  return label;
}

platform::UILabel* CardBackLayout::Row(platform::GameObject* inside, const std::string& caption,
                                       const std::string& name, float y) {
  // The caption's box spans -190 to 70 and the value's 60 to 200; opposite alignments push the two
  // texts towards the outer edges.
  platform::UILabel* left = Line(inside, name + "Caption", -60, y, 260, SMALL);
  left->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  left->SetText(caption);
  left->SetColor(Look::NOTICE_GOLD);
  platform::UILabel* value = Line(inside, name, 130, y, 140, SMALL);
  value->SetAlignment(platform::TextAlignH::RIGHT, platform::TextAlignV::MIDDLE);
  return value;
}

platform::UIButton* CardBackLayout::Control(platform::GameObject* inside, const std::string& name,
                                            const std::string& text, float y) {
  platform::UIButton* button = ShellWidgets::Button(inside, name, text, {360, 120}, Look::STEEL_BLUE);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0.5f}, {0, y}, {360, 120});
  return button;
}

}  // namespace tuvex
