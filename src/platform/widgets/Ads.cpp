/*
 * Answers start-up and load requests through closures posted to Services, so callbacks run from
 * there and not inside the request. A load fixes its failure setting and serial at the call, then
 * builds the ad or the error in the closure. Both paths set the shared initialized flag.
 */
#include "platform/widgets/Ads.h"

#include "platform/core/Log.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"
#include "platform/widgets/RewardedAd.h"

namespace platform {

namespace {

// The desktop has no mediation: one stand-in adapter that is always ready.
constexpr const char* STAND_IN_ADAPTER = "DesktopStandIn";

bool initialized = false;
int nextSerial = 1;

}  // namespace

void Ads::Initialize(InitializeCallback callback) {
  Services::Post([callback = std::move(callback)] {
    // Set before the callback runs, so a callback that asks IsInitialized gets true.
    initialized = true;
    Log("ads: initialised ({} ready)", STAND_IN_ADAPTER);
    if (callback) callback(AdapterStatus{{STAND_IN_ADAPTER, true}});
  });
}

bool Ads::IsInitialized() { return initialized; }

void Ads::LoadRewarded(const std::string& unit, LoadCallback callback) {
  // Read now, so the answer matches the settings at the time of asking.
  const bool fail = Settings::GetBool("ads.fail_load", false);
  // Failed loads use up a serial too: if the first load fails, the next ad is number 2.
  const int serial = nextSerial++;
  Services::Post([unit, fail, serial, callback = std::move(callback)] {
    if (!initialized) initialized = true;
    std::optional<AdError> error;
    // Checked ahead of the setting, so an empty unit reports ERROR_INVALID_REQUEST even with
    // ads.fail_load on.
    if (unit.empty()) {
      error = AdError{ERROR_INVALID_REQUEST, "no ad unit given"};
    } else if (fail) {
      error = AdError{ERROR_NO_FILL, "no fill (ads.fail_load is set)"};
    }
    if (error) {
      LogWarning("ads: rewarded load failed: {}", error->message);
      if (callback) callback(nullptr, error);
      return;
    }
    Log("ads: rewarded ad {} loaded", serial);
    if (callback) callback(std::make_shared<RewardedAd>(unit, serial), std::nullopt);
  });
}

void Ads::Reset() {
  initialized = false;
  nextSerial = 1;
}

}  // namespace platform
