// The championship setup's build: the title band, the list of holder slots, the two optional
// belts with their buttons, the confirm control and the later-year unlock panel.
#include "calendar/UIChamp.h"
#include "calendar/UIChampAdd.h"
#include "calendar/UIChampSelect.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;
using Title = Segment::TitleMatchType;

constexpr platform::Vector2 CONFIRM{560, 140};
constexpr platform::Vector2 BELT_BOX{490, 360};
constexpr platform::Vector2 BELT_ART{330, 150};
constexpr platform::Vector2 BELT_BUTTON{300, 120};
constexpr platform::Vector2 UNLOCK_BUTTON{400, 130};

// The standard titles first, each optional belt's slots together after them.
constexpr Title SLOT_ORDER[] = {
    Title::WORLD,          Title::CONTINENTAL,     Title::LADIES,         Title::TAG,       Title::TAG2,
    Title::CRUISERWEIGHT,  Title::TAGLADIES,       Title::TAGLADIES2,     Title::HARDCORE,  Title::UNISEX,
    Title::TECHNICAL,      Title::POWER,           Title::POWER2,         Title::TAGTV,     Title::TAGTV2,
    Title::TAGTVLADIES,    Title::TAGTVLADIES2,    Title::TAGTRIOS,       Title::TAGTRIOS2, Title::TAGTRIOS3,
    Title::TAGLADIESTRIOS, Title::TAGLADIESTRIOS2, Title::TAGLADIESTRIOS3};

// Gives back the list's content, which Build uses as the parent of the slot rows, while the screen
// keeps the view itself. The column layout on the content stacks the rows, so their order on
// screen is the order in which they are created.
RectTransform* SlotList(UIChampSelect* screen, GameObject* root) {
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "List", {1000, 1000});
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 30, 600, 30, 330);
  // The rows stand on the arena itself: a backdrop under the whole list would be drawn for every
  // pixel of it each frame, and the software renderer pays for each.
  if (auto* image = view->GetGameObject()->GetComponent<platform::UIImage>()) image->SetEnabled(false);
  // Clamped movement stops the list at its first and last row instead of letting a drag pull it
  // past them.
  view->SetMovementType(platform::UIScrollView::MovementType::CLAMPED);
  RectTransform* content = view->Content();
  ShellWidgets::Column(content, 16, 10);
  screen->scroll = view;
  return content;
}

// One optional belt's box: its picture and its Select / Change control.
void BeltBox(UIChampSelect* screen, GameObject* root, int option) {
  // Option 1 is belt one and any other value is treated as belt two, here and in each choice
  // below, so callers pass 1 or 2.
  const std::string name = option == 1 ? "BeltOne" : "BeltTwo";
  platform::UIImage* box = ShellWidgets::Box(root, name, ShellWidgets::PanelColor());
  // The two boxes mirror each other about the middle: with centres at -255 and 255 and a width of
  // 490, the inner edges lie at -10 and 10, which leaves a gap of 20.
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0}, {option == 1 ? -255.0f : 255.0f, 225}, BELT_BOX);
  platform::UILabel* caption =
      ShellWidgets::Body(box->GetGameObject(), "Caption", option == 1 ? "BELT ONE" : "BELT TWO", 40);
  ShellWidgets::TopBand(RectTransform::Of(caption->GetGameObject()), 10, 50, 20);
  caption->SetColor(Look::NOTICE_GOLD);
  platform::UIImage* art =
      platform::UIFactory::Panel(box->GetGameObject(), "Belt", platform::Color::White(), BELT_ART, 0);
  RectTransform::Of(art->GetGameObject())->Place({0.5f, 1}, {0, -65}, BELT_ART);
  // Belt pictures of other proportions are fitted inside the 330 by 150 area rather than stretched
  // to it.
  art->SetPreserveAspect(true);
  art->SetRaycastTarget(false);
  // The screen keeps this button's label, found below as the child named "Label", so the text can
  // change from "Select" later. That name and its UILabel must exist in what ShellWidgets::Button
  // makes.
  platform::UIButton* button =
      ShellWidgets::Button(box->GetGameObject(), "Button", "Select", BELT_BUTTON, ShellWidgets::Night());
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0}, {0, 20}, BELT_BUTTON);
  platform::Ref<UIChampSelect> self(screen);
  // The option goes to the extra-belt screen before OpenChampAdd runs, so that screen already
  // knows which belt is being chosen when it opens. If it isn't registered or has another type,
  // the cast gives null and only OpenChampAdd is called.
  button->onClick.Add([self, option] {
    UIController* screens = UIController::Instance();
    auto* add = screens ? dynamic_cast<UIChampAdd*>(screens->GetScreen(ScreenType::ChampAdd)) : nullptr;
    if (add) add->OptionBelt(option);
    if (UIChampSelect* setup = self.Get()) setup->OpenChampAdd();
  });
  (option == 1 ? screen->beltOne : screen->beltTwo) = art;
  (option == 1 ? screen->buttonOne : screen->buttonTwo) =
      button->GetGameObject()->FindChild("Label")->GetComponent<platform::UILabel>();
}

