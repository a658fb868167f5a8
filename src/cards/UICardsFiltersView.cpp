// The collection's filter wheels: the main wheel with its fifteen boxes, the wrestler wheel that
// narrows it, the active-state wheel of picking mode, the three wheels of a wrestler slot, the
// hearts' taps, and the venue heat explanation the heat bar opens. Each label reads as its
// filter's name once its wheel's rule has turned it (X-FACTOR is XFACTOR, WIN% is WRESTLERS_WIN).
#include "cards/UICards.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/ListBox.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

// Three wheels side by side on a bar.
constexpr float WHEEL_WIDTH = 340;
constexpr float WHEEL_STEP = 360;

// In the order of the filter boxes (UICards::FilterBox).
const std::vector<std::string> FILTER_LABELS{"ALL",          "WRESTLERS", "WRESTLERS MEN", "WRESTLERS LADIES",
                                             "FACTION FEUDS", "FEUDS",     "EVENTS",        "TAG TEAMS",
                                             "MIC SPOTS",     "SKITS",     "MATCHES",       "VENUES",
                                             "SPONSORS",      "MERCH",     "X-FACTOR"};
const std::vector<std::string> WRESTLER_LABELS{"ALL",         "GOOD",       "TWEENER",  "BAD",        "MAIN EVENT",
                                               "UPPER MIDCARD", "MIDCARDER", "OPENER",   "JOBBER",     "LEGENDARY",
                                               "CHAMP",       "CRUISERWEIGHT", "HARDCORE", "TECHNICIAN", "SPECIMEN",
                                               "LONER",       "STRONG STYLE", "ATHLETE", "SHOWMAN",    "BIGMOUTH",
                                               "FLYER",       "PATRIOT",    "GHOULIE",  "FAVORITES 1", "FAVORITES 2"};
const std::vector<std::string> CATEGORY_LABELS{"ALL", "INACTIVE",      "GOOD",  "TWEENER",  "BAD",        "MEN",
                                               "LADIES", "CRUISERWEIGHT", "CHAMP", "HARDCORE", "TOTAL DRAW", "WIN%"};
const std::vector<std::string> STYLE_LABELS{"ALL",     "TECHNICIAN", "SPECIMEN", "LONER",   "STRONG STYLE", "ATHLETE",
                                            "SHOWMAN", "BIGMOUTH",   "FLYER",    "PATRIOT", "GHOULIE"};
const std::vector<std::string> STATUS_LABELS{"ALL", "LEGENDARY", "MAIN EVENT", "UPPER MIDCARD",
                                             "MIDCARDER", "OPENER", "JOBBER"};
// Picking opens on the cards usable now; the wheel shown in picking starts on its middle box.
const std::vector<std::string> ACTIVE_LABELS{"ALL", "ACTIVE", "INACTIVE"};

void OnSettle(ListPositionCtrl* wheel, UICards* screen, void (UICards::*handler)(const std::string&)) {
  platform::Ref<UICards> self(screen);
  wheel->OnSelected.Add([self, handler](const std::string& label) {
    if (UICards* s = self.Get()) (s->*handler)(label);
  });
}

// A heart takes taps: each flips it between on and off and filters again.
void HeartTaps(const platform::Ref<platform::UIImage>& heart, UICards* screen, void (UICards::*handler)()) {
  platform::UIImage* image = heart.Get();
  if (!image) return;
  image->SetRaycastTarget(true);
  auto* button = image->GetGameObject()->AddComponent<platform::UIButton>();
  platform::Ref<UICards> self(screen);
  platform::Ref<platform::UIImage> shown(image);
  button->onClick.Add([self, shown, handler] {
    UICards* s = self.Get();
    platform::UIImage* h = shown.Get();
    if (!s || !h) return;
    h->SetFillAmount(h->FillAmount() == 1 ? 0 : 1);
    (s->*handler)();
  });
}

