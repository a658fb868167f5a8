// The records screen's build: the menu of four panels, the win/loss panels (filter bar, sort
// heads, year selector, list), the title panel with its fifteen selectors, and the awards.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIScrollView.h"
#include "roster/UIStats.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

constexpr Vector2 MENU_BUTTON{760, 170};
constexpr Vector2 BACK{480, 140};
// The panels are stacked from this height. In the win/loss panel the filter bar covers 360 to 490,
// the sort heads 500 to 620, and the list starts at 630.
constexpr float PANEL_TOP = 360;

// A full-width band whose object can be shown or hidden as one unit; the Build functions store
// these bands in the screen's fields.
GameObject* Group(GameObject* parent, const std::string& name, float fromTop, float height) {
  RectTransform* rect = platform::UIFactory::Rect(name, parent, {1080, height});
  ShellWidgets::TopBand(rect, fromTop, height, 0);
  return rect->GetGameObject();
}

// The position is the offset from the parent's centre, with y growing upwards, so {-320, 0} lies
// left of the middle.
platform::UIButton* Placed(GameObject* parent, const std::string& name, const std::string& text, Vector2 size,
                           Vector2 at, platform::Color color = Look::STEEL_BLUE) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, size, color);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0.5f}, at, size);
  return button;
}

platform::UILabel* Text(GameObject* parent, const std::string& name, const std::string& text, float size, Vector2 at,
                        Vector2 box, platform::TextAlignH align = platform::TextAlignH::CENTER) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, text, size);
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, at, box);
  label->SetAlignment(align, platform::TextAlignV::MIDDLE);
  // A label must not catch touches meant for the button or scroll view it lies on.
  label->SetRaycastTarget(false);
  return label;
}

// The search is asked to include inactive objects, so the caption can be fetched while its button
// is hidden.
platform::UILabel* ButtonText(platform::UIButton* button) {
  return button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
}

void BuildMenu(UIStats* s, GameObject* root) {
  // The order is a contract: the click handler and the field assignment below both choose by the
  // index in this table, so a moved entry would open the wrong panel.
  const std::pair<const char*, const char*> items[] = {{"WLRecordButton", "WIN/LOSS RECORDS"},
                                                       {"WLTRecordButton", "TAG TEAM RECORDS"},
                                                       {"TitlesButton", "TITLE HISTORY"},
                                                       {"AwardsButton", "YEAR-END AWARDS"}};
  platform::Ref<UIStats> self(s);
  // The centres fall at 330, 110, -110 and -330. Buttons 170 high at steps of 220 leave gaps of
  // 50.
  for (int i = 0; i < 4; ++i) {
    platform::UIButton* button =
        Placed(root, items[i].first, items[i].second, MENU_BUTTON, {0, 330.0f - 220.0f * static_cast<float>(i)});
    // The handler holds a Ref, not the raw pointer, and does nothing once the screen is gone. The
    // index is captured by value because the loop has ended by the time of a tap.
    button->onClick.Add([self, i] {
      UIStats* stats = self.Get();
      if (!stats) return;
      if (i == 0) stats->OpenWLRecords();
      if (i == 1) stats->OpenWLTRecords();
      if (i == 2) stats->OpenTitlesRecords();
      if (i == 3) stats->OpenAwards();
    });
    (i == 0   ? s->WLRecordButton
     : i == 1 ? s->WLTRecordButton
     : i == 2 ? s->TitlesButton
              : s->AwardsButton) = button->GetGameObject();
  }
}

