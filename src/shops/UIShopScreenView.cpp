// The Shop screen's build: the tab row with its glitter, per shop the header row (title,
// countdown, Refresh), the slots, the confirmations and notices, and the exchange row.
#include <functional>
#include <vector>

#include "cards/CardBackTemplates.h"
#include "cards/CardTemplates.h"
#include "cards/CardViewBackWrestler.h"
#include "cards/WrestlerCardView.h"
#include "data/seams/UIPopUpSeam.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "shell/ScreenType.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shops/ShopHeatNotice.h"
#include "shops/UICardBuy.h"
#include "shops/UIRefreshText.h"
#include "shops/UIShopScreen.h"
#include "shops/UIShopTimer.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

constexpr Vector2 TAB{250, 120};
// Four tabs of 250 at this step leave gaps of 12 and make a row 3 * 262 + 250 = 1036 wide, inside
// the panels' 1080.
constexpr float TAB_STEP = 262;
constexpr Vector2 SMALL_BUTTON{240, 120};
constexpr Vector2 EXCHANGE{700, 120};
constexpr Vector2 BOTTOM{300, 140};
// HeaderRow measures from the middle of the panel, so its row stands at 1480 / 2 - 60 = 680;
// another height moves the headers but not the slots, whose places are fixed figures.
constexpr float PANEL_HEIGHT = 1480;
// The slots: a slot's card is drawn to its height; its name and buy button hang below it.
constexpr Vector2 DAILY_SLOT{300, 230};
// The centre of the first row. With the step below, the rows stand at 470, 50 and -370, and each
// slot of height 230 leaves 190 before the next for its name and button.
constexpr float DAILY_TOP = 470;
constexpr float DAILY_STEP = 420;
constexpr Vector2 EXCLUSIVE_SLOT{300, 430};
constexpr Vector2 SHOWCASE_SLOT{560, 820};
constexpr Vector2 XFACTOR_SLOT{320, 560};
// Fronts makes one back and one front for each kind listed here; a kind left out gets no entry in
// the list the shops draw from.
constexpr CardType KINDS[] = {CardType::WRESTLER, CardType::VENUE, CardType::MATCH,   CardType::FLAVOR,
                              CardType::MIC_SPOT, CardType::SKIT,  CardType::EVENT,   CardType::SPONSOR,
                              CardType::MERCH,    CardType::TAG_TEAM, CardType::FACTION_FEUD, CardType::XFACTOR};

// Places count from the parent's centre, with y growing upwards. Several callers pass an empty
// text and keep the label, to be filled in later.
platform::UILabel* Text(GameObject* parent, const std::string& name, const std::string& text, float size, Vector2 at,
                        Vector2 box) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, text, size);
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, at, box);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetWrap(true);
  label->SetRaycastTarget(false);
  return label;
}

platform::UIButton* Action(GameObject* parent, const std::string& name, const std::string& text, Vector2 at,
                           Vector2 size, platform::Color color, std::function<void()> onClick) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, size, color);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0.5f}, at, size);
  button->onClick.Add(std::move(onClick));
  return button;
}

// A modal box over the whole screen: its dim, then the box; returns the box.
GameObject* ModalBox(GameObject* root, const std::string& name, Vector2 size, GameObject** modal) {
  // Two objects come out: the box, to which the caller adds its contents, and the holder through
  // modal, which is what gets shown and hidden so that the dim goes with the box.
  GameObject* holder = RectTransform::Create(name, root)->GetGameObject();
  RectTransform::Of(holder)->Stretch();
  ShellWidgets::Dimmer(holder, "Dim");
  platform::UIImage* box = ShellWidgets::Box(holder, "Box", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, size);
  holder->SetActive(false);
  *modal = holder;
  return box->GetGameObject();
}

