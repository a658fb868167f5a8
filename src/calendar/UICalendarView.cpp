// The calendar's build: the month header with its paging arrows, the four week cells, the house
// cell with its unlock, the TV-ratings table with its bonus, the two rows of buttons to the other
// screens and the second brand's controls and pop-ups.
#include <string>

#include "calendar/UICalendar.h"
#include "data/seams/UICardsSeam.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::RectTransform;
using platform::Vector2;

// The week grid, the house cell and the ratings panel all derive their columns from CELL_W: each
// centre lies CELL_W / 2 + 10 = 260 left or right of the middle, which leaves 20 units between two
// 500-wide neighbours. Changing the width moves all three together.
constexpr float CELL_W = 500;
constexpr float CELL_H = 410;
constexpr Vector2 ROW_BUTTON{240, 130};
constexpr Vector2 NEWS_LOGO{72, 72};
// Sets both the logo's offset from the button's left edge and, further down, where the caption
// starts, so the two shift together.
constexpr float NEWS_LOGO_INSET = 14;

// Anchors the button to the middle of its parent's top edge. An x of 0 is therefore the centre
// line and y grows more negative further down, whether the parent is the screen root, a cell or a
// pop-up box.
platform::UIButton* Control(platform::GameObject* parent, const std::string& name, const std::string& text,
                            Vector2 size, Vector2 at, platform::Color color) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, size, color);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 1}, at, size);
  return button;
}

// The handler keeps only the pointer, not a copy of the text, so the name must outlive the button.
// Callers pass string literals; a c_str() of a temporary would dangle by the time of the press.
// The controller is looked up at the press, and without one the press does nothing.
void OpenByName(platform::UIButton* button, const char* screen) {
  button->onClick.Add([screen] {
    if (UIController* screens = UIController::Instance()) screens->Open(std::string_view(screen));
  });
}

// Uses the same top-centre anchoring as Control. The given size is the upper limit of the
// automatic sizing, with 32 as the lower one, so a size below 32 would turn the range around.
// Raycasts are off so that the text does not take presses meant for a control beneath it.
platform::UILabel* Label(platform::GameObject* parent, const std::string& name, float size, Vector2 at, Vector2 box) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, "", size, "display", platform::Color::White());
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 1}, at, box);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetAutoSize(true, 32, size);
  label->SetRaycastTarget(false);
  return label;
}

// Returns the way back to the menu, which the back key presses.
platform::UIButton* Header(UICalendar* screen, platform::GameObject* root) {
  screen->month = Label(root, "Month", 80, {0, -185}, {400, 100});
  screen->year = Label(root, "Year", 44, {0, -275}, {400, 56});
  platform::UIButton* menu = Control(root, "Back", "MENU", {170, 130}, {-430, -180}, Look::NEUTRAL_STEEL);
  menu->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenBack(ScreenType::Main);
  });
  platform::UIButton* back = Control(root, "Previous", "<", {130, 130}, {-275, -180}, Look::NEUTRAL_STEEL);
  // The handler holds a plain pointer to the screen, as do the other handlers that call the
  // screen's methods, so these buttons must not outlive the screen component.
  back->onClick.Add([screen] { screen->MonthBackward(); });
  platform::UIButton* next = Control(root, "Next", ">", {130, 130}, {275, -180}, Look::NEUTRAL_STEEL);
  next->onClick.Add([screen] { screen->MonthForward(); });
  return menu;
}

