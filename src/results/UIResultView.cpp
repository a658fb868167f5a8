// The results screen's build: one scrolling column with the header (logos, venue, draw power,
// attendance, the heat bar), the earnings breakdown and the star bar, followed by the segment
// panels the display adds; the close button below; beside the screen, the month panel that stays
// over the calendar once the results have closed.
#include "results/UIResult.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIGradient.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIShine.h"
#include "data/seams/UIResultDisplaySeam.h"
#include "results/ResultPanelTemplates.h"
#include "results/ResultsLook.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::RectTransform;
using platform::Vector2;

constexpr Vector2 BUTTON{480, 140};
constexpr Vector2 LOGO{200, 120};
constexpr Vector2 CARD{180, 240};
constexpr float PANEL_SIDE = 50;
constexpr float PANEL_TOP = 300;
constexpr float PANEL_BOTTOM = 300;
constexpr float ROW = 64;
constexpr float HEADER_TOP = 170;
constexpr float HEAT_TOP = 500;
constexpr float BAR_WIDTH = 140;
constexpr float BAR_GAP = 14;
constexpr float BAR_HEIGHT = 90;
// The order fixes each region's index: BuildHeatBar fills heatCold, heatHot, book and avoid in
// this order, and its loop relies on there being six names.
constexpr const char* REGIONS[] = {"ASIA", "EUROPE", "NAC", "NAE", "NAW", "SPECIAL"};

// Makes a centred label in a band measured from the parent's top. The text shrinks to fit between
// size and 32, so a caller passing 32 gets a fixed size.
platform::UILabel* Line(platform::GameObject* parent, const std::string& name, const std::string& text, float size,
                        float fromTop, float height) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, text, size);
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, height, 40);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetAutoSize(true, 32, size);
  label->SetRaycastTarget(false);
  return label;
}