// Backs come first because each front template is built with the whole list of backs, not just
// that of its own kind. The same fronts then serve the daily, early-access and showcase shops,
// while the X-Factor shop takes one of them.
std::vector<CardFrontType> Fronts(GameObject* templates) {
  GameObject* plain = CardTemplates::PlainBack(templates);
  std::vector<CardBackType> backs;
  for (CardType kind : KINDS) {
    // A kind without a back of its own falls back to the plain one, so each kind in KINDS still
    // has an entry.
    GameObject* own = kind == CardType::WRESTLER ? CardViewBackWrestler::Template(templates)
                                                 : CardBackTemplates::For(kind, templates);
    backs.push_back({kind, own ? own : plain});
  }
  std::vector<CardFrontType> fronts;
  for (CardType kind : KINDS) {
    CardView* front = kind == CardType::WRESTLER ? WrestlerCardView::Template(templates, backs, nullptr)
                                                 : CardTemplates::Front(templates, kind, backs);
    fronts.push_back({kind, front});
  }
  return fronts;
}

// A copy of the cards' slot template placed on the shelf; its card stands at the shop's scale of
// the slot's height.
CardViewShop* Slot(GameObject* panel, const CardViewShop* slotTemplate, Shop* shop, int32_t index, Vector2 at,
                   Vector2 size) {
  GameObject* copy = platform::Instantiate(slotTemplate->GetGameObject(), panel);
  copy->SetName("Slot" + std::to_string(index));
  RectTransform::Of(copy)->Place({0.5f, 0.5f}, at, size);
  copy->SetActive(true);
  auto* slot = copy->GetComponent<CardViewShop>();
  platform::Ref<Shop> owner(shop);
  // A copy carries no handlers: the shelf wires its slot's button.
  if (platform::UIButton* buy = slot->button.Get())
    buy->onClick.Add([owner, index] {
      if (Shop* s = owner.Get()) s->TryToBuyCard(index);
    });
  // The position in viewCards must equal index: the button sends index to TryToBuyCard, and the
  // early-access shop's BuyCard finds its slot by it. Callers therefore build slots in rising
  // order from 0.
  shop->viewCards.push_back(slot);
  return slot;
}

// Builds the labels and button that the shop reaches through its header, refreshTimer, refreshShop
// and info fields. The header starts empty and the shop writes its title, as
// UIShopExclusive::SetInfoText does on each OnEnable.
void HeaderRow(GameObject* panel, Shop* shop, UIShopScreen* screen, int32_t tab) {
  const float y = PANEL_HEIGHT / 2 - 60;
  platform::UILabel* header = platform::UIFactory::Label(panel, "Header", "", 60, "display", Look::NOTICE_GOLD);
  RectTransform::Of(header->GetGameObject())->Place({0.5f, 0.5f}, {-330, y}, {380, 100});
  header->SetRaycastTarget(false);
  shop->header = header;
  shop->refreshTimer = Text(panel, "Timer", "00:00:00", 52, {90, y}, {300, 100});
  platform::Ref<UIShopScreen> self(screen);
  // The confirmation for this tab does not exist yet, since RefreshBox runs after HeaderRow, so
  // the button looks it up by tab index at the press.
  shop->refreshShop = Action(panel, "Refresh", "REFRESH", {390, y}, SMALL_BUTTON, Look::STEEL_BLUE, [self, tab] {
    if (UIShopScreen* s = self.Get())
      if (GameObject* box = s->refreshBoxes[static_cast<std::size_t>(tab)].Get()) box->SetActive(true);
  });
  platform::UILabel* info = Text(panel, "Info", "", 40, {0, 0}, {800, 600});
  // Kept hidden and used as a store: on the tabs other than Daily, the screen's INFO button reads
  // the help text back from this label for its message.
  info->GetGameObject()->SetActive(false);
  shop->info = info;
}

// tab must be the shop's number in UIShopScreen::Tab, as it picks both the box's name and its
// place in refreshBoxes.
void RefreshBox(GameObject* root, Shop* shop, UIShopScreen* screen, int32_t tab) {
  GameObject* modal = nullptr;
  GameObject* box = ModalBox(root, std::string(UIShopScreen::TAB_NAMES[tab]) + "Refresh", {900, 860}, &modal);
  auto* question = box->AddComponent<UIRefreshText>();
  question->text = Text(box, "Question", "", 48, {0, 280}, {820, 220});
  question->text->SetColor(Look::NOTICE_GOLD);
  shop->refresh = Text(box, "Which", "", 40, {0, 50}, {820, 220});
  Text(box, "Cost", "1 <sprite name=token>", 48, {0, -120}, {400, 80});
  platform::Ref<GameObject> modalRef(modal);
  platform::Ref<Shop> owner(shop);
  Action(box, "Yes", "YES", {-200, -300}, SMALL_BUTTON, Look::GO_GREEN, [modalRef, owner] {
    // The box closes before the shop is asked, whatever comes of it: RefreshShop may still turn
    // the request down, as the early-access one does when no token is spent.
    if (GameObject* m = modalRef.Get()) m->SetActive(false);
    if (Shop* s = owner.Get()) s->RefreshShop();
  });
  Action(box, "No", "NO", {200, -300}, SMALL_BUTTON, Look::BACK_STEEL, [modalRef] {
    if (GameObject* m = modalRef.Get()) m->SetActive(false);
  });
  screen->refreshBoxes[static_cast<std::size_t>(tab)] = modal;
}

