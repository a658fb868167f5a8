// The collection screen's build: the title band, the carousel across the middle with the letter
// slider under it, the select button, the empty-list and cannot-use notices, the card templates
// and the bottom row.
#include "cards/BloodCardView.h"
#include "cards/CardBackTemplates.h"
#include "cards/CardTemplates.h"
#include "cards/CardViewBackPlain.h"
#include "cards/CardViewBackWrestler.h"
#include "cards/CardViewXFactor.h"
#include "cards/FeudCardView.h"
#include "cards/MerchCardView.h"
#include "cards/SponsorCardView.h"
#include "cards/TagTeamCardView.h"
#include "cards/UICards.h"
#include "cards/UISkin.h"
#include "cards/WrestlerCardView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/ListBox.h"
#include "shell/widgets/ListPositionCtrl.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr platform::Vector2 BUTTON{480, 140};
// The letters, notices and heat bar take their heights from these two values. The carousel's upper
// edge is at 40 + 320 = 360 from the middle and its lower edge at -280, so a change here moves the
// rest along.
constexpr float CAROUSEL_HEIGHT = 640;
constexpr float CAROUSEL_Y = 40;

// Every kind the collection lists.
constexpr CardType KINDS[] = {CardType::WRESTLER, CardType::VENUE,       CardType::MATCH,         CardType::FLAVOR,
                              CardType::MIC_SPOT, CardType::SKIT,        CardType::EVENT,         CardType::SPONSOR,
                              CardType::MERCH,    CardType::TAG_TEAM,    CardType::FACTION_FEUD,  CardType::BLOOD_FEUD,
                              CardType::XFACTOR,  CardType::SHOP_COMMON, CardType::SHOP_UNCOMMON, CardType::SHOP_RARE};

// Makes an empty label placed from its parent's middle. It takes no touches, so it can't block
// what lies beneath it.
platform::UILabel* Centred(GameObject* parent, const std::string& name, float size, platform::Vector2 at,
                           platform::Vector2 box) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", size);
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, at, box);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetRaycastTarget(false);
  return label;
}

// The template of a kind's front: its own front where it has one, else the plain one.
CardView* KindFront(GameObject* templates, CardType kind, const std::vector<CardBackType>& backs, GameObject* skins) {
  // A kind without a case here falls to the plain front, so adding one to KINDS works without
  // touching this switch.
  switch (kind) {
    case CardType::WRESTLER: return WrestlerCardView::Template(templates, backs, skins);
    case CardType::BLOOD_FEUD: return BloodCardView::Template(templates, backs);
    case CardType::FACTION_FEUD: return FeudCardView::Template(templates, backs);
    case CardType::MERCH: return MerchCardView::Template(templates, backs);
    case CardType::TAG_TEAM: return TagTeamCardView::Template(templates, backs);
    case CardType::XFACTOR: return CardViewXFactor::Template(templates, backs);
    default: return CardTemplates::Front(templates, kind, backs);
  }
}

// Builds the scroll view, then the hidden templates in order: backs first, because each front is
// given the whole list of them, then the fronts stored in cardPrefabs by kind.
void BuildCarousel(UICards* screen, GameObject* root) {
  platform::UIScrollView* view = platform::UIFactory::ScrollView(root, "Cards", {1080, CAROUSEL_HEIGHT}, false, true);
  RectTransform::Of(view->GetGameObject())->Place({0.5f, 0.5f}, {0, CAROUSEL_Y}, {1080, CAROUSEL_HEIGHT});
  view->SetInertia(true);
  // A carousel shows where it stands by the card in the middle, not by a bar.
  if (GameObject* bar = view->GetGameObject()->FindChild("Scrollbar Horizontal")) bar->SetActive(false);
  auto* list = view->GetGameObject()->AddComponent<platform::UIRecyclingList>();
  list->SetSpacing(0);
  screen->scroller = list;
  // The templates stay hidden inside the list, which copies and recycles them.
  GameObject* templates = platform::UIFactory::Rect("Templates", view->GetGameObject(), {0, 0})->GetGameObject();
  // Switching off the parent hides every template built under it, so each must be made as its
  // child.
  templates->SetActive(false);
  // Built once and shared by all the fronts, the sponsor's included, with one entry for each kind
  // in KINDS.
  const std::vector<CardBackType> backs = [&] {
    GameObject* plain = CardTemplates::PlainBack(templates);
    GameObject* wrestler = CardViewBackWrestler::Template(templates);
    std::vector<CardBackType> list;
    for (CardType kind : KINDS) {
      // The wrestler back is made beforehand; the other kinds ask CardBackTemplates and take the
      // plain back when it has none for them.
      GameObject* own = kind == CardType::WRESTLER ? wrestler : CardBackTemplates::For(kind, templates);
      list.push_back({kind, own ? own : plain});
    }
    return list;
  }();
  // KindFront passes this panel on to the wrestler front alone.
  GameObject* skinPanel = UISkin::Build(templates)->GetGameObject();
  for (CardType kind : KINDS) {
    screen->cardPrefabs.push_back({kind, KindFront(templates, kind, backs, skinPanel)});
  }
  // Kept apart from cardPrefabs, where the SPONSOR entry is the plain front from KindFront's
  // default case.
  screen->sponsorPrefab = SponsorCardView::Template(templates, backs);
}

