// The Factions screen's build: the stables editor (the team's header with its arrows, the
// background with the members' portraits, the six member rows, the unlock offer, the name and
// colour panel and the background panel), the factions browser beside it, the team picker and
// the bottom row.
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIColorPicker.h"
#include "platform/widgets/UIFactory.h"
#include "roster/StableMember.h"
#include "roster/UIFactions.h"
#include "roster/UIStables.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ScreenControl.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/ListBox.h"
#include "shell/widgets/ListPositionCtrl.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

// Shared width of the header, picture frame and member list. From the top the stack runs: header
// 170 to 360, frame 380 to 740, list from MEMBERS_TOP at 760. The gaps are 20 each, so changing
// one height means moving everything below it.
constexpr float WIDTH = 1000;
constexpr Vector2 ARROW{140, 150};
// A row's button and its remove button share WIDTH: 840 at the left edge and 130 at the right
// leave a gap of 30 between them.
constexpr Vector2 ROW{840, 140};
constexpr Vector2 REMOVE{130, 130};
constexpr float MEMBERS_TOP = 760;
constexpr int NAME_BOXES = 48;
constexpr Vector2 CHOICE{300, 150};

// Hangs an object from the top middle of its parent: across is measured from the parent's centre
// line, fromTop downwards to the object's top edge. Place's vertical axis points up, hence the
// minus. With fromTop 380 and height 360 an object covers 380 to 740.
RectTransform* AtTop(GameObject* object, float across, float fromTop, Vector2 size) {
  RectTransform* rt = RectTransform::Of(object);
  rt->Place({0.5f, 1}, {across, -fromTop}, size);
  return rt;
}

// Makes a bare picture without a sprite. It ignores taps, so a picture laid on a button doesn't
// keep presses from that button.
platform::UIImage* Picture(GameObject* parent, const std::string& name, Vector2 size) {
  RectTransform* rect = platform::UIFactory::Rect(name, parent, size);
  auto* image = rect->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetRaycastTarget(false);
  return image;
}

// The screen behind a panel dimmed to 60 % black, taking its taps. It stays on the screen's own
// layer, so that the confirmations the panel asks for come up over it.
void Dim(GameObject* panel) {
  // Callers add the dim before the panel's box, because later siblings draw over earlier ones;
  // added after the box, it would darken the controls and take their taps. Its image keeps its
  // raycast target on, unlike those from Picture, and stretching makes it follow the panel's size.
  RectTransform* rect = platform::UIFactory::Rect("Dim", panel, {1080, 1920});
  rect->Stretch();
  auto* dim = rect->GetGameObject()->AddComponent<platform::UIImage>();
  dim->SetColor(platform::Color::Black().WithAlpha(0.6f));
}

// The arrows take 10 to 150 at each end of the band, and the name button is 1000 - 280 - 40 = 680
// wide in the middle, leaving 10 free on either side. A wider arrow narrows the name button by
// itself, as its width is derived from ARROW.
void BuildHeader(UIStables* screen, GameObject* editor) {
  platform::UIImage* band = ShellWidgets::Box(editor, "Header", Look::NEUTRAL_STEEL);
  AtTop(band->GetGameObject(), 0, 170, {WIDTH, 190});
  screen->stableBackground = band;
  platform::UIButton* name = ShellWidgets::Button(band->GetGameObject(), "Name", "", {WIDTH - 2 * ARROW.x - 40, 170},
                                                  Look::CARD_BAND);
  RectTransform::Of(name->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {WIDTH - 2 * ARROW.x - 40, 170});
  platform::UILabel* label = name->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  // Rich text must be on for colour or size tags in the team's name to be drawn as formatting
  // instead of as plain characters.
  label->SetRichText(true);
  label->SetFontSize(UIStables::NAME_SIZE);
  screen->stableName = label;
  screen->nameButton = name;
  // The handler holds a Ref instead of the raw pointer and asks it again at each press, so a press
  // that comes after the screen is gone does nothing.
  platform::Ref<UIStables> self(screen);
  name->onClick.Add([self] {
    if (UIStables* s = self.Get()) s->AddName();
  });
  platform::UIButton* left = ScreenControl(band->GetGameObject(), "Previous", "<", ARROW, Look::NEUTRAL_STEEL, screen,
                                           [](UIStables& s) { s.Backward(); });
  RectTransform::Of(left->GetGameObject())->Place({0, 0.5f}, {10, 0}, ARROW);
  platform::UIButton* right = ScreenControl(band->GetGameObject(), "Next", ">", ARROW, Look::NEUTRAL_STEEL, screen,
                                            [](UIStables& s) { s.Forward(); });
  RectTransform::Of(right->GetGameObject())->Place({1, 0.5f}, {-10, 0}, ARROW);
  // The screen keeps the arrows' images, not their buttons, so later code can change how they look
  // but has to go through the object to reach the button.
  screen->leftArrow = left->GetGameObject()->GetComponent<platform::UIImage>();
  screen->rightArrow = right->GetGameObject()->GetComponent<platform::UIImage>();
}