// The card, its name and tab, the question and the price; rows for the upgrade or the gimmicks.
UICardBuy* Dialog(GameObject* root, const std::string& name, bool upgrade, bool gimmicks) {
  // Both flags off give the plain dialog with one headshot, upgrade adds a second headshot with
  // two texts, and gimmicks adds a row of four faces. The fields of a part that is not built are
  // not assigned here, so code using the dialog has to allow for that.
  GameObject* modal = nullptr;
  GameObject* box = ModalBox(root, name, {960, 1240}, &modal);
  auto* dialog = modal->AddComponent<UICardBuy>();
  dialog->cardLogo = Text(box, "Name", "", 60, {0, 540}, {880, 90});
  GameObject* tabArea = platform::UIFactory::Rect("TabArea", box, {160, 70})->GetGameObject();
  RectTransform::Of(tabArea)->Place({0.5f, 0.5f}, {0, 460}, {160, 70});
  // The dialog shows the tab's grandparent only for a wrestler.
  GameObject* strip = platform::UIFactory::Rect("Strip", tabArea, {160, 70})->GetGameObject();
  // The chain tabArea, Strip, Tab gives the tab a grandparent of its own. Without the strip the
  // grandparent would be the box, and hiding it would take the whole dialog's contents along.
  platform::UIImage* tab = platform::UIFactory::Panel(strip, "Tab", Look::STEEL_BLUE, {160, 60}, 20);
  dialog->tab = tab;
  dialog->tabText = Text(tab->GetGameObject(), "Letter", "A", 44, {0, 0}, {150, 60});
  platform::UIImage* picture = platform::UIFactory::Panel(box, "Headshot", platform::Color::White(), {300, 300}, 24);
  // Two headshots stand at -170 and 170, which leaves 40 between pictures 300 wide; a single one
  // is centred.
  RectTransform::Of(picture->GetGameObject())->Place({0.5f, 0.5f}, {upgrade ? -170.0f : 0.0f, 260}, {300, 300});
  dialog->image = picture;
  dialog->description = Text(box, "Question", "", 40, {0, 20}, {860, 170});
  if (upgrade) {
    platform::UIImage* second = platform::UIFactory::Panel(box, "SecondHeadshot", platform::Color::White(), {300, 300}, 24);
    RectTransform::Of(second->GetGameObject())->Place({0.5f, 0.5f}, {170, 260}, {300, 300});
    dialog->secondImage = second;
    dialog->topText = Text(box, "Upgrade", "", 40, {0, -150}, {860, 150});
    dialog->topText->SetColor(Look::NOTICE_GOLD);
    dialog->bottomText = Text(box, "Reduce", "", 34, {0, -300}, {860, 150});
  }
  if (gimmicks)
    for (int k = 0; k < 4; ++k) {
      const float x = -330 + 220 * static_cast<float>(k);
      platform::UIImage* face = platform::UIFactory::Panel(box, "Gimmick" + std::to_string(k), platform::Color::White(),
                                                           {180, 180}, 20);
      RectTransform::Of(face->GetGameObject())->Place({0.5f, 0.5f}, {x, -190}, {180, 180});
      // wrestlerABC, tabABC, tabTextABC and nameABC each gain one entry per round, so index k
      // means the same gimmick in all four.
      dialog->wrestlerABC.push_back(face);
      platform::UIImage* letterTab = platform::UIFactory::Panel(box, "GimmickTab" + std::to_string(k),
                                                                Look::STEEL_BLUE, {90, 50}, 16);
      RectTransform::Of(letterTab->GetGameObject())->Place({0.5f, 0.5f}, {x, -75}, {90, 50});
      dialog->tabABC.push_back(letterTab);
      dialog->tabTextABC.push_back(Text(letterTab->GetGameObject(), "Letter", k == 0 ? "A" : "", 36, {0, 0}, {90, 50}));
      dialog->nameABC.push_back(Text(box, "GimmickName" + std::to_string(k), "", 32, {x, -320}, {210, 80}));
    }
  dialog->cashAmount = Text(box, "Price", "", 64, {0, -430}, {600, 90});
  dialog->cashAmount->SetColor(Look::PLUS_GREEN);
  platform::Ref<UICardBuy> self(dialog);
  // BUY goes to the dialog, not straight to a shop, because the dialog is told the card, slot and
  // shop when it opens.
  Action(box, "Yes", "BUY", {-200, -540}, SMALL_BUTTON, Look::GO_GREEN, [self] {
    if (UICardBuy* d = self.Get()) d->BuyCard();
  });
  Action(box, "No", "NO", {200, -540}, SMALL_BUTTON, Look::BACK_STEEL, [self] {
    if (UICardBuy* d = self.Get()) d->Close();
  });
  return dialog;
}