// Makes an image that keeps its sprite's proportions and ignores pointer hits. Callers that use it
// as a bar's fill must turn the proportions off again, or the sprite would not stretch over the
// bar.
platform::UIImage* Picture(platform::GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at,
                           Vector2 size) {
  platform::RectTransform* rect = RectTransform::Create(name, parent);
  rect->Place(anchor, at, size);
  auto* image = rect->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// One reward row: the card's picture on the left and its name beside it.
platform::UIImage* RewardRow(platform::GameObject* box, const std::string& name, float fromTop,
                             platform::Ref<platform::UILabel>& label) {
  platform::RectTransform* row = RectTransform::Create(name + "Row", box);
  ShellWidgets::TopBand(row, fromTop, CARD.y, 60);
  platform::UIImage* head = Picture(row->GetGameObject(), name + "Head", {0, 0.5f}, {0, 0}, CARD);
  // The caption is a child of the picture, not of the row, so hiding the picture's object hides
  // the name with it.
  platform::UILabel* caption = ShellWidgets::Body(head->GetGameObject(), name + "Label", "", 44);
  RectTransform* captionRect = RectTransform::Of(caption->GetGameObject());
  // The offset is the card's width plus a gap of 40: 180 + 40 = 220.
  captionRect->Place({0, 0.5f}, {CARD.x + 40, 0}, {660, CARD.y});
  caption->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  caption->SetAutoSize(true, 32, 44);
  // The picture is returned and the caption goes out through the reference, so one call fills both
  // of the screen's fields.
  label = caption;
  return head;
}

// Builds the yearly progress bar with its count, the caption below it and the reward pill. The
// texts set here are starting values; the screen keeps references to the fill, the count and the
// pill so that they can be changed later.
void BuildProgress(UIResult* screen, platform::GameObject* box) {
  platform::UIImage* track = ShellWidgets::Box(box, "Progress", ShellWidgets::Night());
  ShellWidgets::TopBand(RectTransform::Of(track->GetGameObject()), 200, 90, 60);
  platform::UIImage* fill = Picture(track->GetGameObject(), "Fill", {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform::Of(fill->GetGameObject())->Stretch();
  fill->SetPreserveAspect(false);
  fill->SetSprite("ui/rounded/4");
  // A filled image draws only a share of itself, so progress is shown by changing the fill amount
  // while the rectangle keeps covering the whole track.
  fill->SetType(platform::UIImage::Type::FILLED);
  fill->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  fill->SetColor(Look::NOTICE_GOLD);
  screen->progressBar = fill;
  // Added after the fill under the same track, so the count is drawn over the gold and stays
  // readable as the bar grows.
  screen->progressLabel = Line(track->GetGameObject(), "ProgressLabel", "0/12", 56, 0, 90);
  Line(box, "Caption", "THIS YEAR'S REWARDS", 44, 330, 70)->SetColor(ShellWidgets::DimText());
  platform::UILabel* gimmick = ShellWidgets::CurrencyPill(box, "GimmickReward", "gimmick", {260, 110}, 48);
  gimmick->SetText("+1");
  // CurrencyPill hands back the number's label; its parent is the whole pill. Placing the parent
  // and giving it the CanvasGroup moves and fades everything in the pill together.
  platform::GameObject* pill = gimmick->GetGameObject()->Parent();
  RectTransform::Of(pill)->Place({0.5f, 1}, {0, -420}, {260, 110});
  screen->gimmickReward = pill->AddComponent<platform::CanvasGroup>();
}

// Builds the month panel and leaves it hidden. Its parent is the one the results screen itself is
// built under, not the screen's root, so closing the results does not hide this panel along with
// them.
void BuildRewardPanel(UIResult* screen, platform::GameObject* parent) {
  platform::RectTransform* rect = RectTransform::Create("MonthReward", parent);
  rect->Stretch();
  platform::GameObject* root = rect->GetGameObject();
  root->SetActive(false);
  // The dimmer is made before the box, so it is drawn behind the box and over what lies under the
  // panel.
  ShellWidgets::Dimmer(root, "Dim");
  platform::UIImage* box = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), PANEL_SIDE, PANEL_BOTTOM, PANEL_SIDE, PANEL_TOP);
  platform::GameObject* inner = box->GetGameObject();
  platform::UILabel* heading =
      platform::UIFactory::Label(inner, "Heading", "MONTH COMPLETE", 64, "heading", Look::NOTICE_GOLD);
  ShellWidgets::TopBand(RectTransform::Of(heading->GetGameObject()), 60, 100, 40);
  heading->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  BuildProgress(screen, inner);
  screen->venueHead = RewardRow(inner, "Venue", 540, screen->venueLabel);
  // This line takes the same band as the venue row, from 540 to 780, so the two would overlap if
  // both had something to show. It starts with empty text. The sponsor pair below is built the
  // same way and starts at 820, which leaves a gap of 40.
  screen->venueAll = Line(inner, "VenueAll", "", 44, 540, CARD.y);
  screen->sponsorHead = RewardRow(inner, "Sponsor", 820, screen->sponsorLabel);
  screen->sponsorAll = Line(inner, "SponsorAll", "", 44, 820, CARD.y);
  platform::UIButton* close = ShellWidgets::Button(inner, "Close", "CONTINUE", BUTTON, Look::GO_GREEN);
  RectTransform::Of(close->GetGameObject())->Place({0.5f, 0}, {0, 60}, BUTTON);
  platform::Ref<UIResult> self(screen);
  // The button outlives no assumption about the screen: the Ref is looked up at each press, and a
  // null result makes the press do nothing.
  close->onClick.Add([self] {
    if (UIResult* s = self.Get()) s->CloseReward();
  });
  screen->rewardClose = close;
  screen->rewardPopUp = root;
}

// A caption on the left of a row and its amount on the right.
platform::UILabel* Row(platform::GameObject* box, const std::string& name, const std::string& caption, float fromTop,
                       platform::UILabel** tag = nullptr) {
  RectTransform* row = RectTransform::Create(name + "Row", box);
  ShellWidgets::TopBand(row, fromTop, ROW, 40);
  platform::UILabel* left = ShellWidgets::Body(row->GetGameObject(), name + "Tag", caption, 40);
  // Caption and amount both stretch over the full row and differ only in alignment, so no column
  // widths need to be kept in step.
  RectTransform::Of(left->GetGameObject())->Stretch();
  left->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  platform::UILabel* right = ShellWidgets::Body(row->GetGameObject(), name, "$ 0", 40);
  RectTransform::Of(right->GetGameObject())->Stretch();
  right->SetAlignment(platform::TextAlignH::RIGHT, platform::TextAlignV::MIDDLE);
  // Lets an amount carry markup, such as a colour for part of its text.
  right->SetRichText(true);
  // Only callers that want to change the caption later pass a tag. The returned amount's parent is
  // the row, which BuildEarnings uses to reach the row as a whole.
  if (tag) *tag = left;
  return right;
}

// Makes a bar's fill stretched over its parent, used for the heat bars and the stars. The share
// shown is set through the image's fill amount, not its size.
platform::UIImage* Fill(platform::GameObject* parent, const std::string& name, platform::Color color, bool fromLeft) {
  platform::UIImage* fill = Picture(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform::Of(fill->GetGameObject())->Stretch();
  fill->SetPreserveAspect(false);
  fill->SetSprite("ui/rounded/4");
  fill->SetType(platform::UIImage::Type::FILLED);
  fill->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  // For a horizontal fill, origin 0 grows from the left edge and 1 from the right.
  fill->SetFillOrigin(fromLeft ? 0 : 1);
  fill->SetColor(color);
  fill->GetGameObject()->AddComponent<platform::UIShine>();
  return fill;
}

// A caption across a heat bar's whole width, on one line: a region's name or its advice never
// breaks inside a bar.
platform::UILabel* BarCaption(platform::GameObject* bar, const std::string& name, const std::string& text,
                              float fromTop, float height) {
  platform::UILabel* label = Line(bar, name, text, 32, fromTop, height);
  // Replaces the band that Line has just set: its margin of 40 on both sides would leave only 60
  // of a 140 wide bar.
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, height, 0);
  label->SetWrap(false);
  return label;
}

// Six regions side by side: cold fills from the right half inward, hot from the left.
void BuildHeatBar(UIResult* screen, platform::GameObject* info) {
  RectTransform* heat = RectTransform::Create("HeatPanel", info);
  ShellWidgets::TopBand(heat, HEAT_TOP, 140, 30);
  // Hidden from the start, since the info box is first given a height of 520 and this panel
  // reaches from 500 to 640.
  heat->GetGameObject()->SetActive(false);
  screen->heatPanel = heat->GetGameObject();
  screen->gradient = heat->GetGameObject()->AddComponent<platform::UIGradient>();
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    platform::UIImage* bar = ShellWidgets::Box(heat->GetGameObject(), "Bar" + n, ShellWidgets::Night());
    // Bars start 154 apart, the width of 140 plus the gap of 14: bar 0 at 22 and bar 5 at 792,
    // ending at 932.
    RectTransform::Of(bar->GetGameObject())->Place({0, 1}, {22 + i * (BAR_WIDTH + BAR_GAP), 0}, {BAR_WIDTH, BAR_HEIGHT});
    RectTransform::Of(bar->GetGameObject())->SetPivot({0, 1});
    screen->heatCold.emplace_back(Fill(bar->GetGameObject(), "Cold" + n, ResultsLook::HEAT_COLD, false));
    // Cold and hot cover the same bar and grow from opposite ends. Hot is added second, so it is
    // drawn on top wherever the two meet.
    screen->heatHot.emplace_back(Fill(bar->GetGameObject(), "Hot" + n, ResultsLook::HEAT_HOT, true));
    BarCaption(bar->GetGameObject(), "Region" + n, REGIONS[i], 0, BAR_HEIGHT);
    // BOOK and AVOID share one place under the bar, from 90 to 136, which still fits the panel's
    // height of 140. Both start hidden, and only one of them can be shown at a time without
    // overlapping.
    platform::UILabel* book = BarCaption(bar->GetGameObject(), "Book" + n, "BOOK", BAR_HEIGHT, 46);
    book->SetColor(Look::GO_GREEN);
    platform::UILabel* avoid = BarCaption(bar->GetGameObject(), "Avoid" + n, "AVOID", BAR_HEIGHT, 46);
    avoid->SetColor(ResultsLook::HEAT_HOT);
    screen->book.emplace_back(book->GetGameObject());
    screen->avoid.emplace_back(avoid->GetGameObject());
    book->GetGameObject()->SetActive(false);
    avoid->GetGameObject()->SetActive(false);
  }
}

