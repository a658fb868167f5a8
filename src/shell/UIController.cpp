/*
 * Decides which screen is shown and remembers how the player got there. Awake collects the panels
 * under the safe area, makes Loading the current one and registers the seams through which other
 * code opens screens and shows messages; OnDestroy takes those back. Open(ScreenType) is the
 * centre: OpenPrevious, OpenBack and OpenParent all end in it. Tips, StatSingle and the pop-up
 * branch off early and leave current, previous and the road alone, while the general path closes
 * the old panel, updates all three and opens the new one. Whenever current or previous changes,
 * PublishScreens must copy the result into ScreenState.
 */
#include "shell/UIController.h"

#include <algorithm>

#include "data/seams/UIControllerSeam.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/GameEvents.h"
#include "data/session/ScreenState.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIRuntime.h"
#include "player/PlayerController.h"
#include "player/YearEndChampionships.h"
#include "shell/HUDController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIModal.h"
#include "shell/kit/Look.h"
#include "shell/screens/UIPopUp.h"
#include "shell/widgets/UIScheme.h"

namespace tuvex {
namespace {

// Set by Awake and cleared by OnDestroy, so Instance() is null outside that span and callers have
// to check it.
UIController* instance = nullptr;

// The board's world units follow the canvas: the camera frames exactly its height.
constexpr float TABLET_CAMERA_DISTANCE = 10;

}  // namespace

UIController* UIController::Instance() { return instance; }

// The cast gives null when the registered player is of another class, so each use needs a null
// check.
PlayerController* UIController::Player() { return dynamic_cast<PlayerController*>(&IPlayerController::Instance()); }

bool UIController::IsTabletLayout(int width, int height) {
  return platform::CanvasScaler::IsTabletAspect(width, height);
}

// ---- start-up ----

void UIController::Awake() {
  instance = this;
  // Replaces the field's default with the orientation found at start; LateUpdate sets the display
  // back to this value whenever it differs.
  orientation = platform::Display::GetOrientation();
  // Has to come before ApplySafeArea, which reads the scale this step puts on the safe area.
  ApplyTabletLayout();
  platform::Engine& engine = platform::Engine::Current();
  engine.SetTargetFrameRate(FRAME_RATE);
  engine.SetRunInBackground(true);
  if (!cameraMain) cameraMain = platform::Camera::MainCamera();
  if (!eventSystem) eventSystem = &platform::UIRuntime::Get().Events();
  // The list is rebuilt from the hierarchy, so anything put in it earlier is dropped. Without a
  // safe area it stays empty and GetScreen finds nothing.
  screens.clear();
  if (platform::RectTransform* safeArea = safeAreaTransform.Get()) {
    for (Panel* panel : safeArea->GetGameObject()->GetComponentsInChildren<Panel>(true)) screens.emplace_back(panel);
  }
  // Loading becomes current without going through Open, so its panel's Open() is not called here.
  current = GetScreen(ScreenType::Loading);
  previous = nullptr;
  road_.clear();
  if (current) road_.push_back(ScreenType::Loading);
  PublishScreens();
  ApplySafeArea();
  RegisterSeams();
}

void UIController::OnDestroy() {
  // If a later manager has taken over the instance, this one must leave the seams and the pointer
  // to it.
  if (instance != this) return;
  UnregisterSeams();
  instance = nullptr;
}

void UIController::ApplyTabletLayout() {
  if (!IsTabletLayout(platform::Screen::Width(), platform::Screen::Height())) return;
  platform::RectTransform* safeArea = safeAreaTransform.Get();
  platform::Canvas* canvas = safeArea ? platform::Canvas::Of(safeArea->GetGameObject()) : nullptr;
  if (canvas) canvas = canvas->RootCanvas();
  if (!canvas) {
    platform::LogWarning("UIController: no canvas holds the safe area; the tablet layout is skipped");
    return;
  }
  // The scaler is switched off because the canvas now gets a fixed size and scale of its own.
  if (auto* scaler = canvas->GetComponent<platform::CanvasScaler>()) scaler->SetEnabled(false);
  canvas->SetWorldSpace({TABLET_WIDTH, TABLET_HEIGHT}, TABLET_SCALE);
  canvas->GetRectTransform()->SetPosition({0, 0, 0});
  // The screens are laid out for a 1080-unit-wide portrait canvas: the safe area keeps those
  // units and is scaled down onto the board.
  const float board = TABLET_WIDTH / 1080.0f;
  // The factor is 588 / 1080, about 0.544. ApplySafeArea reads it back from the transform to work
  // out the matching size.
  safeArea->SetLocalScale({board, board, 1});
  if (platform::Camera* camera = platform::Camera::MainCamera()) {
    // An orthographic size is half the visible height: 1044 * 0.1106 / 2 is about 57.7 world
    // units.
    camera->SetOrthographicSize(TABLET_HEIGHT * TABLET_SCALE / 2);
    if (auto* transform = platform::Transform::Of(camera->GetGameObject()))
      transform->SetPosition({0, 0, -TABLET_CAMERA_DISTANCE});
  }
}

void UIController::ApplySafeArea() {
  platform::RectTransform* safeArea = safeAreaTransform.Get();
  const float w = static_cast<float>(platform::Screen::Width());
  const float h = static_cast<float>(platform::Screen::Height());
  // A screen size of zero would make the divisions below meaningless, so the area is left as it
  // is.
  if (!safeArea || w <= 0 || h <= 0) return;
  const platform::ScreenRect area = platform::Screen::SafeArea();
  // Anchors are fractions of the screen: an area from y 60, 1800 high, on a 1920 high screen gives
  // 60 / 1920 = 0.03125 and 1860 / 1920 = 0.96875.
  const platform::Vector2 min{area.x / w, area.y / h};
  const platform::Vector2 max{(area.x + area.width) / w, (area.y + area.height) / h};
  safeArea->SetAnchors(min, max);
  safeArea->SetAnchoredPosition({0, 0});
  // On the tablet board the area is scaled down; its own units stay those of a phone canvas.
  const float scale = safeArea->LocalScale().x;
  const platform::RectTransform* parent = safeArea->ParentRect();
  if (scale > 0 && scale != 1 && parent) {
    const platform::Vector2 span = (max - min);
    const platform::Vector2 parentSize = parent->GetRect().Size();
    // The size delta is added to the anchored size, and the sum must be that size divided by the
    // scale. For a full-width area on the 588 wide board, 588 * (1080 / 588 - 1) = 492, and 588 +
    // 492 gives the 1080 units the screens are laid out for.
    safeArea->SetSizeDelta({span.x * parentSize.x * (1 / scale - 1), span.y * parentSize.y * (1 / scale - 1)});
  } else {
    safeArea->SetSizeDelta({0, 0});
  }
}

void UIController::RegisterSeams() {
  // This handler and the message handler capture a raw this, so they must be unregistered before
  // the manager goes; OnDestroy sees to that.
  UIControllerSeam::open.Register([this](std::string_view name) { Open(name); });
  // The colour-scheme views have no manager of their own: the screen manager answers for them.
  GameEvents::Instance().schemeChanged.Remove(schemeChanged_);
  // The old token is removed just before, so registering again does not leave two subscriptions.
  schemeChanged_ = GameEvents::Instance().schemeChanged.Add([] { UIScheme::RefreshAll(); });
  UIPopUpSeam::showMessage.Register([this](std::string_view text) {
    Panel* panel = GetScreen(ScreenType::PopUp);
    UIPopUp* popUp = panel ? panel->GetComponent<UIPopUp>() : nullptr;
    if (!popUp) return platform::LogWarning("UIController: no message pop-up to say: {}", text);
    popUp->Show(std::string(text));
  });
}

void UIController::UnregisterSeams() {
  UIControllerSeam::open.Unregister();
  // With no screen manager no screen is current: the rules read as while none is open.
  ScreenState::Instance().isCurrentOtherFed = false;
  ScreenState::Instance().isPreviousMic = false;
  UIPopUpSeam::showMessage.Unregister();
  GameEvents::Instance().schemeChanged.Remove(schemeChanged_);
}

void UIController::PublishScreens() {
  // Both flags are snapshots, not live queries. isPreviousMic is true while MicSpotSetup is
  // current as well as when it is previous.
  ScreenState::Instance().isCurrentOtherFed = IsCurrentOtherFed();
  ScreenState::Instance().isPreviousMic = IsPreviousMic();
}

// ---- every frame ----

void UIController::Update() {
  if (platform::Input::BackPressed()) Back();
}

void UIController::LateUpdate() {
  // A press and release can fall in one frame: the tap whose click began a removal does not end it.
  if (platform::Input::PointerDown() && platform::FrameCount() != removalFrame_) {
    // The timed destruction may have come first; the ref is then empty and only the clean-up below
    // is left to do.
    if (platform::GameObject* dialog = tempopup.Get()) platform::Destroy(dialog);
    tempopup = nullptr;
    StopPopUpAnimation();
  }
  if (platform::Display::GetOrientation() != orientation) platform::Display::SetOrientation(orientation);
}

// ---- navigation ----

Panel* UIController::GetScreen(ScreenType type) const {
  // The first live panel of the type wins, and destroyed ones are skipped. Null means the type has
  // no panel, as with screens that exist only as templates.
  for (const auto& ref : screens) {
    Panel* panel = ref.Get();
    if (panel && panel->screenType == type) return panel;
  }
  return nullptr;
}

void UIController::Open(std::string_view name) {
  const auto type = ScreenTypes::FromName(name);
  if (!type) {
    platform::LogWarning("UIController.Open(\"{}\"): no screen has that name; the current screen stays", name);
    return;
  }
  Open(*type);
}

void UIController::Open(ScreenType type) {
  // Runs before the type is even looked at, so a request that opens nothing still ends the running
  // removals.
  StopPopUpAnimation();
  switch (type) {
    case ScreenType::NowYouKnow: return OpenTips();
    case ScreenType::StatSingle: {
      CopyTemplate(single);
      return;
    }
    case ScreenType::PopUp: return ShowPopUpOverCurrent();
    default: break;
  }
  Panel* from = current.Get();
  // Whatever is asked for while the card view shows, the screen before the card view opens.
  if (from && from->screenType == ScreenType::CardView && previous) type = previous->screenType;
  // Both checks come before any state changes, so a refused request leaves the current panel open
  // and the road intact. AddP4V is checked against the templates because it is copied rather than
  // looked up among the panels.
  if (type == ScreenType::AddP4V) {
    if (!platform::Engine::Current().HasTemplate(p4v)) {
      platform::LogWarning("UIController.Open(AddP4V): no template \"{}\"; the current screen stays", p4v);
      return;
    }
  } else if (!GetScreen(type)) {
    platform::LogWarning("UIController.Open({}): no screen of that type; the current screen stays",
                         ScreenTypes::Name(type));
    return;
  }
  // The state is published here so that from->Close() already runs with the new previous screen,
  // and again below so that current->Open() runs with the new current one.
  previous = current;
  PublishScreens();
  if (from) from->Close();
  // The copy never becomes current: the closed screen stays current and is now previous too, so
  // OpenPrevious brings it back. The road is not touched either.
  if (type == ScreenType::AddP4V) {
    CheckHUD(ScreenType::AddP4V);
    CopyTemplate(p4v);
    return;
  }
  current = GetScreen(type);
  PublishScreens();
  TakeRoad(type);
  current->Open();
  // The nested call treats the screen just opened as the one to leave: it becomes previous, is
  // closed, and ChampSelect goes after it on the road.
  if (YearEndChampionships::TakeTurn()) Open(ScreenType::ChampSelect);
  CheckHUD(type);
}

void UIController::OpenPrevious() {
  Panel* back = previous.Get();
  if (!back) {
    platform::Log("UIController.OpenPrevious: there is no previous screen; the current screen stays");
    return;
  }
  // Open swaps the two roles, so calling this twice returns to the start: from B with previous A
  // it opens A with previous B, then B again.
  Open(back->screenType);
}

void UIController::OpenBack(ScreenType type) {
  const Panel* from = current.Get();
  // Open reports no failure, so the road is copied before the pop and put back if current has not
  // changed.
  const std::vector<ScreenType> road = road_;
  // Matters when the target is not on the road yet: from Main, Roster, Shop, going back to
  // Factions gives Main, Roster, Factions, where Shop would otherwise stay in between.
  if (!road_.empty()) road_.pop_back();
  Open(type);
  // Nothing opened (no screen of that type): the road stays as it was.
  if (current.Get() == from) road_ = road;
}

void UIController::OpenParent() {
  if (road_.size() < 2) {
    platform::Log("UIController.OpenParent: the road knows no screen before this one; the main menu opens");
    return OpenBack(ScreenType::Main);
  }
  // The last entry is the current screen, so the one before it is the parent: Main, Roster, Shop
  // leads to Roster.
  OpenBack(road_[road_.size() - 2]);
}

void UIController::TakeRoad(ScreenType type) {
  // Every road starts at the main menu.
  if (type == ScreenType::Main) {
    road_ = {ScreenType::Main};
    return;
  }
  // Keeps each type on the road at most once. From Main, Roster, Shop, opening Roster cuts it to
  // Main, Roster; opening Factions next gives Main, Roster, Factions.
  const auto at = std::find(road_.begin(), road_.end(), type);
  if (at != road_.end()) {
    road_.erase(at + 1, road_.end());
  } else {
    road_.push_back(type);
  }
}

void UIController::Close() {
  if (Panel* panel = current.Get()) panel->Close();
}

void UIController::CheckHUD(ScreenType type) {
  HUDController* hud = HUDController::Instance();
  if (!hud) {
    platform::Log("UIController.CheckHUD({}): there is no currency bar", ScreenTypes::Name(type));
    return;
  }
  if (ScreenTypes::ShowsCurrencyBar(type)) {
    hud->Open();
  } else {
    hud->Close();
  }
}

void UIController::OpenTips() {
  CheckHUD(ScreenType::NowYouKnow);
  if (!platform::Engine::Current().HasTemplate(nyk)) {
    platform::LogWarning("UIController.Open(NowYouKnow): no template \"{}\"; nothing shown", nyk);
    return;
  }
  // The current screen stays current but takes no room while the tips lie over it.
  if (Panel* panel = current.Get()) {
    // Scaled to zero width instead of deactivated, so active checks such as IsCurrentBackstage
    // still see the screen as on. The panel's canvas is preferred where it has one.
    platform::GameObject* group = panel->canvas ? panel->canvas->GetGameObject() : panel->GetGameObject();
    if (auto* transform = platform::Transform::Of(group)) transform->SetLocalScale({0, 1, 0});
  }
  CopyTemplate(nyk);
}

platform::GameObject* UIController::CopyTemplate(const std::string& name) {
  platform::RectTransform* safeArea = safeAreaTransform.Get();
  platform::Engine& engine = platform::Engine::Current();
  if (!safeArea || !engine.HasTemplate(name)) {
    platform::LogWarning("UIController: no template \"{}\" to copy; nothing shown", name);
    return nullptr;
  }
  platform::GameObject* copy = engine.Instantiate(name, safeArea->GetGameObject());
  // Recorded newest last, the order in which Back walks the overlays from the end.
  if (copy) overlays_.emplace_back(copy);
  return copy;
}

void UIController::ShowPopUpOverCurrent() {
  // The pop-up is never a screen of its own: asked to open it, show it over the current one.
  platform::Log("UIController.Open(PopUp): the pop-up is shown over the current screen, not opened in its place");
  // Only activates the object; no text is set on this path, unlike the showMessage seam, which
  // goes through UIPopUp::Show.
  if (Panel* panel = GetScreen(ScreenType::PopUp)) panel->GetGameObject()->SetActive(true);
}

void UIController::Back() {
  // Each press is used by one layer. A visible pop-up takes it even if it has no UIPopUp component
  // to answer.
  if (Panel* pop = GetScreen(ScreenType::PopUp); pop && pop->GetGameObject()->ActiveInHierarchy()) {
    if (auto* popUp = pop->GetComponent<UIPopUp>()) popUp->Okay();
    return;
  }
  for (TextSizeScaler* dialog : platform::Engine::Current().FindObjectsOfType<TextSizeScaler>()) {
    // A dialog in removal has already been answered with yes, so the key looks past it to the next
    // one.
    if (dialog->GetGameObject() == tempopup.Get()) continue;
    dialog->RemoveFast();
    return;
  }
  // A box whose Close returns false does not use up the press, which goes on to the overlays.
  if (UIModal* box = UIModal::Topmost(); box && box->Close()) return;
  // Copies destroyed since the last press are dropped first, because the loop below dereferences
  // every ref without a check.
  std::erase_if(overlays_, [](const auto& ref) { return !ref.Get(); });
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
    Panel* overlay = (*it)->GetComponent<Panel>();
    // The newest overlay is asked first, and an OnBack that returns false passes the press to the
    // one below it.
    if (overlay && overlay->OnBack()) return;
  }
  if (Panel* panel = current.Get(); panel && panel->GetGameObject()->ActiveInHierarchy()) panel->OnBack();
}

