// The hiring list's build: the rival's logo and the Power bar, the list with its line template,
// the offer panel (headshot, name, price bar, interest, note, belt, OFFER and BACK) and the coin
// that flies as Power is paid.
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIScrollView.h"
#include "roster/UIRosterList.h"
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

platform::UILabel* PanelText(GameObject* parent, const std::string& name, float fromTop, float height, float size) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", size);
  AtTop(label->GetGameObject(), 0, fromTop, {900, height});
  label->SetWrap(true);
  label->SetRichText(true);
  label->SetAutoSize(true, 32, size);
  return label;
}

void BuildOffer(GameObject* root, UIRosterList* screen) {
  platform::UIImage* box = ShellWidgets::Box(root, "Offer", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 40, 260, 40, 480);
  GameObject* offer = box->GetGameObject();
  screen->offer = offer;
  platform::UIImage* head = platform::UIFactory::Panel(offer, "Wrestler", platform::Color::White(), {300, 300}, 20);
  AtTop(head->GetGameObject(), 0, 60, {300, 300});
  screen->wrestlerimage = head;
  platform::UIImage* belt = platform::UIFactory::Panel(offer, "Belt", platform::Color::White(), {260, 150}, 0);
  AtTop(belt->GetGameObject(), 320, 120, {260, 150});
  belt->SetPreserveAspect(true);
  screen->belt = belt;
  screen->wrestlername = PanelText(offer, "Name", 380, 80, 56);
  screen->bar = Bar(offer, "Price", 480, 600);
  GameObject* texts = platform::UIFactory::Rect("Texts", offer, {900, 420})->GetGameObject();
  AtTop(texts, 0, 540, {900, 420});
  screen->interest = PanelText(texts, "Interest", 0, 200, 44);
  screen->notes = PanelText(texts, "Notes", 210, 210, 34);
  platform::Ref<UIRosterList> self(screen);
  platform::UIButton* yes = ShellWidgets::Button(offer, "Confirm", "OFFER", BUTTON, Look::GO_GREEN);
  RectTransform::Of(yes->GetGameObject())->Place({0.5f, 0}, {-230, 60}, BUTTON);
  yes->onClick.Add([self] {
    if (UIRosterList* s = self.Get()) s->FinishHire();
  });
  platform::UIButton* no = ShellWidgets::Button(offer, "Cancel", "BACK", BUTTON, Look::BACK_STEEL);
  RectTransform::Of(no->GetGameObject())->Place({0.5f, 0}, {230, 60}, BUTTON);
  no->onClick.Add([self] {
    UIRosterList* s = self.Get();
    if (!s) return;
    if (GameObject* o = s->offer.Get()) o->SetActive(false);
    if (GameObject* l = s->list.Get()) l->SetActive(true);
  });
  offer->SetActive(false);
}

}  // namespace

UIRosterList* UIRosterList::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::RosterList)));
  GameObject* root = builder.Root();
  builder.Title("ACQUIRE", 150, 110);
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", {480, 140}, Look::BACK_STEEL, 80);
  builder.BackKey(back);
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  auto* screen = builder.Screen<UIRosterList>(ScreenType::RosterList);
  UIFedImage* logo = UIFedImage::Create(root, "Logo", LOGO);
  AtTop(logo->GetGameObject(), -380, 120, LOGO);
  screen->header = logo;
  screen->influence = Bar(root, "Influence", 300, 900);
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "List", {1000, 1300});
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 40, 260, 40, 350);
  auto* recycling = view->GetGameObject()->AddComponent<platform::UIRecyclingList>();
  recycling->SetSpacing(0);
  screen->scroller = recycling;
  screen->list = view->GetGameObject();
  screen->line = UIRLine::Build(view->GetGameObject(), false);
  BuildOffer(root, screen);
  platform::UIImage* coin = platform::UIFactory::Panel(root, "Coin", Look::NOTICE_GOLD, {48, 48}, 24);
  coin->SetRaycastTarget(false);
  coin->GetGameObject()->SetActive(false);
  screen->coin = coin;
  return screen;
}

}  // namespace tuvex