// The explanation of venue heat, a template the heat bar's button copies over the screen.
GameObject* BuildHeatPopup(GameObject* root) {
  GameObject* popup = platform::UIFactory::Rect("HeatPopup", root, {1080, 1920})->GetGameObject();
  RectTransform::Of(popup)->Stretch();
  ShellWidgets::Dimmer(popup, "Dim");
  platform::UIImage* box = ShellWidgets::Box(popup, "Box", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {900, 700});
  platform::UILabel* title = ShellWidgets::Body(box->GetGameObject(), "Title", "VENUE HEAT", 60);
  RectTransform::Of(title->GetGameObject())->Place({0.5f, 0.5f}, {0, 260}, {820, 90});
  title->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  platform::UILabel* text = ShellWidgets::Body(
      box->GetGameObject(), "Text",
      "Every region's crowd runs hot or cold. A hot region draws more fans to its venues; a cold one draws fewer. "
      "The bar shows the heat of the venue's region.",
      40);
  RectTransform::Of(text->GetGameObject())->Place({0.5f, 0.5f}, {0, 20}, {800, 360});
  text->SetWrap(true);
  text->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  platform::UIButton* close = ShellWidgets::Button(box->GetGameObject(), "Close", "OK", {380, 140}, Look::GO_GREEN);
  RectTransform::Of(close->GetGameObject())->Place({0.5f, 0.5f}, {0, -250}, {380, 140});
  popup->SetActive(false);
  return popup;
}

// A wrestler slot's three wheels all open on "ALL": a caption over each box's upper part says
// which of them narrows by category, style or status, and the boxes' labels sit below it.
void Caption(ListPositionCtrl* wheel, const std::string& text) {
  if (!wheel) return;
  platform::Transform* panel = platform::Transform::Of(wheel->GetGameObject())->ParentTransform();
  if (!panel) return;
  platform::UILabel* caption =
      platform::UIFactory::Label(panel->GetGameObject(), "Caption", text, 32, "body", Look::NOTICE_GOLD);
  RectTransform* rect = RectTransform::Of(caption->GetGameObject());
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition({0, -4});
  rect->SetSizeDelta({-24, 40});
  caption->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  caption->SetRaycastTarget(false);
  for (const auto& box : wheel->listBoxes) {
    platform::UILabel* label = box ? box->label.Get() : nullptr;
    if (!label) continue;
    RectTransform* at = RectTransform::Of(label->GetGameObject());
    at->SetAnchors({0, 0}, {1, 0.62f});
    at->SetOffsetMin({0, 0});
    at->SetOffsetMax({0, 0});
    label->SetAutoSize(true, 32, 40);
  }
}

}  // namespace

ListPositionCtrl* UICards::BuildWheel(GameObject* bar, const std::string& name, const std::vector<std::string>& labels,
                                      float x, float width) {
  constexpr float HEIGHT = 120;
  GameObject* group = platform::UIFactory::Rect(name + "Group", bar, {width, HEIGHT})->GetGameObject();
  RectTransform::Of(group)->Place({0.5f, 0.5f}, {x, 0}, {width, HEIGHT});
  platform::UIImage* panel = ShellWidgets::Box(group, name + "Panel", Look::BACK_STEEL);
  RectTransform::Of(panel->GetGameObject())->Stretch();
  GameObject* object = platform::UIFactory::Rect(name, panel->GetGameObject(), {width, HEIGHT})->GetGameObject();
  RectTransform::Of(object)->Stretch();
  RectTransform::Of(object)->SetPivot({0.5f, 0.5f});
  object->AddComponent<platform::RectMask2D>();
  auto* wheel = object->AddComponent<ListPositionCtrl>();
  wheel->direction = ListPositionCtrl::Direction::VERTICAL;
  wheel->alignToCenter = true;
  wheel->divideFactor = 0.5f;
  wheel->angularity = 0;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    RectTransform* boxRect = RectTransform::Create("Box" + std::to_string(i), object);
    boxRect->Place({0.5f, 0.5f}, {0, 0}, {width - 24, HEIGHT - 16});
    platform::UILabel* label = platform::UIFactory::Label(boxRect->GetGameObject(), "Label", labels[i], 44, "heading",
                                                          platform::Color::White());
    RectTransform::Of(label->GetGameObject())->Stretch();
    label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    label->SetAutoSize(true, 32, 44);
    label->SetRaycastTarget(false);
    auto* box = boxRect->GetGameObject()->AddComponent<ListBox>();
    box->label = label;
    wheel->listBoxes.push_back(box);
  }
  group->SetActive(false);
  return wheel;
}