// The slider, the small letter beside it and the large one over the carousel all start at A, which
// matches the slider's lowest value.
void BuildLetters(UICards* screen, GameObject* root) {
  platform::UISlider* slider = platform::UIFactory::Slider(root, "Letters", {860, 90});
  RectTransform::Of(slider->GetGameObject())
      ->Place({0.5f, 0.5f}, {-40, CAROUSEL_Y - CAROUSEL_HEIGHT / 2 - 90}, {860, 90});
  slider->SetMinValue(0);
  // Whole values from 0 to 25 give 26 stops, one for each letter from A to Z.
  slider->SetMaxValue(25);
  slider->SetWholeNumbers(true);
  screen->alphabetSlider = slider;
  // Level with the slider, at 40 - 320 - 90 = -370. The slider's right edge is at -40 + 430 = 390
  // and this box begins at 420, which leaves a gap of 30.
  screen->currentLetterSmall = Centred(root, "Letter", 56, {470, CAROUSEL_Y - CAROUSEL_HEIGHT / 2 - 90}, {100, 90});
  screen->currentLetterSmall->SetText("A");
  platform::UILabel* big = Centred(root, "BigLetter", 320, {0, CAROUSEL_Y}, {600, 400});
  big->SetText("A");
  // Present but invisible; only its alpha has to change for the letter to appear.
  big->SetAlpha(0);
  screen->currentLetterBig = big;
}

// Both notices are built complete and then switched off, so later code only has to set a text and
// show the object.
void BuildNotices(UICards* screen, GameObject* root) {
  platform::UIImage* empty = ShellWidgets::Box(root, "NotHave", ShellWidgets::PanelColor());
  RectTransform::Of(empty->GetGameObject())->Place({0.5f, 0.5f}, {0, CAROUSEL_Y}, {860, 420});
  screen->notHaveLabel = Centred(empty->GetGameObject(), "Message", 44, {0, 0}, {780, 360});
  screen->notHaveLabel->SetWrap(true);
  empty->GetGameObject()->SetActive(false);
  screen->notHave = empty->GetGameObject();

  // Its centre is at 40 + 320 + 90 = 450. With a height of 150 its lower edge is at 375, just
  // above the carousel's edge at 360.
  platform::UIImage* refused = ShellWidgets::Box(root, "NotActive", Look::CLEAR_RED);
  RectTransform::Of(refused->GetGameObject())
      ->Place({0.5f, 0.5f}, {0, CAROUSEL_Y + CAROUSEL_HEIGHT / 2 + 90}, {900, 150});
  // CheckForceDraw and ShowNotActive write their refusals into this label. The text wraps because
  // some of them are too long for one line.
  screen->textActive = Centred(refused->GetGameObject(), "Message", 40, {0, 0}, {860, 130});
  screen->textActive->SetWrap(true);
  refused->GetGameObject()->SetActive(false);
  screen->notActive = refused->GetGameObject();
}

