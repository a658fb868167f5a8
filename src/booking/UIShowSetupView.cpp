// The show board's build: the header with the show's logo and the week, the venue and the merch
// count, the list of segment tiles, and the bottom rows of buttons.
#include <string>

#include "booking/UISegment.h"
#include "booking/UIShowSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellPalette.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using SegmentType = Segment::SegmentType;

// The header and info values are distances down from the top edge. The logo ends at 165 + 190 =
// 355, 20 above the venue and merch panels; those end at 375 + 170 = 545, 15 above the list.
constexpr float HEADER_TOP = 165;
constexpr float LOGO_SIDE = 190;
constexpr float INFO_TOP = 375;
constexpr float INFO_HEIGHT = 170;
constexpr float LIST_TOP = 560;
// Measured up from the bottom edge. UPPER_ROW follows as 370 - 130 - 30 = 210, so the upper
// buttons end 30 under the list and start 30 over the bottom row, which ends at 40 + 140 = 180.
constexpr float LIST_BOTTOM = 370;
constexpr float ROW_HEIGHT = 130;
constexpr float BONUS_WIDTH = 230;
constexpr float BONUS_HEIGHT = 190;
constexpr float BOTTOM_ROW = 140;
constexpr float HINT_MIN_SIZE = 32;
// The row of clear, autofill and rearrange, just under the list.
constexpr float UPPER_ROW = LIST_BOTTOM - ROW_HEIGHT - 30;

// Makes a picture that fills its parent, keeps its proportions and lets presses through. It starts
// inactive, so it has to be switched on as well as given a picture before it shows.
platform::UIImage* Layer(GameObject* parent, const std::string& name) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->Stretch();
  auto* image = rect->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetRaycastTarget(false);
  image->SetPreserveAspect(true);
  image->GetGameObject()->SetActive(false);
  return image;
}

// Makes a label that lets presses through to whatever holds it and cuts overlong text with an
// ellipsis.
platform::UILabel* Text(GameObject* parent, const std::string& name, const std::string& text, float size,
                        const std::string& face, Color color) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, text, size, face, color);
  label->SetRaycastTarget(false);
  label->SetOverflow(platform::TextOverflow::ELLIPSIS);
  return label;
}

// A button with a caption over a smaller price line.
platform::UIButton* PricedButton(ScreenBuilder& builder, GameObject* parent, const std::string& name,
                                 const std::string& caption, Color color, float x, float width,
                                 platform::Ref<platform::UILabel>& nameLabel,
                                 platform::Ref<platform::UILabel>& priceLabel) {
  platform::UIButton* button = builder.BottomButton(parent, name, caption, {width, ROW_HEIGHT}, color, UPPER_ROW, x);
  // Looked up before the price label is added, so the search cannot return the price by mistake.
  // With no label found, nameLabel stays as the caller passed it.
  if (auto* label = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)) {
    // The insets run left, bottom, right, top. In a height of 130 the caption takes 50 to 122 and
    // the price 10 to 50, so the two lines meet without overlapping.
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

// The header: the show's logo in three layers, the week and the hint under it.
void Header(GameObject* root, UIShowSetup* board) {
  RectTransform* logo = RectTransform::Create("Logo", root);
  logo->Place({0, 1}, {40, -HEADER_TOP}, {LOGO_SIDE, LOGO_SIDE});
  logo->SetPivot({0, 1});
  platform::UIImage* plate = platform::UIFactory::Panel(logo->GetGameObject(), "Plate", ShellWidgets::PanelColor(),
                                                        {LOGO_SIDE, LOGO_SIDE}, 32);
  ShellWidgets::Inset(RectTransform::Of(plate->GetGameObject()), 0, 0, 0, 0);
  plate->SetRaycastTarget(false);
  platform::UILabel* mark = Text(logo->GetGameObject(), "Mark", "", 72, "display", Look::NOTICE_GOLD);
  ShellWidgets::Inset(RectTransform::Of(mark->GetGameObject()), 10, 10, 10, 10);
  mark->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  board->logoMark = mark;
  board->showTypeImage = Layer(logo->GetGameObject(), "ShowTypeImage");
  board->showTypeImageB = Layer(logo->GetGameObject(), "ShowTypeImageB");
  board->showTypeImageC = Layer(logo->GetGameObject(), "ShowTypeImageC");
  platform::UILabel* title = ShellWidgets::Title(root, "Title", "Book the show", 80);
  title->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  // TopBand sets the whole band first, then the left edge alone moves to 260, past the logo's
  // right edge at 40 + 190 = 230. The y is read back and written unchanged, so the band keeps its
  // height.
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), HEADER_TOP + 10, 100, 0);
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
  // The band starts at 165 + 115 = 280, 5 under the title, and is 375 - 165 - 122 = 88 high, so it
  // ends at 368, 7 above the panels.
  ShellWidgets::TopBand(RectTransform::Of(hint->GetGameObject()), HEADER_TOP + 115, INFO_TOP - HEADER_TOP - 122, 0);
  RectTransform::Of(hint->GetGameObject())
      ->SetOffsetMin({260, RectTransform::Of(hint->GetGameObject())->OffsetMin().y});
  RectTransform::Of(hint->GetGameObject())
      ->SetOffsetMax({-40, RectTransform::Of(hint->GetGameObject())->OffsetMax().y});
}