// The picture and the button sit on the same object, so the whole frame is the tap area that leads
// to AddBackground. The portraits are its children and let taps through.
void BuildBackground(UIStables* screen, GameObject* editor) {
  GameObject* frame = platform::UIFactory::Rect("Frame", editor, {WIDTH, 360})->GetGameObject();
  AtTop(frame, 0, 380, {WIDTH, 360});
  auto* picture = frame->AddComponent<platform::UIImage>();
  auto* button = frame->AddComponent<platform::UIButton>();
  screen->background = picture;
  screen->backgroundButton = button;
  platform::Ref<UIStables> self(screen);
  button->onClick.Add([self] {
    if (UIStables* s = self.Get()) s->AddBackground();
  });
  for (int32_t i = 0; i < UIStables::SLOTS; ++i) {
    platform::UIImage* face = Picture(frame, "Wrestler" + std::to_string(i), {150, 210});
    // Centres the six portraits as a group: 2.5 is the middle of indices 0 to 5. Index 0 lands at
    // -400, index 3 at 80 and index 5 at 400; with a width of 150 and a step of 160 they stand 10
    // apart. The 2.5 holds for six slots only.
    RectTransform::Of(face->GetGameObject())
        ->Place({0.5f, 0.5f}, {(static_cast<float>(i) - 2.5f) * 160, -20}, {150, 210});
    face->GetGameObject()->SetActive(false);
    screen->wrestlers[static_cast<std::size_t>(i)] = face;
  }
}

// Builds one member row. The slot button goes to the row's own OpenCard, while the remove button
// calls the screen's RemoveMember directly with the slot index, captured by value because the loop
// variable won't outlive the build. The row's selector is still unset here; Build fills it in once
// the picker exists.
void BuildRow(UIStables* screen, GameObject* list, int32_t i) {
  RectTransform* rect = platform::UIFactory::Rect("Member" + std::to_string(i), list, {WIDTH, ROW.y});
  rect->Place({0.5f, 1}, {0, -static_cast<float>(i) * StableMember::ROW_PITCH}, {WIDTH, ROW.y});
  auto* row = rect->GetGameObject()->AddComponent<StableMember>();
  row->id = i;
  row->stables = screen;
  platform::UIButton* slot = ShellWidgets::Button(rect->GetGameObject(), "Slot", "", ROW, Look::NEUTRAL_STEEL);
  RectTransform::Of(slot->GetGameObject())->Place({0, 0.5f}, {0, 0}, ROW);
  platform::UILabel* label = slot->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  label->SetRichText(true);
  label->SetFontSize(40);
  row->label = label;
  row->wrestler = slot;
  platform::Ref<StableMember> self(row);
  slot->onClick.Add([self] {
    if (StableMember* r = self.Get()) r->OpenCard();
  });
  platform::UIButton* remove = ScreenControl(rect->GetGameObject(), "Remove", "X", REMOVE, Look::CANCEL_RED, screen,
                                             [i](UIStables& s) { s.RemoveMember(i); });
  RectTransform::Of(remove->GetGameObject())->Place({1, 0.5f}, {0, 0}, REMOVE);
  // The remove button starts hidden; the row keeps its object in cancel so that it can be switched
  // on later.
  remove->GetGameObject()->SetActive(false);
  row->cancel = remove->GetGameObject();
  screen->members[static_cast<std::size_t>(i)] = row;
}