// Builds the one template row that GetCellView hands to the recycling list, which supplies the
// visible rows from it.
UIWLUnit* BuildWLRow(GameObject* parent) {
  RectTransform* rect = platform::UIFactory::Rect("WLRecordLine", parent, {1000, UIStats::ROW_HEIGHT});
  auto* row = rect->GetGameObject()->AddComponent<UIWLUnit>();
  row->identifier = "wl";
  for (int j = 0; j < UIStats::HEADSHOTS; ++j) {
    RectTransform* shot = RectTransform::Create("Headshot" + std::to_string(j), rect->GetGameObject());
    // Slots start at 10, 72, 134 and so on: 60 wide with a gap of 2. Their order in the vector is
    // the slot number that the Fill methods use.
    shot->Place({0, 0.5f}, {10.0f + 62.0f * static_cast<float>(j), 0}, {60, 60});
    auto* image = shot->GetGameObject()->AddComponent<platform::UIImage>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    row->headshots.push_back(image);
  }
  row->wname = Text(rect->GetGameObject(), "Name", "", 40, {-30, 0}, {480, 60}, platform::TextAlignH::LEFT);
  // Wins at 300 and losses at 430 stand under the W and L sort heads of BuildWinLoss; move both
  // together.
  row->wins = Text(rect->GetGameObject(), "Wins", "", 40, {300, 0}, {140, 60});
  row->losses = Text(rect->GetGameObject(), "Losses", "", 40, {430, 0}, {140, 60});
  // The template is hidden so that it does not appear as an empty row of its own.
  rect->GetGameObject()->SetActive(false);
  return row;
}

void BuildWinLoss(UIStats* s, GameObject* root) {
  platform::Ref<UIStats> self(s);
  // Turns a member function without arguments into a click handler that first checks that the
  // screen still lives. Both captures are copies, since the handler outlives this function.
  auto call = [self](void (UIStats::*f)()) {
    return [self, f] {
      if (UIStats* stats = self.Get()) (stats->*f)();
    };
  };
  GameObject* top = Group(root, "WLTop", PANEL_TOP, 130);
  platform::UIButton* type = Placed(top, "AllType", "ALL SHOWS", {380, 120}, {-320, 0});
  type->onClick.Add(call(&UIStats::SwitchAllShow));
  platform::UIButton* state = Placed(top, "AllWL", "ALL W/L", {380, 120}, {80, 0});
  state->onClick.Add(call(&UIStats::SwitchAllWL));
  platform::UIButton* combine = Placed(top, "Combined", "COMBINE", {260, 120}, {400, 0}, Look::NEUTRAL_STEEL);
  combine->onClick.Add(call(&UIStats::SwitchCheckmark));
  s->checkmark = platform::UIFactory::Panel(combine->GetGameObject(), "Checkmark", Look::GO_GREEN, {40, 40}, 8);
  // Anchored to the button's top right corner and moved 10 inwards on both axes.
  RectTransform::Of(s->checkmark->GetGameObject())->Place({1, 1}, {-10, -10}, {40, 40});
  s->allType = ButtonText(type);
  s->allWL = ButtonText(state);
  GameObject* heads = Group(root, "WLHeads", PANEL_TOP + 140, 120);
  const std::pair<const char*, float> sorts[] = {{"NAME", -220}, {"W", 300}, {"L", 430}};
  for (int i = 0; i < 3; ++i) {
    // The name head spans -500 to 60; W and L are 130 wide and meet at 365.
    platform::UIButton* head = Placed(heads, std::string("Sort") + sorts[i].first, sorts[i].first,
                                      {i == 0 ? 560.0f : 130.0f, 120}, {sorts[i].second, 0}, Look::NEUTRAL_STEEL);
    // The position in sorts is cast straight to StatOrder, so the table has to follow the order of
    // that enum's values.
    head->onClick.Add([self, i] {
      if (UIStats* stats = self.Get()) stats->SortBy(static_cast<StatOrder>(i));
    });
  }
  // The year bar begins at 1520 on a screen 1920 high.
  GameObject* year = Group(root, "WLYear", 1920 - 400, 130);
  Placed(year, "Back", "<", {140, 120}, {-330, 0})->onClick.Add([self] {
    if (UIStats* stats = self.Get()) stats->ChangeYearWL(false);
  });
  Placed(year, "Forward", ">", {140, 120}, {330, 0})->onClick.Add([self] {
    if (UIStats* stats = self.Get()) stats->ChangeYearWL(true);
  });
  // The text is only a start value; each Populate method for the win/loss lists writes the chosen
  // year into it.
  s->yearLabel = Text(year, "Year", "Year 1", 48, {0, 0}, {460, 120});
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "WLRecords", {1040, 800});
  // An inset of 420 from the bottom ends the list at 1500, which leaves 20 above the year bar.
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 20, 420, 20, PANEL_TOP + 270);
  auto* list = view->GetGameObject()->AddComponent<platform::UIRecyclingList>();
  s->scroller = list;
  s->WLRecordLine = BuildWLRow(view->GetGameObject());
  s->WLTop = top;
  s->WLHeads = heads;
  s->WLYear = year;
  s->WLRecords = view->GetGameObject();
}

