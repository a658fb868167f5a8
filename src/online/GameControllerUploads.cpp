// The game root's cloud save uploads: each starter checks its guard, then starts its upload as a
// routine of the root, described by its requests' pages and ordered field lists; the values come
// from CloudSaveForm. The whole-brand uploads and the small ones of single areas share it all.
#include <algorithm>

#include "data/session/TutorialState.h"
#include "data/util/Helper.h"
#include "online/CloudSaveForm.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "player/CloudSaveTexts.h"
#include "player/PlayerController.h"
#include "player/ShowListText.h"
#include "player/StoredRecord.h"

namespace tuvex {

namespace {

using Fields = std::span<const std::string_view>;
using Overrides = std::vector<CloudSaveForm::Override>;

// Fetched on each call, so the functions below share the one store and hold no copy of it.
platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// ---- requests ----

const PlayerController* Player() { return GameController::PlayerController; }

// A request of the fields, with the values some of them take in this upload (none: the form is
// not sent and the upload ends there).
ServerUpload::Request Request(std::string_view page, Fields fields, bool testsDisconnect,
                              std::function<std::optional<Overrides>()> overrides = nullptr,
                              ServerSite site = ServerSite::TUVEX) {
  // The request only describes the post: its form is a closure, so the field values are read when
  // the upload asks for the form, not when the starter is called. The page and the field list are
  // captured as views, which is why callers pass string literals and the constant lists of
  // CloudSaveForm. A temporary string or list would be gone by then.
  ServerUpload::Request request;
  request.page = page;
  request.site = site;
  // In the uploads below that hold several requests, the first alone passes true here.
  request.testsDisconnect = testsDisconnect;
  request.form = [page, fields, overrides = std::move(overrides)]() -> std::optional<ServerForm> {
    const PlayerController* player = Player();
    if (!player) {
      platform::Log("{} has no player state to read", page);
      return std::nullopt;
    }
    Overrides given;
    // Runs after the null check above, so the value functions below may dereference Player()
    // without a check of their own.
    if (overrides) {
      auto made = overrides();
      if (!made) return std::nullopt;
      given = std::move(*made);
    }
    return CloudSaveForm::Build(*player, fields, given);
  };
  return request;
}

// The used promo-code flags, which the whole-brand and the wrestler, shop and teams uploads send
// last.
ServerUpload::Request PromoFlagsRequest() {
  return Request("player_save_nooboffer.php", CloudSaveForm::PROMO_FLAGS_FIELDS, false);
}

// The requests are listed in the order in which they are to go. SaveFinishers and SavePromo pass
// false for setsLastUpdate; the other starters keep the default.
ServerUpload Upload(std::vector<ServerUpload::Request> requests, bool setsLastUpdate = true) {
  ServerUpload upload;
  upload.requests = std::move(requests);
  upload.setsLastUpdate = setsLastUpdate;
  return upload;
}

// A brand's calendar kept in the store; none (logged) when the text is no calendar.
std::optional<std::string> StoredCalendarText(std::string_view key) {
  // The stored text is parsed and written anew because the cloud has its own calendar form.
  // Parsing also keeps a damaged calendar from being sent: the empty result travels through the
  // values function to the request's form, which then yields none.
  auto calendar = Helper::Deserialize<Calendar>(Store().GetString(key));
  if (!calendar) {
    platform::Log("the saved calendar {} cannot be read: the upload of both brands ends here", key);
    return std::nullopt;
  }
  return CloudSaveTexts::WriteCalendar(*calendar);
}

// A brand's show list kept in the store, in the cloud form; an unreadable list goes as empty.
std::string StoredShowsText(std::string_view key) {
  // Unlike a calendar, a show list that cannot be read does not end the upload; value_or puts an
  // empty list in its place.
  auto shows = ShowListText::Decode(Store().GetString(key));
  if (!shows) platform::Log("the saved show list {} cannot be read: it is sent as an empty list", key);
  return PlayerController::GetShowsString(shows.value_or(ShowList{}));
}

// The main brand's values for SaveBothFeds. While the second brand is in play the player state
// holds that brand's calendar and shows, so the main brand's come from the store. Otherwise the
// shows come from the player state and the calendar gets no override, leaving it to
// CloudSaveForm::Build. The champions are asked of the player state in both cases, with true for
// this brand and false for the second.
std::optional<Overrides> BothFedsMainValues() {
  // Both keys are tested here, in the first of the three requests, so that a missing calendar of
  // either brand ends the upload before a post has left.
  if (!Store().HasKey("MyVantorCalendar") || !Store().HasKey("SECONDMyVantorCalendar")) {
    platform::Log("the upload of both brands waits for both brands' calendars: nothing is sent");
    return std::nullopt;
  }
  const PlayerController& p = *Player();
  Overrides values;
  if (p.IsSecondFed()) {
    auto calendar = StoredCalendarText("MyVantorCalendar");
    if (!calendar) return std::nullopt;
    values.emplace_back("Calendar", std::move(*calendar));
    values.emplace_back("Shows", StoredShowsText("MyVantorShows"));
    values.emplace_back("HouseShow", StoredShowsText("HouseShows"));
  } else {
    values.emplace_back("Shows", PlayerController::GetShowsString(p.MyShows()));
    values.emplace_back("HouseShow", PlayerController::GetShowsString(p.HouseShows()));
  }
  values.emplace_back("Champions", Helper::TryEncrypt(p.GetFedChampionsString(true)));
  return values;
}

// The mirror of BothFedsMainValues: here the store is read while the main brand is in play, under
// the keys that begin with SECOND. Awards and Fed come from the store whichever brand is in play.
std::optional<Overrides> BothFedsSecondValues() {
  const PlayerController& p = *Player();
  Overrides values;
  if (p.IsSecondFed()) {
    values.emplace_back("Shows", PlayerController::GetShowsString(p.MyShows()));
  } else {
    auto calendar = StoredCalendarText("SECONDMyVantorCalendar");
    if (!calendar) return std::nullopt;
    values.emplace_back("Calendar", std::move(*calendar));
    values.emplace_back("Shows", StoredShowsText("SECONDMyVantorShows"));
  }
  values.emplace_back("Awards", Helper::TryEncrypt(Store().GetString("SECONDMyAwards")));
  values.emplace_back("Fed", Helper::TryEncrypt(Store().GetString("SFed")));
  // The opposite of the "1" that SecondValues sends for a brand that was given up.
  values.emplace_back("Wait", "0");
  values.emplace_back("Champions", Helper::TryEncrypt(p.GetFedChampionsString(false)));
  return values;
}

// The second brand's values for SaveSecond. A brand still active overrides just Awards and Fed and
// leaves the other fields to CloudSaveForm::Build; one given up overrides six fields, so that none
// of them is filled from the player state.
std::optional<Overrides> SecondValues() {
  const PlayerController& p = *Player();
  if (!p.IsSecondActive()) {
    // Given up: the server is told to make the next take-over wait.
    const std::optional<std::string> empty = Helper::TryEncrypt("");
    return Overrides{{"Calendar", empty}, {"Shows", empty}, {"Awards", empty},
                     {"Fed", empty},      {"Wait", "1"},    {"Champions", empty}};
  }
  return Overrides{{"Awards", Helper::TryEncrypt(Store().GetString("SECONDMyAwards"))},
                   {"Fed", Helper::TryEncrypt(Store().GetString("SFed"))}};
}

std::optional<Overrides> SecondRecordValues() {
  return Overrides{{"Fed", Helper::TryEncrypt(Store().GetString("SFed"))}};
}

}  // namespace

// ---- guards ----

bool GameController::IsUploadAllowed() {
  // These two cases are refused silently, as they are ordinary states of play. The restore test
  // comes after them, so its log line appears just for a signed-in player outside the tutorial.
  if (TutorialState::IsRunning() || AccountName().empty()) return false;
  if (IsRestorePending()) {
    platform::Log("the server's copy is still to be restored: nothing is uploaded from this device");
    return false;
  }
  return true;
}

bool GameController::RecordAccountAndAllow() {
  if (!IsUploadAllowed()) return false;
  // Stored after the guard, so a refused upload leaves the earlier account in place. Starters that
  // call IsUploadAllowed directly do not touch this key.
  Store().SetString("LastAccount", AccountName());
  return true;
}

// ---- the uploads of whole brands ----

platform::RoutineHandle GameController::Save() {
  // Set ahead of the guard on purpose: below it, a save asked for in the tutorial, signed out or
  // with a restore pending would leave the flag as it was.
  Store().SetBool("AccountManagment", true);
  if (!RecordAccountAndAllow()) return {};
  return StartUpload(
      Upload({Request("player_save_latest.php", CloudSaveForm::FULL_FIELDS, true), PromoFlagsRequest()}));
}

platform::RoutineHandle GameController::SaveBothFeds() {
  if (!IsUploadAllowed()) return {};
  // The main brand goes with the same page and fields as in Save; the overrides make the values
  // right even while the second brand is in play.
  return StartUpload(
      Upload({Request("player_save_latest.php", CloudSaveForm::FULL_FIELDS, true, BothFedsMainValues),
              Request("player_save_second.php", CloudSaveForm::BOTH_SECOND_FIELDS, false, BothFedsSecondValues),
              PromoFlagsRequest()}));
}

platform::RoutineHandle GameController::SaveSecond() {
  if (!IsUploadAllowed()) return {};
  return StartUpload(Upload({Request("player_save_first.php", CloudSaveForm::SECOND_FIRST_FIELDS, true),
                             Request("player_save_second.php", CloudSaveForm::SECOND_FIELDS, false, SecondValues),
                             PromoFlagsRequest()}));
}

platform::RoutineHandle GameController::SaveSecondWrestlers() {
  if (!IsUploadAllowed()) return {};
  return StartUpload(Upload({Request("player_save_second_wrestlers.php", CloudSaveForm::SECOND_WRESTLERS_FIELDS, false,
                                     SecondRecordValues)}));
}

platform::RoutineHandle GameController::SaveSecondPurchase() {
  if (!IsUploadAllowed()) return {};
  // The returned handle stands for this purchase upload alone. SaveShop starts a further routine
  // with a handle of its own, checks the guard again at that moment and is the step that stores
  // "LastAccount".
  ServerUpload::Request purchase =
      Request("player_save_secondpurchase.php", CloudSaveForm::SECOND_PURCHASE_FIELDS, false);
  // The shop upload carries the gimmick coins the unlock has just cost.
  purchase.afterAnswer = [this] { SaveShop(); };
  return StartUpload(Upload({std::move(purchase)}));
}

// ---- the uploads of single areas ----

platform::RoutineHandle GameController::SaveManagerFocus() {
  if (!RecordAccountAndAllow()) return {};
  return StartUpload(Upload({Request("player_manager.php", CloudSaveForm::MANAGER_FIELDS, true), PromoFlagsRequest()}));
}

platform::RoutineHandle GameController::SaveShop() {
  if (!RecordAccountAndAllow()) return {};
  return StartUpload(Upload({Request("player_shop.php", CloudSaveForm::SHOP_FIELDS, true),
                             Request("player_seven.php", CloudSaveForm::SEVEN_FIELDS, false), PromoFlagsRequest()}));
}

platform::RoutineHandle GameController::SaveTeams() {
  if (!RecordAccountAndAllow()) return {};
  return StartUpload(
      Upload({Request("player_teams.php", CloudSaveForm::TEAMS_FIELDS, true),
              Request("player_finisher.php", CloudSaveForm::FINISHER_FIELDS, false), PromoFlagsRequest()}));
}

platform::RoutineHandle GameController::SaveFinishers() {
  if (!RecordAccountAndAllow()) return {};
  // The same finisher request that SaveTeams sends second, here on its own. The guard and
  // "LastAccount" are dealt with at the call, before the one-second wait, while the levels are
  // read when the form is built.
  ServerUpload upload = Upload({Request("player_finisher.php", CloudSaveForm::FINISHER_FIELDS, false)}, false);
  upload.firstWait = ServerUpload::FirstWait::SECONDS;
  upload.waitSeconds = FINISHER_UPLOAD_WAIT;
  return StartUpload(std::move(upload));
}

platform::RoutineHandle GameController::SaveFeds() {
  if (!RecordAccountAndAllow()) return {};
  return StartUpload(Upload({Request("player_feds.php", CloudSaveForm::FEDS_FIELDS, true)}));
}

void GameController::UpdatePromo(std::string_view counter) {
  if (TutorialState::IsRunning()) return;
  // The count is kept in the store even when SavePromo's guard then refuses the upload, for
  // instance while signed out.
  CountPromo(counter);
  SavePromo();
}

void GameController::CountPromo(std::string_view counter) {
  if (TutorialState::IsRunning()) return;
  const int32_t value = Store().GetInt(counter, 0);
  // Compared before adding, so the sum cannot overflow and a stored value above the limit is
  // brought back to it. With the limit of 48, 46 becomes 47, 47 becomes 48, and 48 or 60 becomes
  // 48.
  Store().SetInt(counter, value >= CloudSaveForm::PROMO_COUNTER_MAX - 1 ? CloudSaveForm::PROMO_COUNTER_MAX : value + 1);
}

platform::RoutineHandle GameController::SavePromo() {
  if (!IsUploadAllowed()) return {};
  // The nullptr stands for no overrides and is there to reach the site argument, which sends this
  // upload to another server than the rest.
  return StartUpload(
      Upload({Request("player_promo.php", CloudSaveForm::PROMO_FIELDS, true, nullptr, ServerSite::QUENBY)}, false));
}

}  // namespace tuvex