void UIController::AddOverlay(platform::GameObject* copy) {
  if (copy) overlays_.emplace_back(copy);
}

// ---- queries ----

bool UIController::IsCurrent(ScreenType type) const {
  const Panel* panel = current.Get();
  return panel && panel->screenType == type;
}

bool UIController::IsPrevious(ScreenType type) const {
  const Panel* panel = previous.Get();
  return panel && panel->screenType == type;
}

bool UIController::IsCurrentBackstage() const {
  // Asks the Backstage panel's own active flag, not current, so the answer can differ from
  // IsCurrent(Backstage).
  const Panel* panel = GetScreen(ScreenType::Backstage);
  return panel && panel->GetGameObject()->ActiveSelf();
}

bool UIController::IsPreviousCalendar() const {
  return IsPrevious(ScreenType::MainCalendar) || IsPrevious(ScreenType::StatSelect) ||
         IsPrevious(ScreenType::CheckList);
}

bool UIController::IsCalendarFactionPrevious() const {
  return IsPreviousCalendar() || IsPrevious(ScreenType::Backstage);
}

bool UIController::IsShow() const {
  const platform::Camera* camera = cameraMain.Get();
  // With no main camera known the answer is false, the same as when no show is running.
  return camera && !camera->IsEnabled();
}

}  // namespace tuvex
