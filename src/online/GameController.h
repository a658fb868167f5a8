#pragma once
// The game root: the one object of the main scene through which every screen reaches the
// player state and the other services, and which owns the player's account identity as the cloud
// save sees it, the currency labels, the start of play and the single-device check. The uploads
// run as its timed routines, so that losing the account to another device stops them all.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "online/ServerUpload.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class PlayerController;

class GameController : public platform::Component {
 public:
  static constexpr std::string_view CHECK_FOR_DEVICE = "CheckForDevice";
  static constexpr std::string_view LOST_CONNECTION = "Lost connection to server. Please restart your game.";
  // The device check: the first request this long after it starts, the next this long after
  // each answer plus the first wait again.
  static constexpr double DEVICE_CHECK_WAIT = 6;
  static constexpr double DEVICE_CHECK_PAUSE = 60;
  // "player_check.php" answers one short line.
  static constexpr std::size_t PLAYER_CHECK_CAP = 1024;

  // The letters of the collection and shop sliders, by slider position.
  static constexpr std::array<char, 26> alphabet = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M',
                                                    'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z'};

  // The root itself and its player state companion, set when the root wakes.
  static GameController* Controller;
  static tuvex::PlayerController* PlayerController;

  // The currency labels of the screens (any may be absent; the lists may be empty).
  platform::Ref<platform::UILabel> cash;
  platform::Ref<platform::UILabel> token;
  platform::Ref<platform::UILabel> gimmick;
  std::vector<platform::Ref<platform::UILabel>> cashes;
  std::vector<platform::Ref<platform::UILabel>> tokens;
  std::vector<platform::Ref<platform::UILabel>> gimmicks;

  // Holds the player state companion for the life of the root.
  GameController();
  ~GameController() override;
  GameController(const GameController&) = delete;
  GameController& operator=(const GameController&) = delete;

  // ---- the account as the cloud save sees it (read afresh on every call) ----
  // The signed-in platform account's player id; empty when signed out. Never log it.
  static std::string AccountName();
  // The MD5 of AccountName's UTF-8 bytes as 32 lower-case hex digits (also for "").
  static std::string SupportKey();
  // The account in use when an upload that records it last started ("LastAccount").
  static std::string LastAccount();
  // The server time at which the last upload that records it finished ("LastUpdate"), 0 when
  // none did.
  static int64_t LastUpdate();
  // Stores t under "LastUpdate"; the stored form is a 32-bit integer, so t is held at its range.
  static void SetLastUpdate(int64_t serverTime);
  // Set by every full save ("AccountManagment").
  static bool AccountManagment();
  // Stored while the server's copy is owed to this device: it holds the account, but its main
  // record could not be restored, so an upload would overwrite the newer copy with the stale
  // local one. Every upload waits until a restore succeeds or the player keeps the local copy.
  static constexpr std::string_view RESTORE_PENDING = "CloudRestorePending";
  static bool IsRestorePending();

  // Starts play after the main menu: the player state's load order, the currency labels and
  // the device check (a check already running starts afresh, so there is only ever one).
  void Init();
  // The main menu's way into a career: Init on the root, or a log line while there is none (a
  // scene built without the game's start-up).
  static void InitRoot();
  // Rewrites every currency label from the player state, numbers in the en-US form.
  void UpdateCurrency();
  // Where a flying-cash animation ends: the main cash label, else the first active cash label,
  // else the origin.
  platform::Vector3 GetActiveCashPosition() const;

  // Starts an upload as a routine of the root; returns at once.
  platform::RoutineHandle StartUpload(ServerUpload upload);
  // Tells the player the account was lost: the reconnect label's text and the GameCenter screen.
  static void ShowLostConnection();

  // ---- the cloud save uploads (GameControllerUploads.cpp) ----
  // Each starter checks its guard and starts its upload, returning at once: the handle of the
  // upload's routine, or an empty handle when the guard kept it from starting. Allowed means the
  // tutorial is not running, an account is signed in and no restore is pending; starters marked
  // so first store that account as "LastAccount".
  // The full upload of the main brand; marks "AccountManagment" in every case (then records).
  platform::RoutineHandle Save();
  // Both brands, once both have a saved calendar.
  platform::RoutineHandle SaveBothFeds();
  // The second brand's half of the collection, then its calendar, shows and record (or, given
  // up, the wait before a new take-over).
  platform::RoutineHandle SaveSecond();
  // The second brand's record after its draft.
  platform::RoutineHandle SaveSecondWrestlers();
  // The second brand's unlock, followed by the shop upload.
  platform::RoutineHandle SaveSecondPurchase();
  // Wrestler and roster changes (records).
  platform::RoutineHandle SaveManagerFocus();
  // Shops, currencies, the seven-day shop and the ad ladder (records).
  platform::RoutineHandle SaveShop();
  // The house show, stables, skins, then the finisher levels (records).
  platform::RoutineHandle SaveTeams();
  // The finisher levels, a second after the call (records); leaves "LastUpdate".
  platform::RoutineHandle SaveFinishers();
  // The rival federations' drafts and the player's power (records).
  platform::RoutineHandle SaveFeds();
  // Counts one use of a feature (at most 48) and uploads the counters; nothing in the tutorial.
  void UpdatePromo(std::string_view counter);
  // Counts one use of a feature (at most 48) without the upload, for a caller that uploads once
  // its own changes are kept; nothing in the tutorial.
  static void CountPromo(std::string_view counter);
  // The feature-use counters to the sibling game's server; leaves "LastUpdate".
  platform::RoutineHandle SavePromo();
  static constexpr double FINISHER_UPLOAD_WAIT = 1;

  tuvex::PlayerController& Player() { return *player_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;

 private:
  // The device check routine ("CheckForDevice"), endless until stopped.
  platform::Routine CheckForDevice();
  void StartDeviceCheck();
  // Another device saved the account last: say so and stop the check and every upload.
  void LoseAccount();
  void RegisterSeamAnswers();
  static bool IsUploadAllowed();
  // IsUploadAllowed, storing the account as "LastAccount" when it is.
  static bool RecordAccountAndAllow();
  void UnregisterSeamAnswers();

  std::unique_ptr<tuvex::PlayerController> player_;
  platform::EventToken currencyChanged_ = 0;
  std::string another{LOST_CONNECTION};
};

}  // namespace tuvex
