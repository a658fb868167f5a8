#include "shell/MainScene.h"

#include <functional>
#include <utility>

#include "data/seams/UIRewardsSeam.h"
#include "online/DataLoaderObject.h"
#include "online/GameController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIShine.h"
#include "shell/AdController.h"
#include "shell/HUDController.h"
#include "shell/Panel.h"
#include "shell/Preloader.h"
#include "shell/ShowHandOverScene.h"
#include "shell/SoundScene.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"
#include "shell/UITutorial.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellArt.h"
#include "shell/kit/ShellPalette.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/ShellScreens.h"
#include "shell/screens/UIMain.h"
#include "shell/screens/UINews.h"
#include "shell/screens/UIPlaceholderPanel.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;

constexpr float HUD_HEIGHT = 150;
constexpr float CAMERA_DISTANCE = 10;
// Sorting of the layers that draw over the screens.
constexpr int HUD_ORDER = 10;
constexpr int CASH_ORDER = 40;
constexpr int SONG_ORDER = 45;
constexpr int FADE_ORDER = 50;
constexpr float COIN_SIZE = 64;
// The bar is laid out from its two ends, so that it holds together from 4:3 to 9:20: the pills
// from the left edge, the badge buttons from the right, with room between the two groups on
// the narrowest safe area (1080 units less the side insets of a rounded screen).
constexpr float HUD_EDGE = 16;
constexpr float HUD_GAP = 10;
constexpr float PILL_HEIGHT = 96;
constexpr float CASH_WIDTH = 240;
constexpr float COIN_PILL_WIDTH = 165;
constexpr platform::Vector2 BADGE_BUTTON{126, 120};
constexpr float BADGE_CAPTION = 32;
// The rich-text amount under the rewards button is written at 20 units (its text is fixed); the
// label is drawn larger so that the amount reads at 32.
constexpr float REWARDS_TEXT_SCALE = 1.6f;
// How far the bar's band reaches past its own ends: over the bare strips beside the tablet
// board and over the status bar above a phone's safe area.
constexpr float BAND_BLEED = 1200;

platform::Canvas* OwnLayer(GameObject* object, int order) {
  auto* canvas = object->AddComponent<platform::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
  return canvas;
}

void Arena(GameObject* root) {
  RectTransform* floor = RectTransform::Create("Background", root);
  floor->Stretch();
  auto* night = floor->GetGameObject()->AddComponent<platform::UIImage>();
  night->SetColor(ShellWidgets::Night());
  night->SetRaycastTarget(false);
  RectTransform* light = RectTransform::Create("Spotlight", root);
  light->SetAnchors({0, 0.45f}, {1, 1});
  light->SetSizeDelta({0, 0});
  auto* spot = light->GetGameObject()->AddComponent<platform::UIImage>();
  spot->SetSprite("ui/spotlight");
  spot->SetColor(Look::ARENA_SPOTLIGHT.WithAlpha(0.8f));
  spot->SetRaycastTarget(false);
}

// A pill whose left end lies left units from the bar's left edge.
platform::UILabel* Pill(GameObject* bar, const std::string& name, const std::string& icon, float left, float width) {
  platform::UILabel* amount = ShellWidgets::CurrencyPill(bar, name, icon, {width, PILL_HEIGHT}, 42);
  RectTransform* rt = RectTransform::Of(amount->GetGameObject()->Parent());
  rt->Place({0, 0.5f}, {left, 0}, {width, PILL_HEIGHT});
  return amount;
}

