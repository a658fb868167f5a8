#include "shell/UITutorial.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "data/catalogue/ShowTemplates.h"
#include "data/seams/UICardsSeam.h"
#include "data/seams/UIShopSeam.h"
#include "data/seams/UIShowSetupSeam.h"
#include "data/seams/UITutorialSeam.h"
#include "data/session/BookingSession.h"
#include "data/session/TutorialState.h"
#include "online/GameController.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Sprite.h"
#include "platform/codecs/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "player/PlayerController.h"
#include "shell/Panel.h"
#include "shell/ShowHandOverScene.h"
#include "shell/UIController.h"
#include "shell/screens/UIMain.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {

namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

using Title = Segment::TitleMatchType;

struct ChampionKey {
  const char* key;
  int32_t tutorial;
  int32_t newGame;
};
// Written in this order; the two columns differ only in the ladies' tag team.
constexpr ChampionKey CHAMPION_KEYS[] = {
    {"CHAMPIONCONTINENTAL", 46, 46},  {"CHAMPIONWORLD", 2, 2},     {"CHAMPIONLADIES", 130, 130},
    {"CHAMPIONCRUISERWEIGHT", 49, 49}, {"CHAMPIONTAG0", 8, 8},      {"CHAMPIONTAG1", 27, 27},
    {"CHAMPIONTAGLADIES0", 571, 124}, {"CHAMPIONTAGLADIES1", 135, 132},
};

constexpr int32_t MANAGER_GIFT = 251;
// The tutorial's show is the pay-per-view of the first month, the first of the player's shows.
constexpr int32_t TUTORIAL_WEEK = 3;
constexpr int32_t TUTORIAL_SHOW = 0;
constexpr int32_t LOCKED_TILES = 4;
constexpr int32_t OPEN_CARD = 22;

#ifdef __ANDROID__
constexpr const char* GAME_SERVICE = "Google Play";
#else
constexpr const char* GAME_SERVICE = "GameCenter";
#endif

std::vector<std::string> Paths(const platform::Json::Value& step, std::string_view key) {
  std::vector<std::string> out;
  const platform::Json::Value* list = platform::Json::Find(step, key);
  if (!list || !list->is_array()) return out;
  for (const auto& item : *list)
    if (item.is_string()) out.push_back(item.get<std::string>());
  return out;
}

void SetLabelColour(platform::UIButton& button, const platform::Color& colour) {
  if (auto* label = button.GetGameObject()->GetComponentInChildren<platform::UILabel>(true)) label->SetColor(colour);
}

// One ring after the other, half a second of game time apart, so they swell out in turn.
platform::Routine Pulses(std::vector<platform::Ref<platform::GameObject>> rings) {
  for (std::size_t i = 0; i < rings.size(); ++i) {
    if (i > 0) co_await platform::WaitForSeconds(UITutorial::RING_GAP);
    platform::GameObject* ring = rings[i].Get();
    if (!ring) continue;
    const int id = UITutorial::FIRST_RING_TWEEN + 2 * static_cast<int>(i);
    platform::Tweens::KillById(id);
    platform::Tweens::KillById(id + 1);
    platform::Transform* transform = platform::Transform::Of(ring);
    transform->SetLocalScale({1, 1, 1});
    platform::Tweens::Scale(transform, UITutorial::RING_SWELL, UITutorial::RING_PERIOD)
        .SetEase(platform::Ease::LINEAR)
        .SetLoops(-1, platform::LoopType::RESTART)
        .SetUnscaled()
        .SetId(id);
    if (auto* image = ring->GetComponent<platform::UIImage>()) {
      platform::Color colour = image->GetColor();
      colour.a = 1;
      image->SetColor(colour);
      platform::Tweens::Fade(image, 0, UITutorial::RING_PERIOD)
          .SetEase(platform::Ease::LINEAR)
          .SetLoops(-1, platform::LoopType::RESTART)
          .SetUnscaled()
          .SetId(id + 1);
    }
  }
}

}  // namespace

float UITutorial::Progress(int32_t index) {
  // Content with more steps than the bar counts still ends on a full bar, never past it.
  return std::clamp(static_cast<float>(index + 1) / STEP_COUNT, 0.0f, 1.0f);
}