void BuildHeader(UIResult* screen, platform::GameObject* info) {
  // The three logos sit 220 apart around the centre; each is 200 wide, which leaves 20 between
  // neighbours.
  screen->showTitleA = Picture(info, "ShowTitleA", {0.5f, 1}, {-220, -80}, LOGO);
  screen->showTitleB = Picture(info, "ShowTitleB", {0.5f, 1}, {0, -80}, LOGO);
  screen->showTitleC = Picture(info, "ShowTitleC", {0.5f, 1}, {220, -80}, LOGO);
  // All three start hidden, so a logo appears only once its object is switched on.
  for (const auto* title : {&screen->showTitleA, &screen->showTitleB, &screen->showTitleC})
    title->Get()->GetGameObject()->SetActive(false);
  screen->venueName = Picture(info, "Venue", {0, 1}, {130, -HEADER_TOP - 50}, {180, 240});
  screen->totaldrawResult = Line(info, "TotalDraw", "", 40, HEADER_TOP + 40, 70);
  screen->attendanceResult = Line(info, "Attendance", "", 40, HEADER_TOP + 130, 70);
  for (platform::UILabel* label : {screen->totaldrawResult.Get(), screen->attendanceResult.Get()}) {
    label->SetRichText(true);
    // Only the left edge moves in, to make room for the venue picture. The vertical offset that
    // TopBand set is read back and kept, or the line would lose its height.
    RectTransform::Of(label->GetGameObject())
        ->SetOffsetMin({260, RectTransform::Of(label->GetGameObject())->OffsetMin().y});
  }
  BuildHeatBar(screen, info);
}

