// The extra-belt screen's build: the list of belt types, each with its drawn belt, name and
// price, the confirmation panel of a chosen belt, and the way back.
#include "calendar/UIChampAdd.h"
#include "calendar/UIChampSelect.h"
#include "calendar/UIReminder.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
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

constexpr platform::Vector2 BACK{420, 140};
constexpr platform::Vector2 ROW_BELT{240, 130};
constexpr platform::Vector2 VERIFY_BUTTON{380, 140};
// Used for both the button's size and the layout's preferred height, so the list reserves exactly
// what the row draws.
constexpr float ROW_HEIGHT = 170;

// The order here is the order of the rows. A type added to this list must also pass
// UIChampSelect::IsExtraBelt, or Checkmark logs and ignores the press on its row.
constexpr Title OFFER[] = {Title::CRUISERWEIGHT, Title::TAGLADIES,     Title::HARDCORE, Title::UNISEX,
                           Title::TECHNICAL,     Title::POWER,         Title::TAGTV,    Title::TAGTVLADIES,
                           Title::TAGTRIOS,      Title::TAGLADIESTRIOS};

// The name a player reads for a belt type (the short title names of the overview).
std::string BeltName(Title type) { return UIReminder::GetShortTitle(type); }

// Returns the scroll view's content, which is the parent the rows need, and stores the view itself
// so that OnEnable can return it to the top at each opening.
RectTransform* OptionList(UIChampAdd* screen, GameObject* root) {
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "List", {1000, 1000});
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 30, 260, 30, 330);
  if (auto* image = view->GetGameObject()->GetComponent<platform::UIImage>())
    image->SetColor(ShellWidgets::Night().WithAlpha(0.6f));
  view->SetMovementType(platform::UIScrollView::MovementType::CLAMPED);
  RectTransform* content = view->Content();
  ShellWidgets::Column(content, 16, 12);
  screen->scroll = view;
  return content;
}

// One belt type of the offer: a row that is its own control.
void OptionRow(UIChampAdd* screen, GameObject* list, Title type) {
  // The same number serves the price test and the press handler, which passes it to Checkmark as a
  // plain integer.
  const auto id = static_cast<int32_t>(type);
  platform::UIButton* row = ShellWidgets::Button(list, std::string(Segment::TitleName(type)), "", {0, ROW_HEIGHT},
                                                 ShellWidgets::PanelColor());
  GameObject* object = row->GetGameObject();
  object->AddComponent<platform::LayoutElement>()->SetPreferredHeight(ROW_HEIGHT);
  // The whole row is the button, but its own centred caption is not wanted: the name and the price
  // below are separate labels with their own alignment. The caption is hidden, not removed.
  object->FindChild("Label")->SetActive(false);
  platform::UIImage* art = platform::UIFactory::Panel(object, "Belt", platform::Color::White(), ROW_BELT, 0);
  RectTransform::Of(art->GetGameObject())->Place({0, 0.5f}, {30, 0}, ROW_BELT);
  art->SetPreserveAspect(true);
  // The art, name and price all lie on the button, so each gives up its raycasts and a press
  // anywhere on the row reaches the row itself.
  art->SetRaycastTarget(false);
  platform::UILabel* name =
      platform::UIFactory::Label(object, "Name", BeltName(type), 52, "display", platform::Color::White());
  // The belt ends at 30 + 240 = 270, so the name starts 30 units further right.
  ShellWidgets::Inset(RectTransform::Of(name->GetGameObject()), 300, 10, 260, 10);
  name->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  name->SetRaycastTarget(false);
  platform::UILabel* price =
      platform::UIFactory::Label(object, "Price", UIChampAdd::IsFree(id) ? UIChampAdd::FREE : UIChampAdd::PAID, 48,
                                 "heading", platform::Color::White());
  ShellWidgets::Inset(RectTransform::Of(price->GetGameObject()), 760, 10, 30, 10);
  price->SetAlignment(platform::TextAlignH::RIGHT, platform::TextAlignV::MIDDLE);
  price->SetRaycastTarget(false);
  platform::Ref<UIChampAdd> self(screen);
  row->onClick.Add([self, id] {
    if (UIChampAdd* s = self.Get()) s->Checkmark(id);
  });
  // Pairs the type with its row. OnEnable walks these pairs to hide the type used by the other
  // belt and to draw the art, so a row left out would get neither.
  screen->checkmarks.push_back({type, object});
}

