// The promo-code screen's build: the code field and its redeem button, the perks the built-in
// codes grant with a mark on each one redeemed, the marks of the five gift slots, the busy ring
// and the way back.
#include "shops/UICheat.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIInputField.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr platform::Vector2 FIELD{900, 130};
constexpr platform::Vector2 REDEEM_BUTTON{560, 140};
constexpr platform::Vector2 BACK_BUTTON{420, 130};
constexpr float PERK_ROW = 150;
constexpr float PERKS_TOP = 790;
constexpr platform::Vector2 SLOT_MARK{150, 120};

// A mark shown once its slot is used.
GameObject* Used(GameObject* parent, const std::string& name, const std::string& text, platform::Vector2 size) {
  // Both kinds of slot share this builder: the perk rows pass "ACTIVE" and the gift slots pass
  // "GIFT". The caller positions the returned object itself.
  platform::UIImage* tag = platform::UIFactory::Panel(parent, name, Look::GO_GREEN, size, 24);
  // The mark is only a picture, so it must not catch taps meant for what lies under it.
  tag->SetRaycastTarget(false);
  platform::UILabel* label = platform::UIFactory::Label(tag->GetGameObject(), "Label", text, 34, "heading", Look::CLAIMED_GREEN);
  ShellWidgets::Inset(RectTransform::Of(label->GetGameObject()), 4, 4, 4, 4);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  // Built hidden, so a freshly built screen shows no slot as redeemed until something activates
  // the mark.
  tag->GetGameObject()->SetActive(false);
  return tag->GetGameObject();
}

// Fills screen->cheats in slot order: indices 0 to 2 are the perk rows and 3 to 7 the gift slots.
// The order must match InternalCheats(), since a slot number picks the mark as well as the code.
void Perks(UICheat* screen, GameObject* root) {
  static constexpr const char* PERKS[UICheat::BUILT_IN] = {"10% off Training", "10% off Match costs",
                                                          "10% off Healing"};
  for (std::size_t i = 0; i < UICheat::BUILT_IN; ++i) {
    // Rows start 150 apart and are 130 high, which leaves a gap of 20: their tops are 790, 940 and
    // 1090.
    const float fromTop = PERKS_TOP + static_cast<float>(i) * PERK_ROW;
    platform::UIImage* row = ShellWidgets::Box(root, "Perk" + std::to_string(i + 1), ShellWidgets::PanelColor());
    ShellWidgets::TopBand(RectTransform::Of(row->GetGameObject()), fromTop, PERK_ROW - 20, 60);
    platform::UILabel* name = ShellWidgets::Body(row->GetGameObject(), "Name", PERKS[i], 44);
    // The wide right inset keeps the perk's text clear of the 260 wide ACTIVE mark at the row's
    // right end.
    ShellWidgets::Inset(RectTransform::Of(name->GetGameObject()), 40, 0, 320, 0);
    name->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
    GameObject* used = Used(row->GetGameObject(), "Used", "ACTIVE", {260, 90});
    RectTransform::Of(used)->Place({1, 0.5f}, {-160, 0}, {260, 90});
    screen->cheats[i] = used;
  }
  platform::UILabel* gifts = ShellWidgets::Body(root, "GiftsCaption", "Gift codes redeemed", 40);
  // The 3 here and in the gift slots' offset is the number of perk rows. The caption starts at 790
  // + 450 + 10 = 1250, so another built-in code would need both places changed.
  ShellWidgets::TopBand(RectTransform::Of(gifts->GetGameObject()), PERKS_TOP + 3 * PERK_ROW + 10, 60, 60);
  gifts->SetColor(ShellWidgets::DimText());
  for (std::size_t i = 0; i < UICheat::SERVER_SLOTS; ++i) {
    // Centres the five slots on the screen: subtracting 2, the middle index, gives x = -360, -180,
    // 0, 180 and 360 at a pitch of 150 + 30. Another SERVER_SLOTS needs another middle.
    const float x = (static_cast<float>(i) - 2.0f) * (SLOT_MARK.x + 30);
    platform::UIImage* slot = platform::UIFactory::Panel(root, "Gift" + std::to_string(i + 1), Look::BADGE_BLUE, SLOT_MARK, 24);
    RectTransform::Of(slot->GetGameObject())->Place({0.5f, 1}, {x, -(PERKS_TOP + 3 * PERK_ROW + 140)}, SLOT_MARK);
    slot->SetRaycastTarget(false);
    platform::UILabel* number = ShellWidgets::Body(slot->GetGameObject(), "Number", std::to_string(i + 1), 44);
    ShellWidgets::Inset(RectTransform::Of(number->GetGameObject()), 0, 0, 0, 0);
    number->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    number->SetColor(ShellWidgets::DimText());
    GameObject* used = Used(slot->GetGameObject(), "Used", "GIFT", SLOT_MARK);
    // Stretched over the whole slot and added after the number, so the shown mark covers the
    // digit.
    RectTransform::Of(used)->Stretch();
    screen->cheats[UICheat::BUILT_IN + i] = used;
  }
}

