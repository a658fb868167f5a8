// The factions browser's build: the faction's name between the paging arrows, its background
// with the members' portraits, the description, the feud line, the venue picture and the list of
// members with its row template, and the tune's audio source.
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIScrollView.h"
#include "roster/FactionMember.h"
#include "roster/UIFactions.h"
#include "roster/UIStables.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenControl.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

constexpr float WIDTH = 1000;
constexpr Vector2 ARROW{140, 150};
constexpr Vector2 LOGO{150, 210};
constexpr Vector2 VENUE{220, 220};

// Places an object from the panel's top centre. Callers give the distance downwards as a positive
// number, and the sign is turned here: 170 becomes -170.
RectTransform* AtTop(GameObject* object, float across, float fromTop, Vector2 size) {
  RectTransform* rt = RectTransform::Of(object);
  rt->Place({0.5f, 1}, {across, -fromTop}, size);
  return rt;
}

void BuildHeader(UIFactions* browser, GameObject* panel) {
  platform::UIImage* band = ShellWidgets::Box(panel, "Header", Look::TRADE_PANEL);
  AtTop(band->GetGameObject(), 0, 170, {WIDTH, 190});
  platform::UILabel* name = ShellWidgets::Title(band->GetGameObject(), "Name", "", 72);
  // The width leaves room for both arrows: 1000 - 2 * 140 - 40 = 680.
  RectTransform::Of(name->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {WIDTH - 2 * ARROW.x - 40, 170});
  name->SetAutoSize(true, 40, 72);
  browser->header = name;
  // The arrow buttons only call Backward and Forward; what happens at either end of the list is
  // decided there.
  platform::UIButton* left = ScreenControl(band->GetGameObject(), "Previous", "<", ARROW, Look::NEUTRAL_STEEL, browser,
                                           [](UIFactions& f) { f.Backward(); });
  RectTransform::Of(left->GetGameObject())->Place({0, 0.5f}, {10, 0}, ARROW);
  platform::UIButton* right = ScreenControl(band->GetGameObject(), "Next", ">", ARROW, Look::NEUTRAL_STEEL, browser,
                                            [](UIFactions& f) { f.Forward(); });
  RectTransform::Of(right->GetGameObject())->Place({1, 0.5f}, {-10, 0}, ARROW);
}

void BuildPage(UIFactions* browser, GameObject* panel) {
  GameObject* frame = platform::UIFactory::Rect("Frame", panel, {WIDTH, 360})->GetGameObject();
  AtTop(frame, 0, 380, {WIDTH, 360});
  auto* picture = frame->AddComponent<platform::UIImage>();
  // The picture and the logos are decoration and take no taps.
  picture->SetRaycastTarget(false);
  browser->background = picture;
  for (int32_t i = 0; i < UIFactions::LOGOS; ++i) {
    RectTransform* rect = platform::UIFactory::Rect("Logo" + std::to_string(i), frame, LOGO);
    // The offsets run from (0 - 2.5) * 160 = -400 to (5 - 2.5) * 160 = 400, so the row is centred.
    // A step of 160 leaves 10 units between logos 150 wide.
    rect->Place({0.5f, 0.5f}, {(static_cast<float>(i) - 2.5f) * 160, -20}, LOGO);
    auto* logo = rect->GetGameObject()->AddComponent<platform::UIImage>();
    logo->SetRaycastTarget(false);
    // Each logo starts hidden, and DrawLogos shows as many as the faction has members for.
    rect->GetGameObject()->SetActive(false);
    // The order of adding is the order of the members: DrawLogos puts members[i] into logos[i].
    browser->logos.emplace_back(logo);
  }
  platform::UILabel* text = ShellWidgets::Body(panel, "Description", "", 36);
  // Shifted left to make room for the venue. At 740 wide and centred on -120 the text spans -490
  // to 250, while the venue, centred on 390, spans 280 to 500.
  AtTop(text->GetGameObject(), -120, 760, {WIDTH - 260, 200});
  text->SetWrap(true);
  text->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::TOP);
  browser->description = text;
  platform::UILabel* rivals = ShellWidgets::Body(panel, "Feud", "", 40);
  AtTop(rivals->GetGameObject(), -120, 970, {WIDTH - 260, 110});
  rivals->SetWrap(true);
  rivals->SetColor(Look::SPEND_RED);
  rivals->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  browser->feud = rivals;
  platform::UIButton* venue =
      ScreenControl(panel, "Venue", "", VENUE, platform::Color::White(), browser, [](UIFactions& f) { f.OpenCard(); });
  AtTop(venue->GetGameObject(), (WIDTH - VENUE.x) / 2, 770, VENUE);
  // The button's own image serves as the venue picture, so DrawVenue can reach the button again
  // through the picture's object.
  browser->venueBonus = venue->GetGameObject()->GetComponent<platform::UIImage>();
  // Hidden until DrawVenue finds a venue for the faction shown.
  venue->GetGameObject()->SetActive(false);
}

// Makes the row template that GetCellView hands to the list. The whole row is one button, and its
// caption doubles as the wrestler's name label.
FactionMember* BuildCell(GameObject* parent) {
  RectTransform* rect = platform::UIFactory::Rect("Cell", parent, {WIDTH, UIFactions::CELL});
  auto* cell = rect->GetGameObject()->AddComponent<FactionMember>();
  cell->identifier = "member";
  platform::UIButton* button = ShellWidgets::Button(rect->GetGameObject(), "Wrestler", "", {WIDTH - 40, UIFactions::CELL - 10},
                                                    Look::NEUTRAL_STEEL);
  RectTransform::Of(button->GetGameObject())->Stretch();
  cell->label = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  cell->wrestler = button;
  // The template itself stays hidden; only the list's rows are meant to be seen.
  rect->GetGameObject()->SetActive(false);
  return cell;
}

}  // namespace

// Puts the browser together and fills the references its other methods draw through. Those methods
// test each widget reference before using it, so a widget left out here is skipped and not drawn.
UIFactions* UIFactions::Build(GameObject* parent, UIStables* editor) {
  GameObject* panel = platform::UIFactory::Rect("Browser", parent, {1080, 1920})->GetGameObject();
  RectTransform::Of(panel)->Stretch();
  // The panel is hidden before the component goes on, while the labels, list and audio source that
  // OnEnable draws with are still unset.
  panel->SetActive(false);
  auto* browser = panel->AddComponent<UIFactions>();
  browser->playerFactions = editor;
  auto* source = panel->AddComponent<platform::AudioSource>();
  // The tune repeats until PlayTune or paging into the teams stops it.
  source->SetLoop(true);
  browser->audioSource = source;
  BuildHeader(browser, panel);
  BuildPage(browser, panel);
  platform::UIScrollView* view = platform::UIFactory::ScrollView(panel, "Members", {WIDTH + 40, 560});
  // The list begins 1100 below the panel's top, just under the feud line, which ends at 970 + 110
  // = 1080.
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 40, 260, 40, 1100);
  auto* list = view->GetGameObject()->AddComponent<platform::UIRecyclingList>();
  list->SetSpacing(10);
  // The browser answers the list's questions about row count, row height and row content from
  // members.
  list->SetDelegate(browser);
  browser->scroller = list;
  browser->member = BuildCell(view->GetGameObject());
  return browser;
}

}  // namespace tuvex