GameObject* Notice(GameObject* parent, const std::string& name, const std::string& text, Vector2 size,
                   platform::UILabel** timer) {
  platform::UIImage* box = ShellWidgets::Box(parent, name, ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, size);
  Text(box->GetGameObject(), "Message", text, 48, {0, 60}, {size.x - 60, size.y / 2});
  // Measured from the lower edge: a notice 520 high puts its countdown at -260 + 80 = -180.
  // Passing null for timer gives a notice without one.
  if (timer) *timer = Text(box->GetGameObject(), "Timer", "", 56, {0, -size.y / 2 + 80}, {400, 80});
  box->GetGameObject()->SetActive(false);
  return box->GetGameObject();
}

GameObject* HeatNotice(GameObject* templates) {
  GameObject* heat = Notice(templates, "VenueHeat",
                            "A NEW VENUE!\n\nBook a show in it to win over its crowd: your venues now carry heat.",
                            {900, 600}, nullptr);
  // OK does nothing by itself; the button is passed to ShopHeatNotice through ok, which is where
  // any reaction to the press has to come from.
  heat->AddComponent<ShopHeatNotice>()->ok = Action(heat, "OK", "OK", {0, -210}, SMALL_BUTTON, Look::STEEL_BLUE, [] {});
  return heat;
}

GameObject* Panel(GameObject* root, UIShopScreen* screen, UIShopScreen::Tab tab) {
  const auto index = static_cast<std::size_t>(tab);
  GameObject* panel = platform::UIFactory::Rect(std::string(UIShopScreen::TAB_NAMES[index]) + "Panel", root,
                                                {1080, PANEL_HEIGHT})
                          ->GetGameObject();
  RectTransform::Of(panel)->Place({0.5f, 0.5f}, {0, -80}, {1080, PANEL_HEIGHT});
  // ShowTab switches this entry, so it must sit at the number of its tab.
  screen->panels[index] = panel;
  return panel;
}

// The exchange: token for cash, cash for a token, cash for a gimmick coin.
GameObject* ExchangeBox(GameObject* root) {
  GameObject* modal = nullptr;
  GameObject* box = ModalBox(root, "Exchange", {900, 760}, &modal);
  platform::UILabel* title = Text(box, "Title", "EXCHANGE", 64, {0, 290}, {800, 90});
  title->SetColor(Look::NOTICE_GOLD);
  // The captions spell out the rates: $ 105k, $ 200k and $ 250k match TOKEN_CASH, TOKEN_PRICE and
  // GIMMICK_PRICE of UIShop, and a change to those constants must be repeated here by hand.
  Action(box, "TradeToken", "1 <sprite name=token>  FOR  $ 105k", {0, 150}, EXCHANGE, Look::BADGE_BLUE,
         [] { UIShop::TradeToken(); });
  Action(box, "TradeForToken", "$ 200k  FOR  1 <sprite name=token>", {0, 10}, EXCHANGE, Look::BADGE_BLUE,
         [] { UIShop::TradeForToken(); });
  Action(box, "TradeForGimmick", "$ 250k  FOR  1 <sprite name=gimmick>", {0, -130}, EXCHANGE, Look::BADGE_BLUE,
         [] { UIShop::TradeForGimmick(); });
  // The trade buttons leave the box open, so several trades can follow one another; CLOSE hides
  // it.
  platform::Ref<GameObject> modalRef(modal);
  Action(box, "Close", "CLOSE", {0, -280}, SMALL_BUTTON, Look::BACK_STEEL, [modalRef] {
    if (GameObject* m = modalRef.Get()) m->SetActive(false);
  });
  return modal;
}