void BuildHud(GameObject* safeArea, HUDController& hud) {
  RectTransform* rt = RectTransform::Create("HUD", safeArea);
  ShellWidgets::TopBand(rt, 0, HUD_HEIGHT);
  GameObject* bar = rt->GetGameObject();
  OwnLayer(bar, HUD_ORDER);
  // The bar itself stays clear (it still takes the taps that land on it); its band is drawn
  // by a child that reaches past the safe area.
  auto* back = bar->AddComponent<platform::UIImage>();
  back->SetColor(Color(0, 0, 0, 0));
  const Color barColor = Look::BAR_BLACK.WithAlpha(0.9f);
  RectTransform* capRect = RectTransform::Create("Cap", bar);
  capRect->SetAnchors({0, 1}, {1, 1});
  capRect->SetOffsetMin({-BAND_BLEED, 0});
  capRect->SetOffsetMax({BAND_BLEED, BAND_BLEED});
  auto* cap = capRect->GetGameObject()->AddComponent<platform::UIImage>();
  cap->SetColor(barColor);
  cap->SetRaycastTarget(false);
  RectTransform* bandRect = RectTransform::Create("Band", bar);
  ShellWidgets::Inset(bandRect, -BAND_BLEED, 0, -BAND_BLEED, 0);
  auto* band = bandRect->GetGameObject()->AddComponent<platform::UIImage>();
  band->SetSprite("ui/gradient/v");
  band->SetColor(barColor);
  band->SetRaycastTarget(false);
  hud.hud = bar;
  // Cash runs to more digits than the other two.
  const float tokenLeft = HUD_EDGE + CASH_WIDTH + HUD_GAP;
  hud.cash = Pill(bar, "Cash", "cash", HUD_EDGE, CASH_WIDTH);
  hud.token = Pill(bar, "Tokens", "token", tokenLeft, COIN_PILL_WIDTH);
  hud.gimmick = Pill(bar, "Gimmicks", "gimmick", tokenLeft + COIN_PILL_WIDTH + HUD_GAP, COIN_PILL_WIDTH);
  // The shop shortcut is the cash pill itself, with its plus marks: the pill takes the tap.
  GameObject* cashPill = hud.cash->GetGameObject()->Parent();
  if (auto* pillImage = cashPill->GetComponent<platform::UIImage>()) pillImage->SetRaycastTarget(true);
  // The drawn pill is lower than a touch target; a clear area of full height takes the taps.
  RectTransform* hitRect = RectTransform::Create("Hit", cashPill);
  hitRect->Place({0.5f, 0.5f}, {0, 0}, {CASH_WIDTH, BADGE_BUTTON.y});
  hitRect->GetGameObject()->AddComponent<platform::UIImage>()->SetColor(Color(0, 0, 0, 0));
  hitRect->GetGameObject()->SetSiblingIndex(0);
  auto* shop = cashPill->AddComponent<platform::UIButton>();
  shop->onClick.Add([] {
    if (UIController* controller = UIController::Instance()) controller->Open(ScreenType::Shop);
  });
  hud.shopShortcut = shop;
  const auto plus = [](GameObject* pill, const char* name) {
    platform::UILabel* mark = platform::UIFactory::Label(pill, name, "+", 40, "heading", Look::PLUS_GREEN);
    RectTransform::Of(mark->GetGameObject())->Place({1, 1}, {4, 14}, {36, 36});
    mark->SetRaycastTarget(false);
    return mark->GetGameObject();
  };
  hud.shopPlus = plus(cashPill, "ShopPlus");
  hud.otherPlus = plus(hud.token->GetGameObject()->Parent(), "OtherPlus");
  // The badge buttons: the rewarded advertisements, inbox and achievements.
  // slot: 0 for the rightmost button, counting leftwards.
  const auto badgeButton = [&](const char* name, const char* text, int slot, std::function<void()> onClick,
                               platform::Ref<platform::UILabel>& number, platform::Ref<GameObject>& full) {
    platform::UIButton* button = ShellWidgets::Button(bar, name, text, BADGE_BUTTON, Look::BADGE_BLUE);
    const float centre = HUD_EDGE + static_cast<float>(slot) * (BADGE_BUTTON.x + HUD_GAP) + BADGE_BUTTON.x / 2;
    RectTransform::Of(button->GetGameObject())->Place({1, 0.5f}, {-centre, 0}, BADGE_BUTTON);
    RectTransform::Of(button->GetGameObject())->SetPivot({0.5f, 0.5f});
    // The caption in the lower half, the badge over the upper right corner.
    if (platform::UILabel* caption = button->GetGameObject()->GetComponentInChildren<platform::UILabel>()) {
      caption->SetAutoSize(false, BADGE_CAPTION, BADGE_CAPTION);
      caption->SetFontSize(BADGE_CAPTION);
      ShellWidgets::Inset(RectTransform::Of(caption->GetGameObject()), 2, 10, 2, 54);
    }
    button->onClick.Add(std::move(onClick));
    platform::UIImage* dot =
        platform::UIFactory::Panel(button->GetGameObject(), "Badge", Look::BADGE_RED, {48, 48}, 24);
    RectTransform::Of(dot->GetGameObject())->Place({1, 1}, {-8, -8}, {48, 48});
    platform::UILabel* count =
        platform::UIFactory::Label(dot->GetGameObject(), "Count", "", 32, "heading", Color::White());
    ShellWidgets::Inset(RectTransform::Of(count->GetGameObject()), 0, 0, 0, 0);
    count->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    dot->GetGameObject()->SetActive(false);
    number = count;
    full = dot->GetGameObject();
    hud.buttons.push_back(button);
    return button;
  };
  const auto open = [](ScreenType target) {
    return [target] {
      if (UIController* controller = UIController::Instance()) controller->Open(target);
    };
  };
  platform::UIButton* rewardsButton = badgeButton(
      "Rewards", "FREE", 2, [] { UIRewardsSeam::show.Call(); }, hud.unreadRewards, hud.fullRewards);
  badgeButton("Inbox", "INBOX", 1, open(ScreenType::Inbox), hud.unreadInbox, hud.fullInbox);
  platform::UIButton* goals = badgeButton("Achievements", "GOALS", 0, open(ScreenType::Achievements),
                                          hud.unreadAchievements, hud.fullAchievements);
  // Gold sparkles rising over the achievements button while some wait to be claimed.
  RectTransform* sparkleRect = RectTransform::Create("Sparkles", goals->GetGameObject());
  sparkleRect->Stretch();
  auto* sparkles = sparkleRect->GetGameObject()->AddComponent<platform::ParticleSystem>();
  sparkles->SetSprite(platform::Sprite::Load("ui/spotlight"));
  sparkles->SetRaycastTarget(false);
  sparkles->SetShape(platform::ParticleSystem::Shape::BOX);
  sparkles->SetShapeScale({BADGE_BUTTON.x, BADGE_BUTTON.y, 0});
  sparkles->SetConeAngle(0);
  sparkles->SetRateOverTime(8);
  sparkles->SetStartLifetime(0.6f, 1.1f);
  sparkles->SetStartSpeed(10, 40);
  sparkles->SetStartSize({10, 10}, {22, 22});
  sparkles->SetColorOverLifetime(Look::SPARKLE_GOLD, Look::SPARKLE_AMBER.WithAlpha(0));
  sparkles->SetMaxParticles(40);
  sparkleRect->GetGameObject()->SetActive(false);
  hud.particles = sparkleRect->GetGameObject();
  hud.buttons.push_back(shop);
  // A glint across the rewards button while steps of the period are open.
  platform::UIImage* glint =
      platform::UIFactory::Panel(rewardsButton->GetGameObject(), "Shimmer", Color(1, 1, 1, 0.08f), BADGE_BUTTON, 24);
  RectTransform* shimmerRect = RectTransform::Of(glint->GetGameObject());
  shimmerRect->Stretch();
  glint->SetRaycastTarget(false);
  auto* shine = shimmerRect->GetGameObject()->AddComponent<platform::UIShine>();
  shine->SetShineColor(Look::SPARKLE_GOLD.WithAlpha(0.7f));
  shine->SetWidth(0.3f);
  shimmerRect->GetGameObject()->SetSiblingIndex(1);
  shimmerRect->GetGameObject()->SetActive(false);
  hud.shimmerRewards = shimmerRect->GetGameObject();
  // The amount the next step pays, under the rewards button.
  platform::UILabel* rewards = platform::UIFactory::Label(bar, "RewardsAmount", "", 20, "body", Look::PLUS_GREEN);
  rewards->SetRichText(true);
  rewards->SetRaycastTarget(false);
  RectTransform* amountRect = RectTransform::Of(rewards->GetGameObject());
  const float rewardsCentre = HUD_EDGE + 2 * (BADGE_BUTTON.x + HUD_GAP) + BADGE_BUTTON.x / 2;
  const platform::Vector2 amountSize{240 / REWARDS_TEXT_SCALE, 44 / REWARDS_TEXT_SCALE};
  amountRect->Place({1, 0}, {-rewardsCentre, -2}, amountSize);
  amountRect->SetPivot({0.5f, 1});
  amountRect->SetAnchoredPosition({-rewardsCentre, -2});
  amountRect->SetLocalScale({REWARDS_TEXT_SCALE, REWARDS_TEXT_SCALE, 1});
  rewards->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  hud.currentRewards = rewards;
  bar->SetActive(false);
}