// Builds the three parts of the token unlock: the locked cover, the offer button and the question.
// The offer button leads to OfferStable, and only YES in the question calls AddStable. All three
// start hidden.
void BuildUnlock(UIStables* screen, GameObject* editor) {
  platform::UIImage* lock = ShellWidgets::Box(editor, "Unlock", Look::TRADE_PANEL);
  // Same top and height as the member list, so the cover lies exactly over the rows. The 6 here
  // and in BuildEditor has to follow SLOTS.
  AtTop(lock->GetGameObject(), 0, MEMBERS_TOP, {WIDTH, 6 * StableMember::ROW_PITCH});
  platform::UILabel* text = ShellWidgets::Body(lock->GetGameObject(), "Text", "LOCKED TEAM", 64);
  AtTop(text->GetGameObject(), 0, 160, {WIDTH - 80, 120});
  lock->GetGameObject()->SetActive(false);
  screen->unlockImage = lock->GetGameObject();
  // The offer is a child of the editor, not of the cover, so showing or hiding the cover leaves it
  // as it was; the two are switched separately through unlockImage and confirmStable.
  platform::UIButton* offer = ScreenControl(editor, "ConfirmStable", "UNLOCK TEAM  <color=#D29314>1 Token</color>",
                                            {700, 150}, Look::GO_GREEN, screen, [](UIStables& s) { s.OfferStable(); });
  AtTop(offer->GetGameObject(), 0, MEMBERS_TOP + 420, {700, 150});
  if (auto* label = offer->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)) label->SetRichText(true);
  offer->GetGameObject()->SetActive(false);
  screen->confirmStable = offer->GetGameObject();
  GameObject* confirm = platform::UIFactory::Rect("TokenConfirm", editor, {1080, 1920})->GetGameObject();
  RectTransform::Of(confirm)->Stretch();
  Dim(confirm);
  platform::UIImage* box = ShellWidgets::Box(confirm, "Box", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {900, 520});
  platform::UILabel* question = ShellWidgets::Body(
      box->GetGameObject(), "Question", "Unlock this team for\n<color=#D29314>1 Token</color>?", 48);
  question->SetRichText(true);
  AtTop(question->GetGameObject(), 0, 40, {820, 260});
  platform::UIButton* yes = ScreenControl(box->GetGameObject(), "Yes", "YES", {340, 140}, Look::GO_GREEN, screen,
                                          [](UIStables& s) { s.AddStable(); });
  RectTransform::Of(yes->GetGameObject())->Place({0.5f, 0}, {190, 40}, {340, 140});
  // NO doesn't close the question here; it calls UpdateStable and leaves the rest to that refresh.
  platform::UIButton* no = ScreenControl(box->GetGameObject(), "No", "NO", {340, 140}, Look::CANCEL_RED, screen,
                                         [](UIStables& s) { s.UpdateStable(); });
  RectTransform::Of(no->GetGameObject())->Place({0.5f, 0}, {-190, 40}, {340, 140});
  confirm->SetActive(false);
  screen->tokenConfirm = confirm;
}

ListPositionCtrl* BuildNames(GameObject* box) {
  GameObject* object = platform::UIFactory::Rect("Names", box, {900, 160})->GetGameObject();
  // The wheel lays its boxes round its pivot: the middle of its strip.
  RectTransform* strip = AtTop(object, 0, 40, {900, 160});
  // AtTop put the pivot on the strip's top edge. Once it is moved to the middle, the position has
  // to name the middle too: 40 from the top plus half of 160 gives -120. Without that second step
  // the strip would sit 80 too high.
  strip->SetPivot({0.5f, 0.5f});
  strip->SetAnchoredPosition({0, -120});
  object->AddComponent<platform::RectMask2D>();
  // A clear face, so that the wheel's own area takes the presses that turn it.
  object->AddComponent<platform::UIImage>()->SetColor(platform::Color::Clear());
  auto* wheel = object->AddComponent<ListPositionCtrl>();
  wheel->direction = ListPositionCtrl::Direction::HORIZONTAL;
  wheel->alignToCenter = true;
  // One name in the middle, its neighbours just showing at the edges.
  wheel->divideFactor = 0.8f;
  wheel->angularity = 0;
  // The boxes all start at the centre with empty labels, since the wheel places them and the names
  // come later. Their order in listBoxes is their creation order. Labels ignore taps so that
  // presses reach the wheel's clear face, and long names shrink from 48 down to 32.
  for (int i = 0; i < NAME_BOXES; ++i) {
    RectTransform* boxRect = RectTransform::Create("Box" + std::to_string(i), object);
    boxRect->Place({0.5f, 0.5f}, {0, 0}, {520, 140});
    platform::UILabel* label = platform::UIFactory::Label(boxRect->GetGameObject(), "Label", "", 48, "display");
    RectTransform::Of(label->GetGameObject())->Stretch();
    label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    label->SetAutoSize(true, 32, 48);
    label->SetRaycastTarget(false);
    auto* listBox = boxRect->GetGameObject()->AddComponent<ListBox>();
    listBox->label = label;
    wheel->listBoxes.push_back(listBox);
  }
  return wheel;
}

