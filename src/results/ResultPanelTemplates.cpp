// The panels are drawn to the results screen's column (about 960 units wide): the title on top,
// the wrestlers in a row below it, the finish line and the stars along the bottom, so that a
// taller panel only adds rows in the middle.
#include "results/ResultPanelTemplates.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "results/ResultsArt.h"
#include "results/ResultsLook.h"
#include "results/UIBattleRoyalResultDisplay.h"
#include "results/UIMatchResultDisplay.h"
#include "results/UIMicSpotResultDisplay.h"
#include "results/UISkitResultDisplay.h"
#include "results/UITagMatchResultDisplay.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using SegmentType = Segment::SegmentType;

// Cell widths are this divided by the pictures in a row: 320 for three, 240 for four, 192 for the
// battle royal's five.
constexpr float WIDTH = 960;
constexpr float MATCH_HEIGHT = 480;
// The finish line's band in SinglesTemplate starts at 194 and is 100 high, so it ends at 294 and
// just fits.
constexpr float SINGLES_HEIGHT = 300;
constexpr float SINGLES_TEXT = 41;
// The added 176 is two rows of 88, the ROW_HEIGHT in RoyalTemplate; change the two together.
constexpr float ROYAL_HEIGHT = UIBattleRoyalResultDisplay::TEN_HEIGHT + 176;
// The second row ends at 70 + 120 + 110 = 300, and the finish line's band begins 130 above the
// bottom, also at 300. A lower panel would make them overlap.
constexpr float MIC_HEIGHT = 430;
constexpr float TAG_HEIGHT = 520;
constexpr float SKIT_HEIGHT = 430;
constexpr float TEXT = 34;
constexpr float SLOT_TEXT = 36;

// Makes an empty label whose text the display fills in later. The size is the upper limit of the
// automatic sizing and 32 the lower one, so a size below 32 would turn the range around.
platform::UILabel* Text(GameObject* parent, const std::string& name, float size, platform::TextAlignH align) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", size);
  label->SetRichText(true);
  label->SetWrap(true);
  label->SetAlignment(align, platform::TextAlignV::MIDDLE);
  label->SetAutoSize(true, 32, size);
  // Labels and pictures ignore pointer hits, so they do not catch a touch meant for something
  // behind them.
  label->SetRaycastTarget(false);
  return label;
}

// The image comes back without a sprite; the caller sets one here, or the display does so later.
platform::UIImage* Image(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->Place(anchor, at, size);
  auto* image = rect->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetRaycastTarget(false);
  return image;
}