void BuildDaily(GameObject* root, GameObject* templates, const std::vector<CardFrontType>& fronts, UIShopScreen* screen) {
  GameObject* panel = Panel(root, screen, UIShopScreen::Tab::Daily);
  auto* shop = panel->AddComponent<UIShop>();
  screen->daily = shop;
  shop->cardFronts = fronts;
  shop->sponsorFront = CardTemplates::Front(templates, CardType::SPONSOR, {});
  HeaderRow(panel, shop, screen, 0);
  const CardViewShop* slotTemplate = CardViewShop::Template(templates, true);
  // Nine slots in rows of three: i % 3 picks the column and i / 3 the row. Slot 5 has column 2 and
  // row 1, so it stands at 340, 50.
  for (int32_t i = 0; i < UIShop::SLOTS; ++i)
    Slot(panel, slotTemplate, shop, i,
         {-340 + 340 * static_cast<float>(i % 3), DAILY_TOP - DAILY_STEP * static_cast<float>(i / 3)}, DAILY_SLOT);
  platform::UILabel* timer = nullptr;
  shop->noCardsMessage = Notice(panel, "NoCards", "SOLD OUT!\n\nNew cards arrive in", {900, 520}, &timer);
  shop->noCardsTimer = timer;
  shop->heat = HeatNotice(templates);
  shop->cardBuy = Dialog(root, "CardBuy", false, false);
  shop->cardBuyCD = Dialog(root, "CardBuyCD", false, true);
  shop->cardBuyLong = Dialog(root, "CardBuyLong", true, false);
  RefreshBox(root, shop, screen, 0);
  // The panel waits switched off until ShowTab picks it.
  panel->SetActive(false);
}

void BuildExclusive(GameObject* root, GameObject* templates, const std::vector<CardFrontType>& fronts,
                    UIShopScreen* screen) {
  GameObject* panel = Panel(root, screen, UIShopScreen::Tab::Exclusive);
  auto* shop = panel->AddComponent<UIShopExclusive>();
  screen->exclusive = shop;
  shop->cardFronts = fronts;
  HeaderRow(panel, shop, screen, 1);
  const CardViewShop* slotTemplate = CardViewShop::Template(templates, false);
  // The early-access shop charges the catalogue price alone; its slots show that price.
  for (int32_t i = 0; i < UIShopExclusive::SLOTS; ++i)
    Slot(panel, slotTemplate, shop, i, {-340 + 340 * static_cast<float>(i), 200}, EXCLUSIVE_SLOT)->surcharged = false;
  shop->heat = HeatNotice(templates);
  // One plain dialog serves all three slots, as this shop's TryToBuyCard opens nothing but
  // cardBuy.
  shop->cardBuy = Dialog(root, "ExclusiveCardBuy", false, false);
  RefreshBox(root, shop, screen, 1);
  panel->SetActive(false);
}

void BuildShowcase(GameObject* root, GameObject* templates, const std::vector<CardFrontType>& fronts,
                   UIShopScreen* screen) {
  GameObject* panel = Panel(root, screen, UIShopScreen::Tab::Showcase);
  auto* shop = panel->AddComponent<UIShopSeven>();
  screen->showcase = shop;
  shop->cardFronts = fronts;
  HeaderRow(panel, shop, screen, 2);
  Slot(panel, CardViewShop::Template(templates, false), shop, 0, {0, 60}, SHOWCASE_SLOT);
  shop->cardBuy = Dialog(root, "ShowcaseCardBuy", false, false);
  shop->cardBuyCD = Dialog(root, "ShowcaseCardBuyCD", false, true);
  shop->cardBuyLong = Dialog(root, "ShowcaseCardBuyLong", true, false);
  RefreshBox(root, shop, screen, 2);
  panel->SetActive(false);
}

