/*
 * Makes the widgets that the header's Build and Buttons templates put together. Build calls Head,
 * adds the screen component, then calls Body and copies the returned Parts into the screen's
 * fields. No state is kept here between calls: the widgets hang under the parent they are given.
 */
#include "roster/RosterListFrame.h"

#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {

using platform::GameObject;
using platform::RectTransform;

// The anchor {0.5, 1} is the parent's top middle and y grows upwards, so the distance is negated:
// 120 from the top becomes y = -120.
RectTransform* RosterListFrame::AtTop(GameObject* object, float across, float fromTop, platform::Vector2 size) {
  RectTransform* rt = RectTransform::Of(object);
  rt->Place({0.5f, 1}, {across, -fromTop}, size);
  return rt;
}

platform::UIImage* RosterListFrame::Bar(GameObject* parent, const std::string& name, float fromTop, float width) {
  platform::UIImage* track = platform::UIFactory::Panel(parent, name + "Track", Look::BAR_TRACK, {width, 24}, 12);
  AtTop(track->GetGameObject(), 0, fromTop, {width, 24});
  // Made after the track, at the same place and size, so it is drawn over it; at a fill of 0 just
  // the track shows.
  platform::UIImage* bar = platform::UIFactory::Panel(parent, name, Look::NOTICE_GOLD, {width, 24}, 12);
  AtTop(bar->GetGameObject(), 0, fromTop, {width, 24});
  bar->SetType(platform::UIImage::Type::FILLED);
  bar->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  bar->SetFillAmount(0);
  return bar;
}

void RosterListFrame::Head(ScreenBuilder& builder, const std::string& title) {
  builder.Title(title, 150, 110);
  platform::UIButton* back = builder.BottomButton(builder.Root(), "Back", "BACK", {480, 140}, Look::BACK_STEEL, 80);
  builder.BackKey(back);
  back->onClick.Add([] {
    // The controller is looked up at the tap, so the handler holds no pointer that could outlive
    // it.
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
}

RosterListFrame::Parts RosterListFrame::Body(GameObject* root, bool sell) {
  Parts parts;
  parts.logo = UIFedImage::Create(root, "Logo", LOGO);
  AtTop(parts.logo->GetGameObject(), -380, 120, LOGO);
  parts.influence = Bar(root, "Influence", 300, 900);
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "List", {1000, 1300});
  // The 350 at the top clears the Power bar, whose lower edge lies 300 + 24 = 324 below the top.
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 40, 260, 40, 350);
  parts.scroller = view->GetGameObject()->AddComponent<platform::UIRecyclingList>();
  parts.list = view->GetGameObject();
  parts.line = UIRLine::Build(view->GetGameObject(), sell);
  return parts;
}

platform::UIButton* RosterListFrame::ConfirmButton(GameObject* offer, const std::string& text) {
  platform::UIButton* yes = ShellWidgets::Button(offer, "Confirm", text, BUTTON, Look::GO_GREEN);
  // Centres at -230 and 230 leave a gap of 40 between buttons 420 wide: this one ends at -20,
  // CancelButton's starts at 20.
  RectTransform::Of(yes->GetGameObject())->Place({0.5f, 0}, {-230, 60}, BUTTON);
  return yes;
}

platform::UIButton* RosterListFrame::CancelButton(GameObject* offer) {
  platform::UIButton* no = ShellWidgets::Button(offer, "Cancel", "BACK", BUTTON, Look::BACK_STEEL);
  RectTransform::Of(no->GetGameObject())->Place({0.5f, 0}, {230, 60}, BUTTON);
  return no;
}

platform::UIImage* RosterListFrame::Coin(GameObject* root) {
  platform::UIImage* coin = platform::UIFactory::Panel(root, "Coin", Look::NOTICE_GOLD, {48, 48}, 24);
  // Otherwise the coin would catch taps meant for what lies under it.
  coin->SetRaycastTarget(false);
  coin->GetGameObject()->SetActive(false);
  return coin;
}

}  // namespace tuvex