// The chosen belt, its price, and the controls that take it or go back to the list.
void VerifyPanel(UIChampAdd* screen, GameObject* root) {
  // The panel is built without a sprite or a price. Checkmark fills in both just before it shows
  // the panel, so one panel serves all the belt types.
  RectTransform* panel = RectTransform::Create("Verify", root);
  panel->Stretch();
  ShellWidgets::Dimmer(panel->GetGameObject(), "Dim");
  platform::UIImage* box = ShellWidgets::Box(panel->GetGameObject(), "Box", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {900, 820});
  GameObject* inner = box->GetGameObject();
  platform::UILabel* heading = ShellWidgets::Title(inner, "Heading", "ADD THIS BELT?", 72);
  ShellWidgets::TopBand(RectTransform::Of(heading->GetGameObject()), 40, 100, 40);
  heading->SetColor(Look::NOTICE_GOLD);
  platform::UIImage* art = platform::UIFactory::Panel(inner, "Belt", platform::Color::White(), {520, 260}, 0);
  RectTransform::Of(art->GetGameObject())->Place({0.5f, 1}, {0, -160}, {520, 260});
  art->SetPreserveAspect(true);
  art->SetRaycastTarget(false);
  platform::UILabel* price = platform::UIFactory::Label(inner, "Price", "", 60, "heading", platform::Color::White());
  ShellWidgets::TopBand(RectTransform::Of(price->GetGameObject()), 440, 80, 40);
  price->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  price->SetRaycastTarget(false);
  platform::Ref<UIChampAdd> self(screen);
  platform::UIButton* yes = ShellWidgets::Button(inner, "Confirm", "CONFIRM", VERIFY_BUTTON, Look::GO_GREEN);
  // Both buttons hang from the middle of the box's bottom edge at x -210 and 210. At 380 wide
  // each, that leaves 420 - 380 = 40 units between them.
  RectTransform::Of(yes->GetGameObject())->Place({0.5f, 0}, {-210, 50}, VERIFY_BUTTON);
  // Confirming does not hide the panel. A successful choice opens the setup instead, and the next
  // OnEnable of this screen hides the panel.
  yes->onClick.Add([self] {
    if (UIChampAdd* s = self.Get()) s->FinishBelt();
  });
  platform::UIButton* no = ShellWidgets::Button(inner, "Cancel", "CANCEL", VERIFY_BUTTON, ShellWidgets::Night());
  RectTransform::Of(no->GetGameObject())->Place({0.5f, 0}, {210, 50}, VERIFY_BUTTON);
  no->onClick.Add([self] {
    if (UIChampAdd* s = self.Get()) s->CloseVerify();
  });
  // Hidden only after its children are in place; it stays so until a belt is pressed.
  panel->GetGameObject()->SetActive(false);
  screen->verify = panel->GetGameObject();
  screen->beltArt = art;
  screen->price = price;
  screen->confirm = yes;
}

}  // namespace

UIChampAdd* UIChampAdd::Build(GameObject* parent) {
  ScreenBuilder builder(parent, "ChampAdd");
  GameObject* root = builder.Root();
  builder.Title("ADD A BELT", 170, 140);
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", BACK, ShellWidgets::PanelColor(), 70);
  // Returns to the setup without calling AddBelts, so the belt stored for this option stays as it
  // was.
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::ChampSelect);
  });
  builder.BackKey(back);
  // Must come before the list and the panel, which both store their widgets in the screen and give
  // their handlers a reference to it.
  auto* screen = builder.Screen<UIChampAdd>(ScreenType::ChampAdd);
  RectTransform* list = OptionList(screen, root);
  for (Title type : OFFER) OptionRow(screen, list->GetGameObject(), type);
  // Built last so that the panel, with its dimmer stretched over the root, follows the list and
  // the back button among the root's children.
  VerifyPanel(screen, root);
  return screen;
}

}  // namespace tuvex