// Builds the overlay for the wait on the server. The dimmer and the ring share one holder, so
// switching bublikContainer shows or hides both together.
void Busy(UICheat* screen, GameObject* root) {
  RectTransform* holder = RectTransform::Create("Busy", root);
  holder->Stretch();
  ShellWidgets::Dimmer(holder->GetGameObject(), "Dim");
  platform::UIImage* ring = platform::UIFactory::Panel(holder->GetGameObject(), "Bublik", Look::NOTICE_GOLD, {220, 220}, 110);
  RectTransform::Of(ring->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {220, 220});
  // A radial fill lets the ring be drawn as a growing or shrinking arc through its fill amount.
  ring->SetType(platform::UIImage::Type::FILLED);
  ring->SetFillMethod(platform::UIImage::FillMethod::RADIAL_360);
  screen->bublik = ring;
  screen->bublikContainer = holder->GetGameObject();
  holder->GetGameObject()->SetActive(false);
}

}  // namespace

// Creates the widgets first, then the UICheat component that refers to them, and only then the
// parts that write into that component. Busy comes last so that its full-size dimmer lies above
// the other widgets.
UICheat* UICheat::Build(platform::GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::Cheat)));
  GameObject* root = builder.Root();
  builder.Title("PROMO CODE");
  platform::UILabel* hint = ShellWidgets::Body(root, "Hint", "Type a code and redeem it.", 44);
  ShellWidgets::TopBand(RectTransform::Of(hint->GetGameObject()), 340, 70, 60);
  hint->SetColor(ShellWidgets::DimText());
  platform::UIInputField* field = platform::UIFactory::InputField(root, "Code", "CODE", FIELD);
  RectTransform::Of(field->GetGameObject())->Place({0.5f, 1}, {0, -460}, FIELD);
  field->SetCharacterLimit(static_cast<int>(INPUT_LIMIT));
  platform::UIButton* redeem = ShellWidgets::Button(root, "Redeem", "REDEEM", REDEEM_BUTTON, Look::GO_GREEN);
  RectTransform::Of(redeem->GetGameObject())->Place({0.5f, 1}, {0, -615}, REDEEM_BUTTON);
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", BACK_BUTTON, Look::BACK_STEEL, 70);
  // The back key gets the same button, so key and tap leave the screen by one path.
  builder.BackKey(back);
  auto* screen = builder.Screen<UICheat>(ScreenType::Cheat);
  screen->input = field;
  screen->redeemButton = redeem;
  Perks(screen, root);
  Busy(screen, root);
  // The handler holds a Ref instead of the raw pointer, and checks it at each tap, so a tap does
  // nothing once the screen or its field is gone. The text is read at that moment, not when the
  // button is wired.
  platform::Ref<UICheat> self(screen);
  redeem->onClick.Add([self] {
    if (UICheat* s = self.Get(); s && s->input.Get()) s->TryToRedeem(s->input->Text());
  });
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  return screen;
}

}  // namespace tuvex