// The chosen venue's panel: its picture (or its initials on the arena's field) and its name.
platform::UIImage* ChosenVenue(GameObject* area, UIShowSetup* board) {
  // The box is returned because Venue turns it into a button. It has to catch presses, so its
  // raycast target is not switched off as it is for the picture and labels on it.
  platform::UIImage* venueBox = ShellWidgets::Box(area, "Chosen", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(venueBox->GetGameObject()), 0, 0, 0, 0);
  GameObject* chosen = venueBox->GetGameObject();
  RectTransform* venuePicture = RectTransform::Create("Picture", chosen);
  venuePicture->Place({0, 0.5f}, {20, 0}, {130, 130});
  venuePicture->SetPivot({0, 0.5f});
  platform::UIImage* arena =
      platform::UIFactory::Panel(venuePicture->GetGameObject(), "Field", Look::VENUE_FIELD, {130, 130}, 20);
  ShellWidgets::Inset(RectTransform::Of(arena->GetGameObject()), 0, 0, 0, 0);
  arena->SetRaycastTarget(false);
  RectTransform* venueImageRect = RectTransform::Create("Image", venuePicture->GetGameObject());
  venueImageRect->Stretch();
  auto* venueImage = venueImageRect->GetGameObject()->AddComponent<platform::UIImage>();
  venueImage->SetRaycastTarget(false);
  venueImage->SetPreserveAspect(true);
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
  return venueBox;
}

// The sparks that play around the venue button while no venue is chosen.
void VenueSparks(GameObject* pick, UIShowSetup* board) {
  // The sparks live inside the button, so they go when the button is hidden. Neither system plays
  // on being enabled; they have to be started through the references stored on the board.
  RectTransform* sparks = RectTransform::Create("Sparks", pick);
  sparks->Stretch();
  board->particleContainer = sparks;
  auto* outline = sparks->GetGameObject()->AddComponent<platform::ParticleSystem>();
  outline->SetPlayOnEnable(false);
  board->particleOutline = outline;
  RectTransform* edge = RectTransform::Create("Edge", sparks->GetGameObject());
  edge->Stretch();
  auto* edgeSparks = edge->GetGameObject()->AddComponent<platform::ParticleSystem>();
  edgeSparks->SetPlayOnEnable(false);
  edgeSparks->SetShape(platform::ParticleSystem::Shape::BOX);
  board->particleEdge.push_back(edgeSparks);
}

