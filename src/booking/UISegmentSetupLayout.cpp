// The slot layouts of the segment kinds and the setup screen's widgets: a row per slot (the
// choose button that opens the slot's card list, the chosen card's picture and name, the clear
// button), the match card's picture and the programme banner at the top, and the back and book
// buttons in the bottom row.
#include <algorithm>
#include <vector>

#include "booking/SegmentSlots.h"
#include "booking/UISegmentSetup.h"
#include "booking/UIShowSetup.h"
#include "data/cards/TalkBaseCard.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/ScreenRegistry.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/kit/UISelectorList.h"

namespace tuvex {

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using SegmentType = Segment::SegmentType;

constexpr float TITLE_FROM_TOP = 180;
constexpr float HEADER_FROM_TOP = 300;
constexpr float LIST_TOP = 560;
constexpr float LIST_BOTTOM = 260;
constexpr float ROW_HEIGHT = 150;
constexpr float ROW_GAP = 16;
constexpr platform::Vector2 BOTTOM_BUTTON{460, 140};
const Color ACCENT = Color::FromHex(0x4682B4);
const Color BOOK = Color::FromHex(0x2E8B57);

PickerPlace Place(CardType type, int32_t slot, std::string name, std::vector<CardType> hides = {}) {
  PickerPlace place;
  place.type = type;
  place.optionIndex = slot;
  place.name = std::move(name);
  place.hideTypes = std::move(hides);
  return place;
}

// What each flavour place withholds. Merch goes on the merch table, never into a segment. A
// match's own flavour card is a feud, a sponsor or a stipulation, and a tag team card means
// something only beside a wrestler or as a side's card. Those places, and a talk segment's
// flavour card, take managers, events and tag teams; sponsors (but the executives, who stand for
// a character) and feuds belong to the whole match.
const std::vector<CardType> MATCH_FLAVOR_HIDES{CardType::TAG_TEAM, CardType::MERCH};
const std::vector<CardType> COMPANION_HIDES{CardType::SPONSOR, CardType::MERCH, CardType::FACTION_FEUD,
                                            CardType::BLOOD_FEUD};

// The sides a kind has: 2 for MATCH and the two-sided tag kinds, 3 or 4 for MATCH3 and MATCH4.
int32_t Sides(SegmentType type) {
  if (type == SegmentType::MATCH3) return 3;
  if (type == SegmentType::MATCH4) return 4;
  return 2;
}

// What a slot's choose button says.
std::string Caption(const PickerPlace& place, SegmentType kind) {
  switch (place.type) {
    case CardType::MATCH: return "Choose Match";
    case CardType::MIC_SPOT: return "Choose Mic Spot";
    case CardType::SKIT: return "Choose Skit";
    case CardType::XFACTOR: return "Choose X-Factor";
    case CardType::WRESTLER: return "Choose Wrestler";
    default: break;
  }
  if (Segment::IsSingleKind(kind) && place.optionIndex >= 3 && place.optionIndex <= 9)
    return "Choose Manager or Partner";
  return "Choose Flavor";
}

}  // namespace

