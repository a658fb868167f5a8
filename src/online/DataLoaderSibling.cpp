// The transfer from the sibling game (online/StartupSteps): on a device
// without local progress, an account the sibling game knows brings over its cards, wrestler
// progress, stables, achievements, currencies and unlocked extras.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/TutorialState.h"
#include "data/show/BoughtExtraKeys.h"
#include "online/CloudRecord.h"
#include "online/CloudRestore.h"
#include "online/ServerForm.h"
#include "online/ServerRequest.h"
#include "online/StartupSteps.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/engine/Wait.h"
#include "platform/system/KeyValueStore.h"
#include "player/CloudSaveTexts.h"
#include "player/PlayerController.h"

namespace tuvex {
namespace {

using Player = PlayerController;

constexpr std::string_view CHECK_PAGE = "player_check.php";
constexpr std::string_view GET_PAGE = "player_get_tuvex.php";
constexpr std::string_view TRANSFERRED =
    "Your cards, currency and upgrades from Pellor have successfully transferred. Start a New Game now.";
// The sibling's progress entries: id, skill, mic, pop, push, one unread field, alignment, status,
// highest status; any further fields are not read.
constexpr std::size_t OLD_PROGRESS_FIELDS = 9;
// The sibling's booking extras land on the first brand's twelve slot keys in this order.
constexpr std::size_t OLD_SEGMENT_FLAGS = 12;
constexpr int32_t LAST_ALIGN = static_cast<int32_t>(WrestlerBaseCard::Align::Bad);
constexpr int32_t LAST_STATUS = static_cast<int32_t>(WrestlerBaseCard::Status::All);

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

struct OldProgress {
  std::string_view id;
  int32_t skill, mic, pop, push, alignment, status, maxStatus;
};

// Every entry of the older progress form, or missing when one breaks it.
std::optional<std::vector<OldProgress>> ReadOldProgress(std::string_view text) {
  std::vector<OldProgress> entries;
  for (std::string_view piece : platform::AsciiText::Split(text, ',')) {
    if (piece.empty()) continue;
    if (entries.size() == CloudSaveTexts::MAX_LIST_ENTRIES) return std::nullopt;
    const auto fields = platform::AsciiText::Split(piece, ' ');
    if (fields.size() < OLD_PROGRESS_FIELDS || fields[0].empty()) return std::nullopt;
    int32_t v[OLD_PROGRESS_FIELDS] = {};
    for (std::size_t i = 1; i < OLD_PROGRESS_FIELDS; ++i) {
      if (i == 5) continue;
      const auto number = CloudSaveTexts::ParseNumber(fields[i]);
      if (!number) return std::nullopt;
      v[i] = *number;
    }
    if (v[6] < 0 || v[6] > LAST_ALIGN || v[7] < 0 || v[7] > LAST_STATUS || v[8] < 0 || v[8] > LAST_STATUS) {
      return std::nullopt;
    }
    entries.push_back({fields[0], v[1], v[2], v[3], v[4], v[6], v[7], v[8]});
  }
  return entries;
}

// The first twelve of the sibling's booking extras, under the first brand's slot keys.
const std::vector<std::string>& OldSegmentKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (int32_t week = 1; week <= 3; ++week)
      for (int32_t slot = 0; slot <= 3; ++slot) k.push_back(BoughtExtraKeys::Segment("", slot, week));
    return k;
  }();
  return keys;
}

std::optional<std::vector<std::string_view>> FlagEntries(const CloudRecord& r, std::string_view field,
                                                         std::string& plain) {
  auto text = r.Decipher(field);
  if (!text) return std::nullopt;
  plain = std::move(*text);
  if (plain.empty()) return std::vector<std::string_view>{};
  return platform::AsciiText::Split(plain, ',');
}

