// The News screen's build: the logo row, the page box (headline, holder, belt, contender rows,
// pictures and texts of the other pages) and the bottom row of previous, back and next.
#include "federations/UIActivity.h"

#include "data/session/RivalWorld.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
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

// The logo and page sizes are tied by hand: the Power bar is placed at LOGO_TOP + LOGO.y + 38 =
// 498, just above the page box, whose top edge is inset by BOX_TOP = 530. Raising LOGO_TOP or
// LOGO.y moves the bar but not the box, so BOX_TOP has to follow.
constexpr Vector2 LOGO{170, 170};
constexpr float LOGO_TOP = 290;
constexpr float BOX_TOP = 530;
constexpr float BOX_BOTTOM = 220;
constexpr Vector2 STEP_BUTTON{300, 130};
constexpr float ROW_HEIGHT = 120;
constexpr float ROWS_TOP = 340;
constexpr Vector2 BOOK_BUTTON{250, 120};
constexpr float BACKDROP_ALPHA = 0.12f;
constexpr float MANAGE_TOP = 200;
constexpr float RIVAL_ROWS_TOP = 380;
constexpr float MANAGE_BUTTON_HEIGHT = 140;

// A child placed from the top centre of parent.
RectTransform* AtTop(GameObject* object, float across, float fromTop, Vector2 size) {
  // The anchor sits at the top centre and y grows upwards, so fromTop is negated: callers count
  // downwards with positive numbers, and a negative fromTop lifts the child above the parent's top
  // edge.
  RectTransform* rt = RectTransform::Of(object);
  rt->Place({0.5f, 1}, {across, -fromTop}, size);
  return rt;
}

// The label starts empty and takes no taps, so it can lie over buttons without blocking them.
// Markup and wrapping are switched on here for the callers.
platform::UILabel* Text(GameObject* parent, const std::string& name, float size) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", size);
  label->SetRichText(true);
  label->SetWrap(true);
  label->SetRaycastTarget(false);
  return label;
}

platform::UIImage* Picture(GameObject* parent, const std::string& name, float across, float fromTop, Vector2 size) {
  platform::UIImage* image = platform::UIFactory::Panel(parent, name, platform::Color::White(), size, 16);
  AtTop(image->GetGameObject(), across, fromTop, size);
  image->SetRaycastTarget(false);
  return image;
}

// The rect is created with no size and then stretched to the parent with zero insets. Children
// placed in the group therefore keep the coordinates they would have in the parent, and one
// SetActive on the group shows or hides them together.
GameObject* Group(GameObject* parent, const std::string& name) {
  RectTransform* rt = platform::UIFactory::Rect(name, parent, {0, 0});
  ShellWidgets::Inset(rt, 0, 0, 0, 0);
  return rt->GetGameObject();
}

