// The wrestler back's build: the picture coming in behind a shade, then two panels. The data
// panel holds the status line with its button, the alignment button, the three stats against
// their maxima, push and draw, style and class, the record, height and weight, the faction and
// the tag team side by side, and the home town at the foot; the status panel holds the two
// sliders with their prices and confirms, and the training, hardcore and statistics buttons.
#include <algorithm>

#include "cards/CardTemplates.h"
#include "cards/CardViewBackWrestler.h"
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

// The carousel shows the card at 0.9 of its size: 36 units on the card read as 32 on the screen,
// the least the look allows, and a 134-unit control is a 120-unit target.
constexpr float TEXT = 38;
constexpr float SMALL = 36;
// The smallest text a card shows, shrunk to fit.
constexpr float LEAST = 36;
constexpr float TAP = 134;
// The faction and the tag team at the foot: two halves, each a tap target of TAP for its arrow.
constexpr float FOOT_Y = -207, HALF_W = 206, HALF_H = 124;

platform::UILabel* Text(GameObject* parent, const std::string& name, float size, Vector2 at, Vector2 box,
                        platform::TextAlignH align = platform::TextAlignH::CENTER, const char* face = "display") {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, "", size, face, platform::Color::White());
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, at, box);
  label->SetAlignment(align, platform::TextAlignV::MIDDLE);
  label->SetAutoSize(true, std::min(LEAST, size), size);
  label->SetRaycastTarget(false);
  return label;
}

// A heading of one or two words in the heading face: kept on one line, in a box made for it.
platform::UILabel* Heading(GameObject* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 box,
                           const char* face = "heading") {
  platform::UILabel* label = Text(parent, name, LEAST, at, box, platform::TextAlignH::LEFT, face);
  label->SetWrap(false);
  label->SetText(text);
  return label;
}

platform::UIButton* Button(GameObject* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 box,
                           platform::Color colour) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, box, colour);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0.5f}, at, box);
  // A caption is one word or two: kept on one line, it shrinks to fit rather than breaking.
  if (auto* label = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)) {
    label->SetWrap(false);
    label->SetAutoSize(true, LEAST, 40);
  }
  return button;
}

// A control drawn smaller than a finger takes its taps over a clear area around it, centred on
// it or moved by `offset`.
void Widen(platform::UIButton* button, Vector2 hit, Vector2 offset = {0, 0}) {
  platform::UIImage* area =
      platform::UIFactory::Panel(button->GetGameObject(), "Hit", platform::Color(0, 0, 0, 0), hit, 0);
  RectTransform::Of(area->GetGameObject())->Place({0.5f, 0.5f}, offset, hit);
  area->SetRaycastTarget(true);
  area->GetGameObject()->SetAsFirstSibling();
}

GameObject* Panel(GameObject* parent, const std::string& name) {
  GameObject* panel = platform::UIFactory::Rect(name, parent, {CardTemplates::WIDTH, CardTemplates::HEIGHT})->GetGameObject();
  RectTransform::Of(panel)->Stretch();
  return panel;
}

