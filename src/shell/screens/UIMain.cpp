#include "shell/screens/UIMain.h"

#include <utility>

#include "data/seams/UIActivitySeam.h"
#include "data/seams/UICalendarSeam.h"
#include "data/seams/UITutorialSeam.h"
#include "data/session/BookingSession.h"
#include "data/session/TutorialState.h"
#include "data/show/Segment.h"
#include "online/GameController.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteFactory.h"
#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Links.h"
#include "platform/system/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UILabel.h"
#include "player/PlayerController.h"
#include "shell/HUDController.h"
#include "shell/SoundScene.h"
#include "shell/UIController.h"
#include "shell/UIModal.h"
#include "shell/kit/BeltPainter.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UILink.h"
#include "shell/screens/UINews.h"
#include "shell/screens/UIPlaceholderPanel.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using TitleMatchType = Segment::TitleMatchType;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// The plain keys of a career.
constexpr const char* CAREER_KEYS[] = {"Level",
                                       "Federation",
                                       "Commissioner",
                                       "Year",
                                       "Month",
                                       "MyVantorShows",
                                       "HouseShows",
                                       "MyRerollSegment",
                                       "MyAutofill",
                                       "CloudShows",
                                       "CanRedeemTVRating",
                                       "TVPlace",
                                       "SECONDTVPlace",
                                       "ThirdTVPlace",
                                       "Fed1",
                                       "Fed2",
                                       "Fed3",
                                       "Fed4",
                                       "FloatFed1",
                                       "FloatFed2",
                                       "FloatFed3",
                                       "FloatFed4",
                                       "Fed1RosterCards",
                                       "Fed2RosterCards",
                                       "Fed3RosterCards",
                                       "Fed1DraftCards",
                                       "Fed2DraftCards",
                                       "Fed3DraftCards",
                                       "Fed1FailCards",
                                       "Fed2FailCards",
                                       "Fed3FailCards",
                                       "FedChams0",
                                       "FedChams1",
                                       "FedChams2",
                                       "MyAwards",
                                       "MyVantorCalendar",
                                       "CanRedeemPower"};

// The career's champions: the title and how many holders its key is numbered for (0: one key
// without a number).
constexpr std::pair<TitleMatchType, int> CHAMPIONS[] = {
    {TitleMatchType::CONTINENTAL, 0}, {TitleMatchType::CRUISERWEIGHT, 0},  {TitleMatchType::HARDCORE, 0},
    {TitleMatchType::LADIES, 0},      {TitleMatchType::POWER, 2},          {TitleMatchType::TAG, 2},
    {TitleMatchType::TAGLADIES, 2},   {TitleMatchType::TAGLADIESTRIOS, 3}, {TitleMatchType::TAGTRIOS, 3},
    {TitleMatchType::TAGTV, 2},       {TitleMatchType::TAGTVLADIES, 2},    {TitleMatchType::TECHNICAL, 0},
    {TitleMatchType::UNISEX, 0},      {TitleMatchType::WORLD, 0}};

constexpr const char* ANGLE_KEYS[] = {"IsAngle",     "SECONDIsAngle", "Angle100000", "Angle100001", "Angle100002",
                                      "Angle100003", "Angle100004",   "Angle100005", "SFed"};

void Tint(platform::UIImage* image, float v) {
  if (image) image->SetColor(Color(v, v, v, 1));
}

void Disable(HUDController* hud) {
  if (hud) hud->Disable();
}

// ---- the screen's look ----------------------------------------------------------------------

// The menu's floor: a blue spotlight over the night of the arena, drawn once. The brightness
// setting tints it grey, so at the default 0.5 it lies between the arena's two blues.
std::shared_ptr<const platform::Sprite> ArenaSprite() {
  static const std::shared_ptr<const platform::Sprite> sprite = [] {
    auto image = platform::SpriteFactory::RadialGradient(512, Color::FromHex(0x6A80E0), Color::FromHex(0x1A2040));
    return platform::Sprite::Create(platform::Texture::FromImage(image, "MainMenu/Arena"), {},
                                    platform::Vector2::Half(), 100, {}, "MainMenu/Arena");
  }();
  return sprite;
}

