// The show board's look: the header with the show's logo and the week, the venue and the merch
// count, the list of segment tiles, and the bottom rows of buttons; and what the board draws into
// them as the show changes.
#include <string>

#include "booking/UISegment.h"
#include "booking/UIShowSetup.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "player/PlayerController.h"
#include "shell/ListRows.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellPalette.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using SegmentType = Segment::SegmentType;

// The measures down the board depend on each other. The logo ends at 165 + 190 = 355, above the
// info panels at 375; those end at 375 + 170 = 545, above the list at 560. Change one and the next
// has to move too.
constexpr float HEADER_TOP = 165;
constexpr float LOGO_SIDE = 190;
constexpr float INFO_TOP = 375;
constexpr float INFO_HEIGHT = 170;
constexpr float LIST_TOP = 560;
// Measured from the bottom edge, unlike LIST_TOP: the space kept free under the list for the two
// rows of buttons.
constexpr float LIST_BOTTOM = 370;
constexpr float ROW_HEIGHT = 130;
constexpr float BOTTOM_ROW = 140;
// The smallest size the hint may shrink to when its text does not fit.
constexpr float HINT_MIN_SIZE = 32;

const Color START_GREEN = Color::FromHex(0x2E8B57);
const Color CLEAR_RED = Color::FromHex(0x8B2E3C);

// One picture layer filling its parent. It starts inactive, and DrawVenue counts a layer as a logo
// only once it is active and has a sprite.
platform::UIImage* Layer(GameObject* parent, const std::string& name) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->Stretch();
  auto* image = rect->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetRaycastTarget(false);
  image->SetPreserveAspect(true);
  image->GetGameObject()->SetActive(false);
  return image;
}

platform::UILabel* Text(GameObject* parent, const std::string& name, const std::string& text, float size,
                        const std::string& face, Color color) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, text, size, face, color);
  // Labels lie on top of buttons and panels; without this they would catch the taps meant for what
  // is under them.
  label->SetRaycastTarget(false);
  label->SetOverflow(platform::TextOverflow::ELLIPSIS);
  return label;
}

// A button with a caption over a smaller price line.
platform::UIButton* PricedButton(GameObject* parent, const std::string& name, const std::string& caption, Color color,
                                 float x, float width, platform::Ref<platform::UILabel>& nameLabel,
                                 platform::Ref<platform::UILabel>& priceLabel) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, caption, {width, ROW_HEIGHT}, color);
  // The row sits at 370 - 130 - 30 = 210 from the bottom, which leaves 30 between it and the list.
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0}, {x, LIST_BOTTOM - ROW_HEIGHT - 30}, {width, ROW_HEIGHT});
  // The caption is looked up before the price label is added, so the search cannot pick up the
  // price by mistake.
  if (auto* label = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)) {
    // The insets split the 130 high button: the caption keeps 50 free below it and 8 above, and
    // the price line keeps 80 free above it and 10 below, so the two do not overlap.
    ShellWidgets::Inset(RectTransform::Of(label->GetGameObject()), 10, 50, 10, 8);
    label->SetFontSize(44);
    nameLabel = label;
  }
  platform::UILabel* price = Text(button->GetGameObject(), "Price", "", 34, "display", Color::White());
  ShellWidgets::Inset(RectTransform::Of(price->GetGameObject()), 10, 10, 10, 80);
  price->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  priceLabel = price;
  return button;
}

}  // namespace