// The venue: the chosen one, or the button that invites a choice.
void Venue(GameObject* root, UIShowSetup* board) {
  RectTransform* venueArea = RectTransform::Create("Venue", root);
  ShellWidgets::TopBand(venueArea, INFO_TOP, INFO_HEIGHT, 0);
  venueArea->SetOffsetMin({40, venueArea->OffsetMin().y});
  venueArea->SetOffsetMax({-400, venueArea->OffsetMax().y});
  platform::UIImage* venueBox = ChosenVenue(venueArea->GetGameObject(), board);
  platform::UIButton* pick = ShellWidgets::Button(venueArea->GetGameObject(), "PickVenue", "PICK A VENUE",
                                                  {640, INFO_HEIGHT}, Look::VENUE_PICK_GOLD);
  // The button covers the same area as the chosen venue's panel. Nothing here hides either, so the
  // board is handed both objects, showVenueButton and showVenuePanel, to show one in place of the
  // other.
  ShellWidgets::Inset(RectTransform::Of(pick->GetGameObject()), 0, 0, 0, 0);
  board->showVenueButton = pick->GetGameObject();
  // One venue picker under the board, so that its pick finds the board above it; the button and
  // the chosen venue's panel both open it.
  auto* venuePicker = venueArea->GetGameObject()->AddComponent<UISelector>();
  venuePicker->selectorType = SelectorType::None;
  venuePicker->type = CardType::VENUE;
  board->showVenueSelector = venuePicker;
  // Each press looks the board up again through the Ref and does nothing when it yields null, so
  // the handler holds no raw pointer to a board that may have gone.
  platform::Ref<UIShowSetup> self(board);
  const auto pickVenue = [self] {
    if (UIShowSetup* b = self.Get()) b->PickVenue();
  };
  pick->onClick.Add(pickVenue);
  auto* change = venueBox->GetGameObject()->AddComponent<platform::UIButton>();
  change->SetTargetGraphic(venueBox);
  change->onClick.Add(pickVenue);
  VenueSparks(pick->GetGameObject(), board);
}

// The merch count.
void Merch(GameObject* root, UIShowSetup* board) {
  platform::UIImage* merchBox = ShellWidgets::Box(root, "Merch", ShellWidgets::PanelColor());
  RectTransform* merchRect = RectTransform::Of(merchBox->GetGameObject());
  ShellWidgets::TopBand(merchRect, INFO_TOP, INFO_HEIGHT, 0);
  // This edge is fixed from the left while the venue panel ends 400 from the right. On a root 1080
  // wide that panel ends at 680, which leaves a gap of 20; change 700 and -400 together.
  merchRect->SetOffsetMin({700, merchRect->OffsetMin().y});
  merchRect->SetOffsetMax({-40, merchRect->OffsetMax().y});
  merchBox->SetRaycastTarget(false);
  platform::UILabel* merchLabel = Text(merchBox->GetGameObject(), "Label", "MERCH", 36, "heading", Color::White());
  ShellWidgets::Inset(RectTransform::Of(merchLabel->GetGameObject()), 20, 95, 20, 20);
  merchLabel->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  platform::UILabel* merchSpots = Text(merchBox->GetGameObject(), "Spots", "0 of 5", 60, "display", Color::White());
  ShellWidgets::Inset(RectTransform::Of(merchSpots->GetGameObject()), 20, 20, 20, 70);
  merchSpots->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  board->merchLabel = merchLabel;
  board->merchSpots = merchSpots;
}