constexpr float BUTTON_WIDTH = 640;
constexpr float SLIDER_ROW = 220;
constexpr float BUTTON_HEIGHT = 150;
constexpr float DISABLED_ALPHA = 0.4f;

// Holds a piece laid out from the top of the 1920-unit reference at the same distance from the
// middle instead: on a taller screen the title block moves down by half the extra height, so the
// room left over lies above it and below it, not all in one gap over the buttons.
void FromMiddle(RectTransform* rect) {
  constexpr float HALF_REFERENCE = 1920 / 2.0f;
  rect->SetAnchors({rect->AnchorMin().x, 0.5f}, {rect->AnchorMax().x, 0.5f});
  rect->SetAnchoredPosition(rect->AnchoredPosition() + platform::Vector2{0, HALF_REFERENCE});
}

platform::UIButton* MenuButton(GameObject* parent, const std::string& name, const std::string& text, float y,
                               Color color) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, {BUTTON_WIDTH, BUTTON_HEIGHT}, color);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0}, {0, y}, {BUTTON_WIDTH, BUTTON_HEIGHT});
  return button;
}

GameObject* BuildConfirmation(GameObject* root, UIMain* menu) {
  RectTransform* rect = RectTransform::Create("Confirmation", root);
  rect->Stretch();
  GameObject* object = rect->GetGameObject();
  ShellWidgets::Dimmer(object, "Dim");
  platform::UIImage* box = ShellWidgets::Box(object, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 90, 700, 90, 700);
  platform::UILabel* question = ShellWidgets::Body(box->GetGameObject(), "Question",
                                                   "Start a new career?\nYour running career ends. Your cards and "
                                                   "currencies stay with you.",
                                                   46);
  ShellWidgets::Inset(RectTransform::Of(question->GetGameObject()), 50, 200, 50, 50);
  platform::Ref<UIMain> self(menu);
  platform::Ref<GameObject> dialog(object);
  platform::UIButton* yes =
      ShellWidgets::Button(box->GetGameObject(), "Yes", "YES", {340, 130}, Color::FromHex(0x2E8B57));
  RectTransform::Of(yes->GetGameObject())->Place({0.5f, 0}, {190, 50}, {340, 130});
  yes->onClick.Add([self, dialog] {
    if (GameObject* d = dialog.Get()) d->SetActive(false);
    if (UIMain* m = self.Get()) m->OnNewGamePlus();
  });
  platform::UIButton* no = ShellWidgets::Button(box->GetGameObject(), "No", "NO", {340, 130}, Color::FromHex(0x8B2E3C));
  RectTransform::Of(no->GetGameObject())->Place({0.5f, 0}, {-190, 50}, {340, 130});
  no->onClick.Add([dialog] {
    if (GameObject* d = dialog.Get()) d->SetActive(false);
  });
  // The back key answers no.
  UIModal::Make(object, no);
  object->SetActive(false);
  return object;
}

platform::UISlider* SettingSlider(GameObject* parent, const std::string& name, const std::string& caption, float x,
                                  float min, float max) {
  RectTransform* rect = RectTransform::Create(name + "Setting", parent);
  rect->Place({x, 0}, {0, SLIDER_ROW}, {420, 110});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, SLIDER_ROW});
  platform::UILabel* label =
      platform::UIFactory::Label(rect->GetGameObject(), "Caption", caption, 32, "heading", ShellWidgets::DimText());
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 1}, {0, -20}, {420, 40});
  platform::UISlider* slider = platform::UIFactory::Slider(rect->GetGameObject(), name, {380, 40});
  RectTransform::Of(slider->GetGameObject())->Place({0.5f, 0}, {0, 25}, {380, 40});
  slider->SetMinValue(min);
  slider->SetMaxValue(max);
  // The federation menu's settings change these; the main menu only shows them, and draws them
  // faded so that they do not invite a drag.
  slider->SetInteractable(false);
  auto* faded = rect->GetGameObject()->AddComponent<platform::CanvasGroup>();
  faded->SetAlpha(DISABLED_ALPHA);
  faded->SetInteractable(false);
  return slider;
}

