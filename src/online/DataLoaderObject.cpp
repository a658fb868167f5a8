#include "online/DataLoaderObject.h"

#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/catalogue/ShowTemplates.h"
#include "data/seams/UIControllerSeam.h"
#include "data/session/GameEvents.h"
#include "data/session/TutorialState.h"
#include "online/GameController.h"
#include "online/RetryWait.h"
#include "online/ServerRequest.h"
#include "online/StartupSteps.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Wait.h"
#include "platform/net/Bundles.h"

namespace tuvex {
namespace {

// Where the bar stands after each step of start-up.
constexpr float BAR_PROMO_LIST = 0.0555f;
constexpr float BAR_CATALOGUE = 0.111f;
constexpr float BAR_ACCOUNT = 0.777f;
constexpr float BAR_INBOX = 0.8325f;
constexpr float BAR_SIBLING_CARDS = 0.888f;
constexpr float BAR_FULL = 1.0f;
// The inbox poller: this long before each poll, and this much more after one that was read or
// failed.
constexpr double INBOX_WAIT = 57;
constexpr double INBOX_PAUSE = 179;

void SetBar(DataLoader& loader, float fill) {
  loader.loadingFill = fill;
  platform::Log("Loading bar at {}", fill);
}

}  // namespace

void DataLoaderObject::StartCheckForData() {
  StopRoutine(StartupSteps::CHECK_FOR_DATA);
  StartRoutine(std::string(StartupSteps::CHECK_FOR_DATA), StartupSteps::Instance().CheckForData());
}

void DataLoaderObject::StartCheckForInbox() {
  StopRoutine(CHECK_FOR_INBOX);
  StartRoutine(std::string(CHECK_FOR_INBOX), CheckForInbox());
}

void DataLoaderObject::Awake() { StartupSteps::Instance().SignIn(); }

void DataLoaderObject::Start() { StartRoutine(std::string(START), StartSequence()); }

void DataLoaderObject::OnApplicationFocus(bool focused) {
  if (!DataLoader::Instance().IsStartupFinished()) return;
  StopRoutine(StartupSteps::CHECK_FOR_DATA);
  StopRoutine(CHECK_FOR_INBOX);
  if (!focused) return;
  StartCheckForInbox();
  StartCheckForData();
}

bool DataLoaderObject::IsVersionAnswer(std::string_view text) {
  constexpr std::size_t MAX_PARTS = 16;
  constexpr std::size_t MAX_DIGITS = 9;
  std::size_t parts = 0;
  while (true) {
    const std::size_t dot = text.find('.');
    const std::string_view part = text.substr(0, dot);
    if (part.empty() || part.size() > MAX_DIGITS || ++parts > MAX_PARTS) return false;
    for (const char c : part) {
      if (c < '0' || c > '9') return false;
    }
    if (dot == std::string_view::npos) return true;
    text.remove_prefix(dot + 1);
  }
}

platform::Routine DataLoaderObject::GetVersion(std::string* version) {
  co_await ServerRequest::GetUntilUsable(
      ServerSite::TUVEX, "gameversion.php",
      [](const ServerRequest& request) {
        if (!request.IsUsable()) return false;
        if (IsVersionAnswer(request.Text())) return true;
        // The text itself stays out of the log: it is whatever came back, of any size.
        platform::LogWarning("gameversion.php answered no version text ({} bytes): asked again", request.Text().size());
        return false;
      },
      version);
}

platform::Routine DataLoaderObject::StartSequence() {
  DataLoader& loader = DataLoader::Instance();
  StartupSteps& steps = StartupSteps::Instance();
  SetBar(loader, 0);
  loader.waitingForServer = false;
  loader.newestVersion.clear();
  while (!platform::Bundles::CacheReady()) co_await platform::NextFrame();

  std::string version;
  co_await GetVersion(&version);
  if (DataLoader::IsNewerVersion(version, platform::Application::AppVersion())) {
    platform::Log("The server's game version is newer: start-up stops on the update screen");
    loader.newestVersion = version;
    UIControllerSeam::Open("GameVersion");
    co_return;
  }

  co_await steps.GetTime();
  SetBar(loader, BAR_PROMO_LIST);
  co_await steps.GetCheat();
  SetBar(loader, BAR_CATALOGUE);
  // The daily streak is counted when its display first shows.
  if (platform::GameObject* streak = steps.stars.Get()) streak->SetActive(true);
  // A download that ends without a whole catalogue (a broken bundle, a load that threw) is run
  // again at the retry rule's pace: start-up never goes on without one.
  RetryWait catalogueWait;
  while (true) {
    co_await steps.LoadXMLs();
    if (loader.catalogueComplete) break;
    platform::LogError("Start-up waits for a complete card catalogue");
    co_await platform::WaitForSeconds(catalogueWait.Next());
  }
  if (!loader.LoadPrograms()) platform::LogError("The monthly programmes did not load");
  if (!loader.LoadShowIcons()) platform::LogError("The show icons did not load");
  if (!ShowTemplates::Instance().Load()) platform::LogError("The show templates did not load");

  SetBar(loader, BAR_ACCOUNT);
  co_await steps.StartCheck();
  SetBar(loader, BAR_INBOX);
  co_await steps.GetInbox();
  SetBar(loader, BAR_SIBLING_CARDS);
  co_await steps.Get80Cards();
  SetBar(loader, BAR_FULL);
  StartCheckForInbox();
  StartCheckForData();
  UIControllerSeam::Open("Main");
  // The sibling game's counters go up once per start (the root's own guard decides).
  if (GameController* root = GameController::Controller) {
    root->SavePromo();
  } else {
    platform::Log("No game root in the scene: the promotion counters are not uploaded");
  }
  if (const auto text = platform::Resources::LoadText("shows/finishers")) loader.finishersText = text->text;
  loader.LoadFinishers();
}

platform::Routine DataLoaderObject::CheckForInbox() {
  StartupSteps& steps = StartupSteps::Instance();
  while (true) {
    co_await platform::WaitForSeconds(INBOX_WAIT);
    while (TutorialState::IsRunning()) co_await platform::WaitForSeconds(INBOX_WAIT);
    steps.SetUnreadCount(0);
    // A request of the poller's own: the loader's shared one belongs to start-up.
    ServerRequest request = ServerRequest::Get(ServerSite::TUVEX, "inbox_new.php");
    co_await request;
    if (!request.IsUsable()) {
      co_await platform::WaitForSeconds(INBOX_PAUSE);
      continue;
    }
    auto messages = StartupSteps::ParseInbox(request.Text());
    // Not a list, or an empty one: the list stays as it was, and the next poll comes soon.
    if (!messages || messages->empty()) continue;
    steps.TakeInbox(std::move(*messages));
    GameEvents::Instance().hudChanged.Invoke();
    co_await platform::WaitForSeconds(INBOX_PAUSE);
  }
}

}  // namespace tuvex
