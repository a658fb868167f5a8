// The show preview's look: the show type's logo over the list of its template's tiles, the
// choice that pulses in setup mode, the look-ahead caption in preview mode, and the way back.
#include <string>

#include "booking/UIShowPreview.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UILabel.h"
#include "shell/UIController.h"
#include "shell/kit/ShellPalette.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {

// Creates the drawn parts first and adds the component last, so that the references it is given
// already exist. The root is switched off on the way and not switched on again here, so the caller
// receives a hidden screen.
UIShowPreview* UIShowPreview::Build(platform::GameObject* parent) {
  using platform::Color;
  using platform::RectTransform;
  RectTransform* rect = RectTransform::Create("ShowPreview", parent);
  rect->Stretch();
  platform::GameObject* root = rect->GetGameObject();
  auto* group = root->AddComponent<platform::CanvasGroup>();

  // The logo's three layers, centred under the currency bar.
  RectTransform* logo = RectTransform::Create("Logo", root);
  logo->Place({0.5f, 1}, {0, -170}, {260, 260});
  platform::UIImage* plate =
      platform::UIFactory::Panel(logo->GetGameObject(), "Plate", ShellWidgets::PanelColor(), {260, 260}, 32);
  ShellWidgets::Inset(RectTransform::Of(plate->GetGameObject()), 0, 0, 0, 0);
  // Plate, mark and layers all refuse raycasts, so the logo never takes a touch.
  plate->SetRaycastTarget(false);
  platform::UILabel* mark =
      platform::UIFactory::Label(logo->GetGameObject(), "Mark", "", 96, "display", Color::FromHex(0xFFD24A));
  ShellWidgets::Inset(RectTransform::Of(mark->GetGameObject()), 10, 10, 10, 10);
  mark->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  mark->SetRaycastTarget(false);
  platform::UIImage* layers[3] = {};
  const char* names[3] = {"ShowTypeImage", "ShowTypeImageB", "ShowTypeImageC"};
  for (int i = 0; i < 3; ++i) {
    RectTransform* layer = RectTransform::Create(names[i], logo->GetGameObject());
    layer->Stretch();
    layers[i] = layer->GetGameObject()->AddComponent<platform::UIImage>();
    layers[i]->SetPreserveAspect(true);
    layers[i]->SetRaycastTarget(false);
    // No sprite has been given to the layer yet, so it stays off until there is a picture to show.
    layer->GetGameObject()->SetActive(false);
  }
  platform::UILabel* ahead = ShellWidgets::Title(root, "ComingUp", "Coming up", 72);
  // Both titles are laid in the same band, so only one of them may be active at a time.
  ShellWidgets::TopBand(RectTransform::Of(ahead->GetGameObject()), 450, 90, 40);
  platform::UILabel* choose = ShellWidgets::Title(root, "ChooseTitle", "This month's show", 72);
  ShellWidgets::TopBand(RectTransform::Of(choose->GetGameObject()), 450, 90, 40);

  platform::UIScrollView* area = UISegment::BuildTileList(root, 30, 230, 30, 560);
  RectTransform* content = area->Content();

  RectTransform* templates = RectTransform::Create("Templates", root);
  // Hiding the parent instead of each template keeps the templates out of sight, while a copy
  // placed under an active parent is not hidden by it.
  templates->GetGameObject()->SetActive(false);
  std::vector<std::pair<Segment::SegmentType, platform::Ref<UISegment>>> kinds;
  // Relies on the segment types being numbered from 0 without gaps. A type numbered at or above
  // SEGMENT_TYPES gets no template.
  for (int type = 0; type < ShellPalette::SEGMENT_TYPES; ++type) {
    const auto kind = static_cast<Segment::SegmentType>(type);
    kinds.emplace_back(kind, platform::Ref<UISegment>(UISegment::Build(templates->GetGameObject(), kind)));
  }

  platform::UIButton* back = ShellWidgets::Button(root, "Back", "BACK", {300, 150}, Color::FromHex(0x4682B4));
  RectTransform::Of(back->GetGameObject())->Place({0.5f, 0}, {-350, 40}, {300, 150});
  // The controller is looked up when the button is pressed, not when it is built; without one the
  // press does nothing.
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  platform::UIButton* select =
      ShellWidgets::Button(root, "Select", "CHOOSE THIS SHOW", {660, 150}, Color::FromHex(0x2E8B57));
  // Back spans -500 to -200 and this button -160 to 500, so the pair is centred with a gap of 40.
  // Widening one means moving the other.
  RectTransform::Of(select->GetGameObject())->Place({0.5f, 0}, {170, 40}, {660, 150});

  // The component wakes after its fields are set: the pulse needs the choice.
  root->SetActive(false);
  auto* screen = root->AddComponent<UIShowPreview>();
  screen->screenType = ScreenType::ShowPreview;
  screen->canvas = group;
  screen->backButton = back;
  screen->segmentTypes = std::move(kinds);
  screen->showTypeImage = layers[0];
  screen->showTypeImageB = layers[1];
  screen->showTypeImageC = layers[2];
  screen->logoMark = mark;
  screen->segmentArea = area;
  screen->segmentContainer = content->GetGameObject();
  screen->selectShow = select->GetGameObject();
  // The button and its title belong to the choice, the caption to the look ahead. The two calls
  // below leave just the caption on.
  screen->setup = {select->GetGameObject(), choose->GetGameObject()};
  screen->preview = {ahead->GetGameObject()};
  // Until a show is set up the screen is a plain look ahead: one title, and no choice to make.
  select->GetGameObject()->SetActive(false);
  choose->GetGameObject()->SetActive(false);
  // The handler keeps a Ref and asks it for the screen at each press, so a press after the screen
  // is gone does nothing.
  platform::Ref<UIShowPreview> self(screen);
  select->onClick.Add([self] {
    if (UIShowPreview* p = self.Get()) p->Select();
  });
  return screen;
}

}  // namespace tuvex