void BuildBars(UICards* screen, GameObject* root) {
  // The bars the filter wheels stand on (the bar for wrestler slots apart), and the hearts.
  GameObject* top = platform::UIFactory::Rect("TopPanel", root, {1080, 170})->GetGameObject();
  // Anchored to the root's top edge, so the offset of -330 is measured downwards from there.
  RectTransform::Of(top)->Place({0.5f, 1}, {0, -330}, {1080, 170});
  screen->topPanel = top;
  GameObject* wrestlers = platform::UIFactory::Rect("TopWrestlersPanel", root, {1080, 170})->GetGameObject();
  // The same place and size as the top panel. The two bars would cover each other, so this one
  // starts switched off.
  RectTransform::Of(wrestlers)->Place({0.5f, 1}, {0, -330}, {1080, 170});
  wrestlers->SetActive(false);
  screen->topWrestlersPanel = wrestlers;
  // The hearts stand at the right of the count, over a dim outline of themselves that shows
  // while a heart is off (its fill empty).
  GameObject* hearts = platform::UIFactory::Rect("Hearts", root, {260, 120})->GetGameObject();
  RectTransform::Of(hearts)->Place({1, 1}, {-30, -485}, {260, 120});
  // Makes one heart of two images at the same spot, the outline first and the fill over it, and
  // returns the fill, whose amount shows the heart's state. The outline is not kept by the screen.
  const auto heart = [&](const char* name, const char* sprite, float x) {
    platform::UIImage* back =
        platform::UIFactory::Panel(hearts, std::string(name) + "Off", Look::FAVORITE_DISABLE, {120, 120}, 0);
    RectTransform::Of(back->GetGameObject())->Place({0.5f, 0.5f}, {x, 0}, {120, 120});
    back->SetSprite(sprite);
    back->SetRaycastTarget(false);
    platform::UIImage* on = platform::UIFactory::Panel(hearts, name, platform::Color::White(), {120, 120}, 0);
    RectTransform::Of(on->GetGameObject())->Place({0.5f, 0.5f}, {x, 0}, {120, 120});
    on->SetSprite(sprite);
    // The filled type is what lets the heart be emptied and filled by amount; it does so
    // vertically.
    on->SetType(platform::UIImage::Type::FILLED);
    on->SetFillMethod(platform::UIImage::FillMethod::VERTICAL);
    return on;
  };
  // At -65 and 65 with a width of 120 the hearts leave 10 between them and take up 250 of the
  // row's 260.
  screen->favorite = heart("Favorite", "Hearts/first", -65);
  screen->favorite2 = heart("Favorite2", "Hearts/second", 65);
  hearts->SetActive(false);
  // ShowVenues writes its count here, as in "Collection: 12/40".
  screen->collection = Centred(root, "Collection", 40, {0, 455}, {900, 60});
}

// The venue slot's region and heat wheels on the top bar, and the two-sided heat bar over the
// carousel: the cold side fills from the middle to the left, the hot side to the right.
void BuildVenueFilters(UICards* screen, GameObject* root, GameObject* top) {
  // Beside them, on the right, stands the active-state wheel.
  screen->venuePanel =
      UICards::BuildWheel(top, "Region", {"ALL", "Asia", "Europe", "NAC", "NAE", "NAW", "Special"}, -360, 340);
  // The labels are spelt just as SwitchHeatVenue expects them: it compares with case and treats
  // "ALL" apart. A changed label would name no heat and leave the list as it was.
  screen->heatPnel = UICards::BuildWheel(top, "Heat", {"ALL", "Coldest", "Cold", "Neutral", "Hot", "Hottest"}, 0, 340);
  GameObject* bar = platform::UIFactory::Rect("HeatBar", root, {900, 50})->GetGameObject();
  // At 40 + 320 + 35 = 395 with a height of 50, the bar's lower edge is at 370, 10 above the
  // carousel.
  RectTransform::Of(bar)->Place({0.5f, 0.5f}, {0, CAROUSEL_Y + CAROUSEL_HEIGHT / 2 + 35}, {900, 50});
  platform::UIImage* back = ShellWidgets::Box(bar, "Back", ShellWidgets::PanelColor());
  RectTransform::Of(back->GetGameObject())->Stretch();
  // Each side is 440 wide and centred 222 from the middle, so the inner edges are at -2 and 2,
  // with a gap of 4 between them.
  const auto side = [&](const char* name, platform::Color color, float x, int origin) {
    platform::UIImage* fill = platform::UIFactory::Panel(bar, name, color, {440, 36}, 0);
    RectTransform::Of(fill->GetGameObject())->Place({0.5f, 0.5f}, {x, 0}, {440, 36});
    fill->SetType(platform::UIImage::Type::FILLED);
    fill->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
    // The origin is the end the fill grows from. The two sides get opposite ones, so both grow
    // outwards from the middle.
    fill->SetFillOrigin(origin);
    // VenueHeatBar reads the current fill as the start of its next move, so the first move begins
    // from an empty bar.
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    return fill;
  };
  screen->freeze = side("Freeze", Look::STEEL_BLUE, -222, 1);
  screen->heat = side("Heat", Look::BADGE_RED, 222, 0);
  // ShowVenueHeat leaves the bar alone for as long as it is off.
  bar->SetActive(false);
  screen->heatPanel = bar;
}