void BuildTitleSelectors(UIStats* s, GameObject* root) {
  platform::Ref<UIStats> self(s);
  // Each button passes its own object to the screen. PopulateTitlesRecordsPanel chooses the title
  // by that object's name, so the names in the tables below are keys and must not be changed as if
  // they were captions.
  auto selector = [&](GameObject* bar, const char* name, const char* text, Vector2 at, Vector2 size) {
    platform::UIButton* button = Placed(bar, name, text, size, at, Look::NEUTRAL_STEEL);
    GameObject* object = button->GetGameObject();
    platform::Ref<GameObject> ref(object);
    // This inner handler captures by value, unlike the lambda around it, because it runs long
    // after the locals here are gone. The button is held as a Ref as well.
    button->onClick.Add([self, ref] {
      if (UIStats* stats = self.Get()) stats->SwitchTitlesRecords(ref.Get());
    });
    return button;
  };
  GameObject* upper = Group(root, "TitlesBottomsU", 1920 - 700, 130);
  const char* belts[] = {"WORLD", "TV", "LADIES", "TAG", "CW", "LADIESTAG"};
  for (int i = 0; i < 6; ++i) {
    // The centres run from -435 to 435 in steps of 174, which leaves 8 between buttons. The last
    // two start with a blank caption; their labels are kept in belt1 and belt2 so that a text can
    // be set later.
    platform::UIButton* b = selector(upper, belts[i], i < 4 ? belts[i] : "", {i * 174.0f - 435, 0}, {166, 120});
    if (i == 0) s->World = b->GetGameObject();
    if (i == 4) s->belt1 = ButtonText(b);
    if (i == 5) s->belt2 = ButtonText(b);
  }
  GameObject* lower = Group(root, "TitlesBottomsB", 1920 - 570, 260);
  const std::pair<const char*, const char*> events[] = {{"TOQ", "QUEENS"}, {"CUP", "CUP"},      {"DD", "DEVIL'S"},
                                                        {"GC", "GENTS"},   {"MM", "MADNESS"},   {"BR", "ROYALE"},
                                                        {"LN", "LADIES"},  {"TTI", "TAG INV."}, {"CT", "COUPLES"}};
  for (int i = 0; i < 9; ++i) {
    // Five buttons fill the upper line from -416 to 416, and the other four are centred below from
    // -312 to 312. Index 5 is the first of the lower line, at x -312 and y -65.
    const float x = (i < 5 ? i * 208.0f - 416 : (i - 5) * 208.0f - 312);
    selector(lower, events[i].first, events[i].second, {x, i < 5 ? 65.0f : -65.0f}, {200, 120});
  }
  s->TitlesBottomsU = upper;
  s->TitlesBottomsB = lower;
}

void BuildTitles(UIStats* s, GameObject* root) {
  GameObject* heads = Group(root, "TitlesHeads", PANEL_TOP, 120);
  Text(heads, "Champion", "Champion", 40, {-290, 0}, {420, 100}, platform::TextAlignH::LEFT);
  Text(heads, "Won", "Won On", 40, {160, 0}, {400, 100});
  s->defence = Text(heads, "Defence", "Defenses", 40, {420, 0}, {200, 100});
  RectTransform* belt = RectTransform::Create("Belt", heads);
  belt->Place({0.5f, 0.5f}, {-40, 0}, {180, 100});
  s->belt = belt->GetGameObject()->AddComponent<platform::UIImage>();
  s->belt->SetPreserveAspect(true);
  s->belt->SetRaycastTarget(false);
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "TitlesRecords", {1040, 600});
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 20, 860, 20, PANEL_TOP + 130);
  RectTransform* content = view->Content();
  auto* grid = content->GetGameObject()->AddComponent<platform::GridLayoutGroup>();
  // A first size only; FitTitleRows replaces it once the width of the frame is known and the
  // height for the chosen title is set.
  grid->SetCellSize({1010, 30 * UIStats::TITLE_ROW_SCALE});
  s->titleRows = content->GetGameObject();
  // The template hangs under the view and not under its content, because
  // PopulateTitlesRecordsPanel destroys every child of the content before it copies this row.
  RectTransform* line = platform::UIFactory::Rect("TitleRecordLine", view->GetGameObject(), {1010, 60});
  auto* row = line->GetGameObject()->AddComponent<UITLUnit>();
  // The three labels share the x positions of their heads, -290, 160 and 420, so a column has to
  // be moved in both places.
  row->wname = Text(line->GetGameObject(), "Name", "", 36, {-290, 0}, {420, 60}, platform::TextAlignH::LEFT);
  row->win = Text(line->GetGameObject(), "Won", "", 32, {160, 0}, {420, 60});
  row->defense = Text(line->GetGameObject(), "Defense", "", 36, {420, 0}, {160, 60});
  line->GetGameObject()->SetActive(false);
  s->titleRecordLine = row;
  s->TitlesHeads = heads;
  s->TitlesRecords = view->GetGameObject();
  BuildTitleSelectors(s, root);
}