// A panel's box with its height and the parts every kind has: title, finish line, stars.
template <class Panel>
Panel* Frame(GameObject* holder, const std::string& name, float height) {
  // The box, the layout element and the panel component share one object, which is why the
  // templates below can get the root back through panel->GetGameObject().
  platform::UIImage* box = ShellWidgets::Box(holder, name, ShellWidgets::PanelColor());
  GameObject* root = box->GetGameObject();
  RectTransform::Of(root)->Place({0.5f, 0.5f}, {0, 0}, {WIDTH, height});
  // Gives a surrounding layout group the same height as the line above, so the panel keeps its
  // size when a layout arranges it.
  root->AddComponent<platform::LayoutElement>()->SetPreferredHeight(height);
  // The parts are assigned by field name, so any Panel type used here needs segmentTitle,
  // segmentText, segmentRating and dudRating.
  auto* panel = root->AddComponent<Panel>();
  platform::UILabel* title = Text(root, "Title", 44, platform::TextAlignH::CENTER);
  title->SetColor(Look::NOTICE_GOLD);
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 10, 56, 30);
  panel->segmentTitle = title;
  platform::UILabel* line = Text(root, "Line", TEXT, platform::TextAlignH::CENTER);
  ShellWidgets::BottomBand(RectTransform::Of(line->GetGameObject()), 50, 80, 30);
  panel->segmentText = line;
  platform::UIImage* track = ShellWidgets::Box(root, "Stars", ShellWidgets::Night());
  ShellWidgets::BottomBand(RectTransform::Of(track->GetGameObject()), 8, 36, 300);
  // The zero size is only a placeholder: Stretch on the next line makes the fill follow its track,
  // even when a template moves or resizes that track afterwards.
  platform::UIImage* fill = Image(track->GetGameObject(), "Fill", {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform::Of(fill->GetGameObject())->Stretch();
  fill->SetSprite("ui/rounded/4");
  // A horizontally filled image shows just a share of its width, which lets one image stand for
  // any rating.
  fill->SetType(platform::UIImage::Type::FILLED);
  fill->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  fill->SetColor(Look::NOTICE_GOLD);
  panel->segmentRating = fill;
  // Takes nearly the same band as the star track, 6 to 46 from the bottom against 8 to 44, so only
  // one of the two can be read at a time.
  platform::UILabel* dud = Text(root, "Dud", TEXT, platform::TextAlignH::CENTER);
  dud->SetText("DUD");
  dud->SetColor(ShellWidgets::DimText());
  ShellWidgets::BottomBand(RectTransform::Of(dud->GetGameObject()), 6, 40, 300);
  // Keeps the object and not the label, since the word is fixed here and only its visibility is
  // left to change.
  panel->dudRating = dud->GetGameObject();
  return panel;
}

// A wrestler's picture in its frame, the frame at `at` (its centre, from the parent's top centre).
platform::UIImage* Portrait(GameObject* parent, const std::string& n, Vector2 at, float side,
                            platform::Ref<platform::UIImage>& frame) {
  // Ten units more than the picture leave a rim of 5 on each side. The picture is a child of the
  // frame, so hiding the frame hides both.
  platform::UIImage* border = Image(parent, "Frame" + n, {0.5f, 1}, at, {side + 10, side + 10});
  border->SetSprite("ui/rounded/4");
  // The frame goes out through the reference while the picture is the return value, so a caller
  // gets both from one call.
  frame = border;
  platform::UIImage* head = Image(border->GetGameObject(), "Head" + n, {0.5f, 0.5f}, {0, 0}, {side, side});
  head->SetPreserveAspect(true);
  return head;
}

// Spreads the sides evenly around the middle. Three sides have cells of 320 and centres at -320, 0
// and 320; four have cells of 240 and centres at -360, -120, 120 and 360. The panel's arrays are
// not resized here, so they must already have room for that many entries.
UIMatchResultDisplay* MatchTemplate(GameObject* holder, int sides) {
  auto* panel = Frame<UIMatchResultDisplay>(holder, "MatchPanel" + std::to_string(sides), MATCH_HEIGHT);
  panel->injured = ResultsArt::INJURED;
  GameObject* root = panel->GetGameObject();
  const float cell = WIDTH / static_cast<float>(sides);
  for (int k = 0; k < sides; ++k) {
    const std::string n = std::to_string(k + 1);
    const float x = (static_cast<float>(k) + 0.5f) * cell - WIDTH / 2;
    const auto at = static_cast<std::size_t>(k);
    panel->wrestlerHeadshot[at] = Portrait(root, n, {x, -75}, 150, panel->wrestlerBorder[at]);
    // Hung on the frame's top right corner, so the mark moves and disappears with the frame. It
    // starts hidden.
    platform::UIImage* mark =
        Image(panel->wrestlerBorder[at]->GetGameObject(), "Injured" + n, {1, 1}, {-8, -8}, {64, 64});
    mark->SetSprite(std::string_view(panel->injured));
    mark->GetGameObject()->SetActive(false);
    panel->wrestlerInjured[at] = mark;
    // A child of the panel's root, unlike in TagTemplate: hiding a frame here leaves its outcome
    // on screen.
    platform::UILabel* label = Text(root, "Outcome" + n, TEXT, platform::TextAlignH::CENTER);
    RectTransform::Of(label->GetGameObject())->Place({0.5f, 1}, {x, -245}, {cell - 10, 90});
    panel->wrestlerWinner[at] = label;
  }
  return panel;
}

// A singles match, the kind most shows end with, kept low enough for the calendar's overview: the
// two wrestlers at the ends with their outcomes turned inwards, the stars between them and the
// finish line below, all in list-sized text.
UIMatchResultDisplay* SinglesTemplate(GameObject* holder) {
  // Takes the common frame and then moves its title, line, stars and dud label, so a change in
  // Frame's positions for these does not show here.
  auto* panel = Frame<UIMatchResultDisplay>(holder, "MatchPanel2", SINGLES_HEIGHT);
  panel->injured = ResultsArt::INJURED;
  GameObject* root = panel->GetGameObject();
  platform::UILabel* title = panel->segmentTitle.Get();
  title->SetAutoSize(true, 32, 42);
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 6, 50, 30);
  platform::UILabel* line = panel->segmentText.Get();
  line->SetAutoSize(true, 32, SINGLES_TEXT);
  ShellWidgets::TopBand(RectTransform::Of(line->GetGameObject()), 194, 100, 24);
  // segmentRating is the fill, so its parent, the track, is what has to move; the stretched fill
  // goes along with it.
  RectTransform::Of(panel->segmentRating->GetGameObject()->Parent())->Place({0.5f, 1}, {0, -108}, {140, 34});
  // Follows the stars to their new place, so that a dud is shown where the rating would have been.
  RectTransform::Of(panel->dudRating.Get())->Place({0.5f, 1}, {0, -104}, {150, 42});
  for (int k = 0; k < 2; ++k) {
    const std::string n = std::to_string(k + 1);
    // The direction from the wrestler to the middle: 1 for the left one at x = -390, -1 for the
    // right one at x = 390.
    const float toward = k == 0 ? 1.0f : -1.0f;
    const float x = -toward * (WIDTH / 2 - 90);
    const auto at = static_cast<std::size_t>(k);
    panel->wrestlerHeadshot[at] = Portrait(root, n, {x, -60}, 120, panel->wrestlerBorder[at]);
    platform::UIImage* mark =
        Image(panel->wrestlerBorder[at]->GetGameObject(), "Injured" + n, {1, 1}, {-6, -6}, {54, 54});
    mark->SetSprite(std::string_view(panel->injured));
    mark->GetGameObject()->SetActive(false);
    panel->wrestlerInjured[at] = mark;
    // Aligned to the side of its own picture, so the text starts beside the wrestler it belongs
    // to.
    platform::UILabel* label =
        Text(root, "Outcome" + n, SINGLES_TEXT, k == 0 ? platform::TextAlignH::LEFT : platform::TextAlignH::RIGHT);
    // The left label is centred at -390 + 200 = -190 and 230 wide, so it runs from -305 to -75.
    // The stars reach from -70 to 70 and the dud label from -75 to 75, so a wider label would run
    // into them.
    RectTransform::Of(label->GetGameObject())->Place({0.5f, 1}, {x + toward * 200, -60}, {230, 130});
    panel->wrestlerWinner[at] = label;
  }
  return panel;
}