constexpr const char* CREDITS_TEXT =
    "<size=64><b>TUVEX</b></size>\n"
    "A wrestling promotion manager\n\n"
    "Every picture is drawn by the game's own code, and every sound and song is synthesised by "
    "its own tools.\n\n"
    "Type: Bebas Neue, League Spartan, Lato and Open Sans, under the SIL Open Font License.\n\n"
    "Thanks for playing!";

// The support page as a link under the credits, when the settings name one that can sit in a
// link tag.
std::string SupportLink() {
  const std::string url = platform::Settings::GetString(UINews::SUPPORT_URL_SETTING);
  if (url.empty() || !platform::Links::IsSafeUrl(url) || url.find_first_of("\"<>") != std::string::npos) return "";
  return "\n\n<color=#7CC4FF><link=\"" + url + "\">" + url + "</link></color>";
}

}  // namespace

Panel* UIMain::BuildCredits(GameObject* parent) {
  UIPlaceholderPanel* panel = UIPlaceholderPanel::Build(parent, ScreenType::Credits);
  // The card takes the room between the title and the back button.
  if (GameObject* card = panel->GetGameObject()->FindChild("Card"))
    ShellWidgets::Inset(RectTransform::Of(card), 60, 330, 60, 420);
  if (GameObject* body = panel->GetGameObject()->FindChild("Card/Body")) {
    if (auto* label = body->GetComponent<platform::UILabel>()) {
      label->SetRichText(true);
      label->SetText(std::string(CREDITS_TEXT) + SupportLink());
      label->SetColor(Color::White());
      // The support page's address is tappable.
      label->SetRaycastTarget(true);
      body->AddComponent<UILink>();
    }
  }
  return panel;
}

std::vector<std::string> UIMain::CareerKeys() {
  std::vector<std::string> keys(std::begin(CAREER_KEYS), std::end(CAREER_KEYS));
  for (const auto& [belt, holders] : CHAMPIONS) {
    const std::string name = std::string(PlayerController::CHAMPION) + std::string(Segment::TitleName(belt));
    if (holders == 0) {
      keys.push_back(name);
    } else {
      for (int i = 0; i < holders; ++i) keys.push_back(name + std::to_string(i));
    }
  }
  for (int value = 0; value < static_cast<int>(TitleMatchType::NONE); ++value)
    keys.push_back(PlayerController::ChangedChampionKey(static_cast<TitleMatchType>(value)));
  keys.insert(keys.end(), std::begin(ANGLE_KEYS), std::end(ANGLE_KEYS));
  return keys;
}