GameObject* Hidden(GameObject* parent, const std::string& name, bool stretch = true) {
  RectTransform* rt = RectTransform::Create(name, parent);
  if (stretch) rt->Stretch();
  rt->GetGameObject()->SetActive(false);
  return rt->GetGameObject();
}

platform::UIImage* Fader(GameObject* parent, const std::string& name, Color color) {
  GameObject* object = Hidden(parent, name);
  auto* image = object->AddComponent<platform::UIImage>();
  image->SetColor(color);
  return image;
}

// A coin picture for the cash animation to copy; hidden itself, so only its copies show.
GameObject* Coin(GameObject* parent, const std::string& name, const std::string& sprite) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetSizeDelta({COIN_SIZE, COIN_SIZE});
  auto* image = rt->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetSprite(sprite);
  image->SetRaycastTarget(false);
  rt->GetGameObject()->SetActive(false);
  return rt->GetGameObject();
}

platform::Camera* EffectCamera(const std::string& name, float depth) {
  GameObject* object = platform::CreateObject(name);
  object->AddComponent<platform::Transform>()->SetLocalPosition({0, 0, -CAMERA_DISTANCE});
  auto* camera = object->AddComponent<platform::Camera>();
  camera->SetMain(false);
  camera->SetClearsBackground(false);
  camera->SetDepth(depth);
  camera->SetEnabled(false);
  return camera;
}

