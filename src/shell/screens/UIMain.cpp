/*
 * Runs the main menu: it decides which career buttons show, resumes a career, or clears the old
 * state and leads to the federation choice. The key-value store's "IsGameStarted" and
 * "IsTutorialComplete" flags, together with the running tutorial, pick the path. OnNewGame wipes
 * the whole store, while OnNewGamePlus resets the player and deletes only the keys from
 * CareerKeys. State lives both in the store and in the player object, so the order of wiping and
 * setting matters in both.
 */
#include "shell/screens/UIMain.h"

#include <utility>

#include "data/session/RivalWorld.h"
#include "data/seams/UICalendarSeam.h"
#include "data/seams/UITutorialSeam.h"
#include "data/session/BookingSession.h"
#include "data/session/TutorialState.h"
#include "data/show/Segment.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Links.h"
#include "player/PlayerController.h"
#include "shell/HUDController.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::GameObject;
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

// Equal red, green and blue give a neutral grey at full alpha, so v darkens the picture without
// shifting its hue.
void Tint(platform::UIImage* image, float v) {
  if (image) image->SetColor(Color(v, v, v, 1));
}

void Disable(HUDController* hud) {
  if (hud) hud->Disable();
}

}  // namespace

std::vector<std::string> UIMain::CareerKeys() {
  std::vector<std::string> keys(std::begin(CAREER_KEYS), std::end(CAREER_KEYS));
  // A title with 0 holders gives one bare key. TAG has 2, so its name is pushed twice, ending in 0
  // and in 1.
  for (const auto& [belt, holders] : CHAMPIONS) {
    const std::string name = std::string(PlayerController::CHAMPION) + std::string(Segment::TitleName(belt));
    if (holders == 0) {
      keys.push_back(name);
    } else {
      for (int i = 0; i < holders; ++i) keys.push_back(name + std::to_string(i));
    }
  }
  // This counts on the title values running from 0 up to NONE, which is itself left out. A title
  // placed after NONE would keep its key through a New Game+.
  for (int value = 0; value < static_cast<int>(TitleMatchType::NONE); ++value)
    keys.push_back(PlayerController::ChangedChampionKey(static_cast<TitleMatchType>(value)));
  keys.insert(keys.end(), std::begin(ANGLE_KEYS), std::end(ANGLE_KEYS));
  return keys;
}

void UIMain::Start() {
  UITutorialSeam::first.Call();
  const float scroll = Store().GetFloat("ScrollSpeed", DEFAULT_SCROLL_SPEED);
  const float bright = Store().GetFloat("BrightSpeed", DEFAULT_BRIGHT_SPEED);
  // The sliders are set without notifying, since this only shows stored values; the background is
  // therefore tinted directly below.
  if (platform::UISlider* slider = scrollSlider.Get()) slider->SetValueWithoutNotify(scroll);
  if (platform::UISlider* slider = brightSlider.Get()) slider->SetValueWithoutNotify(bright);
  Tint(background.Get(), bright);
}

// The choice is made again at each showing, because the tutorial or a career may have started or
// ended since the last one.
void UIMain::OnEnable() { ShowControls(); }

void UIMain::ShowControls() {
  const bool tutorial = TutorialState::IsRunning();
  const bool started = Store().GetBool("IsGameStarted", false);
  // Continue and New Game+ show exactly when New Game does not. A started career during a tutorial
  // still gives New Game alone.
  const bool showNew = tutorial || !started;
  if (platform::UIButton* button = continueButton.Get()) button->GetGameObject()->SetActive(started && !tutorial);
  if (GameObject* object = newGame.Get()) object->SetActive(showNew);
  if (GameObject* object = newGamePlus.Get()) object->SetActive(!showNew);
}

void UIMain::OnContinue() {
  // The session's showID goes back to -1, as OnNewGamePlus also does, before Next may open the
  // calendar.
  BookingSession::Instance().showID = -1;
  Next();
}

void UIMain::Next() {
  PlayerController* player = UIController::Player();
  if (!player) {
    platform::Log("UIMain.Next: there is no player state yet; nothing happens");
    return;
  }
  // Both champion types being set marks a finished set-up. OnNewGamePlus puts both back to NONE,
  // so a career left halfway through the federation choice fails this test and goes on to the
  // restart below. If no career was started either, nothing happens.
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

// Serves both New Game and New Game+, and the order of the tests matters. A started career is
// asked about before "IsTutorialComplete" is looked at, so a player with a career but no such flag
// gets the confirmation and not the full wipe of StartFirstCareer.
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
  // The wipe has to come first: DeleteAll would also remove the cards' stored state and the
  // "IsTutorialComplete" flag if they were written before it.
  OnNewGame();
  if (PlayerController* player = UIController::Player()) player->AddFirstCards();
  // The starting gifts are given: a later New Game keeps them, as after the tutorial.
  Store().SetBool("IsTutorialComplete", true);
  // Resets the career fields and opens the federation choice; it deletes only career keys, so the
  // flag just set stays.
  OnNewGamePlus();
}

void UIMain::OnNewGamePlus() {
  platform::KeyValueStore& store = Store();
  // The transaction lasts until the function returns, so it spans the setters, the key deletions
  // and the call to SelectYear.
  platform::StoreTransaction once(store);
  // The session, the calendar seam and the rival world hold state in memory that deleting stored
  // keys would not reset.
  BookingSession::Instance().week.reset();
  BookingSession::Instance().showID = -1;
  UICalendarSeam::setSecondFed.Call(true);
  RivalWorld::Instance().isFedGenerated = false;
  // Without a player object only this in-memory reset is skipped; the stored keys are still
  // deleted and the federation choice still opens.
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
  // Stored here as well as set on the player, so the flag is there even when no player object
  // exists.
  store.SetBool("IsNewDraft", true);
  // Comes after the deletions, so nothing stored while setting the start year is deleted again.
  SelectYear(NEW_GAME_PLUS_YEAR);
}

void UIMain::OnNewGame() {
  platform::KeyValueStore& store = Store();
  {
    // The transaction closes with this block, before the player's setters and InitRoot run.
    platform::StoreTransaction once(store);
    // The hash and the pending flag are read before DeleteAll and written back after it, since the
    // wipe spares no key.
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
  // Here the setters follow the wipe, the reverse of OnNewGamePlus: they store as they go, and
  // DeleteAll would erase the starting amounts if it came later.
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
  // The copy goes under the menu's parent, beside the menu, so hiding the menu does not hide the
  // copy too. The credits and the support button both come through here with their own template
  // name.
  GameObject* credits = platform::Instantiate(creditsTemplate, GetGameObject()->Parent());
  if (!credits) {
    platform::LogWarning("UIMain.OnCredits: there is no credits template {}", creditsTemplate);
    // Returning before Close keeps the menu on screen when there is nothing to show in its place.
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

// The year is set before the federation screen opens, so that screen can already rely on it;
// without a player the screen opens all the same.
void UIMain::SelectYear(int year) {
  if (PlayerController* player = UIController::Player()) player->SetStartYear(year);
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::FedSelect);
}

}  // namespace tuvex