void BuildStats(CardViewBackWrestler* back, GameObject* data) {
  const char* heads[] = {"SKILL", "MIC", "POP"};
  platform::Ref<platform::UILabel>* values[] = {&back->statSkill, &back->statMic, &back->statPop};
  platform::Ref<platform::UILabel>* caps[] = {&back->maxSkill, &back->maxMic, &back->maxPop};
  for (int i = 0; i < 3; ++i) {
    const float x = -135.0f + 135.0f * i;
    platform::UIImage* box = platform::UIFactory::Panel(data, std::string(heads[i]) + "Box", Look::CARD_BAND, {126, 118}, 16);
    RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {x, 105}, {126, 118});
    box->SetRaycastTarget(false);
    platform::UILabel* head = Text(box->GetGameObject(), "Head", LEAST, {0, 36}, {120, 40}, platform::TextAlignH::CENTER, "heading");
    head->SetText(heads[i]);
    head->SetColor(Look::NOTICE_GOLD);
    *values[i] = Text(box->GetGameObject(), "Value", 44, {-22, -16}, {70, 52});
    *caps[i] = Text(box->GetGameObject(), "Max", SMALL, {34, -20}, {56, 44});
  }
  Heading(data, "PushHead", "PUSH", {-158, 25}, {104, 40});
  back->statPush = Text(data, "Push", TEXT, {-80, 25}, {52, 40});
  back->bonusPush = Text(data, "BonusPush", SMALL, {-30, 25}, {48, 40});
  back->bonusPush->SetColor(Look::GAIN_GREEN);
  Heading(data, "DrawHead", "DRAW", {54, 25}, {104, 40});
  back->total = Text(data, "Total", TEXT, {132, 25}, {52, 40});
  back->bonusSkill = Text(data, "BonusSkill", SMALL, {184, 25}, {48, 40});
  back->bonusSkill->SetColor(Look::GAIN_GREEN);
}

// One half of the foot: a band with a heading over a name of up to two lines, and the arrow that
// slides to the next entry on its right, taking the taps of the whole half.
platform::UIButton* FootHalf(GameObject* data, const std::string& name, float x, platform::Ref<platform::UILabel>& heading,
                             platform::Ref<platform::UILabel>& entry) {
  platform::UIImage* band = platform::UIFactory::Panel(data, name, Look::CARD_BAND, {HALF_W, HALF_H}, 14);
  RectTransform::Of(band->GetGameObject())->Place({0.5f, 0.5f}, {x, FOOT_Y}, {HALF_W, HALF_H});
  band->SetRaycastTarget(false);
  GameObject* half = band->GetGameObject();
  // The condensed face, as the names: "TAG TEAM:" fits the half on one line.
  heading = Heading(half, "Heading", "", {-20, 38}, {156, 40}, "display");
  heading->SetColor(Look::NOTICE_GOLD);
  entry = Text(half, "Name", SMALL, {-24, -18}, {148, 84}, platform::TextAlignH::LEFT);
  constexpr Vector2 ARROW{48, 56};
  const Vector2 at{HALF_W / 2 - ARROW.x / 2 - 4, 0};
  platform::UIButton* arrow = Button(half, "Arrow", ">", at, ARROW, Look::NEUTRAL_STEEL);
  Widen(arrow, {HALF_W, TAP}, {-at.x, 0});
  return arrow;
}

void BuildProfile(CardViewBackWrestler* back, GameObject* data) {
  // Room for the longest words at full size: "UNKNOWABLE", the heading, "CRUISERWEIGHT"; the row
  // takes the card's whole width inside its rim.
  back->styleData = Text(data, "Style", SMALL, {-142, -20}, {148, 40});
  back->klassHeader = Heading(data, "ClassHead", "CLASS", {-15, -20}, {106, 40});
  back->klassHeader->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  back->klassHeader->SetColor(Look::NOTICE_GOLD);
  back->klass = Text(data, "Class", SMALL, {127, -20}, {178, 40});
  back->wlData = Text(data, "WinLoss", LEAST, {-180, -72}, {60, 80});
  back->percentage = Text(data, "Percentage", TEXT, {-54, -72}, {180, 44});
  back->wlButton = Button(data, "Results", "RESULTS", {132, -72}, {176, 76}, Look::NEUTRAL_STEEL);
  Widen(back->wlButton.Get(), {176, TAP});
  back->height = Text(data, "Height", SMALL, {-105, -124}, {200, 36});
  back->weight = Text(data, "Weight", SMALL, {105, -124}, {200, 36});
  // The halves' targets meet the results button's at y -140 and leave it clear.
  platform::Ref<platform::UILabel> factionHeading;
  back->factionArrow = FootHalf(data, "Faction", -HALF_W / 2 - 4, factionHeading, back->faction);
  factionHeading->SetText("FACTION:");
  back->teamArrow = FootHalf(data, "Team", HALF_W / 2 + 4, back->teamHeader, back->teamName);
  back->home = Text(data, "Home", SMALL, {0, -287}, {410, 36});
  // The last appearance's holder sits over the foot of the data panel, over the home town.
  platform::UIImage* holder = platform::UIFactory::Panel(data, "Appearance", Look::CARD_BAND, {420, 54}, 12);
  RectTransform::Of(holder->GetGameObject())->Place({0.5f, 0.5f}, {0, -284}, {420, 54});
  holder->SetRaycastTarget(false);
  back->appearance = Text(holder->GetGameObject(), "Text", LEAST, {0, 0}, {410, 50});
  back->appearance->SetWrap(true);
  holder->GetGameObject()->SetActive(false);
  back->cardBio = Text(data, "Bio", LEAST, {0, 0}, {400, 40});
  back->cardBio->GetGameObject()->SetActive(false);
}

