// The ship-out list's build: the rival's logo and the Power bar, the list with its line template
// (with the gimmick switch), the confirm panel (question, the rival's logo, price bar, SHIP OUT
// and BACK) and the coin that flies as Power comes in.
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "roster/RosterListFrame.h"
#include "roster/UIRosterSellList.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

constexpr Vector2 LOGO = RosterListFrame::LOGO;

void BuildOffer(GameObject* root, UIRosterSellList* screen) {
  platform::UIImage* box = ShellWidgets::Box(root, "Offer", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 40, 420, 40, 560);
  GameObject* offer = box->GetGameObject();
  screen->offer = offer;
  platform::UILabel* question = ShellWidgets::Body(offer, "Question", "", 48);
  RosterListFrame::AtTop(question->GetGameObject(), 0, 60, {900, 200});
  question->SetWrap(true);
  question->SetAutoSize(true, 32, 48);
  screen->wrestlername = question;
  UIFedImage* logo = UIFedImage::Create(offer, "Logo", LOGO);
  RosterListFrame::AtTop(logo->GetGameObject(), 0, 280, LOGO);
  screen->bar = RosterListFrame::Bar(offer, "Price", 520, 600);
  RosterListFrame::Buttons(offer, screen, "SHIP OUT", &UIRosterSellList::FinishSell);
  offer->SetActive(false);
}

}  // namespace

UIRosterSellList* UIRosterSellList::Build(GameObject* parent) {
  auto* screen = RosterListFrame::Build<UIRosterSellList>(parent, ScreenType::RosterSellList, "SHIP OUT", true);
  GameObject* root = screen->GetGameObject();
  BuildOffer(root, screen);
  screen->coin = RosterListFrame::Coin(root);
  return screen;
}

}  // namespace tuvex