std::vector<UITutorial::Step> UITutorial::ParseSteps(std::string_view json) {
  std::vector<Step> out;
  const auto root = platform::Json::Parse(json);
  const platform::Json::Value* list = root ? platform::Json::Find(*root, "steps") : nullptr;
  if (!list || !list->is_array()) {
    platform::Log("UITutorial: the steps file holds no \"steps\" list; the tutorial has no steps");
    return out;
  }
  for (const auto& item : *list) {
    Step step;
    if (!item.is_object()) {
      platform::Log("UITutorial: step {} is not an object; it does nothing", out.size());
      out.push_back(step);
      continue;
    }
    step.text = platform::Json::GetString(item, "text");
    const int32_t action = platform::Json::GetInt(item, "action", 0);
    if (action < 0 || action > static_cast<int32_t>(CustomEvent::HideCalendar)) {
      platform::Log("UITutorial: step {} names action {}, which there is none of; it does nothing", out.size(),
                    action);
    } else {
      step.cevent = static_cast<CustomEvent>(action);
    }
    step.next = platform::Json::GetString(item, "next");
    step.disable = Paths(item, "disable");
    step.focus = Paths(item, "focus");
    out.push_back(std::move(step));
  }
  return out;
}

std::vector<UITutorial::Step> UITutorial::LoadSteps() {
  const auto path = platform::ContentDir() / "tutorial" / "steps.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    platform::Log("UITutorial: no steps file at {}; the tutorial has no steps", path.string());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseSteps(text.str());
}

int32_t UITutorial::Index() const { return TutorialState::Instance().index; }

void UITutorial::SetIndex(int32_t index) {
  TutorialState& state = TutorialState::Instance();
  state.index = index;
  state.progress = Progress(index);
}

void UITutorial::Awake() {
  TutorialState::Instance().running = !Store().GetBool("IsTutorialComplete", false);
  SetIndex(0);
  if (steps.empty()) steps = LoadSteps();
  if (!TutorialState::IsRunning()) SetEnabled(false);
  UITutorialSeam::first.Register([this] { First(); });
}

void UITutorial::Start() {
  if (TutorialState::IsRunning()) StartPulses();
}

void UITutorial::StartPulses() {
  platform::GameObject* marker = focus.Get();
  if (!marker) return;
  std::vector<platform::Ref<platform::GameObject>> rings;
  for (int i = 0; i < RING_COUNT; ++i)
    if (platform::GameObject* ring = marker->FindChild("Ring" + std::to_string(i))) rings.emplace_back(ring);
  // The routine runs on the tutorial object, which stays active while the marker moves about.
  StopRoutine("Pulses");
  StartRoutine("Pulses", Pulses(std::move(rings)));
}

void UITutorial::OnDestroy() { UITutorialSeam::first.Unregister(); }

platform::UIButton* UITutorial::FindButton(std::string_view path) const {
  if (path.empty()) return nullptr;
  platform::GameObject* object = platform::Engine::Current().FindPath(path);
  platform::UIButton* button = object ? object->GetComponent<platform::UIButton>() : nullptr;
  if (!button) platform::Log("UITutorial: step {} names {}, which is no button on our screens; passed over", Index(), path);
  return button;
}

void UITutorial::First() {
  if (!TutorialState::IsRunning()) return;
  if (Store().GetBool("IsGameStarted", false)) SetIndex(RESTART_STEP);
  EnterStep();
}

void UITutorial::EnterStep() {
  const int32_t entered = Index();
  if (entered < 0 || entered >= static_cast<int32_t>(steps.size())) return;
  next_ = nullptr;
  focusSlots_.clear();
  RunCustomEvent();
  // The Next action enters the following step in its place.
  if (Index() >= static_cast<int32_t>(steps.size())) {
    Complete();
    return;
  }
  const Step& step = steps[static_cast<std::size_t>(Index())];
  if (!next_.Get()) next_ = FindButton(step.next);
  platform::UIButton* next = next_.Get();
  if (!next) {
    // Content out of step with the screens must not leave the player stuck on a step.
    Next();
    return;
  }
  nextToken_ = next->onClick.Add([this] { Next(); });
  nextAttached_ = true;
  GreyButtons();
  if (!step.text.empty()) {
    if (UIPopUp* popUp = UIPopUp::Current()) {
      popUp->Show(step.text);
    } else {
      platform::Log("UITutorial: there is no message pop-up for step {}", Index());
    }
  }
}