// The list of tiles, with the merch table's button kept last among them.
void Tiles(GameObject* root, UIShowSetup* board) {
  platform::UIScrollView* area = UISegment::BuildTileList(root, 30, LIST_BOTTOM, 30, LIST_TOP);
  RectTransform* content = area->Content();
  board->segmentArea = area;
  board->segmentContainer = content->GetGameObject();
  UISegment::BuildSpacer(content->GetGameObject());
  platform::UIButton* table =
      ShellWidgets::Button(content->GetGameObject(), "MerchTable", "MERCH TABLE", {0, ROW_HEIGHT}, Look::MERCH_BROWN);
  // The layout element states the height the button wants in the list. The button itself starts
  // hidden until something switches merchTableButton on.
  auto* tableLayout = table->GetGameObject()->AddComponent<platform::LayoutElement>();
  tableLayout->SetPreferredHeight(ROW_HEIGHT);
  table->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::MerchTable);
  });
  table->GetGameObject()->SetActive(false);
  board->merchTableButton = table->GetGameObject();
}

// The four bonus buttons under the tiles, each buying the week's next extra segment slot.
void BonusRow(UIShowSetup* board) {
  // Reads the container that Tiles stored, so Tiles has to run first. Without a container no row
  // is built, and bonus, bonusButtonLabels and bonusRow stay as they were.
  GameObject* content = board->segmentContainer.Get();
  if (!content) return;
  RectTransform* row = RectTransform::Create("Bonus", content);
  auto* rowLayout = row->GetGameObject()->AddComponent<platform::LayoutElement>();
  rowLayout->SetPreferredHeight(BONUS_HEIGHT);
  rowLayout->SetMinHeight(BONUS_HEIGHT);
  platform::Ref<UIShowSetup> self(board);
  for (int32_t i = 0; i < Show::BONUS_SLOTS; ++i) {
    platform::UIButton* button = ShellWidgets::Button(row->GetGameObject(), "Bonus" + std::to_string(i), "",
                                                      {BONUS_WIDTH, BONUS_HEIGHT}, Look::STEEL_BLUE);
    // Offsets from the row's middle: i from 0 to 3 gives -375, -125, 125 and 375, in steps of 230
    // + 20. The 1.5 is half of 4 - 1, so it must change along with Show::BONUS_SLOTS to keep the
    // row centred.
    RectTransform::Of(button->GetGameObject())
        ->Place({0.5F, 0.5F}, {(static_cast<float>(i) - 1.5F) * (BONUS_WIDTH + 20), 0}, {BONUS_WIDTH, BONUS_HEIGHT});
    auto* label = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
    if (label) label->SetFontSize(34);
    // The index is copied into the handler, as the loop variable is gone by the time of a press.
    // The call counts from one, so button 0 passes 1 and button 3 passes 4.
    button->onClick.Add([self, i] {
      if (UIShowSetup* b = self.Get()) b->TryToButSegment(i + 1);
    });
    board->bonus.emplace_back(button);
    // Added even when no label was found, so that bonusButtonLabels[i] stays in step with
    // bonus[i].
    board->bonusButtonLabels.emplace_back(label);
  }
  board->bonusRow = row->GetGameObject();
}

// The tile templates: one per segment type, the later tournament rounds, and the extra segment.
void TileTemplates(GameObject* root, UIShowSetup* board) {
  RectTransform* templates = RectTransform::Create("Templates", root);
  templates->Stretch();
  // The parent is switched off before its children are built, so no template shows on the board
  // itself.
  templates->GetGameObject()->SetActive(false);
  for (int type = 0; type < ShellPalette::SEGMENT_TYPES; ++type) {
    // The cast takes the loop index as the enum's value, so it relies on the segment types being
    // numbered from 0 up to SEGMENT_TYPES - 1.
    const auto kind = static_cast<SegmentType>(type);
    board->segmentTypes.emplace_back(kind,
                                     platform::Ref<UISegment>(UISegment::Build(templates->GetGameObject(), kind)));
  }
  board->matchType = UISegment::BuildRound(templates->GetGameObject());
  // Also of kind MATCH, but built with the extra argument set and kept in its own field, so a
  // search of segmentTypes by kind does not find it.
  board->segment = UISegment::Build(templates->GetGameObject(), SegmentType::MATCH, true);
}