void BuildLogos(GameObject* root, UIActivity* screen) {
  // The click handlers keep this Ref rather than the raw pointer and ask it again at each tap, so
  // a tap that arrives after the screen is gone does nothing.
  platform::Ref<UIActivity> self(screen);
  for (int32_t k = 0; k < 4; ++k) {
    // Subtracting 1.5 centres the four frames on the screen: k = 0 to 3 gives -345, -115, 115 and
    // 345. With frames 194 wide, a step of 230 leaves 36 between neighbours.
    const float across = (static_cast<float>(k) - 1.5f) * 230;
    platform::UIButton* frame = ShellWidgets::Button(root, "Fed" + std::to_string(k), "", {LOGO.x + 24, LOGO.y + 24},
                                                     Look::NEUTRAL_STEEL);
    AtTop(frame->GetGameObject(), across, LOGO_TOP, {LOGO.x + 24, LOGO.y + 24});
    screen->fedFrames[static_cast<std::size_t>(k)] = frame->GetGameObject()->GetComponent<platform::UIImage>();
    platform::UIImage* outline =
        platform::UIFactory::Panel(frame->GetGameObject(), "Outline", platform::Color::White(), {LOGO.x + 12, LOGO.y + 12}, 20);
    RectTransform::Of(outline->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {LOGO.x + 12, LOGO.y + 12});
    outline->SetRaycastTarget(false);
    screen->rostersOutline[static_cast<std::size_t>(k)] = outline;
    UIFedImage* logo = UIFedImage::Create(frame->GetGameObject(), "Logo", LOGO);
    screen->feds[static_cast<std::size_t>(k)] = logo;
    // The distance of -20 puts the marker above the frame's top edge. It starts hidden, and the
    // screen keeps its object so that it can be switched on per logo.
    platform::UIImage* marker = Picture(frame->GetGameObject(), "Roster", 0, -20, {60, 14});
    marker->SetColor(Look::NOTICE_GOLD);
    marker->GetGameObject()->SetActive(false);
    screen->rosters[static_cast<std::size_t>(k)] = marker->GetGameObject();
    // The slot number k is captured by value and decides the switch: 0 is the player's own
    // federation, 1 to 3 the rivals. The same k indexes fedFrames, rostersOutline, feds and
    // rosters, so those four arrays must keep this order.
    frame->onClick.Add([self, k] {
      UIActivity* news = self.Get();
      if (!news) return;
      if (k == 0) news->SwitchMyFed();
      if (k == 1) news->SwitchFedOne();
      if (k == 2) news->SwitchFedTwo();
      if (k == 3) news->SwitchFedThree();
    });
  }
  // Power, out of 10, on a dark track.
  platform::UIImage* track = platform::UIFactory::Panel(root, "InfluenceTrack", Look::BAR_TRACK, {900, 16}, 8);
  // Track and bar get the same place and size, so the bar's filled fraction reads against the full
  // 900 of the track. A change to one has to be made to the other.
  AtTop(track->GetGameObject(), 0, LOGO_TOP + LOGO.y + 38, {900, 16});
  platform::UIImage* bar = platform::UIFactory::Panel(root, "Influence", Look::NOTICE_GOLD, {900, 16}, 8);
  AtTop(bar->GetGameObject(), 0, LOGO_TOP + LOGO.y + 38, {900, 16});
  // The fill amount runs from 0 to 1 and applies to the FILLED type. It starts at 0, so the bar
  // looks empty until the screen sets a value.
  bar->SetType(platform::UIImage::Type::FILLED);
  bar->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  bar->SetFillAmount(0);
  screen->influence = bar;
}

void BuildHolder(GameObject* box, UIActivity* screen) {
  GameObject* heads = Group(box, "Heads");
  screen->heads = heads;
  screen->head1 = Picture(heads, "Head1", -380, 30, {200, 200});
  screen->head2 = Picture(heads, "Head2", -250, 110, {130, 130});
  screen->head3 = Picture(heads, "Head3", -140, 110, {130, 130});
  // The belt hangs on the box, not on the Heads group, so hiding the heads and their names leaves
  // it as it is; it has to be switched separately.
  screen->belt = Picture(box, "Belt", 330, 50, {260, 150});
  platform::UILabel* names = Text(heads, "Names", 44);
  AtTop(names->GetGameObject(), 0, 230, {900, 100});
  // The font may shrink from 44 down to 32, which lets long names or several of them fit the fixed
  // 900 by 100 area.
  names->SetAutoSize(true, 32, 44);
  screen->wnames = names;
}

void BuildRows(GameObject* box, UIActivity* screen) {
  GameObject* rows = Group(box, "Contenders");
  screen->contenders = rows;
  platform::Ref<UIActivity> self(screen);
  for (std::size_t i = 0; i < UIActivity::CONTENDER_ROWS; ++i) {
    // Label and button of a row share this top and the index i: row 0 is at 340, row 2 at 340 + 2
    // * 120 = 580. Whoever fills the rows must use the same i for contenderList and
    // contenderButton.
    const float top = ROWS_TOP + ROW_HEIGHT * static_cast<float>(i);
    platform::UILabel* row = Text(rows, "Row" + std::to_string(i), 42);
    AtTop(row->GetGameObject(), -120, top, {700, ROW_HEIGHT});
    row->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::TOP);
    screen->contenderList[i] = row;
    platform::UIButton* book = ShellWidgets::Button(rows, "Book" + std::to_string(i), "Book", BOOK_BUTTON, Look::GO_GREEN);
    AtTop(book->GetGameObject(), 340, top, BOOK_BUTTON);
    book->GetGameObject()->SetActive(false);
    platform::Ref<platform::UIButton> button(book);
    // What gets booked is the name of the button's object, read at the moment of the tap. The name
    // given at build, such as Book0, is a placeholder: the code that fills a row has to rename the
    // object before showing the button, which is why the button starts hidden.
    book->onClick.Add([self, button] {
      UIActivity* news = self.Get();
      platform::UIButton* b = button.Get();
      if (news && b) news->BookWrestler(b->GetGameObject()->Name());
    });
    screen->contenderButton[i] = book;
  }
}

