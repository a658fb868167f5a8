#pragma once
// Rewarded advertising: start-up of the ad service and loading of rewarded ads. On the desktop
// there is no ad network, so a load gives a stand-in ad that shows its own full-screen overlay;
// the settings ads.fail_load and ads.fail_open make loads or showings fail, to try the game's
// no-ad paths. Every answer arrives in a later frame, never inside the asking call.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class RewardedAd;

// Why a load or a showing failed.
struct AdError {
  int code = 0;
  std::string message;
};

class Ads {
 public:
  // Adapter name to "ready".
  using AdapterStatus = std::map<std::string, bool>;
  using InitializeCallback = std::function<void(const AdapterStatus&)>;
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

  static constexpr int ERROR_NO_FILL = 3;
  static constexpr int ERROR_INVALID_REQUEST = 1;
  static constexpr int ERROR_OPEN_FAILED = 4;
  static constexpr int ERROR_ALREADY_USED = 5;

  static void Initialize(InitializeCallback callback);
  static bool IsInitialized();
  // A load before Initialize still works (the service starts itself), as mobile networks do.
  static void LoadRewarded(const std::string& unit, LoadCallback callback);
  // Forgets the initialised state (tests).
  static void Reset();
};

}  // namespace platform