void UITutorial::GreyButtons() {
  greyed_.clear();
  const Step& step = steps[static_cast<std::size_t>(Index())];
  for (const std::string& path : step.disable) {
    platform::UIButton* button = FindButton(path);
    // The button that ends the step is never greyed, so the player always has one to press.
    if (!button || button == next_.Get()) continue;
    if (button->GetGameObject()->Name() == WEEK_DISPLAY) {
      // The week on show keeps its look: only its taps are switched off.
      button->SetEnabled(false);
    } else {
      button->SetInteractable(false);
      SetLabelColour(*button, button->Colors().disabled);
    }
    greyed_.emplace_back(button);
  }
}

void UITutorial::RestoreButtons() {
  for (const auto& ref : greyed_) {
    platform::UIButton* button = ref.Get();
    if (!button) continue;
    if (button->GetGameObject()->Name() == WEEK_DISPLAY) {
      button->SetEnabled(true);
    } else {
      button->SetInteractable(true);
    }
    SetLabelColour(*button, platform::Color::White());
  }
  greyed_.clear();
}

void UITutorial::Next() {
  if (nextAttached_) {
    if (platform::UIButton* next = next_.Get()) next->onClick.Remove(nextToken_);
    nextAttached_ = false;
  }
  RestoreButtons();
  int32_t index = Index() + 1;
  PlayerController* player = UIController::Player();
  if (index == SHOP_STEP && player && player->IsOwned(SHOP_CARD)) index = AFTER_SHOP_STEP;
  SetIndex(index);
  if (index < static_cast<int32_t>(steps.size())) {
    ShowMiddle(false);
    EnterStep();
    return;
  }
  Complete();
}

void UITutorial::Complete() {
  if (!TutorialState::IsRunning()) return;
  SetEnabled(false);
  TutorialState::Instance().running = false;
  if (platform::GameObject* marker = focus.Get()) marker->SetActive(false);
  Store().SetBool("IsTutorialComplete", true);
  ShowMiddle(true);
  if (GameController* root = GameController::Controller) {
    root->Save();
    root->SavePromo();
  } else {
    platform::Log("UITutorial: there is no game root; the finished tutorial is not uploaded");
  }
  if (GameController::LastAccount().empty() && GameController::AccountName().empty()) {
    std::string message =
        "Please log in to {0} to save your data externally. If you choose not to use {0}, your data is at risk "
        "of being lost.";
    for (std::size_t at = message.find("{0}"); at != std::string::npos; at = message.find("{0}"))
      message.replace(at, 3, GAME_SERVICE);
    if (UIPopUp* popUp = UIPopUp::Current()) popUp->Show(message);
  }
}

void UITutorial::SetGiftCards(std::vector<int32_t> ids) {
  if (UIPopUp* popUp = UIPopUp::Current()) popUp->giftCards = std::move(ids);
}

void UITutorial::SetFocusSlot(std::size_t slot, platform::UIButton* button) {
  // Authored lists can be shorter than the slot an action fills: the list grows to hold it.
  if (focusSlots_.size() <= slot) focusSlots_.resize(slot + 1);
  focusSlots_[slot] = button;
}

void UITutorial::FindTile(int32_t key, std::size_t slot, bool makeInteractable) {
  platform::UIButton* tile = UIShowSetupSeam::tileButton.Ask(key);
  if (!tile) {
    platform::Log("UITutorial: the board has no tile {} for step {}", key, Index());
    return;
  }
  next_ = tile;
  SetFocusSlot(slot, tile);
  if (makeInteractable) tile->SetInteractable(true);
}

void UITutorial::WriteChampions(bool forNewGame) {
  for (const ChampionKey& row : CHAMPION_KEYS) Store().SetInt(row.key, forNewGame ? row.newGame : row.tutorial);
  if (PlayerController* player = UIController::Player()) {
    player->SetChampOneType(Title::CRUISERWEIGHT);
    player->SetChampTwoType(Title::TAGLADIES);
  }
}

void UITutorial::GiveCards() {
  PlayerController* player = UIController::Player();
  if (!player) {
    platform::Log("UITutorial: there is no player state; no starter cards are given");
    return;
  }
  SetGiftCards({PlayerController::FIRST_CARDS.begin(), PlayerController::FIRST_CARDS.end()});
  player->AddFirstCards();
  SetupShow(*player);
  WriteChampions(false);
  player->LoadChampions();
}

