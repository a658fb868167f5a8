// The slot layouts of the segment kinds, the pickers made from them, the setup screens'
// registration, a tile's way into its setup, and the redraw of the rows from what the screen
// shows.
#include <algorithm>
#include <vector>

#include "booking/SegmentSlots.h"
#include "booking/UISegmentSetup.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/ScreenRegistry.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "player/PlayerController.h"

namespace tuvex {

namespace {

using platform::GameObject;
using platform::RectTransform;
using SegmentType = Segment::SegmentType;

// The slot becomes the picker's optionIndex, which SetLayout uses both to size its lists and to
// place the picker. Leaving out hides withholds no card type.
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

}  // namespace

// Lists the places of a kind. The slot numbers, not the order of the list, decide where a row
// appears, because SetLayout files pickers by slot and Redraw walks the slots upwards. A kind
// outside the four families gets an empty layout.
std::vector<PickerPlace> UISegmentSetup::Layout(SegmentType type) {
  std::vector<PickerPlace> layout;
  if (Segment::IsSingleKind(type)) {
    layout.push_back(Place(CardType::MATCH, 0, "Match"));
    layout.push_back(Place(CardType::FLAVOR, 1, "Flavor", MATCH_FLAVOR_HIDES));
    for (int32_t side = 1; side <= Sides(type); ++side) {
      const std::string team = "Team" + std::to_string(side);
      // Sides count from 1 and the slot tables from 0, hence side - 1.
      layout.push_back(Place(CardType::WRESTLER, SegmentSlots::SINGLES_WRESTLERS[static_cast<std::size_t>(side - 1)],
                             team + "Wrestler"));
      layout.push_back(Place(CardType::FLAVOR, SegmentSlots::SINGLES_COMPANIONS[static_cast<std::size_t>(side - 1)],
                             team + "Manager", COMPANION_HIDES));
    }
    layout.push_back(Place(CardType::XFACTOR, SegmentSlots::MATCH_XFACTOR, "XFactor"));
    // The match's own XFactor place is followed directly by one for each side. For MATCH4 that
    // makes MATCH_XFACTOR through MATCH_XFACTOR + 4, five places in all.
    for (int32_t side = 1; side <= Sides(type); ++side)
      layout.push_back(
          Place(CardType::XFACTOR, SegmentSlots::MATCH_XFACTOR + side, "Team" + std::to_string(side) + "XFactor"));
  } else if (Segment::IsTagKind(type)) {
    // The two sides can differ in size: TAG3_MATCH is three against three, TAG2_MATCH two against
    // one, and the other tag kinds two against two.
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
    // One place for the match and one for each of the two sides.
    for (int32_t slot = SegmentSlots::MATCH_XFACTOR; slot <= SegmentSlots::MATCH_XFACTOR + 2; ++slot)
      layout.push_back(Place(CardType::XFACTOR, slot, slot == SegmentSlots::MATCH_XFACTOR ? "XFactor" : "TeamXFactor"));
  } else if (Segment::IsBattleRoyal(type)) {
    layout.push_back(Place(CardType::MATCH, 0, "Match"));
    layout.push_back(Place(CardType::FLAVOR, 1, "Flavor", MATCH_FLAVOR_HIDES));
    // The last slot is inclusive, so the larger kind has ten more entrants than the smaller.
    const int32_t last = type == SegmentType::BATTLE_ROYAL_10 ? 11 : 21;
    for (int32_t slot = SegmentSlots::BATTLE_ROYAL_FIRST; slot <= last; ++slot)
      layout.push_back(Place(CardType::WRESTLER, slot, "Entrant"));
  } else if (Segment::IsMicOrSkit(type)) {
    const bool mic = type == SegmentType::MIC_SPOT;
    layout.push_back(Place(mic ? CardType::MIC_SPOT : CardType::SKIT, 0, mic ? "MicSpot" : "Skit"));
    const int32_t most = mic ? SegmentSlots::MIC_SPOT_MOST : SegmentSlots::SKIT_MOST;
    for (int32_t slot = SegmentSlots::TALK_FIRST; slot <= most; ++slot)
      layout.push_back(Place(CardType::WRESTLER, slot, "Team1Wrestler"));
    // The flavour place comes straight after the last wrestler slot, so changing MIC_SPOT_MOST or
    // SKIT_MOST moves it as well.
    layout.push_back(Place(CardType::FLAVOR, most + 1, "Team1Flavor", COMPANION_HIDES));
  }
  return layout;
}

// Each screen returned here also has an entry in Register. A new one needs both, or Edit finds no
// setup screen and stops with a log line. Kinds not named here, the singles among them, go to
// MatchSetup.
ScreenType UISegmentSetup::ScreenOf(SegmentType kind) {
  if (Segment::IsTagKind(kind)) return ScreenType::TagMatchSetup;
  if (Segment::IsBattleRoyal(kind)) return ScreenType::BattleRoyalSetup;
  if (kind == SegmentType::MIC_SPOT) return ScreenType::MicSpotSetup;
  if (kind == SegmentType::SKIT) return ScreenType::SkitSetup;
  return ScreenType::MatchSetup;
}

// Rebuilds the lists that run parallel by slot, all with the same length: the highest slot plus
// one. Places at slots 0, 1 and 6 give lists of seven, with slots 2 to 5 left null, so readers
// must expect null pickers. If two places share a slot, the later one takes it.
void UISegmentSetup::SetLayout(const std::vector<PickerPlace>& layout) {
  int32_t slots = 0;
  for (const PickerPlace& place : layout) slots = std::max(slots, place.optionIndex + 1);
  selectors.assign(static_cast<std::size_t>(slots), nullptr);
  labelSlots.assign(static_cast<std::size_t>(slots), false);
  options.assign(static_cast<std::size_t>(slots), OptionView{});
  rows_.assign(static_cast<std::size_t>(slots), Row{});
  captions_.assign(static_cast<std::size_t>(slots), std::string());
  // The selectors have been reset to null by now, so none of them still names a picker that is
  // dropped here.
  ownPickers_.clear();
  // With a parent, each picker is a component on a new child object. With neither content nor a
  // game object, there is nothing to attach it to, so ownPickers_ keeps it alive while selectors
  // refers to it.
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
    // A negative slot did not count towards the size above, and cast to an unsigned index it would
    // land far outside the lists.
    if (place.optionIndex < 0) continue;
    selectors[static_cast<std::size_t>(place.optionIndex)] = make(place);
    // Flavour places show their card by name.
    labelSlots[static_cast<std::size_t>(place.optionIndex)] = place.type == CardType::FLAVOR;
  }
  // The referee's picker is kept out of selectors, so its slot number does not stretch the lists
  // and Redraw's row loop does not visit it.
  refereeBooking = make(Place(CardType::WRESTLER, SegmentSlots::REFEREE, "Referee"));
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

// Picks the screen from the segment's kind, binds the tile to it and then opens it. If a step
// fails, the reason is logged and the current screen stays open.
void UISegmentSetup::Edit(UISegment& tile) {
  UIController* screens = UIController::Instance();
  Segment* segment = tile.currentSegment;
  if (!screens || !segment) {
    platform::Log("UISegmentSetup.Edit: {}; the setup is not opened",
                  screens ? "the tile shows no segment" : "no screen manager");
    return;
  }
  const ScreenType type = ScreenOf(segment->segmentType);
  // The cast gives null both for a missing screen and for one that is not a segment setup, so the
  // one check below covers both.
  auto* setup = dynamic_cast<UISegmentSetup*>(screens->GetScreen(type));
  if (!setup) {
    platform::Log("UISegmentSetup.Edit: no setup screen for {}", ScreenTypes::Name(type));
    return;
  }
  // Bound while the board is still the current screen, so that the programme banner shows.
  setup->SetData(tile);
  screens->Open(type);
}

// Copies the state held in the screen's members onto its widgets and decides nothing about the
// booking itself. Most widgets are tested before use, so a screen built with some of them absent
// can still be redrawn.
void UISegmentSetup::Redraw() {
  // The rows of the bound kind, one under the other.
  float y = -ROW_GAP;
  for (std::size_t i = 0; i < rows_.size() && i < options.size(); ++i) {
    Row& row = rows_[i];
    const OptionView& view = options[i];
    UISelector* picker = selectors[i].Get();
    // Passes over slots the layout left empty and pickers whose row widgets were not built.
    if (!picker || !picker->GetGameObject() || !row.choose) continue;
    const bool shown = PickerAt(static_cast<int32_t>(i)) != nullptr;
    // A row has to be switched off as well as on, since the same screen may have shown it for a
    // larger kind bound before.
    picker->GetGameObject()->SetActive(shown);
    if (!shown) continue;
    RectTransform::Of(picker->GetGameObject())->SetAnchoredPosition({0, y});
    // Just the shown rows move y down, so hidden ones leave no gap. With a gap of 10 and a height
    // of 50, three shown rows would sit at -10, -70 and -130.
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
      // The view names which picture to use and the card supplies the art, so a sprite is set when
      // both are there.
      if (!view.picture.empty() && card) picture->SetSprite(CardArt::Picture(view.picture, *card));
    }
    if (platform::UILabel* name = row.name.Get()) {
      name->SetText(view.name);
      name->SetColor(view.nameColor);
      // An empty font name leaves the label with the font it already has.
      if (!view.nameFont.empty()) name->SetFont(view.nameFont);
    }
    if (GameObject* cancel = row.cancel.Get()) cancel->SetActive(view.cancelShown);
  }
  if (platform::UIButton* book = bookItButton.Get()) book->SetInteractable(bookItInteractable);
  if (platform::UILabel* label = bookItLabel_.Get()) label->SetColor(bookItLabelColor);
  if (platform::UIImage* header = headerImage_.Get()) {
    header->GetGameObject()->SetActive(!headerLogo.empty());
    const auto main = CardAt(SegmentSlots::MAIN_CARD);
    // The header follows the same rule as a row's picture, with the main card supplying the art.
    if (!headerLogo.empty() && main) header->SetSprite(CardArt::Picture(headerLogo, *main));
  }
  // y has ended below the last shown row with one gap added, so its negative is the full content
  // height: 190 for the three rows of the example above.
  if (platform::UIScrollView* view = scroll.Get()) view->Content()->SetSizeDelta({0, -y});
  PlayerController* player = Player();
  for (std::size_t i = 0; i < quickButtons_.size(); ++i) {
    platform::UIButton* quick = quickButtons_[i].Get();
    if (!quick) continue;
    // A button, its picture and its wrestler id are matched by index. The lists may differ in
    // length, so both bounds are tested before either list is read.
    const bool shown = i < quickPictures.size() && !quickPictures[i].empty() && i < titleWrestlersID.size();
    quick->SetInteractable(quickInteractable && shown);
    // Without a player, or when the id yields no card, the picture is hidden, but the button's
    // interactable state, set just before, is not affected.
    const auto card = shown && player ? player->GetCard(titleWrestlersID[i]) : nullptr;
    if (GameObject* picture = quick->GetGameObject()->FindChild("Picture")) {
      picture->SetActive(card != nullptr);
      if (auto* image = picture->GetComponent<platform::UIImage>(); image && card)
        image->SetSprite(CardArt::Picture(quickPictures[i], *card));
    }
  }
  if (platform::UIButton* button = contenderButton_.Get()) {
    button->SetInteractable(titleInteractable);
    if (GameObject* picture = button->GetGameObject()->FindChild("Picture")) {
      picture->SetActive(!contender.empty());
      // The contender text is itself the sprite's name, so no card is looked up here.
      if (auto* image = picture->GetComponent<platform::UIImage>(); image && !contender.empty())
        image->SetSprite(std::string_view(contender));
    }
  }
  // The banner's visibility and its text are set separately, so the text is refreshed even while
  // the banner is hidden.
  if (GameObject* banner = programBanner_.Get()) banner->SetActive(programShown);
  if (platform::UILabel* label = programLabel_.Get()) label->SetText(programDescription);
}

}  // namespace tuvex