// Leaves the click handler to the caller. The three buttons are 130 high and stand at 330, 180 and
// 30, steps of 150, so 20 stays free between neighbours.
platform::UIButton* UnlockButton(GameObject* box, const std::string& name, const std::string& text, float fromBottom,
                                 platform::Color color) {
  platform::UIButton* button = ShellWidgets::Button(box, name, text, UNLOCK_BUTTON, color);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0}, {0, fromBottom}, UNLOCK_BUTTON);
  return button;
}

// The later-year unlock: a modal over the setup, paid with one gimmick coin.
void UnlockPanel(UIChampSelect* screen, GameObject* root) {
  RectTransform* panel = RectTransform::Create("Unlock", root);
  panel->Stretch();
  // The dimmer is created before the box so that it lies behind the box and over the setup.
  ShellWidgets::Dimmer(panel->GetGameObject(), "Dim");
  platform::UIImage* box = ShellWidgets::Box(panel->GetGameObject(), "Box", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {900, 860});
  GameObject* inner = box->GetGameObject();
  platform::UILabel* heading = ShellWidgets::Title(inner, "Heading", "UNLOCK CHANGES", 72);
  ShellWidgets::TopBand(RectTransform::Of(heading->GetGameObject()), 40, 100, 40);
  heading->SetColor(Look::NOTICE_GOLD);
  platform::UILabel* body = ShellWidgets::Body(
      inner, "Message",
      "Changing champions and belts after the first year takes <color=#FFD700>1 Gimmick Coin</color> for this setup.",
      44);
  ShellWidgets::TopBand(RectTransform::Of(body->GetGameObject()), 160, 200, 60);
  // Each handler holds a Ref and tests it on the click, so a click that arrives after the screen
  // is gone does nothing.
  platform::Ref<UIChampSelect> self(screen);
  UnlockButton(inner, "Purchase", "UNLOCK", 330, Look::GO_GREEN)->onClick.Add([self] {
    if (UIChampSelect* s = self.Get()) s->PurchaseChamp();
  });
  UnlockButton(inner, "Tokens", "GET COINS", 180, ShellWidgets::Night())->onClick.Add([self] {
    if (UIChampSelect* s = self.Get()) s->SelectToken();
  });
  UnlockButton(inner, "Close", "CLOSE", 30, ShellWidgets::Night())->onClick.Add([self] {
    if (UIChampSelect* s = self.Get()) s->CloseUnlock();
  });
  // The panel starts hidden, and the screen keeps its object so that it can be switched on and off
  // without being rebuilt.
  panel->GetGameObject()->SetActive(false);
  screen->unlock = panel->GetGameObject();
}

}  // namespace

// The build order is also the stacking order: list, belt boxes and confirm control come first, and
// the unlock panel last so that it covers them all. The title is made before the screen component
// exists, so it is handed over as the header afterwards.
UIChampSelect* UIChampSelect::Build(GameObject* parent) {
  ScreenBuilder builder(parent, "ChampSelect");
  GameObject* root = builder.Root();
  platform::UILabel* title = builder.Title(STARTING, 170, 140);
  auto* screen = builder.Screen<UIChampSelect>(ScreenType::ChampSelect);
  screen->header = title;
  RectTransform* list = SlotList(screen, root);
  // Rows follow SLOT_ORDER on screen, but each widget is stored under its title's enum value, so
  // reordering the list never moves an entry in champs. The list names 23 titles, the same as
  // SLOT_COUNT; a new slot needs both changed, and its enum value must stay below SLOT_COUNT.
  for (Title slot : SLOT_ORDER)
    screen->champs[static_cast<std::size_t>(slot)] = UIChamp::Build(list->GetGameObject(), slot);
  BeltBox(screen, root, 1);
  BeltBox(screen, root, 2);
  platform::UIButton* confirm = builder.BottomButton(root, "Confirm", "CONFIRM", CONFIRM, Look::GO_GREEN, 60);
  platform::Ref<UIChampSelect> self(screen);
  confirm->onClick.Add([self] {
    if (UIChampSelect* s = self.Get()) s->ChampVerify();
  });
  UnlockPanel(screen, root);
  return screen;
}

}  // namespace tuvex
