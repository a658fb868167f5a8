// One angle slot's build: the kind choice (two big buttons), the tag team panel (two heads side by
// side over their bonus reveal) and the blood feud panel (two heads a side around "VS", the second
// row locked until both first heads are filled, over its reveal), and the pickers of the heads.
#include "calendar/Angle.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

// Every layer shares this size and sits at the slot's centre, so the positions given below are
// offsets from one common origin, with y growing upwards.
constexpr platform::Vector2 SLOT{860, 1180};
constexpr platform::Vector2 HEAD{260, 260};
// Height of the first row of heads in both panels. A head 260 high centred at 300 reaches 430,
// which leaves 30 units below the kind's caption (centred at 500, 80 high).
constexpr float HEAD_ROW = 300;

// The three layers lie on top of one another, so just one may be active at a time; the tag and
// feud layers are switched off as soon as they are filled.
GameObject* Layer(GameObject* parent, const std::string& name) {
  GameObject* layer = platform::UIFactory::Rect(name, parent, SLOT)->GetGameObject();
  RectTransform::Of(layer)->Place({0.5f, 0.5f}, {0, 0}, SLOT);
  return layer;
}

// Raycasts are turned off because the "+" caption covers its whole head: left on, it would take
// the tap meant for the button on the head.
platform::UILabel* Caption(GameObject* parent, const std::string& name, const std::string& text, float size,
                           platform::Vector2 at, platform::Vector2 box) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, text, size);
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, at, box);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetRaycastTarget(false);
  return label;
}

platform::UIButton* Wide(GameObject* parent, const std::string& name, const std::string& text, platform::Color color,
                         float y) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, {620, 150}, color);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0.5f}, {0, y}, {620, 150});
  return button;
}

// Pickers hang under the slot's root and not under a panel, so they survive when the panels of the
// kind not chosen are destroyed.
UISelector* Picker(GameObject* parent, const std::string& name, CardType type) {
  GameObject* holder = platform::UIFactory::Rect(name, parent, {1, 1})->GetGameObject();
  auto* picker = holder->AddComponent<UISelector>();
  picker->selectorType = SelectorType::Angle;
  picker->type = type;
  return picker;
}

// The reference stored at the end also carries state: Angle::IsKindChosen counts the kind as
// chosen once it is null, so a slot built without it would pass for decided.
void BuildSelection(Angle* slot, GameObject* root) {
  GameObject* selection = Layer(root, "Selection");
  Caption(selection, "Prompt", "Choose this Angle", 48, {0, 300}, {760, 80});
  slot->tagChoice = Wide(selection, "TagTeam", "TAG TEAM", Look::STEEL_BLUE, 80);
  slot->feudChoice = Wide(selection, "BloodFeud", "BLOOD FEUD", Look::CLEAR_RED, -120);
  slot->selection = selection;
}

void BuildTags(Angle* slot, GameObject* root) {
  GameObject* tags = Layer(root, "Tags");
  Caption(tags, "Kind", "TAG TEAM", 52, {0, 500}, {760, 80});
  for (std::size_t i = 0; i < 2; ++i) {
    const float x = i == 0 ? -160.0f : 160.0f;
    platform::UIImage* head = ShellWidgets::Box(tags, "Head" + std::to_string(i + 1), Look::FACE_GREY);
    RectTransform::Of(head->GetGameObject())->Place({0.5f, 0.5f}, {x, HEAD_ROW}, HEAD);
    // No handler is attached here, since copies of the slot would not carry it. The slot keeps the
    // image of a tag head, while for a feud head it keeps the button.
    head->GetGameObject()->AddComponent<platform::UIButton>();
    Caption(head->GetGameObject(), "Empty", "+", 96, {0, 0}, HEAD);
    slot->tagHeads[i] = head;
  }
  Caption(tags, "And", "&", 72, {0, HEAD_ROW}, {80, 100});
  // The caption order must match the order in which ShakeTransformS::Begin lists the bonuses
  // (Skill, Mic, Pop, Push), because numbers and captions are paired by index alone.
  slot->tShake = ShakeTransformS::Build(tags, {"SKILL", "MIC", "POP", "PUSH"});
  RectTransform::Of(slot->tShake->GetGameObject())->Place({0.5f, 0.5f}, {0, -60}, {760, 230});
  slot->tButton = Wide(tags, "PickTag", "OWNED TAG TEAMS", Look::REARRANGE_PURPLE, -400);
  slot->tButton->GetGameObject()->SetActive(false);
  tags->SetActive(false);
  slot->tags = tags;
}

