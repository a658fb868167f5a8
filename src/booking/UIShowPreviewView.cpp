// The show preview's build: the show type's logo over the list of its template's tiles, the
// choice that pulses in setup mode, the look-ahead caption in preview mode, and the way back.
#include <array>
#include <string>

#include "booking/UIShowPreview.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UILabel.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellPalette.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::RectTransform;

constexpr platform::Vector2 BACK_BUTTON{300, 150};
constexpr platform::Vector2 SELECT_BUTTON{660, 150};

// The logo: a plate, the mark that names the week while the show type has no picture, and the
// show type's three layers.
struct Logo {
  platform::UILabel* mark = nullptr;
  std::array<platform::UIImage*, 3> layers{};
};

// The logo's three layers, centred under the currency bar.
Logo BuildLogo(platform::GameObject* root) {
  RectTransform* logo = RectTransform::Create("Logo", root);
  logo->Place({0.5f, 1}, {0, -170}, {260, 260});
  platform::UIImage* plate =
      platform::UIFactory::Panel(logo->GetGameObject(), "Plate", ShellWidgets::PanelColor(), {260, 260}, 32);
  ShellWidgets::Inset(RectTransform::Of(plate->GetGameObject()), 0, 0, 0, 0);
  plate->SetRaycastTarget(false);
  Logo out;
  out.mark = platform::UIFactory::Label(logo->GetGameObject(), "Mark", "", 96, "display", Look::NOTICE_GOLD);
  ShellWidgets::Inset(RectTransform::Of(out.mark->GetGameObject()), 10, 10, 10, 10);
  out.mark->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  out.mark->SetRaycastTarget(false);
  const char* names[3] = {"ShowTypeImage", "ShowTypeImageB", "ShowTypeImageC"};
  for (std::size_t i = 0; i < out.layers.size(); ++i) {
    RectTransform* layer = RectTransform::Create(names[i], logo->GetGameObject());
    layer->Stretch();
    out.layers[i] = layer->GetGameObject()->AddComponent<platform::UIImage>();
    out.layers[i]->SetPreserveAspect(true);
    out.layers[i]->SetRaycastTarget(false);
    layer->GetGameObject()->SetActive(false);
  }
  return out;
}

platform::UILabel* Heading(platform::GameObject* root, const std::string& name, const std::string& text) {
  platform::UILabel* heading = ShellWidgets::Title(root, name, text, 72);
  ShellWidgets::TopBand(RectTransform::Of(heading->GetGameObject()), 450, 90, 40);
  return heading;
}

// One hidden tile template per segment type, which the preview copies.
std::vector<std::pair<Segment::SegmentType, platform::Ref<UISegment>>> Templates(platform::GameObject* root) {
  RectTransform* templates = RectTransform::Create("Templates", root);
  templates->GetGameObject()->SetActive(false);
  std::vector<std::pair<Segment::SegmentType, platform::Ref<UISegment>>> kinds;
  for (int type = 0; type < ShellPalette::SEGMENT_TYPES; ++type) {
    const auto kind = static_cast<Segment::SegmentType>(type);
    kinds.emplace_back(kind, platform::Ref<UISegment>(UISegment::Build(templates->GetGameObject(), kind)));
  }
  return kinds;
}

}  // namespace

UIShowPreview* UIShowPreview::Build(platform::GameObject* parent) {
  ScreenBuilder builder(parent, "ShowPreview");
  platform::GameObject* root = builder.Root();
  const Logo logo = BuildLogo(root);
  platform::UILabel* ahead = Heading(root, "ComingUp", "Coming up");
  platform::UILabel* choose = Heading(root, "ChooseTitle", "This month's show");
  platform::UIScrollView* area = UISegment::BuildTileList(root, 30, 230, 30, 560);
  auto kinds = Templates(root);

  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", BACK_BUTTON, Look::STEEL_BLUE, 40, -350);
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  builder.BackKey(back);
  platform::UIButton* select =
      builder.BottomButton(root, "Select", "CHOOSE THIS SHOW", SELECT_BUTTON, Look::GO_GREEN, 40, 170);

  // The component wakes after its fields are set: the pulse needs the choice.
  auto* screen = builder.Screen<UIShowPreview>(ScreenType::ShowPreview);
  screen->segmentTypes = std::move(kinds);
  screen->showTypeImage = logo.layers[0];
  screen->showTypeImageB = logo.layers[1];
  screen->showTypeImageC = logo.layers[2];
  screen->logoMark = logo.mark;
  screen->segmentArea = area;
  screen->segmentContainer = area->Content()->GetGameObject();
  screen->selectShow = select->GetGameObject();
  screen->setup = {select->GetGameObject(), choose->GetGameObject()};
  screen->preview = {ahead->GetGameObject()};
  // Until a show is set up the screen is a plain look ahead: one title, and no choice to make.
  select->GetGameObject()->SetActive(false);
  choose->GetGameObject()->SetActive(false);
  platform::Ref<UIShowPreview> self(screen);
  select->onClick.Add([self] {
    if (UIShowPreview* p = self.Get()) p->Select();
  });
  return screen;
}

}  // namespace tuvex
