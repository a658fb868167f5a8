// The wrestler actions' confirmation panels on the collection screen: the alignment and status
// change (one panel, two confirms), the promotion, the gimmick version with its back, and the
// skins' unlock. Each has a confirm and a cancel; each starts hidden.
#include "cards/CardViewBackWrestler.h"
#include "cards/UICards.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

// Makes an empty text line placed from the centre of its parent. It wraps inside its box and takes
// no part in raycasts, so it cannot catch a touch meant for something under it.
platform::UILabel* Line(GameObject* parent, const std::string& name, float size, Vector2 at, Vector2 box) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", size);
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, at, box);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetWrap(true);
  label->SetRaycastTarget(false);
  return label;
}

// Builds the frame the confirmations share and returns it hidden. The box must keep the name
// "Box", since the buttons and texts are attached by looking it up. The dimmer is made before the
// box so that it is drawn behind it.
GameObject* Verify(GameObject* root, const std::string& name, float height) {
  GameObject* holder = platform::UIFactory::Rect(name, root, {1080, 1920})->GetGameObject();
  // Stretching fits the holder to its parent, whatever size it was created with.
  RectTransform::Of(holder)->Stretch();
  ShellWidgets::Dimmer(holder, "Dim");
  platform::UIImage* box = ShellWidgets::Box(holder, "Box", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, 40}, {900, height});
  holder->SetActive(false);
  return holder;
}

// Places a button from the middle of the box's bottom edge, so y holds for any panel height. At x
// of -200 and 200, two buttons 380 wide leave a gap of 20 between them.
platform::UIButton* Answer(GameObject* verify, const std::string& name, const std::string& text, float x, float y,
                           platform::Color colour) {
  GameObject* box = verify->FindChild("Box");
  platform::UIButton* button = ShellWidgets::Button(box, name, text, {380, 140}, colour);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0}, {x, y}, {380, 140});
  return button;
}

void Cancel(GameObject* verify, float y) {
  platform::UIButton* no = Answer(verify, "Cancel", "CANCEL", 200, y, Look::STEEL_BLUE);
  // The handler keeps a checked reference, not the bare pointer, so a press after the panel is
  // destroyed does nothing. Cancelling only hides the panel, as opening it charged nothing.
  platform::Ref<GameObject> shown(verify);
  no->onClick.Add([shown] {
    if (GameObject* p = shown.Get()) p->SetActive(false);
  });
}

}  // namespace

// Creates the panels once under root and stores the references that the offer methods fill and
// show. Texts that depend on the card start empty and are set when an offer is made.
void UICards::BuildWrestlerPanels(GameObject* root) {
  platform::Ref<UICards> self(this);
  // Ties a button to a method of this screen through a checked reference, so the handler does not
  // outlive the screen with a dangling pointer.
  auto wire = [self](platform::UIButton* button, void (UICards::*act)()) {
    button->onClick.Add([self, act] {
      if (UICards* s = self.Get()) (s->*act)();
    });
  };
  GameObject* fan = Verify(root, "FanVerify", 640);
  GameObject* fanBox = fan->FindChild("Box");
  alignWho = Line(fanBox, "Who", 60, {0, 220}, {840, 90});
  Line(fanBox, "Question", 44, {0, 130}, {840, 60})->SetText("Change to");
  alignTo = Line(fanBox, "To", 56, {0, 60}, {840, 80});
  changeCost = Line(fanBox, "Cost", 60, {0, -40}, {600, 90});
  platform::UIButton* alignConfirm = Answer(fan, "AlignYes", "CHANGE!", -200, 40, Look::GO_GREEN);
  // Lies exactly over the alignment confirm; the offer methods show one and hide the other.
  platform::UIButton* statusConfirm = Answer(fan, "StatusYes", "CHANGE!", -200, 40, Look::GO_GREEN);
  wire(alignConfirm, &UICards::ChangeAlign);
  wire(statusConfirm, &UICards::ChangeStatus);
  // The objects are kept, not the buttons, because showing and hiding works on the object.
  alignYes = alignConfirm->GetGameObject();
  statusYes = statusConfirm->GetGameObject();
  Cancel(fan, 40);
  fanVerify = fan;

  GameObject* promote = Verify(root, "PromoteVerify", 560);
  promoteTo = Line(promote->FindChild("Box"), "To", 48, {0, 90}, {840, 300});
  wire(Answer(promote, "Yes", "PROMOTE!", -200, 40, Look::GO_GREEN), &UICards::Promote);
  Cancel(promote, 40);
  promoteVerify = promote;

  // The tallest of the panels, as it holds a whole card back between the question and the buttons.
  GameObject* gimmick = Verify(root, "GimmickVerify", 1100);
  GameObject* gimmickBox = gimmick->FindChild("Box");
  gimmickInfo = Line(gimmickBox, "Info", 48, {0, 440}, {840, 140});
  GameObject* backHolder = platform::UIFactory::Rect("Back", gimmickBox, {440, 616})->GetGameObject();
  RectTransform::Of(backHolder)->Place({0.5f, 0.5f}, {0, 20}, {440, 616});
  GameObject* preview = CardViewBackWrestler::Template(backHolder);
  // The template itself serves as the preview and is not copied, so it has to be active; it still
  // appears only while the panel around it is shown.
  preview->SetActive(true);
  gimmickBack = preview->GetComponent<CardViewBackWrestler>();
  // The number of coins is fixed text here, while BuyGimmick charges GIMMICK_PRICE, so a new price
  // has to be changed in both places.
  platform::UIButton* buy = Answer(gimmick, "Confirm", "UNLOCK: 3 COINS", -200, 40, Look::GO_GREEN);
  wire(buy, &UICards::BuyGimmick);
  gimmickConfirm = buy->GetGameObject();
  Cancel(gimmick, 40);
  gimmickVerify = gimmick;

  GameObject* skins = Verify(root, "SkinVerify", 520);
  Line(skins->FindChild("Box"), "Question", 48, {0, 90}, {840, 260})
      ->SetText("Unlock this wrestler's skins for 1 Gimmick Coin?");
  // The confirm only leads to UnlockSkin, which passes the choice on to the skin panel.
  wire(Answer(skins, "Yes", "UNLOCK!", -200, 40, Look::GO_GREEN), &UICards::UnlockSkin);
  Cancel(skins, 40);
  skinVerify = skins;
}

}  // namespace tuvex