std::vector<PickerPlace> UISegmentSetup::Layout(SegmentType type) {
  std::vector<PickerPlace> layout;
  if (Segment::IsSingleKind(type)) {
    layout.push_back(Place(CardType::MATCH, 0, "Match"));
    layout.push_back(Place(CardType::FLAVOR, 1, "Flavor", MATCH_FLAVOR_HIDES));
    for (int32_t side = 1; side <= Sides(type); ++side) {
      const std::string team = "Team" + std::to_string(side);
      layout.push_back(Place(CardType::WRESTLER, SegmentSlots::SINGLES_WRESTLERS[static_cast<std::size_t>(side - 1)],
                             team + "Wrestler"));
      layout.push_back(Place(CardType::FLAVOR, SegmentSlots::SINGLES_COMPANIONS[static_cast<std::size_t>(side - 1)],
                             team + "Manager", COMPANION_HIDES));
    }
    layout.push_back(Place(CardType::XFACTOR, SegmentSlots::MATCH_XFACTOR, "XFactor"));
    for (int32_t side = 1; side <= Sides(type); ++side)
      layout.push_back(
          Place(CardType::XFACTOR, SegmentSlots::MATCH_XFACTOR + side, "Team" + std::to_string(side) + "XFactor"));
  } else if (Segment::IsTagKind(type)) {
    const std::size_t side1 = type == SegmentType::TAG3_MATCH ? 3 : 2;
    const std::size_t side2 = type == SegmentType::TAG3_MATCH ? 3 : type == SegmentType::TAG2_MATCH ? 1 : 2;
    layout.push_back(Place(CardType::MATCH, 0, "Match"));
    layout.push_back(Place(CardType::FLAVOR, 1, "Flavor", MATCH_FLAVOR_HIDES));
    for (std::size_t i = 0; i < side1; ++i)
      layout.push_back(Place(CardType::WRESTLER, SegmentSlots::TAG_SIDE1[i], "Team1Wrestler"));
    layout.push_back(Place(CardType::FLAVOR, SegmentSlots::TAG_SIDE1_CARD, "Team1Flavor", COMPANION_HIDES));
    for (std::size_t i = 0; i < side2; ++i)
      layout.push_back(Place(CardType::WRESTLER, SegmentSlots::TAG_SIDE2[i], "Team2Wrestler"));
    layout.push_back(Place(CardType::FLAVOR, SegmentSlots::TAG_SIDE2_CARD, "Team2Flavor", COMPANION_HIDES));
    for (int32_t slot = SegmentSlots::MATCH_XFACTOR; slot <= SegmentSlots::MATCH_XFACTOR + 2; ++slot)
      layout.push_back(Place(CardType::XFACTOR, slot, slot == SegmentSlots::MATCH_XFACTOR ? "XFactor" : "TeamXFactor"));
  } else if (Segment::IsBattleRoyal(type)) {
    layout.push_back(Place(CardType::MATCH, 0, "Match"));
    layout.push_back(Place(CardType::FLAVOR, 1, "Flavor", MATCH_FLAVOR_HIDES));
    const int32_t last = type == SegmentType::BATTLE_ROYAL_10 ? 11 : 21;
    for (int32_t slot = SegmentSlots::BATTLE_ROYAL_FIRST; slot <= last; ++slot)
      layout.push_back(Place(CardType::WRESTLER, slot, "Entrant"));
  } else if (Segment::IsMicOrSkit(type)) {
    const bool mic = type == SegmentType::MIC_SPOT;
    layout.push_back(Place(mic ? CardType::MIC_SPOT : CardType::SKIT, 0, mic ? "MicSpot" : "Skit"));
    const int32_t most = mic ? SegmentSlots::MIC_SPOT_MOST : SegmentSlots::SKIT_MOST;
    for (int32_t slot = SegmentSlots::TALK_FIRST; slot <= most; ++slot)
      layout.push_back(Place(CardType::WRESTLER, slot, "Team1Wrestler"));
    layout.push_back(Place(CardType::FLAVOR, most + 1, "Team1Flavor", COMPANION_HIDES));
  }
  return layout;
}

ScreenType UISegmentSetup::ScreenOf(SegmentType kind) {
  if (Segment::IsTagKind(kind)) return ScreenType::TagMatchSetup;
  if (Segment::IsBattleRoyal(kind)) return ScreenType::BattleRoyalSetup;
  if (kind == SegmentType::MIC_SPOT) return ScreenType::MicSpotSetup;
  if (kind == SegmentType::SKIT) return ScreenType::SkitSetup;
  return ScreenType::MatchSetup;
}

