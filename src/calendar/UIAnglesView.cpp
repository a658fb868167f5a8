// The angles screen's build: the title band, the carousel of the three slots with the slot
// template hidden beside it, the page and price labels under it, and the bottom row (clear,
// apply) with the way back to the calendar.
#include "calendar/UIAngles.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr platform::Vector2 BUTTON{320, 140};
constexpr float CAROUSEL_HEIGHT = 1220;
constexpr float CAROUSEL_Y = 60;

platform::UILabel* Centred(GameObject* parent, const std::string& name, float size, platform::Vector2 at,
                           platform::Vector2 box) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", size);
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, at, box);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetRaycastTarget(false);
  return label;
}

void BuildCarousel(UIAngles* screen, GameObject* root) {
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "Angles", {1080, CAROUSEL_HEIGHT}, false, true);
  RectTransform::Of(view->GetGameObject())->Place({0.5f, 0.5f}, {0, CAROUSEL_Y}, {1080, CAROUSEL_HEIGHT});
  if (auto* image = view->GetGameObject()->GetComponent<platform::UIImage>()) image->SetColor(Look::CARD_BAND);
  view->SetInertia(true);
  RectTransform* content = view->Content();
  // The slots stand at 0, 1 and 2 spacings from the content's left; the content is as wide as
  // the three, less one spacing, plus the view, so each slot can be centred.
  content->SetAnchorMin({0.5f, 0.5f});
  content->SetAnchorMax({0.5f, 0.5f});
  content->SetPivot({0.5f, 0.5f});
  content->SetSizeDelta({1080 + UIAngles::SLOT_SPACING * (UIAngles::SLOTS - 1), CAROUSEL_HEIGHT});
  screen->scroll = view;
  screen->container = content;
  platform::Ref<UIAngles> self(screen);
  view->onBeginDrag.Add([self] {
    if (UIAngles* s = self.Get()) s->IsScrolling(true);
  });
  view->onEndDrag.Add([self] {
    if (UIAngles* s = self.Get()) s->IsScrolling(false);
  });
  GameObject* templates = platform::UIFactory::Rect("Templates", root, {0, 0})->GetGameObject();
  templates->SetActive(false);
  screen->viewCard = Angle::Build(templates);
}

}  // namespace

UIAngles* UIAngles::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::Angles)));
  GameObject* root = builder.Root();
  builder.Title("Monthly Angles");
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", BUTTON, Look::STEEL_BLUE, 80, -350);
  platform::UIButton* clear = builder.BottomButton(root, "Clear", "CLEAR", BUTTON, Look::CLEAR_RED, 80, 0);
  platform::UIButton* apply = builder.BottomButton(root, "Apply", "Proceed!", BUTTON, Look::GO_GREEN, 80, 350);
  builder.BackKey(back);
  auto* screen = builder.Screen<UIAngles>(ScreenType::Angles);
  screen->buyLabel = apply->GetGameObject()->GetComponentInChildren<platform::UILabel>();
  BuildCarousel(screen, root);
  screen->page = Centred(root, "Page", 48, {-300, -620}, {300, 80});
  screen->priceLabel = Centred(root, "Price", 48, {300, -620}, {360, 80});
  platform::Ref<UIAngles> self(screen);
  // Leaving keeps the slots as they are; the month's first cell brings the player back.
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  clear->onClick.Add([self] {
    if (UIAngles* s = self.Get()) s->TryToClear();
  });
  apply->onClick.Add([self] {
    if (UIAngles* s = self.Get()) s->Apply();
  });
  return screen;
}

}  // namespace tuvex