// The title holder confirmation: the candidate, the belt, the price, confirm and cancel.
void BuildChampVerify(UICards* screen, GameObject* root) {
  platform::UIImage* box = ShellWidgets::Box(root, "ChampVerify", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, CAROUSEL_Y}, {900, 760});
  GameObject* panel = box->GetGameObject();
  // The banner, the belt and the cost stay blank here; OpenChampVerify fills them for the
  // candidate each time before it shows the panel.
  screen->champBanner = Centred(panel, "Banner", 56, {0, 290}, {840, 90});
  platform::UIImage* belt = platform::UIFactory::Panel(panel, "Belt", platform::Color::White(), {600, 260}, 0);
  RectTransform::Of(belt->GetGameObject())->Place({0.5f, 0.5f}, {0, 90}, {600, 260});
  // Belt sprites of other proportions fit within the 600 by 260 box without being stretched.
  belt->SetPreserveAspect(true);
  belt->SetRaycastTarget(false);
  screen->champBelt = belt;
  screen->champCost = Centred(panel, "Cost", 60, {0, -110}, {600, 90});
  platform::UIButton* confirm = ShellWidgets::Button(panel, "Confirm", "CHANGE!", {380, 140}, Look::GO_GREEN);
  RectTransform::Of(confirm->GetGameObject())->Place({0.5f, 0.5f}, {-200, -270}, {380, 140});
  platform::UIButton* cancel = ShellWidgets::Button(panel, "Cancel", "CANCEL", {380, 140}, Look::STEEL_BLUE);
  RectTransform::Of(cancel->GetGameObject())->Place({0.5f, 0.5f}, {200, -270}, {380, 140});
  // The handler holds a reference and looks the screen up at each click, so a click after the
  // screen has gone does nothing.
  platform::Ref<UICards> self(screen);
  confirm->onClick.Add([self] {
    if (UICards* s = self.Get()) s->ChampVerified();
  });
  platform::Ref<GameObject> shown(panel);
  // Cancel only hides the panel. Nothing has been written or charged by then, and the slot stays
  // set, so another card can be picked.
  cancel->onClick.Add([shown] {
    if (GameObject* p = shown.Get()) p->SetActive(false);
  });
  panel->SetActive(false);
  // OpenChampVerify shows this panel and ChampVerified hides it.
  screen->champVerify = panel;
}

}  // namespace

// Builds the frame and bottom buttons first, then the screen component, and then the parts. The
// helpers store what they make in the component's fields, so none of them can run before it
// exists.
UICards* UICards::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::CardView)));
  GameObject* root = builder.Root();
  RectTransform* band = platform::UIFactory::Rect("HeaderBand", root, {1080, 150});
  ShellWidgets::TopBand(band, 180, 150, 0);
  platform::UIImage* overlay = band->GetGameObject()->AddComponent<platform::UIImage>();
  overlay->SetRaycastTarget(false);
  platform::UILabel* title = builder.Title("Cards");
  title->SetColor(Look::CARD_FACE);
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", BUTTON, Look::STEEL_BLUE, 80, -270);
  platform::UIButton* factions =
      builder.BottomButton(root, "Factions", "FACTIONS", BUTTON, Look::REARRANGE_PURPLE, 80, 270);
  // Stands at the same offset as the back button, 270 left of the middle, and so starts switched
  // off.
  platform::UIButton* faction =
      builder.BottomButton(root, "Faction", "FACTION", BUTTON, Look::REARRANGE_PURPLE, 80, -270);
  faction->GetGameObject()->SetActive(false);
  platform::UIButton* select = builder.BottomButton(root, "Select", "Select!", BUTTON, Look::GO_GREEN, 300);
  // Hidden at first and kept in selectCard, through which it can be shown when there is something
  // to choose.
  select->GetGameObject()->SetActive(false);
  // Ties the back key to the on-screen button, so both leave the screen by the same handler.
  builder.BackKey(back);
  auto* screen = builder.Screen<UICards>(ScreenType::CardView);
  screen->header = title;
  screen->headerOverlay = overlay;
  screen->headerColors = {Look::VENUE_PICK_GOLD, Look::KIND_MIC_SPOT};
  screen->screenCanvas = RectTransform::Of(root);
  screen->selectCard = select;
  screen->factionsButton = factions->GetGameObject();
  screen->factionButton = faction->GetGameObject();
  BuildBars(screen, root);
  // Needs the top panel that BuildBars has just stored, so these two calls can't change places.
  BuildVenueFilters(screen, root, screen->topPanel.Get());
  screen->BuildFilterWheels();
  BuildCarousel(screen, root);
  BuildLetters(screen, root);
  BuildNotices(screen, root);
  // The panel's confirm button calls ChampVerified on this same screen.
  BuildChampVerify(screen, root);
  screen->BuildWrestlerPanels(root);
  screen->venueUpgrade = VenueUpgrade::Build(root);
  platform::Ref<UICards> self(screen);
  // Goes through the controller instead of capturing the screen, so there is no reference to keep
  // valid; without a controller the click does nothing.
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  // SelectCard ignores the click when no cards are listed or no slot is set.
  select->onClick.Add([self] {
    if (UICards* s = self.Get()) s->SelectCard();
  });
  factions->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::Factions);
  });
  // Leads to the same screen as the factions button; the two differ in place and in when they are
  // shown.
  faction->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::Factions);
  });
  return screen;
}

}  // namespace tuvex