void BuildTop(CardViewBackWrestler* back, GameObject* data) {
  platform::UIButton* statusButton = Button(data, "StatusButton", "", {-106, 236}, {208, TAP}, Look::NEUTRAL_STEEL);
  back->statusButton = statusButton;
  back->statusData = Text(data, "Status", TEXT, {-106, 236}, {200, 110});
  back->upgradeData = Text(data, "Upgrade", TEXT, {-106, 236}, {200, 110});
  back->upgradeData->SetText("Status Upgrade!");
  back->turnButton = Button(data, "TurnButton", "", {110, 236}, {212, TAP}, Look::REARRANGE_PURPLE);
  back->hardcore = platform::UIFactory::Panel(data, "Hardcore", platform::Color::White(), {54, 54}, 27);
  RectTransform::Of(back->hardcore->GetGameObject())->Place({0.5f, 0.5f}, {-192, 288}, {54, 54});
  back->hardcore->SetRaycastTarget(false);
  platform::UILabel* mark = Text(back->hardcore->GetGameObject(), "H", LEAST, {0, 0}, {54, 54});
  mark->SetText("H");
  mark->SetColor(Look::CLEAR_RED);
}

void BuildSliders(CardViewBackWrestler* back, GameObject* status) {
  back->alignDescription = Text(status, "AlignNow", SMALL, {-100, 272}, {220, 40});
  back->statusDescription = Text(status, "StatusNow", SMALL, {110, 272}, {200, 40});
  // The two headings take taps, which turn the card back over as a tap on its back does.
  back->alignDescription->SetRaycastTarget(true);
  back->statusDescription->SetRaycastTarget(true);
  back->alignLabel = Text(status, "AlignLabel", LEAST, {0, 222}, {420, 44});
  platform::UISlider* align = platform::UIFactory::Slider(status, "AlignSlider", {400, 70});
  RectTransform::Of(align->GetGameObject())->Place({0.5f, 0.5f}, {0, 168}, {400, 70});
  align->SetMinValue(0);
  align->SetMaxValue(6);
  align->SetWholeNumbers(true);
  back->alignSlider = align;
  back->alignPrice = Text(status, "AlignPrice", LEAST, {-90, 104}, {240, 44});
  back->alignButton = Button(status, "AlignButton", "TURN!", {130, 104}, {160, 110}, Look::GO_GREEN);
  back->statusLabel = Text(status, "StatusLabel", LEAST, {0, 36}, {420, 44});
  platform::UISlider* level = platform::UIFactory::Slider(status, "StatusSlider", {400, 70});
  RectTransform::Of(level->GetGameObject())->Place({0.5f, 0.5f}, {0, -18}, {400, 70});
  level->SetMinValue(0);
  level->SetMaxValue(5);
  level->SetWholeNumbers(true);
  back->statusSlider = level;
  back->statusPrice = Text(status, "StatusPrice", LEAST, {-90, -82}, {240, 44});
  back->statusChangeButton = Button(status, "StatusChange", "CHANGE!", {130, -82}, {160, 110}, Look::GO_GREEN);
}