void BuildXFactor(GameObject* root, GameObject* templates, const std::vector<CardFrontType>& fronts,
                  UIShopScreen* screen) {
  GameObject* panel = Panel(root, screen, UIShopScreen::Tab::XFactor);
  auto* shop = panel->AddComponent<UIShopXFactor>();
  screen->xfactor = shop;
  // This shop takes one prefab instead of the list of fronts. XFACTOR stands once in KINDS, so one
  // entry matches.
  for (const CardFrontType& entry : fronts)
    if (entry.cardType == CardType::XFACTOR) shop->frontView = entry.frontPrefab;
  shop->timerColor = Look::XFACTOR_RED;
  HeaderRow(panel, shop, screen, 3);
  const CardViewShop* slotTemplate = CardViewShop::Template(templates, false);
  for (int32_t i = 0; i < UIShopXFactor::SLOTS; ++i)
    Slot(panel, slotTemplate, shop, i, {-340 + 340 * static_cast<float>(i), 200}, XFACTOR_SLOT);
  shop->cardBuy = Dialog(root, "XFactorCardBuy", false, false);
  RefreshBox(root, shop, screen, 3);
  panel->SetActive(false);
}

GameObject* Glitter(GameObject* tab) {
  RectTransform* rect = RectTransform::Create("Glitter", tab);
  rect->Stretch();
  auto* sparkles = rect->GetGameObject()->AddComponent<platform::ParticleSystem>();
  sparkles->SetSprite(platform::Sprite::Load("ui/spotlight"));
  sparkles->SetRaycastTarget(false);
  sparkles->SetShape(platform::ParticleSystem::Shape::BOX);
  sparkles->SetConeAngle(0);
  // Six sparkles a second living at most 1.1 seconds make about seven at once, well below the cap
  // of 30.
  sparkles->SetRateOverTime(6);
  sparkles->SetStartLifetime(0.6f, 1.1f);
  sparkles->SetStartSpeed(10, 30);
  sparkles->SetStartSize({10, 10}, {20, 20});
  sparkles->SetColorOverLifetime(Look::SPARKLE_GOLD, Look::SPARKLE_AMBER.WithAlpha(0));
  sparkles->SetMaxParticles(30);
  return rect->GetGameObject();
}

// The showcase and X-Factor tabs carry their shop's countdown under the caption, so that the next
// rotation shows from whichever tab is open.
void TabCountdown(platform::UIButton* tab, const char* key, platform::Color color) {
  GameObject* button = tab->GetGameObject();
  // The caption gives up the lower part of the tab so that the countdown at -34 does not run into
  // it.
  if (GameObject* caption = button->FindChild("Label")) ShellWidgets::Inset(RectTransform::Of(caption), 16, 48, 16, 4);
  platform::UILabel* countdown = Text(button, "Countdown", "00:00:00", 34, {0, -34}, {230, 46});
  countdown->SetColor(color);
  // The timer sits on the tab button, which hangs from the root and not from a panel, so ShowTab
  // does not switch it off.
  auto* timer = button->AddComponent<UIShopTimer>();
  timer->key = key;
  timer->refreshTimer = countdown;
}

// Runs after the four shop builders, because it fills lists of shops found through the screen. A
// shop not yet built would be passed over by the null checks and get no glitter and no tabs.
void BuildTabs(GameObject* root, UIShopScreen* screen) {
  platform::Ref<UIShopScreen> self(screen);
  for (std::size_t i = 0; i < UIShopScreen::TAB_NAMES.size(); ++i) {
    const std::string name = UIShopScreen::TAB_NAMES[i];
    platform::UIButton* tab = ShellWidgets::Button(root, name, name, TAB, Look::STEEL_BLUE);
    // The offset of 1.5 centres four tabs: they stand at -393, -131, 131 and 393.
    RectTransform::Of(tab->GetGameObject())->Place({0.5f, 1}, {TAB_STEP * (static_cast<float>(i) - 1.5f), -170}, TAB);
    // The loop number becomes the tab, so TAB_NAMES and the Tab values must keep the same order.
    const auto which = static_cast<UIShopScreen::Tab>(i);
    tab->onClick.Add([self, which] {
      if (UIShopScreen* s = self.Get()) s->ShowTab(which);
    });
    screen->tabs[i] = tab;
    GameObject* glitter = Glitter(tab->GetGameObject());
    // Each shop gets the glitter of all four tabs, not just its own, so its particles list gains
    // four entries here.
    for (Shop* shop : {static_cast<Shop*>(screen->daily.Get()), static_cast<Shop*>(screen->exclusive.Get()),
                       static_cast<Shop*>(screen->showcase.Get()), static_cast<Shop*>(screen->xfactor.Get())})
      if (shop) shop->particles.push_back(glitter);
    if (UIShop* daily = screen->daily.Get()) daily->tabs.push_back(tab);
    if (which == UIShopScreen::Tab::Showcase) TabCountdown(tab, "PremiumTimer", Look::SHOWCASE_CYAN);
    if (which == UIShopScreen::Tab::XFactor) TabCountdown(tab, "XFactorTimer", Look::XFACTOR_RED);
  }
}