UIMain* UIMain::Build(GameObject* parent) {
  RectTransform* rect = RectTransform::Create("Main", parent);
  rect->Stretch();
  GameObject* root = rect->GetGameObject();
  auto* group = root->AddComponent<platform::CanvasGroup>();

  // The menu's own floor over the arena, tinted by the brightness setting.
  RectTransform* floorRect = RectTransform::Create("Background", root);
  floorRect->Stretch();
  auto* floor = floorRect->GetGameObject()->AddComponent<platform::UIImage>();
  floor->SetSprite(ArenaSprite());
  floor->SetRaycastTarget(false);

  RectTransform* beltRect = RectTransform::Create("Belt", root);
  beltRect->Place({0.5f, 1}, {0, -300}, {840, 368});
  auto* belt = beltRect->GetGameObject()->AddComponent<platform::UIImage>();
  belt->SetSprite(BeltPainter::Key(0, static_cast<int>(TitleMatchType::WORLD)));
  belt->SetRaycastTarget(false);
  platform::UILabel* title = ShellWidgets::Title(root, "Logo", "TUVEX", 220);
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 660, 220, 40);
  platform::UILabel* tagline = ShellWidgets::Body(root, "Tagline", "WRESTLING PROMOTION MANAGER", 44);
  ShellWidgets::TopBand(RectTransform::Of(tagline->GetGameObject()), 880, 60, 40);
  tagline->SetColor(ShellWidgets::DimText());
  for (RectTransform* piece :
       {beltRect, RectTransform::Of(title->GetGameObject()), RectTransform::Of(tagline->GetGameObject())})
    FromMiddle(piece);

  auto* menu = root->AddComponent<UIMain>();
  menu->screenType = ScreenType::Main;
  menu->canvas = group;
  menu->background = floor;
  platform::Ref<UIMain> self(menu);
  platform::UIButton* resume = MenuButton(root, "Continue", "CONTINUE", 760, Color::FromHex(0x2E8B57));
  resume->onClick.Add([self] {
    if (UIMain* m = self.Get()) m->OnContinue();
  });
  platform::UIButton* fresh = MenuButton(root, "NewGame", "NEW GAME", 760, Color::FromHex(0x4682B4));
  fresh->onClick.Add([self] {
    if (UIMain* m = self.Get()) m->OnNewButton();
  });
  platform::UIButton* plus = MenuButton(root, "NewGamePlus", "NEW GAME+", 570, Color::FromHex(0x6A4C9C));
  plus->onClick.Add([self] {
    if (UIMain* m = self.Get()) m->OnNewButton();
  });
  menu->continueButton = resume;
  menu->newGame = fresh->GetGameObject();
  menu->newGamePlus = plus->GetGameObject();
  // Beside the settings button (the sound manager's): the support panel and the credits.
  const float small = SoundScene::SETTINGS_BUTTON.x;
  platform::UIButton* support =
      ShellWidgets::Button(root, "Support", "SUPPORT", SoundScene::SETTINGS_BUTTON, Color::FromHex(0x4682B4));
  RectTransform::Of(support->GetGameObject())
      ->Place({0.5f, 0}, {0, SoundScene::SETTINGS_ROW}, SoundScene::SETTINGS_BUTTON);
  support->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::News);
  });
  platform::UIButton* credits =
      ShellWidgets::Button(root, "CreditsButton", "CREDITS", SoundScene::SETTINGS_BUTTON, Color::FromHex(0x4682B4));
  RectTransform::Of(credits->GetGameObject())
      ->Place({0.5f, 0}, {small + 30, SoundScene::SETTINGS_ROW}, SoundScene::SETTINGS_BUTTON);
  credits->onClick.Add([self] {
    if (UIMain* m = self.Get()) m->OnCredits(CREDITS_TEMPLATE);
  });
  menu->scrollSlider = SettingSlider(root, "ScrollSpeed", "SCROLL SPEED", 0.28f, 0.5f, 4);
  menu->brightSlider = SettingSlider(root, "BrightSpeed", "BRIGHTNESS", 0.72f, 0.1f, 1);
  menu->confirmation = BuildConfirmation(root, menu);
  root->SetActive(false);
  return menu;
}

void UIMain::Start() {
  UITutorialSeam::first.Call();
  const float scroll = Store().GetFloat("ScrollSpeed", DEFAULT_SCROLL_SPEED);
  const float bright = Store().GetFloat("BrightSpeed", DEFAULT_BRIGHT_SPEED);
  if (platform::UISlider* slider = scrollSlider.Get()) slider->SetValueWithoutNotify(scroll);
  if (platform::UISlider* slider = brightSlider.Get()) slider->SetValueWithoutNotify(bright);
  Tint(background.Get(), bright);
}

void UIMain::OnEnable() { ShowControls(); }

void UIMain::ShowControls() {
  const bool tutorial = TutorialState::IsRunning();
  const bool started = Store().GetBool("IsGameStarted", false);
  const bool showNew = tutorial || !started;
  if (platform::UIButton* button = continueButton.Get()) button->GetGameObject()->SetActive(started && !tutorial);
  if (GameObject* object = newGame.Get()) object->SetActive(showNew);
  if (GameObject* object = newGamePlus.Get()) object->SetActive(!showNew);
}

void UIMain::OnContinue() {
  BookingSession::Instance().showID = -1;
  Next();
}

void UIMain::Next() {
  PlayerController* player = UIController::Player();
  if (!player) {
    platform::Log("UIMain.Next: there is no player state yet; nothing happens");
    return;
  }
  if (player->ChampOneType() != TitleMatchType::NONE && player->ChampTwoType() != TitleMatchType::NONE) {
    GameController::InitRoot();
    player->LoadChampions();
    player->CheckAchievements();
    if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::MainCalendar);
    return;
  }
  // A career was begun but its set-up never finished: it starts over.
  if (Store().GetBool("IsGameStarted", false)) OnNewGamePlus();
}