void UISegmentSetup::SetLayout(const std::vector<PickerPlace>& layout) {
  int32_t slots = 0;
  for (const PickerPlace& place : layout) slots = std::max(slots, place.optionIndex + 1);
  selectors.assign(static_cast<std::size_t>(slots), nullptr);
  labelSlots.assign(static_cast<std::size_t>(slots), false);
  options.assign(static_cast<std::size_t>(slots), OptionView{});
  rows_.assign(static_cast<std::size_t>(slots), Row{});
  captions_.assign(static_cast<std::size_t>(slots), std::string());
  ownPickers_.clear();
  GameObject* parent = content_ ? content_.Get() : GetGameObject();
  const auto make = [&](const PickerPlace& place) -> UISelector* {
    UISelector* picker = nullptr;
    if (parent) {
      RectTransform* rt = RectTransform::Create(place.name, parent);
      picker = rt->GetGameObject()->AddComponent<UISelector>();
    } else {
      ownPickers_.push_back(std::make_shared<UISelector>());
      picker = ownPickers_.back().get();
    }
    picker->selectorType = SelectorType::None;
    picker->type = place.type;
    picker->optionIndex = place.optionIndex;
    picker->hideTypes = place.hideTypes;
    return picker;
  };
  for (const PickerPlace& place : layout) {
    if (place.optionIndex < 0) continue;
    selectors[static_cast<std::size_t>(place.optionIndex)] = make(place);
    // Flavour places show their card by name.
    labelSlots[static_cast<std::size_t>(place.optionIndex)] = place.type == CardType::FLAVOR;
  }
  refereeBooking = make(Place(CardType::WRESTLER, SegmentSlots::REFEREE, "Referee"));
}

