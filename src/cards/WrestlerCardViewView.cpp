// The wrestler front's build: the plain card with its rim as the alignment outline, the version
// tabs in two rows over the top of the picture, the hearts down its right, the skin button in its
// lower left and the belts between them, the logo and federation badge in its lower corners, the
// booked overlay over the name band and the darkening over the whole face.
#include "cards/CardTemplates.h"
#include "cards/WrestlerCardView.h"
#include "platform/engine/Engine.h"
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

constexpr int TABS = 5;
// Tap targets of at least 120 units once the carousel scales the card by 0.9. Five of them do not
// fit across the card side by side, so they stand in two rows of a three-column grid: A, B and C
// on top, D and the icon card under A and B, the hearts in the third column under C.
constexpr int TAB_COLUMNS = 3;
constexpr float TAB_W = 136, TAB_H = 136, TAB_FIRST = -140, TAB_STEP = 140;
// The coloured face of a tab, inset in its tap area so that neighbours read apart.
constexpr float TAB_FACE = 124;
constexpr float HEART_W = 136, HEART_H = 134, HEART_ICON = 84;
// The skin button under the second row, in the first column.
constexpr float SKIN = 134, SKIN_TOP = 4 + 2 * TAB_H + 2;
// The belts stacked in the middle column under the tabs, over the wrestler's waist.
constexpr int BELTS = 3;
constexpr float BELT_W = 112, BELT_H = 44, BELT_TOP = SKIN_TOP + 4;