// Creates the whole board in code and stores in its fields the widgets that the drawing methods
// later fill. The draw methods check each widget before use, so they do nothing for one that is
// absent.
UIShowSetup* UIShowSetup::Build(GameObject* parent) {
  RectTransform* rect = RectTransform::Create("ShowSetup", parent);
  rect->Stretch();
  GameObject* root = rect->GetGameObject();
  // Built hidden: the board wakes and opens only when the screen manager shows it.
  root->SetActive(false);
  auto* group = root->AddComponent<platform::CanvasGroup>();
  auto* board = root->AddComponent<UIShowSetup>();
  // The board wakes only when first shown, but a new career may clear its week before that.
  RegisterSeams();
  board->screenType = ScreenType::ShowSetup;
  board->canvas = group;
  // Shared by the button handlers that act on the board; each asks it for the board at the tap and
  // does nothing if it is gone.
  platform::Ref<UIShowSetup> self(board);

  // ---- header: the show's logo in three layers and the week ----
  RectTransform* logo = RectTransform::Create("Logo", root);
  logo->Place({0, 1}, {40, -HEADER_TOP}, {LOGO_SIDE, LOGO_SIDE});
  // The pivot is the top left corner, so the position above is that corner's: 40 from the left and
  // 165 from the top.
  logo->SetPivot({0, 1});
  platform::UIImage* plate = platform::UIFactory::Panel(logo->GetGameObject(), "Plate", ShellWidgets::PanelColor(),
                                                        {LOGO_SIDE, LOGO_SIDE}, 32);
  ShellWidgets::Inset(RectTransform::Of(plate->GetGameObject()), 0, 0, 0, 0);
  plate->SetRaycastTarget(false);
  // Left empty here; DrawVenue writes the week's short mark into it while no logo layer is
  // showing.
  platform::UILabel* mark = Text(logo->GetGameObject(), "Mark", "", 72, "display", Color::FromHex(0xFFD24A));
  ShellWidgets::Inset(RectTransform::Of(mark->GetGameObject()), 10, 10, 10, 10);
  mark->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  board->logoMark = mark;
  board->showTypeImage = Layer(logo->GetGameObject(), "ShowTypeImage");
  board->showTypeImageB = Layer(logo->GetGameObject(), "ShowTypeImageB");
  board->showTypeImageC = Layer(logo->GetGameObject(), "ShowTypeImageC");
  platform::UILabel* title = ShellWidgets::Title(root, "Title", "Book the show", 80);
  title->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), HEADER_TOP + 10, 100, 0);
  // Moves only the left edge, to 260, which clears the logo ending at 40 + 190 = 230. The vertical
  // offset is read back so that the band set just before is kept.
  RectTransform::Of(title->GetGameObject())
      ->SetOffsetMin({260, RectTransform::Of(title->GetGameObject())->OffsetMin().y});
  board->titleLabel = title;
  platform::UILabel* hint =
      ShellWidgets::Body(root, "Hint", "Book every segment, pick a venue, then start the show.", 38);
  hint->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::TOP);
  hint->SetColor(ShellWidgets::DimText());
  // Two lines between the title and the venue panel: the size gives way before the text runs
  // into the panel.
  hint->SetAutoSize(true, HINT_MIN_SIZE, 38);
  hint->SetOverflow(platform::TextOverflow::ELLIPSIS);
  // The band starts at 165 + 115 = 280 and is 375 - 165 - 122 = 88 high, so it ends at 368, just
  // above the venue panel.
  ShellWidgets::TopBand(RectTransform::Of(hint->GetGameObject()), HEADER_TOP + 115, INFO_TOP - HEADER_TOP - 122, 0);
  RectTransform::Of(hint->GetGameObject())
      ->SetOffsetMin({260, RectTransform::Of(hint->GetGameObject())->OffsetMin().y});
  RectTransform::Of(hint->GetGameObject())
      ->SetOffsetMax({-40, RectTransform::Of(hint->GetGameObject())->OffsetMax().y});

  // ---- the venue: the chosen one, or the button that invites a choice ----
  RectTransform* venueArea = RectTransform::Create("Venue", root);
  ShellWidgets::TopBand(venueArea, INFO_TOP, INFO_HEIGHT, 0);
  venueArea->SetOffsetMin({40, venueArea->OffsetMin().y});
  venueArea->SetOffsetMax({-400, venueArea->OffsetMax().y});
  // This box and the pick button below fill the same area; DrawVenue shows one and hides the
  // other, depending on whether the show has a venue.
  platform::UIImage* venueBox = ShellWidgets::Box(venueArea->GetGameObject(), "Chosen", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(venueBox->GetGameObject()), 0, 0, 0, 0);
  GameObject* chosen = venueBox->GetGameObject();
  RectTransform* venuePicture = RectTransform::Create("Picture", chosen);
  venuePicture->Place({0, 0.5f}, {20, 0}, {130, 130});
  venuePicture->SetPivot({0, 0.5f});
  platform::UIImage* arena =
      platform::UIFactory::Panel(venuePicture->GetGameObject(), "Field", Color::FromHex(0x3A5A8C), {130, 130}, 20);
  ShellWidgets::Inset(RectTransform::Of(arena->GetGameObject()), 0, 0, 0, 0);
  // The picture lies over a panel that is itself a button, so it must let taps through.
  arena->SetRaycastTarget(false);
  RectTransform* venueImageRect = RectTransform::Create("Image", venuePicture->GetGameObject());
  venueImageRect->Stretch();
  auto* venueImage = venueImageRect->GetGameObject()->AddComponent<platform::UIImage>();
  venueImage->SetRaycastTarget(false);
  venueImage->SetPreserveAspect(true);
  // DrawVenue turns this image off when the venue has no picture, so that the initials on the
  // field below are seen.
  board->showVenueImage = venueImage;
  platform::UILabel* venueMark = Text(arena->GetGameObject(), "Mark", "", 56, "display", Color::White());
  ShellWidgets::Inset(RectTransform::Of(venueMark->GetGameObject()), 0, 0, 0, 0);
  venueMark->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  board->showVenueMark = venueMark;
  platform::UILabel* venueCaption = Text(chosen, "Caption", "VENUE", 32, "heading", ShellWidgets::DimText());
  ShellWidgets::Inset(RectTransform::Of(venueCaption->GetGameObject()), 170, 95, 20, 20);
  platform::UILabel* venueName = Text(chosen, "Name", "", 48, "display", Color::White());
  ShellWidgets::Inset(RectTransform::Of(venueName->GetGameObject()), 170, 20, 20, 70);
  venueName->SetAutoSize(true, 32, 48);
  board->showVenueName = venueName;
  board->showVenuePanel = chosen;
  platform::UIButton* pick = ShellWidgets::Button(venueArea->GetGameObject(), "PickVenue", "PICK A VENUE",
                                                  {640, INFO_HEIGHT}, Color::FromHex(0xB8860B));
  // The insets stretch the button over the whole venue area and replace the size given when it was
  // created.
  ShellWidgets::Inset(RectTransform::Of(pick->GetGameObject()), 0, 0, 0, 0);
  board->showVenueButton = pick->GetGameObject();
  // One venue picker under the board, so that its pick finds the board above it; the button and
  // the chosen venue's panel both open it.
  auto* venuePicker = venueArea->GetGameObject()->AddComponent<UISelector>();
  venuePicker->selectorType = SelectorType::None;
  venuePicker->type = CardType::VENUE;
  board->showVenueSelector = venuePicker;
  // One handler for both ways in, so choosing a first venue and changing it later behave alike.
  const auto pickVenue = [self] {
    if (UIShowSetup* b = self.Get()) b->PickVenue();
  };
  pick->onClick.Add(pickVenue);
  // Makes the box itself a button; it keeps its own raycasts, while the picture and labels on it
  // have theirs switched off.
  auto* change = chosen->AddComponent<platform::UIButton>();
  change->SetTargetGraphic(venueBox);
  change->onClick.Add(pickVenue);
  RectTransform* sparks = RectTransform::Create("Sparks", pick->GetGameObject());
  sparks->Stretch();
  board->particleContainer = sparks;
  auto* outline = sparks->GetGameObject()->AddComponent<platform::ParticleSystem>();
  // The sparks must not start merely because the button becomes visible; they wait to be started
  // by a call.
  outline->SetPlayOnEnable(false);
  board->particleOutline = outline;
  RectTransform* edge = RectTransform::Create("Edge", sparks->GetGameObject());
  edge->Stretch();
  auto* edgeSparks = edge->GetGameObject()->AddComponent<platform::ParticleSystem>();
  edgeSparks->SetPlayOnEnable(false);
  edgeSparks->SetShape(platform::ParticleSystem::Shape::BOX);
  board->particleEdge.push_back(edgeSparks);

  // ---- the merch count ----
  platform::UIImage* merchBox = ShellWidgets::Box(root, "Merch", ShellWidgets::PanelColor());
  RectTransform* merchRect = RectTransform::Of(merchBox->GetGameObject());
  ShellWidgets::TopBand(merchRect, INFO_TOP, INFO_HEIGHT, 0);
  // The venue panel stops 400 short of the right edge and this one starts 700 from the left. They
  // stay apart only on a board narrower than 1100: at a width of 1080 the venue ends at 680, which
  // leaves a gap of 20.
  merchRect->SetOffsetMin({700, merchRect->OffsetMin().y});
  merchRect->SetOffsetMax({-40, merchRect->OffsetMax().y});
  merchBox->SetRaycastTarget(false);
  platform::UILabel* merchLabel = Text(merchBox->GetGameObject(), "Label", "MERCH", 36, "heading", Color::White());
  ShellWidgets::Inset(RectTransform::Of(merchLabel->GetGameObject()), 20, 95, 20, 20);
  merchLabel->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  // The text is a placeholder; DrawMerch replaces it with the board's current merchSpotsText.
  platform::UILabel* merchSpots = Text(merchBox->GetGameObject(), "Spots", "0 of 5", 60, "display", Color::White());
  ShellWidgets::Inset(RectTransform::Of(merchSpots->GetGameObject()), 20, 20, 20, 70);
  merchSpots->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  board->merchLabel = merchLabel;
  board->merchSpots = merchSpots;

  // ---- the list of tiles ----
  platform::UIScrollView* area = UISegment::BuildTileList(root, 30, LIST_BOTTOM, 30, LIST_TOP);
  RectTransform* content = area->Content();
  board->segmentArea = area;
  board->segmentContainer = content->GetGameObject();
  UISegment::BuildSpacer(content->GetGameObject());
  // The merch table's button, kept last among the tiles.
  platform::UIButton* table = ShellWidgets::Button(content->GetGameObject(), "MerchTable", "MERCH TABLE",
                                                   {0, ROW_HEIGHT}, Color::FromHex(0x6B4A2E));
  // The button was created with a width of 0, as its place comes from the list; the layout element
  // gives it the height it needs there.
  auto* tableLayout = table->GetGameObject()->AddComponent<platform::LayoutElement>();
  tableLayout->SetPreferredHeight(ROW_HEIGHT);
  table->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::MerchTable);
  });
  // Hidden until DrawMerch finds merchTableButtonShown set.
  table->GetGameObject()->SetActive(false);
  board->merchTableButton = table->GetGameObject();

  // ---- the tile templates ----
  RectTransform* templates = RectTransform::Create("Templates", root);
  templates->Stretch();
  // An inactive parent keeps the templates out of sight; MakeTile copies them into the list when
  // tiles are needed.
  templates->GetGameObject()->SetActive(false);
  // Builds one template per segment type by casting the loop number, so the enum values must run
  // from 0 to SEGMENT_TYPES - 1 without gaps.
  for (int type = 0; type < ShellPalette::SEGMENT_TYPES; ++type) {
    const auto kind = static_cast<SegmentType>(type);
    board->segmentTypes.emplace_back(kind,
                                     platform::Ref<UISegment>(UISegment::Build(templates->GetGameObject(), kind)));
  }
  // A template kept apart from the per-type list, with the plain MATCH form.
  board->matchType = UISegment::Build(templates->GetGameObject(), SegmentType::MATCH);
  board->segment = UISegment::Build(templates->GetGameObject(), SegmentType::MATCH, true);

  // ---- the bottom rows ----
  platform::UIButton* clear = ShellWidgets::Button(root, "Clear", "CLEAR", {300, ROW_HEIGHT}, CLEAR_RED);
  // The row is laid out around the centre line: 300 wide at -350, 340 wide at 0 and 300 wide at
  // 350 leave gaps of 30 between the buttons. Changing one width means moving its neighbours.
  RectTransform::Of(clear->GetGameObject())->Place({0.5f, 0}, {-350, LIST_BOTTOM - ROW_HEIGHT - 30}, {300, ROW_HEIGHT});
  clear->onClick.Add([self] {
    if (UIShowSetup* b = self.Get()) b->TryToClear();
  });
  board->clearButton = clear;
  // PricedButton always hands back its caption label. The board keeps no caption for Rearrange, so
  // this local takes it and is then dropped.
  platform::Ref<platform::UILabel> ignored;
  board->autofillButton = PricedButton(root, "Autofill", "Autofill", Color::FromHex(0x4682B4), 0, 340,
                                       board->autofillNameLabel, board->autofillPriceLabel);
  board->rearrangeButton = PricedButton(root, "Rearrange", "Rearrange", Color::FromHex(0x6A4C9C), 350, 300, ignored,
                                        board->rerrangePriceLabel);

  platform::UIButton* back = ShellWidgets::Button(root, "Back", "BACK", {300, BOTTOM_ROW}, Color::FromHex(0x4682B4));
  RectTransform::Of(back->GetGameObject())->Place({0.5f, 0}, {-350, 40}, {300, BOTTOM_ROW});
  // The board belongs to the calendar, whichever setup screen was open last.
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenBack(ScreenType::MainCalendar);
  });
  board->backButton = back;
  platform::UIButton* start = ShellWidgets::Button(root, "Start", "START SHOW", {660, BOTTOM_ROW}, START_GREEN);
  // At 660 wide and centred on 170 it runs from -160 to 500. Back runs from -500 to -200, so the
  // bottom row lines up with the outer edges of the row above.
  RectTransform::Of(start->GetGameObject())->Place({0.5f, 0}, {170, 40}, {660, BOTTOM_ROW});
  if (auto* label = start->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)) {
    label->SetFontSize(60);
    board->showButtonLabel = label;
  }
  start->onClick.Add([self] {
    if (UIShowSetup* b = self.Get()) b->StartShow();
  });
  // A new board has nothing booked, so the button starts disabled and has to be enabled once the
  // show can start.
  start->SetInteractable(false);
  board->showButton = start;

  // The intro jingle of each week number; the show-name clips are spoken names, which the game
  // does not ship.
  for (int n = 0; n <= Week::HOUSE_SHOW; ++n)
    board->intro.push_back(platform::AudioClip::Load("Sounds/Intro" + std::to_string(n)));
  return board;
}