UISegmentSetup* UISegmentSetup::Build(GameObject* parent, ScreenType screen, SegmentType kind) {
  RectTransform* rect = RectTransform::Create(std::string(ScreenTypes::Name(screen)), parent);
  rect->Stretch();
  GameObject* root = rect->GetGameObject();
  auto* group = root->AddComponent<platform::CanvasGroup>();
  auto* panel = root->AddComponent<UISegmentSetup>();
  panel->screenType = screen;
  panel->canvas = group;

  platform::UILabel* title = ShellWidgets::Title(root, "Title", std::string(ScreenTypes::Title(screen)));
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), TITLE_FROM_TOP, 110, 40);
  // The booked match card, and the programme's banner beside it.
  RectTransform* header = RectTransform::Create("HeaderLogo", root);
  header->Place({0, 1}, {40, -HEADER_FROM_TOP}, {180, 240});
  header->SetPivot({0, 1});
  panel->headerImage_ = header->GetGameObject()->AddComponent<platform::UIImage>();
  panel->headerImage_->SetRaycastTarget(false);
  platform::UIImage* banner = ShellWidgets::Box(root, "Program", ShellWidgets::PanelColor());
  RectTransform* bannerRect = RectTransform::Of(banner->GetGameObject());
  bannerRect->Place({1, 1}, {-40, -HEADER_FROM_TOP}, {780, 240});
  bannerRect->SetPivot({1, 1});
  platform::UILabel* description = ShellWidgets::Body(banner->GetGameObject(), "Description", "", 38);
  ShellWidgets::Inset(RectTransform::Of(description->GetGameObject()), 30, 20, 30, 20);
  panel->programBanner_ = banner->GetGameObject();
  panel->programLabel_ = description;
  banner->GetGameObject()->SetActive(false);

  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "Slots", {1040, 1000});
  ShellWidgets::Inset(RectTransform::Of(view->GetGameObject()), 20, LIST_BOTTOM, 20, LIST_TOP);
  view->SetInertia(true);
  panel->scroll = view;
  panel->content_ = view->Content()->GetGameObject();
  panel->SetLayout(Layout(kind));
  const auto layout = Layout(kind);
  platform::Ref<UISegmentSetup> self(panel);
  for (const PickerPlace& place : layout) {
    UISelector* picker = panel->selectors[static_cast<std::size_t>(place.optionIndex)].Get();
    if (!picker) continue;
    GameObject* row = picker->GetGameObject();
    RectTransform::Of(row)->Place({0.5f, 1}, {0, 0}, {1000, ROW_HEIGHT});
    RectTransform::Of(row)->SetPivot({0.5f, 1});
    Row& widgets = panel->rows_[static_cast<std::size_t>(place.optionIndex)];
    platform::UIImage* back = ShellWidgets::Box(row, "Frame", ShellWidgets::PanelColor());
    RectTransform::Of(back->GetGameObject())->Stretch();
    back->SetRaycastTarget(false);
    // The card once chosen: its picture and its name.
    RectTransform* logo = RectTransform::Create("Logo", row);
    logo->Stretch();
    RectTransform* picture = RectTransform::Create("Picture", logo->GetGameObject());
    picture->Place({0, 0.5f}, {20, 0}, {120, 120});
    picture->SetPivot({0, 0.5f});
    widgets.picture = picture->GetGameObject()->AddComponent<platform::UIImage>();
    widgets.picture->SetRaycastTarget(false);
    widgets.name = platform::UIFactory::Label(logo->GetGameObject(), "Name", "", 44, "display", Color::White());
    RectTransform::Of(widgets.name->GetGameObject())->Place({0, 0.5f}, {160, 0}, {640, 120});
    RectTransform::Of(widgets.name->GetGameObject())->SetPivot({0, 0.5f});
    widgets.name->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
    widgets.name->SetAutoSize(true, 32, 44);
    widgets.name->SetRaycastTarget(false);
    widgets.logo = logo->GetGameObject();
    // The choose button over the row, and the clear button at its right end.
    platform::UIButton* choose = ShellWidgets::Button(row, "Choose", Caption(place, kind), {0, ROW_HEIGHT}, ACCENT);
    RectTransform* chooseRect = RectTransform::Of(choose->GetGameObject());
    chooseRect->Stretch();
    chooseRect->SetOffsetMax({-150, 0});
    widgets.choose = choose;
    widgets.chooseLabel = choose->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
    panel->captions_[static_cast<std::size_t>(place.optionIndex)] = Caption(place, kind);
    platform::Ref<UISelector> pickerRef(picker);
    choose->onClick.Add([pickerRef] {
      if (UISelector* p = pickerRef.Get()) UISelectorList::Open(*p);
    });
    platform::UIButton* clear = ShellWidgets::Button(row, "Clear", "X", {120, 120}, Color::FromHex(0x8B1A1A));
    RectTransform::Of(clear->GetGameObject())->Place({1, 0.5f}, {-15, 0}, {120, 120});
    RectTransform::Of(clear->GetGameObject())->SetPivot({1, 0.5f});
    const int32_t slot = place.optionIndex;
    clear->onClick.Add([self, slot] {
      if (UISegmentSetup* s = self.Get()) s->ClearCard(slot);
    });
    widgets.cancel = clear->GetGameObject();
  }
  if (UISelector* referee = panel->refereeBooking.Get()) referee->GetGameObject()->SetActive(false);

  platform::UIButton* backButton = ShellWidgets::Button(root, "Back", "BACK", BOTTOM_BUTTON, ACCENT);
  RectTransform::Of(backButton->GetGameObject())->Place({0.5f, 0}, {-250, 80}, BOTTOM_BUTTON);
  // A setup screen belongs to the board, however many card lists lay between.
  backButton->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenBack(ScreenType::ShowSetup);
  });
  panel->backButton = backButton;
  platform::UIButton* book = ShellWidgets::Button(root, "BookIt", "BOOK IT", BOTTOM_BUTTON, BOOK);
  RectTransform::Of(book->GetGameObject())->Place({0.5f, 0}, {250, 80}, BOTTOM_BUTTON);
  book->onClick.Add([self] {
    if (UISegmentSetup* s = self.Get()) s->BookSegment();
  });
  panel->bookItButton = book;
  panel->bookItLabel_ = book->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  panel->Redraw();
  root->SetActive(false);
  return panel;
}

