/*
 * Turns the player state and the key-value store into the ordered name and value pairs of one
 * upload. Build walks the caller's field names; for each it takes the caller's override, else the
 * getter in the local table, else the entry in CloudSaveTable. A getter answers with text or with
 * none, and a single none abandons the whole form. The tables hold functions rather than values,
 * so each form shows the player and the store as they stand while it is built. Value runs the same
 * lookup for one field, without overrides.
 */
#include "online/CloudSaveForm.h"

#include <algorithm>
#include <functional>

#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "online/CloudSaveTable.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "player/CloudSaveTexts.h"
#include "player/PlayerController.h"

namespace tuvex {

namespace {

using Player = PlayerController;
// A field's value as sent; none when it cannot be enciphered.
using ValueOf = std::function<std::optional<std::string>(const Player&)>;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// An empty text in an enciphered field would be stored by the server as the player's data, so a
// value the cipher cannot take is none rather than "".
std::optional<std::string> Enciphered(std::string_view text) { return Helper::TryEncrypt(text); }
// The number is enciphered as its decimal text, so 1 goes through the cipher as "1".
std::optional<std::string> Enciphered(int32_t value) { return Helper::TryEncrypt(std::to_string(value)); }

// The sent text of one identity field, as the shared form rules give it.
std::string Identity(ServerForm& (ServerForm::*field)()) {
  // A throwaway form is filled by the one member function passed in, so the value follows the same
  // rules as any other form that calls it.
  ServerForm form;
  (form.*field)();
  // The function passed in must add at least one field, because front() on an empty list is
  // undefined. The text is returned by value, so nothing refers to the local form afterwards.
  return form.GetFields().front().second;
}

ValueOf StoredNumber(std::string_view key, int32_t fallback) {
  // The lambda keeps a view of the key, not a copy, so the key's characters must outlive the
  // table; the callers pass string literals. The store is read when the getter runs, and the
  // number goes out as plain digits.
  return [key, fallback](const Player&) { return std::to_string(Store().GetInt(key, fallback)); };
}

std::vector<int32_t> InboxIds() {
  std::vector<int32_t> ids;
  // Catalogue order is kept. "Inboxes" and "InboxesID" are both built from this list, so sorting
  // or filtering it for just one of them would part the flags from their ids.
  for (const Inbox& message : DataLoader::Instance().inbox) ids.push_back(message.id);
  return ids;
}

// Every field any upload sends that is not in the shared table (online/CloudSaveTable), with its
// value.
const std::vector<std::pair<std::string_view, ValueOf>>& Table() {
  // Built on the first call and kept for the whole run, so a getter must not capture a player; it
  // is handed one each time. Entries without Enciphered pass their text on as they get it.
  static const std::vector<std::pair<std::string_view, ValueOf>> table{
      {"PlayerID", [](const Player&) { return Identity(&ServerForm::PlayerID); }},
      {"SupportID", [](const Player&) { return Identity(&ServerForm::SupportID); }},
      {"LastDevice", [](const Player&) { return Identity(&ServerForm::LastDevice); }},
      {"DeviceName", [](const Player&) { return Identity(&ServerForm::DeviceName); }},
      {"DeviceOS", [](const Player&) { return Identity(&ServerForm::DeviceOS); }},
      {"Mode", StoredNumber("GameMode", 1)},
      {"Cards", [](const Player& p) { return Enciphered(p.GetCardsString()); }},
      {"Stats", [](const Player& p) { return Enciphered(p.GetStatsString() + "," + p.GetVenueString()); }},
      {"CardsCount", [](const Player& p) { return std::to_string(p.MyCards().size()); }},
      {"Calendar", [](const Player& p) { return CloudSaveTexts::WriteCalendar(p.Calendar()); }},
      {"Shows", [](const Player& p) { return p.GetShowsString(); }},
      {"HouseShow", [](const Player& p) { return p.GetHouseShowsString(); }},
      {"Achievements",
       [](const Player&) { return Enciphered(StringZipExtensions::Compress(Store().GetString("MyAchievements"))); }},
      {"House", [](const Player&) { return std::string(Store().GetBool("HousePurchased", false) ? "1" : "0"); }},
      {"ChampOne", StoredNumber("ChampOneType", static_cast<int32_t>(Segment::TitleMatchType::NONE))},
      {"ChampTwo", StoredNumber("ChampTwoType", static_cast<int32_t>(Segment::TitleMatchType::NONE))},
      {"Champions", [](const Player& p) { return Enciphered(p.GetChampionsString()); }},
      {"StoreIDs", [](const Player&) { return Enciphered(CloudSaveTexts::WriteSlotIDs(CloudSaveTexts::CARD_SHOP)); }},
      {"StorePurchases",
       [](const Player&) { return Enciphered(CloudSaveTexts::WriteSlotPurchases(CloudSaveTexts::CARD_SHOP)); }},
      {"XFactorIDs",
       [](const Player&) { return Enciphered(CloudSaveTexts::WriteSlotIDs(CloudSaveTexts::XFACTOR_SHOP)); }},
      {"XFactorPurchases",
       [](const Player&) { return Enciphered(CloudSaveTexts::WriteSlotPurchases(CloudSaveTexts::XFACTOR_SHOP)); }},
      {"Inboxes", [](const Player&) { return Enciphered(CloudSaveTexts::WriteInboxFlags(InboxIds())); }},
      {"InboxesID", [](const Player&) { return Enciphered(CloudSaveTexts::Join(InboxIds())); }},
      {"Wait", [](const Player&) { return std::string("0"); }},
      {"Purchase", [](const Player&) { return Enciphered(1); }},
      {"AdsIDs", [](const Player&) { return Enciphered(CloudSaveTexts::WriteAdsIDs()); }},
      {"Finishers", [](const Player& p) { return Enciphered(p.GetFinishersString()); }},
      {"Promo", [](const Player&) { return Enciphered(CloudSaveForm::PromoCountersText()); }},
  };
  return table;
}

// The field's value as sent, from either table; false when neither has the field.
bool FindValue(const Player& player, std::string_view field, std::optional<std::string>& value) {
  // The local table is searched first, so a name present in both tables would take its value from
  // here.
  const auto& table = Table();
  const auto it = std::find_if(table.begin(), table.end(), [field](const auto& entry) { return entry.first == field; });
  if (it != table.end()) {
    // The value may be none while the result is still true: the field is known but has nothing
    // that can be sent. Build leaves out an unknown field but gives up on a known one without a
    // value.
    value = it->second(player);
    return true;
  }
  const CloudSaveTable::Field* shared = CloudSaveTable::Find(field);
  if (!shared) return false;
  value = CloudSaveTable::Value(player, *shared);
  return true;
}

}  // namespace

std::optional<std::string> CloudSaveForm::Value(const PlayerController& player, std::string_view field) {
  std::optional<std::string> value;
  // Both failures look alike to the caller here: an unknown name and a value the cipher refused
  // each give none.
  if (!FindValue(player, field, value)) return std::nullopt;
  return value;
}

std::optional<ServerForm> CloudSaveForm::Build(const PlayerController& player, std::span<const std::string_view> fields,
                                               std::span<const Override> overrides) {
  ServerForm form;
  for (std::string_view field : fields) {
    // Overrides are looked up by name, and the first match wins. One whose name is not in fields
    // has no effect.
    const auto given =
        std::find_if(overrides.begin(), overrides.end(), [field](const Override& o) { return o.first == field; });
    std::optional<std::string> text;
    if (given != overrides.end()) {
      // An override holding none does not fall back to the table; it ends the build at the check
      // below.
      text = given->second;
    } else if (!FindValue(player, field, text)) {
      platform::Log("the upload field {} has no value: it is left out", field);
      continue;
    }
    if (!text) {
      platform::LogWarning("the upload field {} cannot be enciphered: nothing of this upload is sent", field);
      // The fields added so far are dropped with the local form, so a caller never receives a
      // partial one.
      return std::nullopt;
    }
    form.Text(field, *text);
  }
  return form;
}

const std::vector<std::string>& CloudSaveForm::PromoCounterKeys() {
  // PromoCountersText writes the counters by position and without names, so inserting or
  // reordering a key changes which counter each number stands for.
  static const std::vector<std::string> keys{"PromoAngles",    "PromoAnimation", "PromoBR",      "PromoShow",
                                             "PromoXUse",      "PromoStable",    "PromoWStable", "PromoXBuy",
                                             "PromoWrestlerA", "PromoWrestlerB"};
  return keys;
}

std::string CloudSaveForm::PromoCountersText() {
  std::string text = "1";
  // An unset counter is written as 0, which keeps the later ones in place: with PromoAngles at 3
  // and the rest unset, the text is "1,3,0,0,0,0,0,0,0,0,0".
  for (const std::string& key : PromoCounterKeys()) text += "," + std::to_string(Store().GetInt(key, 0));
  return text;
}

}  // namespace tuvex