// The row under the list: clear, autofill and rearrange, the last two with their prices.
void BookingRow(ScreenBuilder& builder, GameObject* root, UIShowSetup* board) {
  // Offsets from the middle: clear spans -500 to -200, autofill -170 to 170 and rearrange 200 to
  // 500, with gaps of 30. A change of one width needs new offsets beside it.
  platform::UIButton* clear =
      builder.BottomButton(root, "Clear", "CLEAR", {300, ROW_HEIGHT}, Look::CLEAR_RED, UPPER_ROW, -350);
  platform::Ref<UIShowSetup> self(board);
  clear->onClick.Add([self] {
    if (UIShowSetup* b = self.Get()) b->TryToClear();
  });
  board->clearButton = clear;
  // PricedButton wants somewhere to put the caption label; the board keeps none for rearrange, so
  // this local takes it and is dropped.
  platform::Ref<platform::UILabel> ignored;
  board->autofillButton = PricedButton(builder, root, "Autofill", "Autofill", Look::STEEL_BLUE, 0, 340,
                                       board->autofillNameLabel, board->autofillPriceLabel);
  board->rearrangeButton = PricedButton(builder, root, "Rearrange", "Rearrange", Look::REARRANGE_PURPLE, 350, 300,
                                        ignored, board->rerrangePriceLabel);
  board->autofillButton.Get()->onClick.Add([self] {
    if (UIShowSetup* b = self.Get()) b->TryToAutofill();
  });
  board->rearrangeButton.Get()->onClick.Add([self] {
    if (UIShowSetup* b = self.Get()) b->TryToRearrange();
  });
}

// The bottom row: the way back and the start.
void StartRow(ScreenBuilder& builder, GameObject* root, UIShowSetup* board) {
  // Back spans -500 to -200 and start -160 to 500, so the outer edges line up with those of the
  // row above.
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", {300, BOTTOM_ROW}, Look::STEEL_BLUE, 40, -350);
  // The board belongs to the calendar, whichever setup screen was open last.
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenBack(ScreenType::MainCalendar);
  });
  board->backButton = back;
  platform::UIButton* start =
      builder.BottomButton(root, "Start", "START SHOW", {660, BOTTOM_ROW}, Look::GO_GREEN, 40, 170);
  if (auto* label = start->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)) {
    label->SetFontSize(60);
    board->showButtonLabel = label;
  }
  platform::Ref<UIShowSetup> self(board);
  start->onClick.Add([self] {
    if (UIShowSetup* b = self.Get()) b->StartShow();
  });
  // Begins disabled, so no press reaches StartShow until something makes showButton interactable.
  start->SetInteractable(false);
  board->showButton = start;
}

}  // namespace

// Builds the screen under the parent and returns its board. The builder makes the root and the
// board, then the helpers add their widgets and store in the board's fields what it needs later.
// The jingles are appended from 0 to Week::HOUSE_SHOW inclusive, so intro can be indexed by week
// number.
UIShowSetup* UIShowSetup::Build(GameObject* parent) {
  ScreenBuilder builder(parent, "ShowSetup");
  GameObject* root = builder.Root();
  auto* board = builder.Screen<UIShowSetup>(ScreenType::ShowSetup);
  // The board wakes only when first shown, but a new career may clear its week before that.
  RegisterSeams();

  // Tiles has to come before BonusRow, which builds inside the container that Tiles stores. The
  // two button rows also take the builder, since it places the bottom buttons.
  Header(root, board);
  Venue(root, board);
  Merch(root, board);
  Tiles(root, board);
  BonusRow(board);
  TileTemplates(root, board);
  BookingRow(builder, root, board);
  StartRow(builder, root, board);

  // The intro jingle of each week number; the show-name clips are spoken names, which the game
  // does not ship.
  for (int n = 0; n <= Week::HOUSE_SHOW; ++n)
    board->intro.push_back(platform::AudioClip::Load("Sounds/Intro" + std::to_string(n)));
  return board;
}

}  // namespace tuvex