// The position in the weeks array, the object's name and the index handed to UIWeek::Build are the
// same number, so a cell's place in the grid always tells its week.
void Cells(UICalendar* screen, platform::GameObject* root) {
  RectTransform* grid = RectTransform::Create("Weeks", root);
  // Two cells and one gap in each direction: 2 * 500 + 20 = 1020 wide and 2 * 410 + 20 = 840 high.
  grid->Place({0.5f, 1}, {0, -330}, {2 * CELL_W + 20, 2 * CELL_H + 20});
  for (int i = 0; i < 4; ++i) {
    UIWeek* cell = UIWeek::Build(grid->GetGameObject(), "Week" + std::to_string(i), i);
    // Even indices go left and odd ones right, while the first two form the upper row. Index 0
    // lands at (-260, 215), 1 at (260, 215), 2 at (-260, -215) and 3 at (260, -215).
    const float x = (i % 2 == 0 ? -1 : 1) * (CELL_W / 2 + 10);
    const float y = (i < 2 ? 1 : -1) * (CELL_H / 2 + 10);
    RectTransform::Of(cell->GetGameObject())->Place({0.5f, 0.5f}, {x, y}, {CELL_W, CELL_H});
    screen->weeks[static_cast<std::size_t>(i)] = cell;
  }
  // The house cell is the same widget as a week but is built with the HOUSE_SHOW index and kept
  // outside the weeks array, so a loop over the weeks does not reach it.
  UIWeek* house = UIWeek::Build(root, "House", Week::HOUSE_SHOW);
  RectTransform::Of(house->GetGameObject())->Place({0.5f, 1}, {-(CELL_W / 2 + 10), -1185}, {CELL_W, 380});
  screen->house = house;
  // A child of the house cell, so hiding the cell hides the unlock too. The object is stored
  // rather than the button because what changes later is whether it is shown.
  platform::UIButton* unlock =
      Control(house->GetGameObject(), "Unlock", "UNLOCK HOUSE SHOW", {420, 120}, {0, -250}, Look::GO_GREEN);
  unlock->onClick.Add([screen] { screen->TryToPurchaseHouse(); });
  screen->unlockHouse = unlock->GetGameObject();
}

// Builds the four rating rows, the line for an empty table and the bonus button, and hands each to
// the screen. The rows stay blank here: the logos are hidden and the value labels have no text.
void Ratings(UICalendar* screen, platform::GameObject* root) {
  platform::UIImage* box = ShellWidgets::Box(root, "Ratings", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 1}, {CELL_W / 2 + 10, -1185}, {CELL_W, 380});
  platform::GameObject* panel = box->GetGameObject();
  platform::UILabel* heading = Label(panel, "Heading", 40, {0, -16}, {460, 50});
  heading->SetText("TV RATINGS");
  heading->SetColor(Look::NOTICE_GOLD);
  for (int row = 0; row < 4; ++row) {
    // Rows step down by 46 for logos 44 high, leaving 2 units between them. With the further 20
    // taken off below, the four rows are placed at -68, -114, -160 and -206.
    const float y = -48.0f - row * 46.0f;
    UIFedImage* logo = UIFedImage::Create(panel, "Fed" + std::to_string(row), {44, 44});
    RectTransform::Of(logo->GetGameObject())->Place({0.5f, 1}, {-150, y - 20}, {44, 44});
    logo->GetGameObject()->SetActive(false);
    screen->fedTitle[static_cast<std::size_t>(row)] = logo;
    screen->fedValue[static_cast<std::size_t>(row)] =
        Label(panel, "Value" + std::to_string(row), 40, {40, y - 20}, {260, 44});
  }
  // Lies over the same area as the rows, so it is meant to be seen only while they are empty; the
  // screen keeps the object to switch it.
  platform::UILabel* none = Label(panel, "NoRating", 36, {0, -90}, {440, 100});
  none->SetText("NO RATINGS YET");
  screen->norating = none->GetGameObject();
  platform::UIButton* claim = Control(panel, "Claim", "TV BONUS", {300, 120}, {0, -250}, Look::NEUTRAL_STEEL);
  claim->onClick.Add([screen] { screen->ClaimTVBonus(); });
  screen->claimReward = claim;
  screen->claimImage = claim->GetGameObject()->GetComponent<platform::UIImage>();
  // Child 0 is the caption that the button was created with. The lookup goes by position, so
  // anything placed ahead of the caption would break it; the glow is added afterwards for that
  // reason.
  screen->claimLabel = claim->GetGameObject()->GetChild(0)->GetComponent<platform::UILabel>();
  platform::UIImage* glow = ShellWidgets::Box(claim->GetGameObject(), "Glow", Look::NOTICE_GOLD.WithAlpha(0.4f));
  // Negative insets push the glow 8 units past the button on every side. Because it covers the
  // whole button, its raycasts must be off or it could take the press.
  ShellWidgets::Inset(RectTransform::Of(glow->GetGameObject()), -8, -8, -8, -8);
  glow->SetRaycastTarget(false);
  screen->claimGlow = glow->GetGameObject();
  // Nothing to claim until the ratings are first drawn.
  claim->SetInteractable(false);
  glow->GetGameObject()->SetActive(false);
}