// Copies a template into the list and files it under key, where ArrangeList looks it up. An entry
// already under that key is replaced but its tile is not destroyed, so call DestroyTiles before
// rebuilding. Returns null when no tile could be made.
UISegment* UIShowSetup::MakeTile(const UISegment* from, int32_t key, const std::string& name) {
  GameObject* container = segmentContainer.Get();
  if (!from || !container) {
    // Logged only when the list exists, so the message always points to a missing template.
    if (container) platform::Log("UIShowSetup: no tile template for segment {}; it has no tile", key);
    return nullptr;
  }
  UISegment* tile = ListRows::Copy(*from, container, name);
  if (!tile) return nullptr;
  tile->segmentID = key;
  segments[key] = platform::Ref<UISegment>(tile);
  return tile;
}

// Empties the map along with the tiles, and leaves tileOrder_ alone: a caller that changes the
// show's order has to clear that as well, as AddSegment does.
void UIShowSetup::DestroyTiles() {
  for (auto& [key, ref] : segments)
    if (UISegment* tile = ref.Get()) platform::Destroy(tile->GetGameObject());
  segments.clear();
}

// Puts the list in order: first the tiles whose key lies outside the booked order, then the booked
// ones as tileOrder_ names them, then the merch table and the spacer.
void UIShowSetup::ArrangeList() {
  GameObject* container = segmentContainer.Get();
  if (!container) return;
  // Keys below this count belong to the booked order; a key at or above it marks an extra tile,
  // which goes to the top.
  const auto count = static_cast<int32_t>(tileOrder_.size());
  int next = 0;
  for (auto& [key, ref] : segments)
    if (UISegment* tile = ref.Get(); tile && key >= count) tile->GetGameObject()->SetSiblingIndex(next++);
  for (const int32_t i : tileOrder_) {
    // The count check comes first because indexing the map with an unknown key would add an empty
    // entry.
    UISegment* tile = segments.count(i) ? segments[i].Get() : nullptr;
    if (!tile) continue;
    tile->GetGameObject()->SetSiblingIndex(next++);
    // next has already moved on, so the label counts from 1 and includes the extra tiles above.
    // With tileOrder_ {2, 0, 1} and no extras, tile 2 reads "1", tile 0 "2" and tile 1 "3". A
    // missing tile uses up no number.
    if (platform::UILabel* order = tile->orderLabel.Get()) order->SetText(std::to_string(next));
  }
  // The table goes last and then the spacer after it, so the spacer ends up below the table;
  // swapping the two lines would reverse that.
  if (GameObject* table = merchTableButton.Get()) table->SetAsLastSibling();
  if (GameObject* spacer = container->FindChild(UISegment::SPACER)) spacer->SetAsLastSibling();
}