void UISegmentSetup::Register(ScreenRegistry& screens) {
  const std::pair<ScreenType, SegmentType> kinds[] = {
      // Each screen is laid out for the largest kind of its family and shows the rows of the
      // kind it is bound to.
      {ScreenType::MatchSetup, SegmentType::MATCH4},
      {ScreenType::TagMatchSetup, SegmentType::TAG3_MATCH},
      {ScreenType::MicSpotSetup, SegmentType::MIC_SPOT},
      {ScreenType::SkitSetup, SegmentType::SKIT},
      {ScreenType::BattleRoyalSetup, SegmentType::BATTLE_ROYAL_20},
  };
  for (const auto& [screen, kind] : kinds)
    screens.Register(screen, [screen, kind](GameObject* parent) -> Panel* { return Build(parent, screen, kind); });
}

void UISegmentSetup::Edit(UISegment& tile) {
  UIController* screens = UIController::Instance();
  Segment* segment = tile.currentSegment;
  if (!screens || !segment) {
    platform::Log("UISegmentSetup.Edit: {}; the setup is not opened",
                  screens ? "the tile shows no segment" : "no screen manager");
    return;
  }
  const ScreenType type = ScreenOf(segment->segmentType);
  auto* setup = dynamic_cast<UISegmentSetup*>(screens->GetScreen(type));
  if (!setup) {
    platform::Log("UISegmentSetup.Edit: no setup screen for {}", ScreenTypes::Name(type));
    return;
  }
  // Bound while the board is still the current screen, so that the programme banner shows.
  setup->SetData(tile);
  screens->Open(type);
}

void UISegmentSetup::Redraw() {
  // The rows of the bound kind, one under the other.
  float y = -ROW_GAP;
  for (std::size_t i = 0; i < rows_.size() && i < options.size(); ++i) {
    Row& row = rows_[i];
    const OptionView& view = options[i];
    UISelector* picker = selectors[i].Get();
    if (!picker || !picker->GetGameObject() || !row.choose) continue;
    const bool shown = PickerAt(static_cast<int32_t>(i)) != nullptr;
    picker->GetGameObject()->SetActive(shown);
    if (!shown) continue;
    RectTransform::Of(picker->GetGameObject())->SetAnchoredPosition({0, y});
    y -= ROW_HEIGHT + ROW_GAP;
    if (platform::UIButton* choose = row.choose.Get()) {
      choose->GetGameObject()->SetActive(view.buttonShown);
      choose->SetInteractable(view.buttonInteractable);
    }
    const auto card = CardAt(static_cast<int32_t>(i));
    if (platform::UILabel* label = row.chooseLabel.Get()) {
      label->SetColor(view.labelColor);
      // A booked match card stays on its button, by name.
      label->SetText(card && card->cardType == CardType::MATCH ? card->Name() : captions_[i]);
    }
    if (GameObject* logo = row.logo.Get()) logo->SetActive(view.logoShown);
    if (platform::UIImage* picture = row.picture.Get()) {
      picture->GetGameObject()->SetActive(!view.picture.empty());
      if (!view.picture.empty() && card) picture->SetSprite(CardArt::Picture(view.picture, *card));
    }
    if (platform::UILabel* name = row.name.Get()) {
      name->SetText(view.name);
      name->SetColor(view.nameColor);
      if (!view.nameFont.empty()) name->SetFont(view.nameFont);
    }
    if (GameObject* cancel = row.cancel.Get()) cancel->SetActive(view.cancelShown);
  }
  if (platform::UIButton* book = bookItButton.Get()) book->SetInteractable(bookItInteractable);
  if (platform::UILabel* label = bookItLabel_.Get()) label->SetColor(bookItLabelColor);
  if (platform::UIImage* header = headerImage_.Get()) {
    header->GetGameObject()->SetActive(!headerLogo.empty());
    const auto main = CardAt(SegmentSlots::MAIN_CARD);
    if (!headerLogo.empty() && main) header->SetSprite(CardArt::Picture(headerLogo, *main));
  }
  if (platform::UIScrollView* view = scroll.Get()) view->Content()->SetSizeDelta({0, -y});
  if (GameObject* banner = programBanner_.Get()) banner->SetActive(programShown);
  if (platform::UILabel* label = programLabel_.Get()) label->SetText(programDescription);
}

}  // namespace tuvex
