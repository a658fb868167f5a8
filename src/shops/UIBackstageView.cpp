// The Backstage screen's build: the tab row, and per shop a carousel of card views with its
// letter slider, the price, the shop's own buttons and the empty-list notice.
#include <type_traits>
#include <vector>

#include "cards/CardTemplates.h"
#include "cards/CardViewBackWrestler.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIRecyclingList.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISlider.h"
#include "shell/ScreenType.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shops/UIBackstage.h"
#include "shops/UIFinisherLine.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

// Height of the carousel's centre above the panel's centre. With a height of 700 the carousel
// spans -120 to 580, and the slider, price and buttons are stacked below that.
constexpr float CAROUSEL_Y = 230;
constexpr float CAROUSEL_HEIGHT = 700;
constexpr Vector2 TAB{255, 120};
constexpr Vector2 ACTION{300, 130};

// Places a label by its centre, measured from the parent's centre. It ignores touches because some
// of these labels, such as the big letter, lie over the carousel and would otherwise block
// dragging.
platform::UILabel* Centred(GameObject* parent, const std::string& name, float size, Vector2 at, Vector2 box) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", size);
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, at, box);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetRaycastTarget(false);
  return label;
}

platform::UIButton* Action(GameObject* parent, const std::string& name, const std::string& text, Vector2 at,
                           platform::Color color) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, ACTION, color);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0.5f}, at, ACTION);
  return button;
}

// The carousel, slider, price and notice every shop of the screen shares.
void BuildCarousel(GameObject* panel, UIShopWrestlers* shop) {
  platform::UIScrollView* view = platform::UIFactory::ScrollView(panel, "Cards", {1080, CAROUSEL_HEIGHT}, false, true);
  RectTransform::Of(view->GetGameObject())->Place({0.5f, 0.5f}, {0, CAROUSEL_Y}, {1080, CAROUSEL_HEIGHT});
  view->SetInertia(true);
  // The letter slider does the job of the scrollbar, which is hidden if the scroll view has one.
  if (GameObject* bar = view->GetGameObject()->FindChild("Scrollbar Horizontal")) bar->SetActive(false);
  auto* list = view->GetGameObject()->AddComponent<platform::UIRecyclingList>();
  list->SetSpacing(0);
  shop->scroller = list;
  GameObject* templates = platform::UIFactory::Rect("Templates", view->GetGameObject(), {0, 0})->GetGameObject();
  // An inactive parent keeps the template out of sight, while the template itself can stay active
  // and be copied.
  templates->SetActive(false);
  // Only wrestlers get a back here, since these tabs list nothing else.
  const std::vector<CardBackType> backs{{CardType::WRESTLER, CardViewBackWrestler::Template(templates)}};
  shop->wrestlerView = CardTemplates::Front(templates, CardType::WRESTLER, backs);

  platform::UISlider* slider = platform::UIFactory::Slider(panel, "Letters", {860, 90});
  // Works out to 230 - 350 - 70 = -190. The slider is 90 high, so its top edge at -145 leaves 25
  // units below the carousel.
  const float sliderY = CAROUSEL_Y - CAROUSEL_HEIGHT / 2 - 70;
  RectTransform::Of(slider->GetGameObject())->Place({0.5f, 0.5f}, {-40, sliderY}, {860, 90});
  slider->SetMinValue(0);
  // One whole step per letter, 0 for A to 25 for Z, which is why the small letter starts as A.
  slider->SetMaxValue(25);
  slider->SetWholeNumbers(true);
  shop->alphabetSlider = slider;
  shop->currentLetterSmall = Centred(panel, "Letter", 56, {470, sliderY}, {100, 90});
  shop->currentLetterSmall->SetText("A");
  shop->currentLetterBig = Centred(panel, "BigLetter", 320, {0, CAROUSEL_Y}, {600, 400});
  // Starts transparent and stays in place over the carousel, so showing it is a matter of alpha
  // alone.
  shop->currentLetterBig->SetAlpha(0);
  // Centred at -300 and 90 high, so it ends at -345, just where the top edge of the status buttons
  // on the Services tab begins.
  shop->cashAmount = Centred(panel, "Price", 64, {0, sliderY - 110}, {700, 90});
  shop->cashAmount->SetText("$ 0");

  platform::UIImage* empty = ShellWidgets::Box(panel, "NoCards", ShellWidgets::PanelColor());
  RectTransform::Of(empty->GetGameObject())->Place({0.5f, 0.5f}, {0, CAROUSEL_Y}, {860, 420});
  shop->noCardsLabel = Centred(empty->GetGameObject(), "Message", 44, {0, 0}, {780, 360});
  shop->noCardsLabel->SetWrap(true);
  shop->noCardsLabel->SetText("You don't have any Wrestlers eligible for this.");
  // The shop is given the whole box, not just the label, so switching nocards shows or hides the
  // background with its message.
  shop->nocards = empty->GetGameObject();
  empty->GetGameObject()->SetActive(false);
}