// Cash, tokens and gimmick coins across the top.
void BuildPurse(GameObject* root, UIShopScreen* screen) {
  // The label member is a reference to the screen's own field, so the assignment in the loop fills
  // cashLabel, tokenLabel and gimmickLabel directly. The pills span -490 to -30, 0 to 300 and 310
  // to 490.
  const struct {
    const char* name;
    const char* icon;
    float x, width;
    platform::Ref<platform::UILabel>& label;
  } pills[] = {{"Cash", "cash", -260, 460, screen->cashLabel},
               {"Tokens", "token", 150, 300, screen->tokenLabel},
               {"Gimmicks", "gimmick", 400, 180, screen->gimmickLabel}};
  for (const auto& pill : pills) {
    platform::UILabel* amount = ShellWidgets::CurrencyPill(root, pill.name, pill.icon, {pill.width, 80}, 44);
    if (GameObject* box = root->FindChild(pill.name))
      RectTransform::Of(box)->Place({0.5f, 1}, {pill.x, -60}, {pill.width, 80});
    pill.label = amount;
  }
}

}  // namespace

UIShopScreen* UIShopScreen::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::Shop)));
  GameObject* root = builder.Root();
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", BOTTOM, Look::BACK_STEEL, 60, -340);
  builder.BackKey(back);
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  auto* screen = builder.Screen<UIShopScreen>(ScreenType::Shop);
  platform::Ref<UIShopScreen> self(screen);
  builder.BottomButton(root, "Info", "INFO", BOTTOM, Look::STEEL_BLUE, 60, 0)->onClick.Add([self] {
    UIShopScreen* s = self.Get();
    if (!s) return;
    // The daily shop has its own ShopInfo; the other three show the text their info label holds.
    // The tab tests exclude one another, so one press runs at most one of the three branches.
    if (UIShop* daily = s->daily.Get(); daily && s->tab == Tab::Daily) daily->ShopInfo();
    if (UIShopExclusive* ex = s->exclusive.Get(); ex && s->tab == Tab::Exclusive && ex->info.Get())
      UIPopUpSeam::ShowMessage(ex->info->Text());
    if (Shop* shop = s->CurrentShop(); shop && (s->tab == Tab::Showcase || s->tab == Tab::XFactor) && shop->info.Get())
      UIPopUpSeam::ShowMessage(shop->info->Text());
  });
  // A switched-off holder for patterns that must not appear themselves: card backs and fronts,
  // slot templates and heat notices.
  GameObject* templates = platform::UIFactory::Rect("Templates", root, {0, 0})->GetGameObject();
  templates->SetActive(false);
  const std::vector<CardFrontType> fronts = Fronts(templates);
  BuildDaily(root, templates, fronts, screen);
  BuildExclusive(root, templates, fronts, screen);
  BuildShowcase(root, templates, fronts, screen);
  BuildXFactor(root, templates, fronts, screen);
  BuildTabs(root, screen);
  BuildPurse(root, screen);
  platform::Ref<GameObject> exchange(ExchangeBox(root));
  builder.BottomButton(root, "ExchangeButton", "EXCHANGE", BOTTOM, Look::BADGE_BLUE, 60, 340)->onClick.Add([exchange] {
    if (GameObject* box = exchange.Get()) box->SetActive(true);
  });
  return screen;
}

}  // namespace tuvex