// The screens' canvas over the arena and its safe area, with every screen but the templates
// built in it; menu becomes the main menu. Returns the safe area.
RectTransform* BuildScreens(const ScreenRegistry& screens, Panel*& menu) {
  RectTransform* canvasRect = RectTransform::Create("Canvas", nullptr);
  GameObject* canvasObject = canvasRect->GetGameObject();
  canvasObject->AddComponent<platform::Canvas>();
  auto* scaler = canvasObject->AddComponent<platform::CanvasScaler>();
  scaler->SetReferenceResolution({MainScene::WIDTH, MainScene::HEIGHT});
  // The screens are laid out for the whole reference: a taller or wider phone gets more room,
  // never less.
  scaler->SetScaleMode(platform::CanvasScaler::ScaleMode::EXPAND);
  Arena(canvasObject);

  RectTransform* safeRect = RectTransform::Create("SafeArea", canvasObject);
  safeRect->Stretch();
  GameObject* safeArea = safeRect->GetGameObject();
  for (ScreenType type : ScreenTypes::All()) {
    if (ScreenRegistry::IsTemplate(type)) continue;
    Panel* panel = screens.Build(type, safeArea);
    if (type == ScreenType::Main) menu = panel;
  }
  return safeRect;
}

// The screen manager on root, with what it animates over the screens: the cash area and its
// coins, the shop's fade, glitter and buy button, the card fade, the match name; and the show
// hand-over with the fade it goes through.
UIController* BuildEffects(GameObject* root, GameObject* safeArea) {
  GameObject* cashArea = Hidden(safeArea, "CashArea");
  cashArea->SetActive(true);
  OwnLayer(cashArea, CASH_ORDER);
  auto* controller = root->AddComponent<UIController>();
  controller->cashArea = RectTransform::Of(cashArea);
  GameObject* coins = Hidden(safeArea, "Coins");
  controller->cashImage = Coin(coins, "CashCoin", "Coins/cash");
  controller->decashImage = Coin(coins, "DecashCoin", "Coins/decash");
  controller->shopFade = Fader(safeArea, "ShopFade", Color(0, 0, 0, 0.6f));
  for (int i = 0; i < 3; ++i)
    controller->shopGlitter[static_cast<std::size_t>(i)] = Hidden(safeArea, "ShopGlitter" + std::to_string(i));
  platform::UIButton* buy = ShellWidgets::Button(safeArea, "ShopButton", "BUY", {420, 140}, Look::GO_GREEN);
  buy->GetGameObject()->SetActive(false);
  controller->shopButton = buy;
  controller->cardFade = Fader(safeArea, "CardFade", Color(0, 0, 0, 0.6f));
  controller->backCards = Hidden(safeArea, "BackCards");
  platform::UILabel* matchName = platform::UIFactory::Label(safeArea, "MatchName", "", 40, "heading", Color::White());
  matchName->GetGameObject()->SetActive(false);
  controller->matchName = matchName;
  platform::UIImage* fade = Fader(safeArea, "AnimFade", Color(0, 0, 0, 0));
  OwnLayer(fade->GetGameObject(), FADE_ORDER);
  auto* handOver = root->AddComponent<ShowHandOverScene>();
  handOver->animFade = fade;
  return controller;
}