template <class Shop>
Shop* ShopPanel(GameObject* root, UIBackstage* screen, UIBackstage::Tab tab) {
  // The tab's number picks both its name and its place in panels, so TAB_NAMES must keep the order
  // of the Tab values.
  const auto index = static_cast<std::size_t>(tab);
  GameObject* panel = platform::UIFactory::Rect(std::string(UIBackstage::TAB_NAMES[index]) + "Panel", root, {1080, 1500})
                          ->GetGameObject();
  RectTransform::Of(panel)->Place({0.5f, 0.5f}, {0, -80}, {1080, 1500});
  screen->panels[index] = panel;
  auto* shop = panel->AddComponent<Shop>();
  // Shop is the template parameter here. The finishers tab has no carousel, and if constexpr
  // leaves the call out of that instantiation, as BuildCarousel takes a UIShopWrestlers.
  if constexpr (!std::is_same_v<Shop, UIFinishers>) BuildCarousel(panel, shop);
  // All panels start hidden; ShowTab activates the chosen one.
  panel->SetActive(false);
  return shop;
}

void BuildServices(GameObject* root, UIBackstage* screen) {
  UIShopWrestlers* shop = ShopPanel<UIShopWrestlers>(root, screen, UIBackstage::Tab::Services);
  screen->services = shop;
  GameObject* panel = shop->GetGameObject();
  // The handlers below keep a Ref instead of the pointer, so a press after the shop is destroyed
  // does nothing.
  platform::Ref<UIShopWrestlers> ref(shop);
  // The status row above, the other services and BUY below it: both rows clear the BACK button.
  constexpr Vector2 STATUS{196, 120};
  const std::pair<const char*, WrestlerBaseCard::Status> statuses[] = {
      {"JOBBER", WrestlerBaseCard::Status::Jobber},
      {"OPENER", WrestlerBaseCard::Status::Opener},
      {"MIDCARD", WrestlerBaseCard::Status::Midcard},
      {"UPPER", WrestlerBaseCard::Status::Upper_Midcard},
      {"MAIN", WrestlerBaseCard::Status::Main_Eventer}};
  for (int i = 0; i < 5; ++i) {
    const auto [text, status] = statuses[i];
    // The object's name carries the number of the status, not its place in the row, so reordering
    // the table leaves the names unchanged.
    platform::UIButton* button =
        ShellWidgets::Button(panel, "Status" + std::to_string(static_cast<int>(status)), text, STATUS, Look::BADGE_BLUE);
    // Centres run from -412 to 412 in steps of 206. With a width of 196 that leaves gaps of 10 and
    // outer edges at 510, inside the panel's half width of 540.
    RectTransform::Of(button->GetGameObject())->Place({0.5f, 0.5f}, {-412 + 206 * static_cast<float>(i), -405}, STATUS);
    if (auto* caption = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)) {
      // Automatic sizing is turned off so that short and long words in the row share one size.
      caption->SetAutoSize(false, 32, 32);
      caption->SetFontSize(32);
    }
    // status is a structured binding, and capturing one in a lambda needs C++20.
    button->onClick.Add([ref, status] {
      if (UIShopWrestlers* s = ref.Get()) s->PopulateStatusIndex(static_cast<int32_t>(status));
    });
  }
  constexpr Vector2 SERVICE{240, 130};
  // The buttons are 130 high and reach from -610 to -480, 15 units below the status row, which
  // ends at -465.
  const float y = -545;
  // Capturing by reference is fine for this helper, which is used only inside this function. The
  // click handlers outlive the function and so copy their Ref.
  const auto service = [&](const char* name, const char* text, float x, platform::Color color) {
    platform::UIButton* button = ShellWidgets::Button(panel, name, text, SERVICE, color);
    RectTransform::Of(button->GetGameObject())->Place({0.5f, 0.5f}, {x, y}, SERVICE);
    return button;
  };
  service("Hardcore", "HARDCORE", -390, Look::CLEAR_RED)->onClick.Add([ref] {
    if (UIShopWrestlers* s = ref.Get()) s->PopulateHardcore();
  });
  service("Face", "HEROIC", -130, Look::STEEL_BLUE)->onClick.Add([ref] {
    if (UIShopWrestlers* s = ref.Get()) s->PopulateFan(WrestlerBaseCard::Align::Heroic);
  });
  service("Heel", "DIRTY", 130, Look::REARRANGE_PURPLE)->onClick.Add([ref] {
    if (UIShopWrestlers* s = ref.Get()) s->PopulateFan(WrestlerBaseCard::Align::Dirty);
  });
  platform::UIButton* buy = service("Buy", "BUY", 390, Look::GO_GREEN);
  // The other buttons of this tab choose which service is listed; this one applies to the listed
  // service through TryToChange.
  buy->onClick.Add([ref] {
    if (UIShopWrestlers* s = ref.Get()) s->TryToChange();
  });
  shop->clearButton = buy;
}