// The earnings breakdown, top to bottom as the money flows: income, the rating, the costs.
void BuildEarnings(UIResult* screen, platform::GameObject* box) {
  // One variable serves two rows. The ticket caption has to be stored before the bonus row
  // overwrites it; the rows in between pass no tag and leave it alone.
  platform::UILabel* tag = nullptr;
  float y = 20;
  screen->ticketResult = Row(box, "Ticket", "Tickets", y, &tag);
  screen->ticketTag = tag;
  // Adding ROW inside the call moves each row one step below the last: tickets at 20, sponsors at
  // 84, commissioner at 148. A new row therefore shifts those after it, and the box height and
  // star position in Build must grow to match.
  screen->sponsorResult = Row(box, "Sponsor", "Sponsors", y += ROW);
  screen->commishResult = Row(box, "Commish", "Commissioner", y += ROW);
  screen->subtotal1 = Row(box, "Subtotal1", "Subtotal", y += ROW);
  screen->multRating = Row(box, "Mult", "Rating", y += ROW);
  screen->subtotal2 = Row(box, "Subtotal2", "Subtotal", y += ROW);
  screen->subtotal3 = Row(box, "Subtotal3", "Pay-per-view x 2", y += ROW);
  // Keeps the whole row rather than the amount, so that its caption and amount can be shown or
  // hidden together.
  screen->p4vObjects.emplace_back(screen->subtotal3->GetGameObject()->Parent());
  screen->merchResult = Row(box, "Merch", "Merch", y += ROW);
  screen->xfactorResult = Row(box, "XFactor", "X-Factor", y += ROW);
  screen->venueResult = Row(box, "VenueCost", "Venue", y += ROW);
  screen->matchesResult = Row(box, "Matches", "Segments", y += ROW);
  screen->bonusEarnings = Row(box, "Bonus", "Bonus", y += ROW, &tag);
  screen->bonusCaptions.emplace_back(tag);
  platform::GameObject* bonusRow = screen->bonusEarnings->GetGameObject()->Parent();
  // Both marks are centred on the same spot of the bonus row, so only one should be visible at a
  // time. Their objects are kept to switch them on and off.
  platform::UILabel* ticked = Line(bonusRow, "Ticked", "\u2714", 40, 0, ROW);
  platform::UILabel* unticked = Line(bonusRow, "Unticked", "\u2716", 40, 0, ROW);
  screen->bonusTicked = ticked->GetGameObject();
  screen->bonusUnticked = unticked->GetGameObject();
  // The extra 10 sets the total apart from the rows above. It starts at 20 + 12 * 64 + 10 = 798
  // and ends at 862, above the stars.
  screen->totalEarnings = Row(box, "Total", "TOTAL", y += ROW + 10);
}

