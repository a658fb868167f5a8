// The hiring list's build: the rival's logo and the Power bar, the list with its line template,
// the offer panel (headshot, name, price bar, interest, note, belt, OFFER and BACK) and the coin
// that flies as Power is paid.
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "roster/RosterListFrame.h"
#include "roster/UIRosterList.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

constexpr Vector2 LOGO = RosterListFrame::LOGO;

// Makes a text block 900 wide, placed by its distance from the parent's top. The text wraps and
// sizes itself between 32 and the given size, so that size should not go below 32; the smallest
// passed here is 34.
platform::UILabel* PanelText(GameObject* parent, const std::string& name, float fromTop, float height, float size) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", size);
  RosterListFrame::AtTop(label->GetGameObject(), 0, fromTop, {900, height});
  label->SetWrap(true);
  label->SetRichText(true);
  label->SetAutoSize(true, 32, size);
  return label;
}

// Stacks the panel by distances from its top: headshot from 60 to 360, name from 380 to 460, price
// bar from 480, texts from 540. Making one part taller means moving those under it. The widgets
// are stored on the screen because OnHire fills them for the chosen wrestler.
void BuildOffer(GameObject* root, UIRosterList* screen) {
  platform::UIImage* box = ShellWidgets::Box(root, "Offer", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 40, 260, 40, 480);
  GameObject* offer = box->GetGameObject();
  screen->offer = offer;
  platform::UIImage* head = platform::UIFactory::Panel(offer, "Wrestler", platform::Color::White(), {300, 300}, 20);
  RosterListFrame::AtTop(head->GetGameObject(), 0, 60, {300, 300});
  screen->wrestlerimage = head;
  platform::UIImage* belt = platform::UIFactory::Panel(offer, "Belt", platform::Color::White(), {260, 150}, 0);
  RosterListFrame::AtTop(belt->GetGameObject(), 320, 120, {260, 150});
  belt->SetPreserveAspect(true);
  screen->belt = belt;
  screen->wrestlername = PanelText(offer, "Name", 380, 80, 56);
  screen->bar = RosterListFrame::Bar(offer, "Price", 480, 600);
  // Interest takes 0 to 200 and the notes 210 to 420, which uses up the group's height. Sharing
  // this parent lets OnHire change the notes' sibling order without disturbing the rest of the
  // panel.
  GameObject* texts = platform::UIFactory::Rect("Texts", offer, {900, 420})->GetGameObject();
  RosterListFrame::AtTop(texts, 0, 540, {900, 420});
  screen->interest = PanelText(texts, "Interest", 0, 200, 44);
  screen->notes = PanelText(texts, "Notes", 210, 210, 34);
  RosterListFrame::Buttons(offer, screen, "OFFER", &UIRosterList::FinishHire);
  // Hidden until OnHire shows it, the same state OnDisable restores.
  offer->SetActive(false);
}

}  // namespace

// The frame is built first because the offer panel and the coin both hang from its root.
UIRosterList* UIRosterList::Build(GameObject* parent) {
  auto* screen = RosterListFrame::Build<UIRosterList>(parent, ScreenType::RosterList, "ACQUIRE", false);
  GameObject* root = screen->GetGameObject();
  BuildOffer(root, screen);
  screen->coin = RosterListFrame::Coin(root);
  return screen;
}

}  // namespace tuvex