// Builds one question box for all three stats. The stat button records its choice in the screen's
// trainStat, and YES reads it back: after a press on Mic, YES calls TrainMic.
void BuildTrainConfirm(GameObject* panel, UIBackstage* screen, UIShopTrain* shop) {
  platform::UIImage* box = ShellWidgets::Box(panel, "TrainConfirm", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, CAROUSEL_Y}, {900, 560});
  shop->confirmText = Centred(box->GetGameObject(), "Question", 44, {0, 80}, {840, 340});
  shop->confirmText->SetWrap(true);
  shop->trainConfirm = box->GetGameObject();
  platform::Ref<UIBackstage> self(screen);
  Action(box->GetGameObject(), "Yes", "YES", {-200, -190}, Look::GO_GREEN)->onClick.Add([self] {
    // Goes from the screen to its training shop at the time of the press, so either of them may be
    // gone by then.
    UIBackstage* s = self.Get();
    UIShopTrain* train = s ? s->training.Get() : nullptr;
    if (!train) return;
    // The box closes before the training runs, so anything the training opens does not compete
    // with the question.
    if (platform::GameObject* b = train->trainConfirm.Get()) b->SetActive(false);
    if (s->trainStat == UIShopTrain::Stat::Skill) train->TrainSkill();
    if (s->trainStat == UIShopTrain::Stat::Mic) train->TrainMic();
    if (s->trainStat == UIShopTrain::Stat::Pop) train->TrainPop();
  });
  // NO only hides the box. trainStat keeps its value until the next stat button overwrites it.
  Action(box->GetGameObject(), "No", "NO", {200, -190}, Look::BACK_STEEL)->onClick.Add([self] {
    if (UIBackstage* s = self.Get())
      if (UIShopTrain* train = s->training.Get())
        if (platform::GameObject* b = train->trainConfirm.Get()) b->SetActive(false);
  });
  box->GetGameObject()->SetActive(false);
}

// Sets up the first half of the training dialogue: a stat button stores the stat, lets the shop
// prepare and opens the box that BuildTrainConfirm makes.
void BuildTraining(GameObject* root, UIBackstage* screen) {
  UIShopTrain* shop = ShopPanel<UIShopTrain>(root, screen, UIBackstage::Tab::Training);
  screen->training = shop;
  GameObject* panel = shop->GetGameObject();
  platform::Ref<UIBackstage> self(screen);
  const char* names[] = {"Skill", "Mic", "Pop"};
  const float xs[] = {-340, 0, 340};
  for (int i = 0; i < 3; ++i) {
    platform::UIButton* button = Action(panel, names[i], names[i], {xs[i], -520}, Look::STEEL_BLUE);
    // The loop index becomes the stat, so names and xs must stay in the order of the Stat values.
    const auto stat = static_cast<UIShopTrain::Stat>(i);
    button->onClick.Add([self, stat] {
      UIBackstage* s = self.Get();
      UIShopTrain* train = s ? s->training.Get() : nullptr;
      if (!train) return;
      // Has to be stored before the box opens, because YES has no other way to know which stat was
      // asked for.
      s->trainStat = stat;
      if (stat == UIShopTrain::Stat::Skill) train->OnSkillButton();
      if (stat == UIShopTrain::Stat::Mic) train->OnMicButton();
      if (stat == UIShopTrain::Stat::Pop) train->OnPopButton();
      if (platform::GameObject* b = train->trainConfirm.Get()) b->SetActive(true);
    });
    // The caption is handed over next to its button, so the shop can rewrite the text without
    // searching for it.
    platform::UILabel* caption = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
    (i == 0 ? shop->skillButton : i == 1 ? shop->micButton : shop->popButton) = button;
    (i == 0 ? shop->skillLabel : i == 1 ? shop->micLabel : shop->popLabel) = caption;
  }
  shop->push = Centred(panel, "Push", 40, {0, -640}, {700, 60});
  // Comes last so that the box is a later sibling than the carousel and the buttons and lies above
  // them.
  BuildTrainConfirm(panel, screen, shop);
}