// A picture with its label to the right, the way the battle royal and mic spot rows hold them.
void Slot(GameObject* row, const std::string& n, float x, float side, float width, platform::Ref<platform::UIImage>& head,
          platform::Ref<platform::UIImage>* frame, platform::Ref<platform::UILabel>& label) {
  // The slot's name and its children's names carry the same number, which counts from 1 while the
  // arrays count from 0.
  RectTransform* slot = RectTransform::Create("Slot" + n, row);
  slot->Place({0, 0.5f}, {x, 0}, {width, side + 10});
  platform::Ref<platform::UIImage> border;
  // Portrait measures from the parent's top centre, so half the width is taken off to reach the
  // left edge. With a width of 192 and a side of 70, x is -96 + 40 = -56 and the frame runs from
  // -96 to -16.
  head = Portrait(slot->GetGameObject(), n, {-width / 2 + (side + 10) / 2, 0}, side, border);
  // The frame is always made, but a caller that passes null gets no reference to it.
  if (frame) *frame = border;
  platform::UILabel* text = Text(slot->GetGameObject(), "Gain" + n, SLOT_TEXT, platform::TextAlignH::LEFT);
  // The condensed face keeps "Winner!" and a gain on one line each beside a small picture.
  text->SetFont("display");
  // Without wrapping, a long text can only shrink, down to the 32 set in Text.
  text->SetWrap(false);
  // What the picture leaves of the cell: 192 - 70 - 20 = 102 in the battle royal, 320 - 100 - 20 =
  // 200 in the mic spot and the skit.
  RectTransform::Of(text->GetGameObject())->Place({0, 0.5f}, {side + 15, 0}, {width - side - 20, side + 10});
  label = text;
}

// The band has no side margin, so a row spans the whole panel and cells of WIDTH / PER_ROW fill it
// exactly.
GameObject* Row(GameObject* parent, const std::string& name, float fromTop, float height) {
  RectTransform* row = RectTransform::Create(name, parent);
  ShellWidgets::TopBand(row, fromTop, height, 0);
  return row->GetGameObject();
}