void BuildActions(CardViewBackWrestler* back, GameObject* status) {
  // Copies of the template carry no handlers: the back wires these when it wakes.
  back->trainButton = Button(status, "Train", "TRAIN", {-140, -220}, {134, 134}, Look::GO_GREEN)->GetGameObject();
  back->hardcoreButton = Button(status, "HardcoreBuy", "HARD CORE", {0, -220}, {134, 134}, Look::CLEAR_RED)->GetGameObject();
  platform::UIButton* holder = Button(status, "HardcoreSwitch", "", {0, -220}, {134, 134}, Look::NEUTRAL_STEEL);
  platform::UILabel* check = Text(holder->GetGameObject(), "Check", 40, {0, 0}, {130, 130});
  check->SetText("HC ON");
  back->hardcoreCheck = check->GetGameObject();
  back->hardcoreSwitchButton = holder;
  holder->GetGameObject()->SetActive(false);
  back->statsButton = Button(status, "Stats", "STATS", {140, -220}, {134, 134}, Look::NEUTRAL_STEEL);
  back->factionButton = Button(status, "FactionOpen", "FACTION", {0, -288}, {400, 40}, Look::CARD_BAND);
}

}  // namespace

GameObject* CardViewBackWrestler::Template(GameObject* parent) {
  RectTransform* rect = platform::UIFactory::Rect("WrestlerBack", parent, {CardTemplates::WIDTH, CardTemplates::HEIGHT});
  rect->Stretch();
  GameObject* root = rect->GetGameObject();
  auto* back = root->AddComponent<CardViewBackWrestler>();
  platform::UIImage* rim = platform::UIFactory::Panel(root, "Rim", Look::RARITY_BRONZE, {CardTemplates::WIDTH, CardTemplates::HEIGHT}, 28);
  RectTransform::Of(rim->GetGameObject())->Stretch();
  rim->SetRaycastTarget(false);
  platform::UIImage* body = platform::UIFactory::Panel(root, "Body", Look::CARD_FACE, {420, 596}, 22);
  RectTransform::Of(body->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {420, 596});
  body->SetRaycastTarget(false);
  RectTransform* art = RectTransform::Create("Picture", root);
  art->Place({0.5f, 0.5f}, {120, -60}, {240, 320});
  back->back = art->GetGameObject()->AddComponent<platform::UIImage>();
  back->back->SetPreserveAspect(true);
  back->back->SetRaycastTarget(false);
  platform::UIImage* shade = platform::UIFactory::Panel(root, "Shade", platform::Color(0, 0, 0, 0.6f), {420, 596}, 22);
  RectTransform::Of(shade->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {420, 596});
  shade->SetRaycastTarget(false);
  RectTransform* venue = RectTransform::Create("VenueBonus", root);
  venue->Place({0.5f, 0.5f}, {150, 288}, {54, 54});
  back->venueBonus = venue->GetGameObject()->AddComponent<platform::UIImage>();
  back->venueBonus->SetRaycastTarget(false);
  RectTransform* weapon = RectTransform::Create("WeaponBonus", root);
  weapon->Place({0.5f, 0.5f}, {195, 288}, {54, 54});
  back->weaponBonus = weapon->GetGameObject()->AddComponent<platform::UIImage>();
  back->weaponBonus->SetRaycastTarget(false);
  GameObject* data = Panel(root, "Data");
  GameObject* status = Panel(root, "StatusPanel");
  back->data = data;
  back->status = status;
  BuildTop(back, data);
  BuildStats(back, data);
  BuildProfile(back, data);
  BuildSliders(back, status);
  BuildActions(back, status);
  status->SetActive(false);
  root->SetActive(false);
  return root;
}

}  // namespace tuvex