void UIMain::OnNewButton() {
  if (TutorialState::IsRunning()) {
    OnNewGame();
  } else if (Store().GetBool("IsGameStarted", false)) {
    if (GameObject* ask = confirmation.Get()) ask->SetActive(true);
  } else if (!Store().GetBool("IsTutorialComplete", false)) {
    StartFirstCareer();
  } else {
    OnNewGamePlus();
  }
}

void UIMain::StartFirstCareer() {
  OnNewGame();
  if (PlayerController* player = UIController::Player()) player->AddFirstCards();
  // The starting gifts are given: a later New Game keeps them, as after the tutorial.
  Store().SetBool("IsTutorialComplete", true);
  OnNewGamePlus();
}

void UIMain::OnNewGamePlus() {
  platform::KeyValueStore& store = Store();
  platform::StoreTransaction once(store);
  BookingSession::Instance().week.reset();
  BookingSession::Instance().showID = -1;
  UICalendarSeam::setSecondFed.Call(true);
  UIActivitySeam::clearFedGenerated.Call();
  if (PlayerController* player = UIController::Player()) {
    player->SetIsWaitOne(false);
    player->SetSecondFedKey("");
    player->SetIsSecondActive(false);
    player->SetIsSecondFed(false);
    player->SFed().reset();
    player->SetChampOneType(TitleMatchType::NONE);
    player->SetChampTwoType(TitleMatchType::NONE);
    player->SetFederation(-1);
    player->SetSecondFederation(-1);
    player->SetCommissioner(-1);
    player->SetColorScheme(-1);
    player->SetYear(0);
    player->SetMonth(0);
    player->SetPower(2);
    player->SetIsNewDraft(true);
  }
  // The player state's setters store as they go: the career's keys are deleted after them, so
  // that none of them is left behind.
  for (const std::string& key : CareerKeys()) store.DeleteKey(key);
  Disable(HUDController::Instance());
  store.SetBool("IsNewDraft", true);
  SelectYear(NEW_GAME_PLUS_YEAR);
}

void UIMain::OnNewGame() {
  platform::KeyValueStore& store = Store();
  {
    platform::StoreTransaction once(store);
    const std::string hash = store.GetString("Hash128data");
    // A cloud copy still owed to this device outlives the wipe: a fresh career must not
    // upload over the newer save the server holds.
    const std::string pendingKey(GameController::RESTORE_PENDING);
    const bool restorePending = store.GetBool(pendingKey, false);
    store.DeleteAll();
    store.SetString("Hash128data", hash);
    if (restorePending) store.SetBool(pendingKey, true);
    store.SetInt("FavoriteSortOption", 0);
    store.SetBool("IsAngle", true);
    store.SetBool("IsNewDraft", true);
  }
  if (PlayerController* player = UIController::Player()) {
    player->SetIsNewDraft(true);
    player->SetFederation(-1);
    player->SetCommissioner(-1);
    player->SetColorScheme(-1);
    // The currencies read again from the empty store, with the first career's amounts.
    player->SetCash(START_CASH);
    player->SetVisualCash(START_CASH);
    player->SetTokens(START_TOKENS);
    player->SetGimmicks(START_GIMMICKS);
  }
  Disable(HUDController::Instance());
  GameController::InitRoot();
}

void UIMain::OnCredits(std::string_view creditsTemplate) {
  GameObject* credits = platform::Instantiate(creditsTemplate, GetGameObject()->Parent());
  if (!credits) {
    platform::LogWarning("UIMain.OnCredits: there is no credits template {}", creditsTemplate);
    return;
  }
  credits->SetActive(true);
  if (UIController* screens = UIController::Instance()) {
    screens->Close();
    // The back key leaves the credits as their Back does.
    screens->AddOverlay(credits);
  }
}

bool UIMain::OpenUrl(std::string_view url) { return platform::Links::OpenUrl(url); }

void UIMain::SelectYear(int year) {
  if (PlayerController* player = UIController::Player()) player->SetStartYear(year);
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::FedSelect);
}

}  // namespace tuvex