void BuildOtherPages(GameObject* box, UIActivity* screen) {
  GameObject* wrestlers = Group(box, "Wrestlers");
  screen->wrstlrs = wrestlers;
  screen->wrestler1 = Picture(wrestlers, "Wrestler1", 0, 180, {460, 600});
  screen->wrestler2 = Picture(wrestlers, "Wrestler2", -240, 180, {460, 600});
  GameObject* banners = Group(box, "Banners");
  screen->bnrs = banners;
  // Each side has two banners, at 130 left and right of the centre. The first pair starts at 190
  // and is 320 high, so it ends at 510; the VS label takes 520 to 600, where the second pair
  // begins.
  for (std::size_t i = 0; i < 2; ++i) {
    const float across = i == 0 ? -130 : 130;
    screen->bannersOne[i] = Picture(banners, "One" + std::to_string(i), across, 190, {240, 320});
    screen->bannersTwo[i] = Picture(banners, "Two" + std::to_string(i), across, 600, {240, 320});
  }
  platform::UILabel* vs = Text(banners, "Versus", 64);
  AtTop(vs->GetGameObject(), 0, 520, {300, 80});
  vs->SetText("VS");
  vs->SetColor(Look::SPEND_RED);
  platform::UILabel* description = Text(box, "Description", 48);
  // No place is set for this label here. PlaceDescription gives it its rect and font size, so it
  // must run once this field is filled.
  screen->description = description;
  platform::UILabel* injured = Text(box, "Injured", 40);
  // The insets run left, bottom, right, top: the text starts 180 below the box's top, leaving room
  // for the header, and stops 60 above its bottom.
  ShellWidgets::Inset(RectTransform::Of(injured->GetGameObject()), 50, 60, 50, 180);
  injured->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::TOP);
  screen->injured = injured;
  platform::UILabel* reminder = Text(box, "Reminder", 36);
  ShellWidgets::BottomBand(RectTransform::Of(reminder->GetGameObject()), 10, 60, 40);
  reminder->SetText("Book a contender for the title match");
  reminder->SetColor(Look::NOTICE_GOLD);
  screen->reminder = reminder->GetGameObject();
}

// A Manage button that opens a screen of the trades; a results button first says whose show.
platform::UIButton* ManageButton(GameObject* parent, const std::string& name, const std::string& caption, float across,
                                 float fromTop, float width, ScreenType opens, bool zev = false) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, caption, {width, MANAGE_BUTTON_HEIGHT}, Look::STEEL_BLUE);
  AtTop(button->GetGameObject(), across, fromTop, {width, MANAGE_BUTTON_HEIGHT});
  button->onClick.Add([opens, zev] {
    // The flag is written before the screen opens, so the results screen finds it already set. The
    // rival's button writes false as well, which clears a true left by an earlier visit to the ZEV
    // results. Buttons for other screens leave the flag alone.
    if (opens == ScreenType::FedResults) RivalWorld::Instance().isZEV = zev;
    if (UIController* screens = UIController::Instance()) screens->Open(opens);
  });
  return button;
}

// Besides placing the label, this appends it to fedLabels, so that list follows the order of the
// calls in BuildManage: list, result, roster. Reordering those calls changes the positions in the
// list.
platform::UILabel* ManageLabel(GameObject* box, const std::string& name, float fromTop, UIActivity* screen) {
  platform::UILabel* label = Text(box, name, 40);
  AtTop(label->GetGameObject(), 0, fromTop, {900, 110});
  label->SetAutoSize(true, 32, 40);
  screen->fedLabels.push_back(label);
  return label;
}