void BuildInjured(GameObject* root, UIBackstage* screen) {
  UIShopInjured* shop = ShopPanel<UIShopInjured>(root, screen, UIBackstage::Tab::Injured);
  screen->injured = shop;
  platform::Ref<UIShopInjured> ref(shop);
  platform::UIButton* heal = Action(shop->GetGameObject(), "Heal", "HEAL", {0, -520}, Look::GO_GREEN);
  heal->onClick.Add([ref] {
    if (UIShopInjured* s = ref.Get()) s->TryToHeal();
  });
  // Kept in the same clearButton member that holds BUY on the Services tab.
  shop->clearButton = heal;
}

// The height comes from the list's own cell size, so a template always fits the cell it is shown
// in.
constexpr Vector2 LINE{1000, UIFinishers::CELL_SIZE};
constexpr float HEAD = 96;
constexpr int HEADS = 4;

// Places text from the line's upper left corner. top counts downwards and is negated for Place, so
// a top of 64 becomes a y of -64.
platform::UILabel* LineText(GameObject* parent, const std::string& name, float size, float x, float top, float width,
                            float height) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", size);
  RectTransform::Of(label->GetGameObject())->Place({0, 1}, {x, -top}, {width, height});
  label->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  label->SetRichText(true);
  label->SetRaycastTarget(false);
  return label;
}

// One line template: the stripe, the names, the headshots or the move's picture, the bonus and,
// in the upgrade label's object, the stars, the hint and the bar.
UIFinisherLine* FinisherLine(GameObject* templates, const std::string& name, bool single) {
  platform::UIImage* row = platform::UIFactory::Panel(templates, name, platform::Color(0, 0, 0, 0), LINE, 0);
  GameObject* object = row->GetGameObject();
  auto* line = object->AddComponent<UIFinisherLine>();
  // The flag is the only difference between the two templates. Both are built with every part, so
  // a line can rely on all its references being set.
  line->isSingle = single;
  line->button = object->AddComponent<platform::UIButton>();
  platform::UIImage* stripe = platform::UIFactory::Panel(object, "Stripe", Look::BADGE_BLUE, LINE, 16);
  ShellWidgets::Inset(RectTransform::Of(stripe->GetGameObject()), 0, 6, 0, 6);
  stripe->SetRaycastTarget(false);
  line->background = stripe->GetGameObject();
  line->wname = LineText(object, "Wrestler", 40, 24, 10, 560, 52);
  line->cardname = LineText(object, "Finisher", 44, 24, 64, 560, 52);
  line->cardname->SetColor(Look::NOTICE_GOLD);
  // Ends at 24 + 450 = 474, short of the upgrade block, which begins at 1000 - 20 - 490 = 490.
  line->bonus = LineText(object, "Bonus", 32, 24, 122, 450, 56);
  GameObject* heads = platform::UIFactory::Rect("Heads", object, {HEADS * (HEAD + 8), HEAD})->GetGameObject();
  // Four heads of 96 with 8 after each take 416 units. Their top right corner is also that of the
  // move's picture below, so a line has room for one of the two.
  RectTransform::Of(heads)->Place({1, 1}, {-20, -8}, {HEADS * (HEAD + 8), HEAD});
  for (int j = 0; j < HEADS; ++j) {
    RectTransform* head = platform::UIFactory::Rect("Head" + std::to_string(j), heads, {HEAD, HEAD});
    head->Place({0, 0.5f}, {static_cast<float>(j) * (HEAD + 8), 0}, {HEAD, HEAD});
    auto* image = head->GetGameObject()->AddComponent<platform::UIImage>();
    image->SetRaycastTarget(false);
    // Pushed from left to right, so the index in wrestlers is also the place in the row.
    line->wrestlers.push_back(image);
  }
  RectTransform* holder = platform::UIFactory::Rect("Move", object, {HEAD, HEAD});
  holder->Place({1, 1}, {-20, -8}, {HEAD, HEAD});
  auto* picture = holder->GetGameObject()->AddComponent<platform::UIImage>();
  picture->SetRaycastTarget(false);
  line->finisher = picture;
  line->finisherHolder = holder->GetGameObject();
  // The stars and what they ask on the left of the upgrade block, the hint over its bar on the right.
  GameObject* upgrade = platform::UIFactory::Rect("Upgrade", object, {490, 116})->GetGameObject();
  RectTransform::Of(upgrade)->Place({1, 0}, {-20, 10}, {490, 116});
  line->labelObject = upgrade;
  line->label = LineText(upgrade, "Label", 32, 0, 10, 310, 96);
  line->label->SetWrap(true);
  // Starts at 320, 10 units after the label's end at 310, and its width of 170 reaches the block's
  // right edge at 490. Its height of 84 ends exactly where the track starts: 116 - 8 - 24 = 84.
  line->hint = LineText(upgrade, "Hint", 32, 320, 0, 170, 84);
  line->hint->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  line->hint->SetWrap(true);
  platform::UIImage* track = platform::UIFactory::Panel(upgrade, "Track", Look::BAR_TRACK, {170, 24}, 12);
  RectTransform::Of(track->GetGameObject())->Place({0, 0}, {320, 8}, {170, 24});
  platform::UIImage* bar = platform::UIFactory::Panel(track->GetGameObject(), "Bar", Look::NOTICE_GOLD, {170, 24}, 12);
  // The bar covers the whole track, and its horizontal fill amount decides how much of it is
  // drawn, so progress needs no resizing.
  ShellWidgets::Inset(RectTransform::Of(bar->GetGameObject()), 0, 0, 0, 0);
  bar->SetType(platform::UIImage::Type::FILLED);
  bar->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  line->progress = bar;
  return line;
}