void UICards::BuildFilterWheels() {
  GameObject* top = topPanel.Get();
  GameObject* wrestlers = topWrestlersPanel.Get();
  if (!top || !wrestlers) return;
  filterPanel = BuildWheel(top, "Filter", FILTER_LABELS, -WHEEL_STEP, WHEEL_WIDTH);
  for (std::size_t i = 0; i < filterBoxes.size() && i < filterPanel->listBoxes.size(); ++i)
    filterBoxes[i] = filterPanel->listBoxes[i];
  wrestlerPanel = BuildWheel(top, "Wrestler", WRESTLER_LABELS, 0, WHEEL_WIDTH);
  activePanel = BuildWheel(top, "Active", ACTIVE_LABELS, WHEEL_STEP, WHEEL_WIDTH);
  categoryPanel = BuildWheel(wrestlers, "Category", CATEGORY_LABELS, -WHEEL_STEP, WHEEL_WIDTH);
  stylePanel = BuildWheel(wrestlers, "Style", STYLE_LABELS, 0, WHEEL_WIDTH);
  statusPanel = BuildWheel(wrestlers, "Status", STATUS_LABELS, WHEEL_STEP, WHEEL_WIDTH);
  Caption(categoryPanel.Get(), "CATEGORY");
  Caption(stylePanel.Get(), "STYLE");
  Caption(statusPanel.Get(), "STATUS");
  // The wrestler slot's wheels are always shown with their bar.
  for (ListPositionCtrl* wheel : {categoryPanel.Get(), stylePanel.Get(), statusPanel.Get()})
    platform::Transform::Of(wheel->GetGameObject())->ParentTransform()->ParentTransform()->GetGameObject()->SetActive(
        true);
  OnSettle(filterPanel.Get(), this, &UICards::SwitchFilter);
  OnSettle(wrestlerPanel.Get(), this, &UICards::SwitchWrestlers);
  OnSettle(categoryPanel.Get(), this, &UICards::SwitchCategoryWrestlers);
  OnSettle(stylePanel.Get(), this, &UICards::SwitchStyleWrestlers);
  OnSettle(statusPanel.Get(), this, &UICards::SwitchStatusWrestlers);
  HeartTaps(favorite, this, &UICards::SwitchFavorite);
  HeartTaps(favorite2, this, &UICards::SwitchFavorite2);
  if (GameObject* bar = heatPanel.Get()) {
    platform::UIButton* about = ShellWidgets::Button(bar, "AboutHeat", "?", {120, 120}, Look::BACK_STEEL);
    // At the title band's right end, clear of the wheels and the count.
    RectTransform::Of(about->GetGameObject())->Place({0.5f, 0.5f}, {420, 310}, {120, 120});
    platform::Ref<UICards> self(this);
    about->onClick.Add([self] {
      if (UICards* s = self.Get()) s->CreateHeat();
    });
    heatPopup = BuildHeatPopup(GetGameObject());
  }
}

void UICards::CreateHeat() {
  const GameObject* popup = heatPopup.Get();
  platform::Transform* parent = platform::Transform::Of(GetGameObject())->ParentTransform();
  if (!popup || !parent) return;
  GameObject* copy = platform::Engine::Current().Instantiate(popup, parent->GetGameObject());
  if (!copy) return;
  copy->SetActive(true);
  // A copy carries no handlers: its OK and its dim close it.
  platform::Ref<GameObject> shown(copy);
  const auto closer = [shown] {
    if (GameObject* c = shown.Get()) platform::Destroy(c);
  };
  if (GameObject* ok = copy->FindChild("Box/Close"))
    if (auto* button = ok->GetComponent<platform::UIButton>()) button->onClick.Add(closer);
}

}  // namespace tuvex