void UITutorial::SetupShow(PlayerController& player) {
  player.MyShows().push_back(std::make_shared<Show>(ShowTemplates::Instance().tutorial));
  player.SaveMyCalendar();
  player.SaveMyShows();
}

void UITutorial::LoadChampions() {
  BookingSession& session = BookingSession::Instance();
  session.week = Week(TUTORIAL_WEEK, TUTORIAL_SHOW);
  // The board shows the first show type's icon alone, as a calendar cell would have drawn it.
  session.logo = {};
  session.logo[0].sprite = platform::Sprite::Load("ShowIcons/0/0");
  session.logo[0].on = session.logo[0].sprite != nullptr;
  UIController* screens = UIController::Instance();
  if (!screens) {
    platform::Log("UITutorial: there is no screen manager to open the tutorial show's board");
    return;
  }
  screens->Open(ScreenType::ShowSetup);
  // The first tiles wait for the steps that point at them.
  for (int32_t key = 0; key < LOCKED_TILES; ++key)
    if (platform::UIButton* tile = UIShowSetupSeam::tileButton.Ask(key)) tile->SetInteractable(false);
}

void UITutorial::NewGame() {
  if (UIController* screens = UIController::Instance())
    if (auto* menu = dynamic_cast<UIMain*>(screens->GetScreen(ScreenType::Main))) menu->OnNewGamePlus();
  WriteChampions(true);
}

void UITutorial::ShowMiddle(bool shown) {
  for (const auto& ref : middle)
    if (platform::GameObject* object = ref.Get()) object->SetActive(shown);
}

void UITutorial::DimCalendar(float alpha) {
  UIController* screens = UIController::Instance();
  Panel* calendar = screens ? screens->GetScreen(ScreenType::MainCalendar) : nullptr;
  platform::CanvasGroup* group = calendar ? calendar->canvas.Get() : nullptr;
  if (!group) {
    platform::Log("UITutorial: there is no calendar to dim for step {}", Index());
    return;
  }
  pendingDim_ = calendar->GetGameObject()->ActiveInHierarchy() ? -1 : alpha;
  group->SetAlpha(alpha);
}

void UITutorial::LiftShop(bool lifted) {
  platform::GameObject* shortcut = platform::Engine::Current().FindPath(SHOP_SHORTCUT);
  if (!shortcut) {
    platform::Log("UITutorial: there is no shop shortcut at {} for step {}", SHOP_SHORTCUT, Index());
    return;
  }
  auto* group = shortcut->GetComponent<platform::CanvasGroup>();
  if (!lifted) {
    if (group) platform::Engine::Current().DestroyImmediate(group);
    return;
  }
  if (!group) group = shortcut->AddComponent<platform::CanvasGroup>();
  group->SetIgnoreParentGroups(true);
}