bool ReadSiblingSave(CloudRestore& restore, const CloudRecord& r) {
  Player& player = restore.Player();
  // 1: the cards the sibling's player holds that this game knows.
  if (!CloudRestore::RestoreCards(player, r)) return false;
  // 2: progress, onto the owned wrestlers it names.
  const auto statsText = r.Decipher("Stats");
  if (!statsText) return false;
  const auto progress = ReadOldProgress(*statsText);
  if (!progress) return r.Fail("Stats", "is not a progress list");
  std::unordered_map<std::string_view, WrestlerBaseCard*> wrestlers;
  const auto owned = player.GetWrestlers();
  for (const auto& card : owned) wrestlers.try_emplace(card->stringID, card.get());
  for (const OldProgress& entry : *progress) {
    const auto it = wrestlers.find(entry.id);
    if (it == wrestlers.end()) continue;
    WrestlerBaseCard& wrestler = *it->second;
    wrestler.currentStats.SkillBase = entry.skill;
    wrestler.currentStats.MicBase = entry.mic;
    wrestler.currentStats.PopBase = entry.pop;
    wrestler.currentStats.Push = entry.push;
    wrestler.currentCharacterAllignment = static_cast<WrestlerBaseCard::Align>(entry.alignment);
    wrestler.currentCharacterStatus = static_cast<WrestlerBaseCard::Status>(entry.status);
    wrestler.maxCharacterStatus = static_cast<WrestlerBaseCard::Status>(entry.maxStatus);
  }
  player.SaveMyCards();

  // 3-5: stables, achievements, currencies.
  const auto teams = r.DecipheredRecord<Player::StablesRecord>("Teams", true);
  if (!teams) return false;
  Store().SetString("MyTeams", *teams);
  if (!CloudRestore::StoreAchievements(r) || !CloudRestore::SetCurrencies(player, r)) return false;

  // 6-8: the unlocked extras.
  std::string plain;
  const auto segments = FlagEntries(r, "AddSegments", plain);
  if (!segments) return false;
  if (segments->size() < OLD_SEGMENT_FLAGS) return r.Fail("AddSegments", "has fewer than twelve entries");
  for (std::size_t i = 0; i < OLD_SEGMENT_FLAGS; ++i) Store().SetBool(OldSegmentKeys()[i], (*segments)[i] == "1");
  const auto merch = FlagEntries(r, "AddMerch", plain);
  if (!merch) return false;
  if (merch->size() > CloudSaveTexts::MAX_LIST_ENTRIES) return r.Fail("AddMerch", "is too long");
  for (std::size_t i = 0; i < merch->size(); ++i)
    Store().SetBool(BoughtExtraKeys::MerchTable("", static_cast<int32_t>(i)), (*merch)[i] == "1");
  const auto roster = FlagEntries(r, "AddRoster", plain);
  if (!roster) return false;
  const auto& rosterKeys = CloudSaveTexts::AddRosterKeys();
  for (std::size_t i = 0; i < roster->size() && i < rosterKeys.size(); ++i) {
    Store().SetBool(rosterKeys[i], (*roster)[i] == "1");
  }

  // 9-10: past the tutorial, with a new game to start.
  Store().SetBool("AccountManagment", true);
  Store().SetBool("IsTutorialComplete", true);
  restore.AfterCommit(&TutorialState::SwitchOff);
  restore.AfterCommit([] { UIPopUpSeam::ShowMessage(TRANSFERRED); });
  return true;
}

}  // namespace

platform::Routine StartupSteps::StartCheckOld() {
  co_await platform::WaitUntil([this] { return socialState; });
  ShowSupportKey();
  ServerRequest check = ServerRequest::Post(ServerSite::PELLOR, CHECK_PAGE, ServerForm().PlayerID().GetFields());
  co_await check;
  if (!check.IsUsable()) co_return;
  // Local progress, or progress tied to an account, is never overwritten by the sibling's.
  if (Store().GetBool("AccountManagment", false) || !Store().GetString("LastAccount").empty()) co_return;
  platform::Log("the sibling game knows the account: its save is brought over");
  co_await GetLoadOld();
}

platform::Routine StartupSteps::GetLoadOld() {
  std::string answer;
  co_await ServerRequest::PostUntilAccepted(
      ServerSite::PELLOR, std::string(GET_PAGE), ServerForm().PlayerID().GetFields(),
      [](const ServerRequest& request) { return request.IsUsable(); }, &answer, RESTORE_ANSWER_CAP);
  ParseSaveOld(answer);
}

bool StartupSteps::ParseSaveOld(std::string_view text) {
  if (text == "null") return true;
  const auto record = CloudRecord::Parse(GET_PAGE, text);
  if (!record) return false;
  return CloudRestore::Run("the sibling game's save",
                           {[&](CloudRestore& restore) { return ReadSiblingSave(restore, *record); }});
}

}  // namespace tuvex