void BuildStars(UIResult* screen, platform::GameObject* box, float fromTop) {
  platform::UIImage* track = ShellWidgets::Box(box, "Stars", ShellWidgets::Night());
  ShellWidgets::TopBand(RectTransform::Of(track->GetGameObject()), fromTop, 70, 200);
  platform::UIImage* fill = Fill(track->GetGameObject(), "Fill", Look::NOTICE_GOLD, true);
  screen->ratingsValue = fill;
  // Added after the fill, so the word is drawn over the bar; its object is kept so it can be shown
  // or hidden on its own.
  screen->dudValue = Line(track->GetGameObject(), "Dud", "DUD", 40, 0, 70)->GetGameObject();
}

platform::GameObject* BuildColumn(UIResult* screen, platform::GameObject* root) {
  platform::UIScrollView* scroll = platform::UIFactory::ScrollView(root, "Results", {1000, 1400});
  ShellWidgets::Inset(RectTransform::Of(scroll->GetGameObject()), 30, 260, 30, 190);
  scroll->SetMovementType(platform::UIScrollView::MovementType::CLAMPED);
  screen->resultScroll = scroll;
  RectTransform* list = scroll->Content();
  ShellWidgets::Column(list, 10, 18);
  // The anchor is the same column that Build puts the info and earnings boxes in, so segment
  // panels added later line up below them and scroll with them.
  screen->resultAnchor = list->GetGameObject();
  return list->GetGameObject();
}

}  // namespace

// Puts the screen together. The order of calls sets the order in the column: the info box first,
// the earnings second. Everything that stores a reference needs the screen component, so that is
// made before the column.
UIResult* UIResult::Build(platform::GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::ShowResults)));
  platform::GameObject* root = builder.Root();
  builder.Title(std::string(ScreenTypes::Title(ScreenType::ShowResults)));
  platform::UIButton* close = builder.BottomButton(root, "Back", "CLOSE", BUTTON, Look::GO_GREEN, 80);
  builder.BackKey(close);
  auto* screen = builder.Screen<UIResult>(ScreenType::ShowResults);
  platform::Ref<UIResult> self(screen);
  close->onClick.Add([self] {
    if (UIResult* s = self.Get()) s->CloseResult();
  });
  platform::GameObject* list = BuildColumn(screen, root);
  platform::UIImage* info = ShellWidgets::Box(list, "Info", ShellWidgets::PanelColor());
  // The layout element is kept on the screen because the box's height depends on the heat panel:
  // 520 is enough without it, but showing it needs at least 640.
  screen->infoPanel = info->GetGameObject()->AddComponent<platform::LayoutElement>();
  screen->infoPanel->SetPreferredHeight(520);
  BuildHeader(screen, info->GetGameObject());
  platform::UIImage* money = ShellWidgets::Box(list, "Earnings", ShellWidgets::PanelColor());
  // Leaves room for the rows and the stars: 14 * 64 + 150 = 1046, while the star bar runs from 956
  // to 1026.
  money->GetGameObject()->AddComponent<platform::LayoutElement>()->SetPreferredHeight(14 * ROW + 150);
  BuildEarnings(screen, money->GetGameObject());
  BuildStars(screen, money->GetGameObject(), 14 * ROW + 60);
  BuildRewardPanel(screen, parent);
  screen->resultsTypeDisplays = ResultPanelTemplates::Build(root);
  // The calendar's overview places its main events with this screen's templates, whether or not
  // the results have been shown yet; it only reads them, so the panels show copies.
  UIResultDisplaySeam::place.Register([self](const Segment& segment, platform::GameObject* where) {
    // The templates are looked up through the screen at each call, so the callback never holds a
    // stale list. Without a screen it returns null, and the caller has to allow for that.
    UIResult* s = self.Get();
    return s ? ResultsTypeDisplay::PlaceCopyFitted(s->resultsTypeDisplays, segment, where) : nullptr;
  });
  return screen;
}

}  // namespace tuvex