// Draws the venue area and the header from the player's current show. Without a show it changes
// nothing.
void UIShowSetup::DrawVenue() {
  GameObject* panel = showVenuePanel.Get();
  GameObject* button = showVenueButton.Get();
  PlayerController* player = UIController::Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show) return;
  if (show->venueCard != 0) {
    // The show stores only the card's number, so drawing waits until the card itself is in
    // selectedVenue; until then the area and the title stay as they are.
    if (!selectedVenue) return;
    // A venue without a picture shows its initials on the arena's field.
    const auto picture = platform::Sprite::Load(selectedVenue->HeadshotImage());
    if (platform::UIImage* image = showVenueImage.Get()) {
      image->SetSprite(picture);
      // Switched off without a picture, so no blank image covers the initials.
      image->SetEnabled(picture != nullptr);
    }
    if (platform::UILabel* mark = showVenueMark.Get())
      mark->SetText(picture ? std::string() : UISegment::Initials(selectedVenue->Name()));
    if (platform::UILabel* name = showVenueName.Get()) name->SetText(selectedVenue->Name());
    if (panel) panel->SetActive(true);
    if (button) button->SetActive(false);
  } else {
    if (panel) panel->SetActive(false);
    if (button) button->SetActive(true);
  }
  // Keeps the index inside the two tables below. Each has five entries, so HOUSE_SHOW may not
  // exceed 4 unless both tables grow with it.
  if (!week || week->number < 0 || week->number > Week::HOUSE_SHOW) return;
  static const char* const NAMES[] = {"Week 1", "Week 2", "Week 3", "Pay-Per-View", "House Show"};
  static const char* const MARKS[] = {"W1", "W2", "W3", "P4V", "HS"};
  if (platform::UILabel* title = titleLabel.Get()) title->SetText(NAMES[week->number]);
  // Until the calendar hands the board the show's logo, the logo's plate names the week.
  bool logo = false;
  for (const auto* layer : {&showTypeImage, &showTypeImageB, &showTypeImageC})
    if (platform::UIImage* image = layer->Get(); image && image->GetGameObject()->ActiveSelf() && image->GetSprite())
      logo = true;
  // One active layer with a sprite is enough to clear the mark. Without one, week number 0 shows
  // "W1" and 3 shows "P4V".
  if (platform::UILabel* mark = logoMark.Get()) mark->SetText(logo ? "" : MARKS[week->number]);
}

// Only paints values already held by the board, so they must be brought up to date before the
// call. Both labels share one colour, which changes when merchComplete is set.
void UIShowSetup::DrawMerch() {
  const Color color = merchComplete ? brown : Color::White();
  if (platform::UILabel* label = merchSpots.Get()) {
    label->SetText(merchSpotsText);
    label->SetColor(color);
  }
  if (platform::UILabel* label = merchLabel.Get()) label->SetColor(color);
  if (GameObject* table = merchTableButton.Get()) table->SetActive(merchTableButtonShown);
}

}  // namespace tuvex

namespace tuvex {

// Recolours the back button from entry 0 of the current scheme. Without a Look the button keeps
// the colour Build gave it, so calling this early does no harm.
void UIShowSetup::TintToScheme() {
  const Look* screens = Look::Instance();
  if (!screens) return;
  if (platform::UIButton* back = backButton.Get())
    if (auto* image = back->GetGameObject()->GetComponent<platform::UIImage>())
      image->SetColor(screens->CurrentScheme(0));
}

}  // namespace tuvex