void BuildFeuds(Angle* slot, GameObject* root) {
  GameObject* feuds = Layer(root, "Feuds");
  Caption(feuds, "Kind", "BLOOD FEUD", 52, {0, 500}, {760, 80});
  // Side A on the left (heads 1 and 3), side B on the right (heads 2 and 4).
  const platform::Vector2 at[] = {{-230, HEAD_ROW}, {230, HEAD_ROW}, {-230, HEAD_ROW - 290}, {230, HEAD_ROW - 290}};
  // The loop index is also the index into Cards(): 0 and 2 form the left side, 1 and 3 the right,
  // the same pairing UIAngles::MakeCard uses when it writes the sides.
  for (std::size_t i = 0; i < 4; ++i) {
    platform::UIImage* face = ShellWidgets::Box(feuds, "Head" + std::to_string(i + 1), Look::FACE_GREY);
    RectTransform::Of(face->GetGameObject())->Place({0.5f, 0.5f}, at[i], HEAD);
    auto* button = face->GetGameObject()->AddComponent<platform::UIButton>();
    // A band 50 high along the foot of the head, hidden while the head is empty.
    platform::UIImage* filled = platform::UIFactory::Panel(face->GetGameObject(), "Filled", Look::CARD_BAND,
                                                           {HEAD.x, 50}, 0);
    RectTransform::Of(filled->GetGameObject())->Place({0.5f, 0}, {0, 25}, {HEAD.x, 50});
    filled->GetGameObject()->SetActive(false);
    platform::UILabel* empty = Caption(face->GetGameObject(), "Empty", "+", 96, {0, 0}, HEAD);
    // The second row starts locked and dimmed, as a second partner makes sense only once both
    // sides have a first wrestler.
    if (i >= 2) {
      button->SetInteractable(false);
      empty->SetColor(ShellWidgets::DimText());
    }
    slot->feudHeads[i] = button;
  }
  // Halfway between the rows: they stand at 300 and 10, so the label sits at 155.
  Caption(feuds, "Versus", "VS", 64, {0, HEAD_ROW - 145}, {160, 100});
  slot->fShake = ShakeTransformS::Build(feuds, {"MATCH"});
  RectTransform::Of(slot->fShake->GetGameObject())->Place({0.5f, 0.5f}, {0, -260}, {760, 230});
  slot->fButton = Wide(feuds, "PickFeud", "OWNED BLOOD FEUDS", Look::REARRANGE_PURPLE, -460);
  slot->fButton->GetGameObject()->SetActive(false);
  feuds->SetActive(false);
  slot->feuds = feuds;
}

}  // namespace

// Pickers and panels are reached later through the slot's references, so each builder must fill
// its own before the slot is used or copied.
Angle* Angle::Build(GameObject* parent) {
  platform::UIImage* back = platform::UIFactory::Panel(parent, "Angle", ShellWidgets::PanelColor(), SLOT, 32);
  GameObject* root = back->GetGameObject();
  auto* slot = root->AddComponent<Angle>();
  BuildSelection(slot, root);
  BuildTags(slot, root);
  BuildFeuds(slot, root);
  slot->selector = Picker(root, "WrestlerPicker", CardType::WRESTLER);
  slot->tagSelector = Picker(root, "TagPicker", CardType::TAG_TEAM);
  slot->feudSelector = Picker(root, "FeudPicker", CardType::BLOOD_FEUD);
  return slot;
}

}  // namespace tuvex