UIBattleRoyalResultDisplay* RoyalTemplate(GameObject* holder) {
  auto* panel = Frame<UIBattleRoyalResultDisplay>(holder, "RoyalPanel", ROYAL_HEIGHT);
  GameObject* root = panel->GetGameObject();
  constexpr int PER_ROW = 5;
  constexpr float ROW_HEIGHT = 88;
  const float cell = WIDTH / PER_ROW;
  // The third and fourth rows start at 66 + 176 = 242 and 66 + 264 = 330. They are made before the
  // loop because the panel keeps them as objects, so each can be hidden together with its five
  // slots.
  GameObject* group15 = Row(root, "Rows15", 66 + 2 * ROW_HEIGHT, ROW_HEIGHT);
  GameObject* group20 = Row(root, "Rows20", 66 + 3 * ROW_HEIGHT, ROW_HEIGHT);
  panel->group15 = group15;
  panel->gpoup20 = group20;
  // Sized before the loop, because Slot is handed references to the elements; resizing later,
  // while such a reference is in use, could leave it dangling.
  panel->wrestlerHeadshot.resize(20);
  panel->wrestlerBorder.resize(20);
  panel->wrestlerSkill.resize(20);
  for (int r = 0; r < 4; ++r) {
    GameObject* row = r == 2   ? group15
                      : r == 3 ? group20
                               : Row(root, "Row" + std::to_string(r + 1), 66 + r * ROW_HEIGHT, ROW_HEIGHT);
    for (int c = 0; c < PER_ROW; ++c) {
      // Counts along the rows: the fourth picture of the third row is 2 * 5 + 3 = 13 and is named
      // "14".
      const auto i = static_cast<std::size_t>(r * PER_ROW + c);
      Slot(row, std::to_string(i + 1), static_cast<float>(c) * cell, 70, cell, panel->wrestlerHeadshot[i],
           &panel->wrestlerBorder[i], panel->wrestlerSkill[i]);
    }
  }
  return panel;
}

UIMicSpotResultDisplay* MicTemplate(GameObject* holder) {
  auto* panel = Frame<UIMicSpotResultDisplay>(holder, "MicPanel", MIC_HEIGHT);
  GameObject* root = panel->GetGameObject();
  constexpr int PER_ROW = 3;
  const float cell = WIDTH / PER_ROW;
  panel->wrestlerHeadshots.resize(UIMicSpotResultDisplay::SLOTS);
  panel->wrestlerSkills.resize(UIMicSpotResultDisplay::SLOTS);
  for (int r = 0; r < 2; ++r) {
    GameObject* row = Row(root, "Row" + std::to_string(r + 1), 70 + r * 120, 110);
    // The second condition ends the last row early when SLOTS is no multiple of three. Two rows
    // hold six at most, so a larger SLOTS would also need more rows.
    for (int c = 0; c < PER_ROW && r * PER_ROW + c < UIMicSpotResultDisplay::SLOTS; ++c) {
      const auto i = static_cast<std::size_t>(r * PER_ROW + c);
      // The null leaves the frame drawn, but the panel has no reference with which to change it.
      Slot(row, std::to_string(i + 1), static_cast<float>(c) * cell, 100, cell, panel->wrestlerHeadshots[i], nullptr,
           panel->wrestlerSkills[i]);
    }
  }
  return panel;
}

// A tag match: team 1 on the left half, team 2 on the right, each member's outcome under its
// picture and inside its frame, so that hiding a frame (the handicap match's missing member)
// hides its outcome too.
UITagMatchResultDisplay* TagTemplate(GameObject* holder, int perTeam) {
  auto* panel = Frame<UITagMatchResultDisplay>(holder, "TagPanel" + std::to_string(perTeam), TAG_HEIGHT);
  GameObject* root = panel->GetGameObject();
  const int shown = perTeam * 2;
  const float cell = WIDTH / static_cast<float>(shown);
  // Three a side have cells of 160, which a picture of 150 with its rim would fill completely; 120
  // leaves 30 between frames.
  const float side = perTeam == 3 ? 120 : 150;
  for (int k = 0; k < shown; ++k) {
    // Team 2 starts at index 3 whatever the team size. With two a side the indices are 0, 1, 3 and
    // 4, and 2 and 5 stay unset, so code that goes through all six must expect empty entries.
    const int at = k < perTeam ? k : 3 + (k - perTeam);
    const auto i = static_cast<std::size_t>(at);
    const std::string n = std::to_string(at + 1);
    // A gap between the teams tells them apart.
    const float gap = k < perTeam ? -20.0f : 20.0f;
    // With two a side the centres are -380, -140, 140 and 380: 240 apart within a team, 280
    // between the teams.
    const float x = (static_cast<float>(k) + 0.5f) * cell - WIDTH / 2 + gap;
    panel->wrestlerHeadshot[i] = Portrait(root, n, {x, -80 - side / 2 + 50}, side, panel->wrestlerBorder[i]);
    GameObject* frame = panel->wrestlerBorder[i]->GetGameObject();
    platform::UIImage* mark = Image(frame, "Injured" + n, {1, 1}, {-8, -8}, {56, 56});
    mark->SetSprite(std::string_view(ResultsArt::INJURED));
    mark->GetGameObject()->SetActive(false);
    panel->wrestlerInjured[i] = mark;
    platform::UILabel* label = Text(frame, "Outcome" + n, TEXT, platform::TextAlignH::CENTER);
    // Three a side leave narrow cells: the condensed face keeps "Eliminated!" on one line.
    if (perTeam == 3) label->SetFont("display");
    // Placed from the frame's bottom centre but wider than the frame: 232 against 160 with two a
    // side, 152 against 130 with three.
    RectTransform::Of(label->GetGameObject())->Place({0.5f, 0}, {0, -78}, {cell - 8, 100});
    panel->wrestlerWinner[i] = label;
  }
  return panel;
}