void BuildNamePanel(UIStables* screen, GameObject* root) {
  GameObject* panel = platform::UIFactory::Rect("FactionEdit", root, {1080, 1920})->GetGameObject();
  RectTransform::Of(panel)->Stretch();
  Dim(panel);
  platform::UIImage* box = ShellWidgets::Box(panel, "Box", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, 40}, {980, 1300});
  ListPositionCtrl* wheel = BuildNames(box->GetGameObject());
  platform::Ref<UIStables> self(screen);
  wheel->OnSelected.Add([self](const std::string& name) {
    if (UIStables* s = self.Get()) s->SwitchFilter(name);
  });
  screen->namesPanel = wheel;
  // The plate behind the names covers 35 to 205, 5 more than the wheel's strip above and below. It
  // is created after the wheel, so it has to be moved to the first place among its siblings or it
  // would hide the names.
  platform::UIImage* selection = platform::UIFactory::Panel(box->GetGameObject(), "Selection", Look::NEUTRAL_STEEL,
                                                            {900, 170}, 24);
  AtTop(selection->GetGameObject(), 0, 35, {900, 170});
  selection->SetRaycastTarget(false);
  selection->GetGameObject()->SetAsFirstSibling();
  screen->selection = selection;
  // The two colour buttons only set IsBackground, which records whether the name or the back
  // colour is being edited; they don't touch the picker.
  platform::UIButton* nameColour =
      ScreenControl(box->GetGameObject(), "NameColor", "NAME COLOR", {420, 130}, Look::NEUTRAL_STEEL, screen,
                    [](UIStables& s) { s.IsBackground = false; });
  AtTop(nameColour->GetGameObject(), -220, 230, {420, 130});
  platform::UIButton* backColour =
      ScreenControl(box->GetGameObject(), "BackColor", "BACK COLOR", {420, 130}, Look::NEUTRAL_STEEL, screen,
                    [](UIStables& s) { s.IsBackground = true; });
  AtTop(backColour->GetGameObject(), 220, 230, {420, 130});
  auto* colours = platform::UIColorPicker::Create(box->GetGameObject(), "ColorPicker", {760, 600});
  AtTop(colours->GetGameObject(), -40, 390, {760, 600});
  // The new colour passed by the picker is ignored: UpdateColor takes no argument and works from
  // the screen's own state.
  colours->onColorChanged.Add([self](platform::Color) {
    if (UIStables* s = self.Get()) s->UpdateColor();
  });
  screen->picker = colours;
  platform::UIImage* pointer = platform::UIFactory::Panel(box->GetGameObject(), "Pointer", platform::Color::White(),
                                                          {120, 120}, 60);
  // The pointer is centred on the picker's height: 630 + 60 and 390 + 300 both give 690.
  AtTop(pointer->GetGameObject(), 420, 630, {120, 120});
  screen->pointer = pointer;
  platform::UIButton* select = ScreenControl(box->GetGameObject(), "Select", "CONFIRM", {420, 140}, Look::GO_GREEN,
                                             screen, [](UIStables& s) { s.SelectName(); });
  RectTransform::Of(select->GetGameObject())->Place({0.5f, 0}, {220, 40}, {420, 140});
  platform::UIButton* cancel = ScreenControl(box->GetGameObject(), "Cancel", "CANCEL", {420, 140}, Look::CANCEL_RED,
                                             screen, [](UIStables& s) { s.CloseName(); });
  RectTransform::Of(cancel->GetGameObject())->Place({0.5f, 0}, {-220, 40}, {420, 140});
  panel->SetActive(false);
  screen->factionEdit = panel;
}

