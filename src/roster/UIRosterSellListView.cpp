// The ship-out list's build: the rival's logo and the Power bar, the list with its line template
// (with the gimmick switch), the confirm panel (question, the rival's logo, price bar, SHIP OUT
// and BACK) and the coin that flies as Power comes in.
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIScrollView.h"
#include "roster/UIRosterSellList.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

constexpr Vector2 LOGO{200, 200};
constexpr Vector2 BUTTON{420, 140};

RectTransform* AtTop(GameObject* object, float across, float fromTop, Vector2 size) {
  RectTransform* rt = RectTransform::Of(object);
  rt->Place({0.5f, 1}, {across, -fromTop}, size);
  return rt;
}

platform::UIImage* Bar(GameObject* parent, const std::string& name, float fromTop, float width) {
  platform::UIImage* track = platform::UIFactory::Panel(parent, name + "Track", Look::BAR_TRACK, {width, 24}, 12);
  AtTop(track->GetGameObject(), 0, fromTop, {width, 24});
  platform::UIImage* bar = platform::UIFactory::Panel(parent, name, Look::NOTICE_GOLD, {width, 24}, 12);
  AtTop(bar->GetGameObject(), 0, fromTop, {width, 24});
  bar->SetType(platform::UIImage::Type::FILLED);
  bar->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  bar->SetFillAmount(0);
  return bar;
}

void BuildOffer(GameObject* root, UIRosterSellList* screen) {
  platform::UIImage* box = ShellWidgets::Box(root, "Offer", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 40, 420, 40, 560);
  GameObject* offer = box->GetGameObject();
  screen->offer = offer;
  platform::UILabel* question = ShellWidgets::Body(offer, "Question", "", 48);
  AtTop(question->GetGameObject(), 0, 60, {900, 200});
  question->SetWrap(true);
  question->SetAutoSize(true, 32, 48);
  screen->wrestlername = question;
  UIFedImage* logo = UIFedImage::Create(offer, "Logo", LOGO);
  AtTop(logo->GetGameObject(), 0, 280, LOGO);
  screen->bar = Bar(offer, "Price", 520, 600);
  platform::Ref<UIRosterSellList> self(screen);
  platform::UIButton* yes = ShellWidgets::Button(offer, "Confirm", "SHIP OUT", BUTTON, Look::GO_GREEN);
  RectTransform::Of(yes->GetGameObject())->Place({0.5f, 0}, {-230, 60}, BUTTON);
  yes->onClick.Add([self] {
    if (UIRosterSellList* s = self.Get()) s->FinishSell();
  });
  platform::UIButton* no = ShellWidgets::Button(offer, "Cancel", "BACK", BUTTON, Look::BACK_STEEL);
  RectTransform::Of(no->GetGameObject())->Place({0.5f, 0}, {230, 60}, BUTTON);
  no->onClick.Add([self] {
    UIRosterSellList* s = self.Get();
    if (!s) return;
    if (GameObject* o = s->offer.Get()) o->SetActive(false);
    if (GameObject* l = s->list.Get()) l->SetActive(true);
  });
  offer->SetActive(false);
}

}  // namespace

UIRosterSellList* UIRosterSellList::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::RosterSellList)));
  GameObject* root = builder.Root();
  builder.Title("SHIP OUT", 150, 110);
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", {480, 140}, Look::BACK_STEEL, 80);
  builder.BackKey(back);
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  auto* screen = builder.Screen<UIRosterSellList>(ScreenType::RosterSellList);
  UIFedImage* logo = UIFedImage::Create(root, "Logo", LOGO);
  AtTop(logo->GetGameObject(), -380, 120, LOGO);
  screen->header = logo;
  screen->influence = Bar(root, "Influence", 300, 900);
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "List", {1000, 1300});
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 40, 260, 40, 350);
  auto* recycling = view->GetGameObject()->AddComponent<platform::UIRecyclingList>();
  screen->scroller = recycling;
  screen->list = view->GetGameObject();
  screen->line = UIRLine::Build(view->GetGameObject(), true);
  BuildOffer(root, screen);
  platform::UIImage* coin = platform::UIFactory::Panel(root, "Coin", Look::NOTICE_GOLD, {48, 48}, 24);
  coin->SetRaycastTarget(false);
  coin->GetGameObject()->SetActive(false);
  screen->coin = coin;
  return screen;
}

}  // namespace tuvex