platform::UIImage* Picture(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->Place(anchor, at, size);
  auto* image = rect->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// A tab's place in its strip: column i % 3 of row i / 3, from the strip's centre.
Vector2 TabPlace(int i) {
  const float x = TAB_FIRST + TAB_STEP * static_cast<float>(i % TAB_COLUMNS);
  const float y = (i / TAB_COLUMNS == 0 ? 1 : -1) * TAB_H / 2;
  return {x, y};
}

void BuildTabs(WrestlerCardView* view, GameObject* front) {
  GameObject* strip = platform::UIFactory::Rect("Tabs", front, {420, 2 * TAB_H})->GetGameObject();
  RectTransform::Of(strip)->Place({0.5f, 1}, {0, -4}, {420, 2 * TAB_H});
  for (int i = 0; i < TABS; ++i) {
    platform::UIButton* tab = platform::UIFactory::Button(strip, "Tab" + std::to_string(i), "", {TAB_W, TAB_H});
    RectTransform::Of(tab->GetGameObject())->Place({0.5f, 0.5f}, TabPlace(i), {TAB_W, TAB_H});
    for (int c = tab->GetGameObject()->ChildCount() - 1; c >= 0; --c) platform::DestroyImmediate(tab->GetGameObject()->GetChild(c));
    if (auto* own = tab->GetGameObject()->GetComponent<platform::UIImage>()) own->SetColor(platform::Color(0, 0, 0, 0));
    platform::UIImage* colour = platform::UIFactory::Panel(tab->GetGameObject(), "Colour", platform::Color::White(),
                                                           {TAB_FACE, TAB_FACE}, 20);
    RectTransform::Of(colour->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {TAB_FACE, TAB_FACE});
    platform::UILabel* letter =
        platform::UIFactory::Label(tab->GetGameObject(), "Letter", "A", 56, "display", Look::CARD_FACE);
    RectTransform::Of(letter->GetGameObject())->Stretch();
    letter->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    letter->SetRaycastTarget(false);
    tab->GetGameObject()->SetActive(false);
    view->tabs.push_back(tab);
  }
  // The icon card's role stands on the first tab in place of its letter.
  platform::UILabel* role = platform::UIFactory::Label(strip, "IconTab", "", 34, "heading", Look::CARD_FACE);
  RectTransform::Of(role->GetGameObject())->Place({0.5f, 0.5f}, TabPlace(0), {TAB_FACE, 44});
  role->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  role->SetAutoSize(true, 32, 34);
  role->SetRaycastTarget(false);
  role->GetGameObject()->SetActive(false);
  view->icontab = role;
}

void BuildMarks(WrestlerCardView* view, GameObject* front) {
  for (int i = 0; i < BELTS; ++i) {
    platform::UIImage* belt =
        Picture(front, "Belt" + std::to_string(i), {0.5f, 1}, {0, -BELT_TOP - (BELT_H + 2) * i}, {BELT_W, BELT_H});
    belt->GetGameObject()->SetActive(false);
    view->belts.push_back(belt);
  }
  // The hearts down the right of the picture, under the tabs; each mark sits at the top of its
  // button, so that the lower one stays clear of the booked overlay on the name band.
  GameObject* hearts = platform::UIFactory::Rect("Hearts", front, {HEART_W, 2 * HEART_H})->GetGameObject();
  RectTransform::Of(hearts)->Place({1, 1}, {-4, -144}, {HEART_W, 2 * HEART_H});
  const float iconY = HEART_H / 2 - 8 - HEART_ICON / 2;
  const auto heart = [&](const char* name, const char* key, float y) {
    platform::UIButton* button =
        platform::UIFactory::Button(hearts, std::string(name) + "Button", "", {HEART_W, HEART_H});
    RectTransform::Of(button->GetGameObject())->Place({0.5f, 0.5f}, {0, y}, {HEART_W, HEART_H});
    for (int c = button->GetGameObject()->ChildCount() - 1; c >= 0; --c) platform::DestroyImmediate(button->GetGameObject()->GetChild(c));
    if (auto* own = button->GetGameObject()->GetComponent<platform::UIImage>()) own->SetColor(platform::Color(0, 0, 0, 0.35f));
    platform::UIImage* outline = Picture(button->GetGameObject(), std::string(name) + "Outline", {0.5f, 0.5f},
                                         {0, iconY}, {HEART_ICON, HEART_ICON});
    outline->SetSprite(key);
    outline->SetColor(platform::Color(1, 1, 1, 0.35f));
    platform::UIImage* mark =
        Picture(button->GetGameObject(), name, {0.5f, 0.5f}, {0, iconY}, {HEART_ICON, HEART_ICON});
    mark->SetSprite(key);
    mark->SetType(platform::UIImage::Type::FILLED);
    mark->SetFillMethod(platform::UIImage::FillMethod::VERTICAL);
    // Each mark's holder is its button, which the front shows or hides.
    button->GetGameObject()->SetActive(false);
    return mark;
  };
  view->favorite = heart("Favorite", "Hearts/first", HEART_H / 2);
  view->favorite2 = heart("Favorite2", "Hearts/second", -HEART_H / 2);
  // The logo and the badge flank the kind line under the name band.
  view->logo = Picture(front, "Logo", {0, 0}, {14, 46}, {60, 60});
  view->logoReg = "FedLogos/0/0";
  view->logoClean = "FedLogos/0/1";
  view->logo->SetSprite(view->logoReg);
  view->fed = Picture(front, "Fed", {1, 0}, {-14, 46}, {60, 60});
  view->fed->GetGameObject()->SetActive(false);
}

void BuildOverlays(WrestlerCardView* view, GameObject* front, GameObject* face) {
  platform::UIButton* skin = ShellWidgets::Button(front, "SkinButton", "SKIN", {SKIN, SKIN}, Look::REARRANGE_PURPLE);
  // Lower left of the picture, under the tabs' first column, clear of the card's middle, where a
  // tap turns the card.
  RectTransform::Of(skin->GetGameObject())->Place({0, 1}, {8, -SKIN_TOP}, {SKIN, SKIN});
  skin->GetGameObject()->SetActive(false);
  view->skinbutton = skin->GetGameObject();
  platform::UIImage* booked = platform::UIFactory::Panel(front, "Last", Look::CLEAR_RED, {400, 96}, 12);
  RectTransform::Of(booked->GetGameObject())->Place({0.5f, 0}, {0, 128}, {400, 96});
  booked->SetRaycastTarget(false);
  view->lastIcon = Picture(booked->GetGameObject(), "LastIcon", {0, 0.5f}, {48, 0}, {80, 80});
  platform::UILabel* name = platform::UIFactory::Label(booked->GetGameObject(), "LastName", "", 44, "display",
                                                       platform::Color::White());
  RectTransform::Of(name->GetGameObject())->Place({0.5f, 0.5f}, {40, 0}, {300, 88});
  name->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  name->SetAutoSize(true, 32, 44);
  name->SetRaycastTarget(false);
  view->lastName = name;
  booked->GetGameObject()->SetActive(false);
  view->last = booked->GetGameObject();
  platform::UIImage* dark = platform::UIFactory::Panel(face, "Darkening", platform::Color(0, 0, 0, 0.55f),
                                                       {CardTemplates::WIDTH, CardTemplates::HEIGHT}, 28);
  RectTransform::Of(dark->GetGameObject())->Stretch();
  dark->SetRaycastTarget(false);
  dark->GetGameObject()->SetActive(false);
  view->darkening = dark->GetGameObject();
}

}  // namespace

WrestlerCardView* WrestlerCardView::Template(GameObject* parent, const std::vector<CardBackType>& backs,
                                             GameObject* skinPanel) {
  auto* view = static_cast<WrestlerCardView*>(CardTemplates::Front(
      parent, CardType::WRESTLER, backs, [](GameObject* root) { return root->AddComponent<WrestlerCardView>(); }));
  GameObject* root = view->GetGameObject();
  GameObject* face = root->FindChild("Face");
  GameObject* front = face ? face->FindChild("Front") : nullptr;
  if (!face || !front) return view;
  if (GameObject* rim = face->FindChild("Rim")) view->outline = rim->GetComponent<platform::UIImage>();
  view->background = front->GetComponent<platform::UIImage>();
  view->skinPrefab = skinPanel;
  BuildTabs(view, front);
  BuildMarks(view, front);
  BuildOverlays(view, front, face);
  // The darkening lies over the face, under the back container.
  if (GameObject* backSide = face->FindChild("Back")) backSide->SetAsLastSibling();
  if (GameObject* sheen = root->FindChild("Sheen")) view->animator = sheen;
  return view;
}

}  // namespace tuvex