void BuildManage(GameObject* box, UIActivity* screen) {
  // The trades: acquire from the rival, ship out to it.
  GameObject* trade = Group(box, "Trade");
  screen->buttonRoster = trade;
  screen->listLabel = ManageLabel(trade, "ListLabel", MANAGE_TOP, screen);
  platform::UIButton* acquire = ManageButton(trade, "Acquire", "ACQUIRE", -225, MANAGE_TOP + 120, 430, ScreenType::RosterList);
  platform::UIButton* ship = ManageButton(trade, "ShipOut", "SHIP OUT", 225, MANAGE_TOP + 120, 430, ScreenType::RosterSellList);
  // The rival's weekly results, glowing while a month's Power waits to be claimed.
  GameObject* results = Group(box, "Results");
  screen->buttonResult = results;
  screen->resultLabel = ManageLabel(results, "ResultLabel", MANAGE_TOP + 310, screen);
  GameObject* edge = Group(results, "Edge");
  // The glow forms a rim round the button: it is 24 higher and starts 12 earlier (418 against
  // 430), so 12 show above and below, and 900 against 880 leaves 10 at each side.
  platform::UIImage* glow = platform::UIFactory::Panel(edge, "Glow", Look::NOTICE_GOLD, {900, MANAGE_BUTTON_HEIGHT + 24}, 28);
  AtTop(glow->GetGameObject(), 0, MANAGE_TOP + 418, {900, MANAGE_BUTTON_HEIGHT + 24});
  glow->SetRaycastTarget(false);
  screen->newsEdge.push_back(glow);
  platform::UIButton* show = ManageButton(results, "Show", "RESULTS", 0, MANAGE_TOP + 430, 880, ScreenType::FedResults);
  screen->newsTransform = show->GetGameObject();
  // ZEV, the development federation: its show, and training there once the roster is big enough.
  GameObject* send = Group(box, "Send");
  screen->buttonSend = send;
  ManageButton(send, "ZevResults", "ZEV RESULTS", 225, MANAGE_TOP + 740, 430, ScreenType::FedResults, true);
  ManageButton(send, "Train", "TRAIN", -225, MANAGE_TOP + 740, 430, ScreenType::Roster);
  screen->rosterLabel = ManageLabel(send, "RosterLabel", MANAGE_TOP + 620, screen);
  // These lists let the rival's controls be disabled and greyed together. The ZEV buttons and
  // rosterLabel are left out on purpose of neither list covering them, so code that walks the
  // lists does not touch the Send group.
  screen->toDisable = {acquire, ship, show};
  screen->toGray = {screen->listLabel, screen->resultLabel};
  // The three groups start hidden, so the Manage controls do not show through on the other pages
  // that share the box.
  for (GameObject* group : {trade, results, send}) group->SetActive(false);
}

GameObject* BuildBox(GameObject* root, UIActivity* screen) {
  platform::UIImage* wash = platform::UIFactory::Panel(root, "Tint", Look::NEUTRAL_STEEL.WithAlpha(0.35f), {0, 0}, 0);
  ShellWidgets::Inset(RectTransform::Of(wash->GetGameObject()), 0, 0, 0, 0);
  // The wash covers the whole screen and is built after the logo buttons, so it must not take
  // taps, or it would swallow those meant for the logos. The same holds for the gradient below.
  wash->SetRaycastTarget(false);
  screen->tint = wash;
  platform::UIImage* gradient = platform::UIFactory::Panel(root, "Gradient", Look::MENU_SPOTLIGHT.WithAlpha(0.25f), {0, 0}, 0);
  ShellWidgets::Inset(RectTransform::Of(gradient->GetGameObject()), 0, 0, 0, 0);
  gradient->SetRaycastTarget(false);
  gradient->GetGameObject()->SetActive(false);
  screen->gradient = gradient;
  platform::UIImage* box = ShellWidgets::Box(root, "Page", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 40, BOX_BOTTOM, 40, BOX_TOP);
  GameObject* inner = box->GetGameObject();
  // The federation picture is faded through a CanvasGroup, which applies one alpha to the object
  // and its children, so the picture can be exchanged without setting the fade again.
  UIFedImage* backdrop = UIFedImage::Create(inner, "Backdrop", {520, 520});
  AtTop(backdrop->GetGameObject(), 0, 300, {520, 520});
  // A faint watermark: the rows over it stay legible.
  backdrop->GetGameObject()->AddComponent<platform::CanvasGroup>()->SetAlpha(BACKDROP_ALPHA);
  screen->background = backdrop;
  platform::UILabel* header = Text(inner, "Header", 56);
  AtTop(header->GetGameObject(), 0, 40, {440, 160});
  header->SetAutoSize(true, 36, 56);
  screen->header = header;
  platform::UILabel* pages = Text(inner, "Pages", 40);
  AtTop(pages->GetGameObject(), 380, 210, {200, 60});
  pages->SetColor(ShellWidgets::DimText());
  screen->pages = pages;
  return inner;
}