void BuildBackgroundPanel(UIStables* screen, GameObject* root) {
  GameObject* panel = platform::UIFactory::Rect("BackgroundPanel", root, {1080, 1920})->GetGameObject();
  RectTransform::Of(panel)->Stretch();
  Dim(panel);
  platform::UIImage* box = ShellWidgets::Box(panel, "Box", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, 40}, {980, 1150});
  // Lays the choices out in two columns, even indices left and odd ones right, with a row every
  // 180. Index 5 goes right at 40 + 2 * 180 = 400; the division must stay in integers for both of
  // a pair to share a row. Eight choices end at 730 and the bottom buttons begin at 970, so five
  // rows fit but a sixth would overlap them.
  for (int32_t i = 0; i < UIStables::BACKGROUNDS; ++i) {
    platform::UIButton* choice =
        ScreenControl(box->GetGameObject(), "Choice" + std::to_string(i), "", CHOICE, platform::Color::White(), screen,
                      [i](UIStables& s) { s.SelectBackground(i); });
    AtTop(choice->GetGameObject(), (i % 2 == 0 ? -1.0f : 1.0f) * 220, 40 + static_cast<float>(i / 2) * 180, CHOICE);
    // The picture is loaded by index, so the StableBackgrounds sprites must be named 0 to 7 in the
    // same order as the indices given to SelectBackground. The button is white so that it doesn't
    // tint them.
    if (auto* face = choice->GetGameObject()->GetComponent<platform::UIImage>())
      face->SetSprite(platform::Sprite::Load("StableBackgrounds/" + std::to_string(i)));
  }
  platform::UIButton* confirm = ScreenControl(box->GetGameObject(), "Confirm", "CONFIRM", {420, 140}, Look::GO_GREEN,
                                              screen, [](UIStables& s) { s.SelectFreeBackground(); });
  RectTransform::Of(confirm->GetGameObject())->Place({0.5f, 0}, {220, 40}, {420, 140});
  platform::UIButton* cancel = ScreenControl(box->GetGameObject(), "Cancel", "CANCEL", {420, 140}, Look::CANCEL_RED,
                                             screen, [](UIStables& s) { s.DeclineBackground(); });
  RectTransform::Of(cancel->GetGameObject())->Place({0.5f, 0}, {-220, 40}, {420, 140});
  screen->cancelBackground = cancel;
  panel->SetActive(false);
  screen->backgroundPanel = panel;
}

GameObject* BuildEditor(UIStables* screen, GameObject* root) {
  GameObject* editor = platform::UIFactory::Rect("Stables", root, {1080, 1920})->GetGameObject();
  RectTransform::Of(editor)->Stretch();
  BuildHeader(screen, editor);
  BuildBackground(screen, editor);
  GameObject* list = platform::UIFactory::Rect("Members", editor, {WIDTH, 6 * StableMember::ROW_PITCH})->GetGameObject();
  AtTop(list, 0, MEMBERS_TOP, {WIDTH, 6 * StableMember::ROW_PITCH});
  for (int32_t i = 0; i < UIStables::SLOTS; ++i) BuildRow(screen, list, i);
  BuildUnlock(screen, editor);
  platform::UIButton* cards = ScreenControl(editor, "Cards", "CARDS", {400, 140}, Look::REARRANGE_PURPLE, screen,
                                            [](UIStables& s) { s.OpenCards(); });
  // Mirrors the BACK button, which stands at -260 at the same height and size, leaving 120 between
  // the two.
  RectTransform::Of(cards->GetGameObject())->Place({0.5f, 0}, {260, 80}, {400, 140});
  return editor;
}

}  // namespace

// The screen component comes first, because the builders after it store their parts in it. The
// editor and the browser are separate children of the root, so one can be hidden while the other
// shows.
UIStables* UIStables::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::Factions)));
  GameObject* root = builder.Root();
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", {400, 140}, Look::BACK_STEEL, 80, -260);
  builder.BackKey(back);
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  auto* screen = builder.Screen<UIStables>(ScreenType::Factions);
  screen->editor = BuildEditor(screen, root);
  auto* picker = root->AddComponent<UISelector>();
  picker->selectorType = SelectorType::Faction;
  picker->type = CardType::WRESTLER;
  screen->selector = picker;
  // The rows were built with the editor, before the picker existed, so they get it only now; this
  // loop has to stay after both.
  for (const auto& row : screen->members)
    if (StableMember* r = row.Get()) r->selector = picker;
  UIFactions* browser = UIFactions::Build(root, screen);
  screen->gameFactions = browser;
  // The two panels hang on the root, not on the editor, and are built last so that they come up
  // over the editor and the browser.
  BuildNamePanel(screen, root);
  BuildBackgroundPanel(screen, root);
  return screen;
}

}  // namespace tuvex