void BuildAwards(UIStats* s, GameObject* root) {
  platform::Ref<UIStats> self(s);
  GameObject* heads = Group(root, "AwardHeads", PANEL_TOP, 130);
  // This has to stay the first child of AwardHeads, since PopulateAwardsPanel reaches the year
  // through child 0.
  GameObject* year = platform::UIFactory::Rect("Year", heads, {1080, 130})->GetGameObject();
  RectTransform::Of(year)->Stretch();
  // Created ahead of the arrows, whose buttons carry labels too: PopulateAwardsPanel asks this
  // object for a single label and writes the year into whichever it gets.
  Text(year, "Label", "Year 1", 48, {0, 0}, {460, 120});
  Placed(year, "Back", "<", {140, 120}, {-330, 0})->onClick.Add([self] {
    if (UIStats* stats = self.Get()) stats->ChangeYearAward(false);
  });
  Placed(year, "Forward", ">", {140, 120}, {330, 0})->onClick.Add([self] {
    if (UIStats* stats = self.Get()) stats->ChangeYearAward(true);
  });
  GameObject* records = Group(root, "AwardRecords", PANEL_TOP + 160, 1100);
  // The order has to match the order of the winners stored for a year, because PopulateAwardsPanel
  // pairs them with placeHolders by index alone.
  const char* captions[] = {
      "Wrestler of the Year", "Tag Wrestler of the Year", "Tag Partner of the Year", "Most Popular",
      "Most Hated",           "Woman of the Year"};
  for (int i = 0; i < 6; ++i) {
    // Entry 2, for example, has y 90: its caption sits at 130 and the winner's name at 65. The six
    // entries run from 450 down to -450.
    const float y = 450.0f - 180.0f * static_cast<float>(i);
    platform::UILabel* caption =
        Text(records, std::string("Caption") + std::to_string(i), captions[i], 40, {0, y + 40}, {900, 60});
    caption->SetColor(Look::NOTICE_GOLD);
    s->placeHolders.push_back(Text(records, "Award" + std::to_string(i), "N/A", 48, {0, y - 25}, {900, 70}));
  }
  s->AwardHeads = heads;
  s->AwardRecords = records;
}

}  // namespace

// The screen component is made before the parts, because each Build function writes the objects it
// creates into the screen's fields. All panels are created here on one root, and the menu buttons
// open them.
UIStats* UIStats::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::StatSelect)));
  GameObject* root = builder.Root();
  builder.Title(std::string(ScreenTypes::Title(ScreenType::StatSelect)));
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", BACK, Look::STEEL_BLUE, 80);
  // The back key is tied to the same button as the one on the screen, so both take one path.
  builder.BackKey(back);
  auto* screen = builder.Screen<UIStats>(ScreenType::StatSelect);
  screen->statsBackButton = back;
  UIFedImage* logo = UIFedImage::Create(root, "Fed", {150, 150});
  RectTransform::Of(logo->GetGameObject())->Place({1, 1}, {-30, -170}, {150, 150});
  screen->feds.push_back(logo);
  BuildMenu(screen, root);
  BuildWinLoss(screen, root);
  BuildTitles(screen, root);
  BuildAwards(screen, root);
  return screen;
}

}  // namespace tuvex