void RegisterTemplates(const ScreenRegistry& screens) {
  platform::Engine& engine = platform::Engine::Current();
  for (ScreenType type : {ScreenType::NowYouKnow, ScreenType::StatSingle, ScreenType::AddP4V}) {
    engine.RegisterTemplate(std::string(ScreenTypes::Name(type)), [&screens, type](GameObject* parent) -> GameObject* {
      Panel* panel = screens.Build(type, parent);
      if (!panel) return nullptr;
      panel->GetGameObject()->SetActive(true);
      return panel->GetGameObject();
    });
  }
  const auto dialog = [&engine](const char* name, TextSizeScaler::Kind kind) {
    engine.RegisterTemplate(
        name, [name, kind](GameObject* parent) { return TextSizeScaler::Build(parent, name, kind)->GetGameObject(); });
  };
  dialog("VerifyText", TextSizeScaler::Kind::PLAIN);
  dialog("VerifyTextFast", TextSizeScaler::Kind::FAST);
  dialog("VerifyTextCash", TextSizeScaler::Kind::CASH);
  dialog("VerifyFinisher", TextSizeScaler::Kind::CASH);
  // The credits the main menu copies; each copy returns to the menu and removes itself.
  engine.RegisterTemplate(UIMain::CREDITS_TEMPLATE, [&screens](GameObject* parent) -> GameObject* {
    Panel* panel = screens.Build(ScreenType::Credits, parent);
    return panel ? panel->GetGameObject() : nullptr;
  });
  engine.RegisterTemplate(UIMain::SUPPORT_TEMPLATE,
                          [](GameObject* parent) -> GameObject* { return UINews::Build(parent)->GetGameObject(); });
}

}  // namespace

MainScene::MainScene() : screens_(std::make_shared<ScreenRegistry>()) { ShellScreens::Register(*screens_); }

void MainScene::Register(platform::Engine& engine) const {
  // The scene builders outlive this object: they keep their own share of the registry.
  std::shared_ptr<const ScreenRegistry> screens = screens_;
  engine.Scenes().Register(MAIN, "Main", [screens, startUp = startUp_] { Build(*screens, startUp); });
  std::function<void()> ring = ringBuilder_ ? ringBuilder_ : std::function<void()>([] {
    platform::LogWarning("MainScene: no ring was registered; the show's scene stays empty");
  });
  engine.Scenes().Register(RING, "Ring", ring);
  engine.Scenes().Register(PRELOADER, "Preloader",
                           [] { platform::CreateObject("Preloader")->AddComponent<Preloader>(); });
}

void MainScene::Build(const ScreenRegistry& screens, bool startUp) {
  ShellArt::Register();
  GameObject* cameraObject = platform::CreateObject("Main Camera");
  cameraObject->AddComponent<platform::Transform>()->SetLocalPosition({0, 0, -CAMERA_DISTANCE});
  auto* mainCamera = cameraObject->AddComponent<platform::Camera>();
  mainCamera->SetMain(true);
  Panel* menu = nullptr;
  RectTransform* safeRect = BuildScreens(screens, menu);
  GameObject* safeArea = safeRect->GetGameObject();

  GameObject* root = platform::CreateObject("GameController");
  root->SetActive(false);
  // The game root wakes first: the player state and its answers are there for the rest.
  GameController* game = startUp ? root->AddComponent<GameController>() : nullptr;
  auto* hud = root->AddComponent<HUDController>();
  // The ad service starts with the root and holds an ad ready for the ladder and the reroll.
  root->AddComponent<AdController>();
  BuildHud(safeArea, *hud);
  if (game) {
    game->cash = hud->cash;
    game->token = hud->token;
    game->gimmick = hud->gimmick;
  }

  UIController* controller = BuildEffects(root, safeArea);
  controller->safeAreaTransform = safeRect;
  controller->cameraMain = mainCamera;
  controller->dollar = EffectCamera("Dollar", 1);
  controller->confetti = EffectCamera("Confetti", 2);
  controller->smoke = EffectCamera("Smoke", 3);
  ShellPalette::Apply(*root->AddComponent<Look>());
  RegisterTemplates(screens);
  GameObject* songs = Hidden(safeArea, "Songs");
  songs->SetActive(true);
  OwnLayer(songs, SONG_ORDER);
  SoundScene::Build(root, songs, menu ? menu->GetGameObject() : nullptr);
  root->SetActive(true);
  // The tutorial walks a new player from the game's own start; a scene without the start-up
  // belongs to a caller that brings its own player state and has none.
  if (startUp) UITutorial::Build(safeArea);
  // Start-up begins with the loader's first frame, on the loading screen.
  if (startUp) platform::CreateObject("DataLoader")->AddComponent<DataLoaderObject>();
}

}  // namespace tuvex