void UITutorial::RunCustomEvent() {
  const int32_t index = Index();
  if (index < 0 || index >= static_cast<int32_t>(steps.size())) return;
  switch (steps[static_cast<std::size_t>(index)].cevent) {
    case CustomEvent::GiveCards:
      GiveCards();
      break;
    case CustomEvent::LoadChampions:
      LoadChampions();
      break;
    case CustomEvent::FindTitleMatch:
      FindTile(3, TITLE_SLOT, true);
      UIShowSetupSeam::scrollTo.Call(0.0f, 1.0f);
      break;
    case CustomEvent::Pause:
      platform::SetTimeScale(0);
      // The menus' camera draws the results while the show's scene is held still.
      if (UIController* screens = UIController::Instance())
        if (platform::Camera* camera = screens->cameraMain.Get()) camera->SetEnabled(true);
      break;
    case CustomEvent::GiveManagerCards:
      SetGiftCards({MANAGER_GIFT});
      break;
    case CustomEvent::FindMicSpot:
      FindTile(1, TILE_SLOT, true);
      break;
    case CustomEvent::FindMatch:
      FindTile(0, TILE_SLOT, true);
      break;
    case CustomEvent::GiveMicCards:
      SetGiftCards({297, 298});
      break;
    case CustomEvent::FindSkit:
      for (int32_t key : {3, 4})
        if (platform::UIButton* tile = UIShowSetupSeam::tileButton.Ask(key)) tile->SetInteractable(false);
      FindTile(2, TILE_SLOT, false);
      UIShowSetupSeam::scrollTo.Call(0.5f, 0.5f);
      UIShowSetupSeam::playShow.Call();
      break;
    case CustomEvent::GiveSkitCards:
      SetGiftCards({289, 292});
      break;
    case CustomEvent::FindTagMatch:
      FindTile(2, TILE_SLOT, true);
      UIShowSetupSeam::scrollTo.Call(0.5f, 0.5f);
      break;
    case CustomEvent::FindMatch2:
      FindTile(4, TILE_SLOT, true);
      UIShowSetupSeam::scrollTo.Call(0.0f, 0.5f);
      break;
    case CustomEvent::OpenCards:
      if (PlayerController* player = UIController::Player()) {
        if (auto card = player->GetCard(OPEN_CARD)) UICardsSeam::OpenCardSelect({card});
      }
      break;
    case CustomEvent::Next:
      SetIndex(index + 1);
      break;
    case CustomEvent::NewGame:
      NewGame();
      break;
    case CustomEvent::UnPause:
      platform::SetTimeScale(1);
      if (ShowHandOverScene* handOver = ShowHandOverScene::Instance()) {
        handOver->AnimateOpenDemo();
      } else {
        platform::Log("UITutorial: there is no show hand-over; the tutorial show does not start");
      }
      break;
    case CustomEvent::Complete:
      Store().SetBool("IsTutorialComplete", true);
      ShowMiddle(true);
      UIShopSeam::tutorialRestock.Call();
      break;
    case CustomEvent::DelayNext:
      delayNextAt_ = platform::Time() + DELAY_NEXT;
      LiftShop(false);
      break;
    case CustomEvent::Shop:
      DimCalendar(SHOP_DIM);
      LiftShop(true);
      break;
    case CustomEvent::HideCalendar:
      DimCalendar(0);
      break;
    case CustomEvent::None:
    case CustomEvent::Token:
    case CustomEvent::ChangeShowColor:
    case CustomEvent::ReturnShowColor:
    case CustomEvent::CheckShop:
      break;
  }
}

void UITutorial::PlaceFocus() {
  platform::GameObject* marker = focus.Get();
  const int32_t index = Index();
  if (!marker || index < 0 || index >= static_cast<int32_t>(steps.size())) return;
  const Step& step = steps[static_cast<std::size_t>(index)];
  const std::size_t count = std::max(step.focus.size(), focusSlots_.size());
  for (std::size_t slot = 0; slot < count; ++slot) {
    platform::UIButton* button = slot < focusSlots_.size() ? focusSlots_[slot].Get() : nullptr;
    if (!button && slot < step.focus.size() && !step.focus[slot].empty()) {
      platform::GameObject* object = platform::Engine::Current().FindPath(step.focus[slot]);
      button = object ? object->GetComponent<platform::UIButton>() : nullptr;
    }
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
    platform::GameObject* target = button->GetGameObject();
    const bool moved = marker->Parent() != target || !marker->ActiveSelf();
    if (marker->Parent() != target) {
      marker->SetParent(target, false);
      // Anchored on the button's middle, so that a button pivoting on its bottom edge has the
      // marker on its face too, not on its foot.
      if (auto* at = platform::RectTransform::Of(marker)) at->Place({0.5f, 0.5f}, {0, 0}, at->SizeDelta());
    }
    marker->SetActive(true);
    // Each button the marker comes to sees the rings swell out from the first one again.
    if (moved) StartPulses();
    return;
  }
}

void UITutorial::Update() {
  if (!TutorialState::IsRunning()) return;
  if (pendingDim_ >= 0) {
    UIController* screens = UIController::Instance();
    Panel* calendar = screens ? screens->GetScreen(ScreenType::MainCalendar) : nullptr;
    if (calendar && calendar->GetGameObject()->ActiveInHierarchy()) DimCalendar(pendingDim_);
  }
  if (delayNextAt_ >= 0 && platform::Time() >= delayNextAt_) {
    delayNextAt_ = -1;
    Next();
  }
  PlaceFocus();
}

}  // namespace tuvex