// Builds its own vertical list in place of the shared carousel, with two line templates for the
// list to choose from.
void BuildFinishers(GameObject* root, UIBackstage* screen) {
  UIFinishers* list = ShopPanel<UIFinishers>(root, screen, UIBackstage::Tab::Finishers);
  screen->finishers = list;
  GameObject* panel = list->GetGameObject();
  platform::UIScrollView* view = platform::UIFactory::ScrollView(panel, "Lines", {1000, 1080});
  // Hangs from the panel's top edge, from 200 to 1280 units down. The panel is 1500 high, so 220
  // units stay free below.
  RectTransform::Of(view->GetGameObject())->Place({0.5f, 1}, {0, -200}, {1000, 1080});
  view->SetInertia(true);
  auto* recycling = view->GetGameObject()->AddComponent<platform::UIRecyclingList>();
  list->scroller = recycling;
  GameObject* templates = platform::UIFactory::Rect("Templates", view->GetGameObject(), {0, 0})->GetGameObject();
  templates->SetActive(false);
  list->lineTemplate = FinisherLine(templates, "Line", false);
  list->singleTemplate = FinisherLine(templates, "Single", true);
  // The initial in view sits beside the title, clear of the tabs.
  list->letter = Centred(panel, "Letter", 56, {470, 835}, {100, 90});
  list->letterBig = Centred(panel, "BigLetter", 320, {0, 100}, {600, 400});
  // Transparent at first, like the big letter of the carousels.
  list->letterBig->SetAlpha(0);
}

void BuildTabs(GameObject* root, UIBackstage* screen) {
  platform::Ref<UIBackstage> self(screen);
  for (std::size_t i = 0; i < UIBackstage::TAB_NAMES.size(); ++i) {
    const std::string name = UIBackstage::TAB_NAMES[i];
    platform::UIButton* tab = ShellWidgets::Button(root, name, name, TAB, Look::STEEL_BLUE);
    RectTransform::Of(tab->GetGameObject())
        ->Place({0.5f, 1}, {-405 + 270 * static_cast<float>(i), -330}, TAB);
    const auto which = static_cast<UIBackstage::Tab>(i);
    // Reads the panels through the screen when pressed, which is why the tabs can be built before
    // the panels exist.
    tab->onClick.Add([self, which] {
      if (UIBackstage* s = self.Get()) s->ShowTab(which);
    });
    screen->tabs[i] = tab;
  }
}

}  // namespace

UIBackstage* UIBackstage::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::Backstage)));
  GameObject* root = builder.Root();
  builder.Title("BACKSTAGE", 150, 110);
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", {480, 140}, Look::BACK_STEEL, 60);
  builder.BackKey(back);
  // Looks the controller up at the time of the press and captures nothing, so the handler does not
  // depend on this screen's lifetime.
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  // The component has to exist before the calls below, because they store their shops, panels and
  // buttons in it and hand it to their click handlers.
  auto* screen = builder.Screen<UIBackstage>(ScreenType::Backstage);
  BuildTabs(root, screen);
  BuildServices(root, screen);
  BuildTraining(root, screen);
  BuildInjured(root, screen);
  BuildFinishers(root, screen);
  return screen;
}

}  // namespace tuvex