// A modal box over the calendar with its message and a close button.
platform::GameObject* Popup(platform::GameObject* root, const std::string& name, const std::string& text) {
  // The pop-up starts hidden and its close button only hides it again, so one object serves every
  // opening. The dimmer is created before the box, an order that SecondBrand relies on when it
  // fetches the box by index.
  RectTransform* rt = RectTransform::Create(name, root);
  rt->Stretch();
  platform::GameObject* popup = rt->GetGameObject();
  ShellWidgets::Dimmer(popup, "Dim");
  platform::UIImage* box = ShellWidgets::Box(popup, "Box", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {860, 620});
  platform::UILabel* message = ShellWidgets::Body(box->GetGameObject(), "Message", text, 48);
  ShellWidgets::TopBand(RectTransform::Of(message->GetGameObject()), 60, 300, 50);
  platform::UIButton* close =
      Control(box->GetGameObject(), "Close", "CLOSE", {300, 120}, {-170, -460}, Look::NEUTRAL_STEEL);
  close->onClick.Add([popup] { popup->SetActive(false); });
  popup->SetActive(false);
  return popup;
}

// The three brand buttons share one spot in the lower row, so no more than one of them should be
// visible at a time. The screen receives each as an object to switch on and off.
void SecondBrand(UICalendar* screen, platform::GameObject* root, Vector2 at) {
  platform::UIButton* purchase = Control(root, "PurchaseFed", "2ND BRAND", ROW_BUTTON, at, Look::GO_GREEN);
  purchase->onClick.Add([screen] { screen->TryToPurchaseFed(); });
  screen->purchaseFed = purchase->GetGameObject();
  platform::UIButton* take = Control(root, "TakeFed", "TAKE OVER", ROW_BUTTON, at, Look::GO_GREEN);
  take->onClick.Add([screen] { screen->TryToTakeOver(); });
  screen->takeFed = take->GetGameObject();
  platform::UIButton* swap = Control(root, "SwitchFed", "SWITCH", ROW_BUTTON, at, Look::NEUTRAL_STEEL);
  swap->onClick.Add([] {
    // The player is fetched at the press, so the switch acts on the state current then and not on
    // the one at build time.
    if (PlayerController* player = UIController::Player()) player->SwitchFed();
  });
  screen->switchFed = swap->GetGameObject();
  RectTransform* turn = RectTransform::Create("Rotate", swap->GetGameObject());
  turn->Place({0.5f, 0.5f}, {0, 0}, {210, 40});
  for (int i = 0; i < 2; ++i) {
    RectTransform* arrow = RectTransform::Create(i == 0 ? "Fed1Arrow" : "Fed2Arrow", turn->GetGameObject());
    // The first arrow hangs 10 units inside the strip's left end and the second 10 units inside
    // its right end. Both are children of the strip, so turning the strip carries them round
    // together.
    arrow->Place({i == 0 ? 0.0f : 1.0f, 0.5f}, {i == 0 ? 10.0f : -10.0f, 0}, {20, 20});
    auto* image = arrow->GetGameObject()->AddComponent<platform::UIImage>();
    image->SetRaycastTarget(false);
    (i == 0 ? screen->fed1Arrow : screen->fed2Arrow) = image;
  }
  screen->rotateFed = turn->GetGameObject();
  screen->secondpopup = Popup(root, "SecondPopup", "YOUR SECOND BRAND IS READY!\n\nTAKE IT OVER TO BOOK ITS SHOWS.");
  platform::GameObject* unlock = Popup(root, "PurchaseSecondPopup", "UNLOCK A SECOND BRAND FOR GIMMICK COINS:");
  // Index 0 is the dimmer and index 1 the box, following the order of creation in Popup. The price
  // and the confirm button go on the box so that they show and hide with it.
  platform::GameObject* box = unlock->GetChild(1);
  screen->secondpurchaseLabel = Label(box, "Price", 84, {0, -330}, {300, 100});
  // Sits at x 170 opposite the close button at -170; both are 300 wide, which leaves 40 units
  // between them.
  platform::UIButton* confirm = Control(box, "Confirm", "UNLOCK", {300, 120}, {170, -460}, Look::GO_GREEN);
  confirm->onClick.Add([screen] { screen->PurchaseConfirmFed(); });
  screen->purchasesecondpopup = unlock;
}

