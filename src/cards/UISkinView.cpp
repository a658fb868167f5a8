// The skin panel's build, over the whole card: the four version pictures, the name, style and
// finisher options (each button carrying its selection mark), the lock with its unlock button,
// and the reset and back buttons.
#include "cards/CardTemplates.h"
#include "cards/UISkin.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

// Builds one option as a button with a gold frame inside it and hands the frame back through
// `mark`. The frame must stay a direct child of the button, because UISkin gets from a mark to its
// button through the parent.
platform::UIButton* Option(GameObject* parent, const std::string& name, Vector2 at, Vector2 box,
                           platform::Ref<GameObject>& mark) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, "", box, Look::NEUTRAL_STEEL);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0.5f}, at, box);
  platform::UIImage* frame = platform::UIFactory::Panel(button->GetGameObject(), "Mark", Look::NOTICE_GOLD, box, 14);
  RectTransform::Of(frame->GetGameObject())->Stretch();
  // The frame covers the whole button, so it must not take the taps itself.
  frame->SetRaycastTarget(false);
  // Only the border is drawn, which leaves the picture or caption inside it visible.
  frame->SetFillCenter(false);
  frame->GetGameObject()->SetAsFirstSibling();
  // Starts hidden; UISkin::Mark later shows the frame of the chosen option.
  frame->GetGameObject()->SetActive(false);
  mark = frame->GetGameObject();
  return button;
}

// Lets the caption shrink from 34 to 24, as names and styles vary in length. Returns null when the
// button has no label, and Init skips such an entry.
platform::UILabel* Caption(platform::UIButton* button) {
  auto* label = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  if (label) label->SetAutoSize(true, 24, 34);
  return label;
}

// Lays the options out in four rows around the panel's centre and stores each widget at the index
// that Choose and Mark use. The array order is therefore also the meaning of a stored choice.
void BuildOptions(UISkin* skin, GameObject* root) {
  for (int i = 0; i < 4; ++i) {
    // The centres fall at -153, -51, 51 and 153. A step of 102 for a width of 96 leaves 6 between
    // the pictures.
    platform::UIButton* button = Option(root, "Skin" + std::to_string(i + 1), {-153.0f + 102.0f * i, 180},
                                        {96, 124}, skin->skins[static_cast<std::size_t>(i)]);
    RectTransform* art = RectTransform::Create("Picture", button->GetGameObject());
    // 10 smaller than the button each way, which leaves a margin of 5 on each side for the
    // selection frame.
    art->Place({0.5f, 0.5f}, {0, 0}, {86, 114});
    auto* picture = art->GetGameObject()->AddComponent<platform::UIImage>();
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    skin->skin[static_cast<std::size_t>(i)] = picture;
  }
  for (int i = 0; i < 3; ++i) {
    // Three columns at -138, 0 and 138, again 6 apart. The style row lies 88 below the name row,
    // so buttons 76 high have 12 between them.
    platform::UIButton* n = Option(root, "Name" + std::to_string(i + 1), {-138.0f + 138.0f * i, 70}, {132, 76},
                                   skin->names[static_cast<std::size_t>(i)]);
    skin->name[static_cast<std::size_t>(i)] = Caption(n);
    platform::UIButton* t = Option(root, "Type" + std::to_string(i + 1), {-138.0f + 138.0f * i, -18}, {132, 76},
                                   skin->types[static_cast<std::size_t>(i)]);
    skin->type[static_cast<std::size_t>(i)] = Caption(t);
  }
  for (int i = 0; i < 2; ++i) {
    // Two wide buttons at -102 and 102 span -201 to -3 and 3 to 201, the same width as the picture
    // row.
    platform::UIButton* f = Option(root, "Finisher" + std::to_string(i + 1), {-102.0f + 204.0f * i, -106},
                                   {198, 76}, skin->finishers[static_cast<std::size_t>(i)]);
    skin->finisher[static_cast<std::size_t>(i)] = Caption(f);
  }
}

// Builds the lock cover and the buttons under the options, and stores what ShowLock switches and
// Awake wires.
void BuildControls(UISkin* skin, GameObject* root) {
  platform::UIImage* lock = platform::UIFactory::Panel(root, "NotOwned", platform::Color(0, 0, 0, 0.7f), {420, 420}, 20);
  // Centred at 40 and 420 high, the cover reaches from 250 down to -170. The option rows run from
  // 242 to -144, so they lie within it.
  RectTransform::Of(lock->GetGameObject())->Place({0.5f, 0.5f}, {0, 40}, {420, 420});
  platform::UILabel* text = platform::UIFactory::Label(lock->GetGameObject(), "Text", "SKINS LOCKED\n\nMix the looks of\nyour versions", 38,
                                                       "heading", Look::NOTICE_GOLD);
  RectTransform::Of(text->GetGameObject())->Place({0.5f, 0.5f}, {0, 70}, {400, 240});
  text->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  text->SetRaycastTarget(false);
  // A child of the cover, so hiding the cover after the unlock takes this button away too.
  platform::UIButton* unlock = ShellWidgets::Button(lock->GetGameObject(), "Unlock", "UNLOCK: 1 COIN", {360, 120}, Look::GO_GREEN);
  RectTransform::Of(unlock->GetGameObject())->Place({0.5f, 0.5f}, {0, -120}, {360, 120});
  skin->unlockButton = unlock;
  skin->notOwned = lock->GetGameObject();
  platform::UIButton* reset = ShellWidgets::Button(root, "Reset", "RESET", {190, 120}, Look::CLEAR_RED);
  RectTransform::Of(reset->GetGameObject())->Place({0.5f, 0.5f}, {-105, -228}, {190, 120});
  // Kept as an object, because ShowLock hides the whole button while the character is locked.
  skin->reset = reset->GetGameObject();
  platform::UIButton* back = ShellWidgets::Button(root, "Back", "Back", {190, 120}, Look::STEEL_BLUE);
  RectTransform::Of(back->GetGameObject())->Place({0.5f, 0.5f}, {105, -228}, {190, 120});
  skin->backButton = back;
  // The caption is kept because ShowLock changes it between "Back" and "Save".
  skin->save = back->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
}

}  // namespace

// Builds the panel without any click handlers, as Awake adds them. The component is added before
// the options and controls, since both helpers write their widgets into it.
UISkin* UISkin::Build(GameObject* parent) {
  RectTransform* rect = platform::UIFactory::Rect("SkinPanel", parent, {CardTemplates::WIDTH, CardTemplates::HEIGHT});
  // Replaces the fixed template size, so the panel follows the size of its parent.
  rect->Stretch();
  GameObject* root = rect->GetGameObject();
  auto* skin = root->AddComponent<UISkin>();
  platform::UIImage* box = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Stretch();
  platform::UILabel* title = platform::UIFactory::Label(root, "Title", "SKINS", 44, "display", platform::Color::White());
  RectTransform::Of(title->GetGameObject())->Place({0.5f, 0.5f}, {0, 272}, {400, 56});
  title->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  title->SetRaycastTarget(false);
  BuildOptions(skin, root);
  BuildControls(skin, root);
  // Left inactive, so the panel does not show until something activates it.
  root->SetActive(false);
  return skin;
}

}  // namespace tuvex