// A skit: up to six wrestlers in two rows of three, each with its popularity gain and injury mark.
UISkitResultDisplay* SkitTemplate(GameObject* holder) {
  auto* panel = Frame<UISkitResultDisplay>(holder, "SkitPanel", SKIT_HEIGHT);
  GameObject* root = panel->GetGameObject();
  constexpr int PER_ROW = 3;
  const float cell = WIDTH / PER_ROW;
  // The loops below fill six entries without checking this count, unlike MicTemplate, so SLOTS
  // must be at least six.
  const auto slots = static_cast<std::size_t>(UISkitResultDisplay::SLOTS);
  panel->wrestlerHeadshots.resize(slots);
  panel->wrestlerSkills.resize(slots);
  panel->wrestlerInjureds.resize(slots);
  panel->wrestlerBorders.resize(slots);
  for (int r = 0; r < 2; ++r) {
    GameObject* row = Row(root, "Row" + std::to_string(r + 1), 70 + r * 120, 110);
    for (int c = 0; c < PER_ROW; ++c) {
      const auto i = static_cast<std::size_t>(r * PER_ROW + c);
      const std::string n = std::to_string(i + 1);
      Slot(row, n, static_cast<float>(c) * cell, 100, cell, panel->wrestlerHeadshots[i], &panel->wrestlerBorders[i],
           panel->wrestlerSkills[i]);
      // Needs the frame that Slot has just stored, so it has to come after that call.
      platform::UIImage* mark = Image(panel->wrestlerBorders[i]->GetGameObject(), "Injured" + n, {1, 1}, {-6, -6}, {44, 44});
      mark->SetSprite(std::string_view(ResultsArt::INJURED));
      mark->GetGameObject()->SetActive(false);
      panel->wrestlerInjureds[i] = mark;
    }
  }
  return panel;
}

}  // namespace

std::vector<ResultsTypeDisplay> ResultPanelTemplates::Build(GameObject* parent) {
  RectTransform* holder = RectTransform::Create("PanelTemplates", parent);
  // Switched off before any panel is made, so the templates under it never appear on screen
  // themselves.
  holder->GetGameObject()->SetActive(false);
  GameObject* h = holder->GetGameObject();
  // Built ahead of the list because two segment types share each of these panels: whatever is
  // changed on one template holds for both of its types.
  UIResultDisplay* royal = RoyalTemplate(h);
  UIResultDisplay* tag = TagTemplate(h, 2);
  return {
      {SegmentType::MATCH, SinglesTemplate(h)},
      {SegmentType::MATCH3, MatchTemplate(h, 3)},
      {SegmentType::MATCH4, MatchTemplate(h, 4)},
      {SegmentType::BATTLE_ROYAL_10, royal},
      {SegmentType::BATTLE_ROYAL_20, royal},
      {SegmentType::MIC_SPOT, MicTemplate(h)},
      {SegmentType::TAG_MATCH, tag},
      {SegmentType::TAG2_MATCH, tag},
      {SegmentType::TAG3_MATCH, TagTemplate(h, 3)},
      {SegmentType::SKIT, SkitTemplate(h)},
  };
}

}  // namespace tuvex