void BuildCalendarButtons(UICalendar* screen, platform::GameObject* root) {
  struct Target {
    const char* name;
    const char* text;
    const char* screen;
  };
  static constexpr Target TOP[] = {
      {"News", "NEWS", "News"}, {"Roster", "ROSTER", "Roster"}, {"Fed", "FED", "Fed"}, {"Shop", "SHOP", "Shop"}};
  static constexpr Target BOTTOM[] = {{"Stats", "STATS", "StatSelect"}, {"CheckList", "CHECKLIST", "CheckList"}};
  for (int i = 0; i < 4; ++i) {
    // Buttons 240 wide at a step of 260 stand at x -390, -130, 130 and 390. The lower row uses the
    // same columns: Cards, the two BOTTOM entries, then the second brand's spot.
    platform::UIButton* button =
        Control(root, TOP[i].name, TOP[i].text, ROW_BUTTON, {-390.0f + i * 260, -1580}, Look::NEUTRAL_STEEL);
    OpenByName(button, TOP[i].screen);
    // These two indices are tied to the order of TOP: entry 0 must stay News and entry 1 Roster.
    // The news object is read back below to add its logo and glow.
    if (i == 0) screen->claimNews = button->GetGameObject();
    if (i == 1) screen->roster = button;
  }
  // The wrestlers' paid services have no other way in from the calendar.
  OpenByName(Control(root, "Backstage", "BACK\nSTAGE", {180, 130}, {440, -180}, Look::NEUTRAL_STEEL), "Backstage");
  // The player's stables, in the ratings panel's free corner: from here they can be edited.
  OpenByName(Control(root, "Factions", "TEAMS", {140, 130}, {430, -1245}, Look::REARRANGE_PURPLE), "Factions");
  platform::UIButton* cards = Control(root, "Cards", "CARDS", ROW_BUTTON, {-390, -1725}, Look::NEUTRAL_STEEL);
  cards->onClick.Add([] { UICardsSeam::openCardRegular.Call(); });
  for (int i = 0; i < 2; ++i)
    OpenByName(
        Control(root, BOTTOM[i].name, BOTTOM[i].text, ROW_BUTTON, {-130.0f + i * 260, -1725}, Look::NEUTRAL_STEEL),
        BOTTOM[i].screen);
  // Comes after the other controls of the root, so the two pop-ups end up as its last children.
  // What follows is added to the News button and not to the root.
  SecondBrand(screen, root, {390, -1725});
  platform::GameObject* news = screen->claimNews.Get();
  // The logo takes the button's left end and the caption the rest, so that neither covers the other.
  UIFedImage* logo = UIFedImage::Create(news, "NewsFed", NEWS_LOGO);
  RectTransform::Of(logo->GetGameObject())->Place({0, 0.5f}, {NEWS_LOGO_INSET, 0}, NEWS_LOGO);
  logo->GetGameObject()->SetActive(false);
  screen->newsFed = logo;
  if (auto* caption = news->GetComponentInChildren<platform::UILabel>(true)) {
    // The caption starts 14 + 72 + 6 = 92 units from the left edge, 6 past the logo's right end,
    // and shrinks as far as 32 to fit the narrower space.
    ShellWidgets::Inset(RectTransform::Of(caption->GetGameObject()), NEWS_LOGO_INSET + NEWS_LOGO.x + 6, 8, 12, 8);
    caption->SetAutoSize(true, 32, 44);
  }
  platform::UIImage* glow = ShellWidgets::Box(news, "Glow", Look::NOTICE_GOLD.WithAlpha(0.4f));
  ShellWidgets::Inset(RectTransform::Of(glow->GetGameObject()), -8, -8, -8, -8);
  glow->SetRaycastTarget(false);
  screen->newsGlow = glow->GetGameObject();
  glow->GetGameObject()->SetActive(false);
}

}  // namespace

UICalendar* UICalendar::Build(platform::GameObject* parent) {
  ScreenBuilder builder(parent, "MainCalendar");
  platform::GameObject* root = builder.Root();
  // The screen component has to exist before the helpers run, since each stores its widgets in it.
  // Ratings goes before the buttons because the Factions button lies over the ratings panel and
  // must follow it among the root's children.
  auto* screen = builder.Screen<UICalendar>(ScreenType::MainCalendar);
  screen->backButton = Header(screen, root);
  Cells(screen, root);
  Ratings(screen, root);
  BuildCalendarButtons(screen, root);
  return screen;
}

}  // namespace tuvex