void BuildSteps(ScreenBuilder& builder, GameObject* root, UIActivity* screen) {
  platform::Ref<UIActivity> self(screen);
  // The outer buttons sit 360 either side of the centre and are 300 wide, which leaves 420 between
  // their inner edges for the Back button of the same width.
  platform::UIButton* previous =
      builder.BottomButton(root, "Previous", "PREV", STEP_BUTTON, Look::STEEL_BLUE, 60, -360);
  previous->onClick.Add([self] {
    if (UIActivity* news = self.Get()) news->Backward();
  });
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", STEP_BUTTON, Look::BACK_STEEL, 60);
  back->onClick.Add([self] {
    // The selector is reset while the News screen is still the one in use, before the controller
    // moves on. If the screen is already gone, the reset is skipped but Back still leaves.
    if (UIActivity* news = self.Get()) news->ResetSelector();
    // Up the road: a trading list opened from here is not where Back leads.
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  screen->backButton = back;
  platform::UIButton* next = builder.BottomButton(root, "Next", "NEXT", STEP_BUTTON, Look::STEEL_BLUE, 60, 360);
  next->onClick.Add([self] {
    if (UIActivity* news = self.Get()) news->Forward();
  });
}

}  // namespace

// Each call sets both the rect and the font, so it can be repeated whenever the page changes kind,
// in either direction. Without a label it returns quietly.
void UIActivity::PlaceDescription(bool rows) {
  platform::UILabel* label = description.Get();
  if (!label) return;
  RectTransform* rt = RectTransform::Of(label->GetGameObject());
  // A rival's challengers are listed under the holder; any other page's text sits low in the box.
  if (rows)
    ShellWidgets::Inset(rt, 60, 30, 60, RIVAL_ROWS_TOP);
  else
    ShellWidgets::BottomBand(rt, 90, 300, 50);
  // Rows can be long, so they may shrink from 40 to 32. Other texts have auto-sizing off and stay
  // at 48, set by the next call.
  label->SetAutoSize(rows, 32, rows ? 40 : 48);
  label->SetFontSize(rows ? 40 : 48);
}

UIActivity* UIActivity::Build(GameObject* parent) {
  ScreenBuilder builder(parent, "News");
  GameObject* root = builder.Root();
  platform::UILabel* title = builder.Title("News", 150, 120);
  // The screen component has to exist before the Build helpers run, since each of them stores what
  // it creates in its fields.
  auto* screen = builder.Screen<UIActivity>(ScreenType::News);
  screen->top = title;
  BuildLogos(root, screen);
  // The box comes first because the four helpers after it hang their groups on it.
  // PlaceDescription must wait for BuildOtherPages, which creates the label; called earlier it
  // would return without placing anything.
  GameObject* box = BuildBox(root, screen);
  BuildHolder(box, screen);
  BuildRows(box, screen);
  BuildOtherPages(box, screen);
  BuildManage(box, screen);
  screen->PlaceDescription(false);
  BuildSteps(builder, root, screen);
  return screen;
}

}  // namespace tuvex
