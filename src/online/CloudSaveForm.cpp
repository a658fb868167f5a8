#include "online/CloudSaveForm.h"

#include <algorithm>
#include <functional>

#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "player/CloudSaveTexts.h"
#include "player/PlayerController.h"

namespace tuvex {

namespace {

using Player = PlayerController;
using ValueOf = std::function<std::string(const Player&)>;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// The sent text of one identity field, as the shared form rules give it.
std::string Identity(ServerForm& (ServerForm::*field)()) {
  ServerForm form;
  (form.*field)();
  return form.GetFields().front().second;
}

ValueOf StoredText(std::string_view key) {
  return [key](const Player&) { return Helper::Encrypt(Store().GetString(key)); };
}

ValueOf StoredNumber(std::string_view key, int32_t fallback) {
  return [key, fallback](const Player&) { return std::to_string(Store().GetInt(key, fallback)); };
}

ValueOf StoredEncipheredNumber(std::string_view key, int32_t fallback) {
  return [key, fallback](const Player&) { return Helper::Encrypt(Store().GetInt(key, fallback)); };
}

ValueOf Flags(const std::vector<std::string>& (*keys)()) {
  return [keys](const Player&) { return Helper::Encrypt(CloudSaveTexts::WriteFlags(keys())); };
}

std::vector<int32_t> InboxIds() {
  std::vector<int32_t> ids;
  for (const Inbox& message : DataLoader::Instance().inbox) ids.push_back(message.id);
  return ids;
}

// Every field any upload sends, with its value.
const std::vector<std::pair<std::string_view, ValueOf>>& Table() {
  static const std::vector<std::pair<std::string_view, ValueOf>> table{
      {"PlayerID", [](const Player&) { return Identity(&ServerForm::PlayerID); }},
      {"SupportID", [](const Player&) { return Identity(&ServerForm::SupportID); }},
      {"LastDevice", [](const Player&) { return Identity(&ServerForm::LastDevice); }},
      {"DeviceName", [](const Player&) { return Identity(&ServerForm::DeviceName); }},
      {"DeviceOS", [](const Player&) { return Identity(&ServerForm::DeviceOS); }},
      {"Mode", StoredNumber("GameMode", 1)},
      {"Cash", [](const Player& p) { return Helper::Encrypt(p.Cash()); }},
      {"Tokens", [](const Player& p) { return Helper::Encrypt(p.Tokens()); }},
      {"GTokens", [](const Player& p) { return Helper::Encrypt(p.Gimmicks()); }},
      {"Cards", [](const Player& p) { return Helper::Encrypt(p.GetCardsString()); }},
      {"Stats", [](const Player& p) { return Helper::Encrypt(p.GetStatsString() + "," + p.GetVenueString()); }},
      {"CardsCount", [](const Player& p) { return std::to_string(p.MyCards().size()); }},
      {"Calendar", [](const Player& p) { return CloudSaveTexts::WriteCalendar(p.Calendar()); }},
      {"Shows", [](const Player& p) { return p.GetShowsString(); }},
      {"HouseShow", [](const Player& p) { return p.GetHouseShowsString(); }},
      {"Autofill", StoredText("MyAutofill")},
      {"Awards", StoredText("MyAwards")},
      {"Achievements",
       [](const Player&) {
         return Helper::Encrypt(StringZipExtensions::Compress(Store().GetString("MyAchievements")));
       }},
      {"Fed1RosterCards", StoredText("Fed1RosterCards")},
      {"Fed2RosterCards", StoredText("Fed2RosterCards")},
      {"Fed3RosterCards", StoredText("Fed3RosterCards")},
      {"Fed1DraftCards", StoredText("Fed1DraftCards")},
      {"Fed2DraftCards", StoredText("Fed2DraftCards")},
      {"Fed3DraftCards", StoredText("Fed3DraftCards")},
      {"IsNewDraft", [](const Player& p) { return std::string(p.IsNewDraft() ? "1" : "0"); }},
      {"Power", [](const Player& p) { return std::to_string(p.Power()); }},
      {"Fed", StoredNumber("Federation", -1)},
      {"Com", StoredNumber("Commissioner", -1)},
      {"Year", StoredNumber("Year", 0)},
      {"Month", StoredNumber("Month", 0)},
      {"House", [](const Player&) { return std::string(Store().GetBool("HousePurchased", false) ? "1" : "0"); }},
      {"ChampOne", StoredNumber("ChampOneType", static_cast<int32_t>(Segment::TitleMatchType::NONE))},
      {"ChampTwo", StoredNumber("ChampTwoType", static_cast<int32_t>(Segment::TitleMatchType::NONE))},
      {"Champions", [](const Player& p) { return Helper::Encrypt(p.GetChampionsString()); }},
      {"AddSegments", Flags(&CloudSaveTexts::AddSegmentsKeys)},
      {"AddMerch", Flags(&CloudSaveTexts::AddMerchKeys)},
      {"AddRoster", Flags(&CloudSaveTexts::AddRosterKeys)},
      {"Streak", StoredEncipheredNumber("Streak", 0)},
      {"Streaks", Flags(&CloudSaveTexts::StreaksKeys)},
      {"StreakDays", StoredEncipheredNumber("StreakDays", 1)},
      {"ShopTimer", StoredEncipheredNumber("ShopTimer", 0)},
      {"StoreIDs",
       [](const Player&) { return Helper::Encrypt(CloudSaveTexts::WriteSlotIDs(CloudSaveTexts::CARD_SHOP)); }},
      {"StorePurchases",
       [](const Player&) { return Helper::Encrypt(CloudSaveTexts::WriteSlotPurchases(CloudSaveTexts::CARD_SHOP)); }},
      {"XFactorTimer", StoredEncipheredNumber("XFactorTimer", 0)},
      {"XFactorIDs",
       [](const Player&) { return Helper::Encrypt(CloudSaveTexts::WriteSlotIDs(CloudSaveTexts::XFACTOR_SHOP)); }},
      {"XFactorPurchases",
       [](const Player&) { return Helper::Encrypt(CloudSaveTexts::WriteSlotPurchases(CloudSaveTexts::XFACTOR_SHOP)); }},
      {"Inboxes", [](const Player&) { return Helper::Encrypt(CloudSaveTexts::WriteInboxFlags(InboxIds())); }},
      {"InboxesID", [](const Player&) { return Helper::Encrypt(CloudSaveTexts::Join(InboxIds())); }},
      {"Teams", StoredText("MyTeams")},
      {"Skins", StoredText("MySkins")},
      {"Wait", [](const Player&) { return std::string("0"); }},
      {"Purchase", [](const Player&) { return Helper::Encrypt(1); }},
      {"SevenTimer", StoredEncipheredNumber("PremiumTimer", 0)},
      {"SevenIDs", StoredEncipheredNumber("PremiumID", 0)},
      {"AdsTimer", StoredEncipheredNumber("AdsTimer", 0)},
      {"AdsIDs", [](const Player&) { return Helper::Encrypt(CloudSaveTexts::WriteAdsIDs()); }},
      {"Finishers", [](const Player& p) { return Helper::Encrypt(p.GetFinishersString()); }},
      {"Promo", [](const Player&) { return Helper::Encrypt(CloudSaveForm::PromoCountersText()); }},
      {"CData", Flags(&CloudSaveTexts::PromoFlagKeys)},
  };
  return table;
}

}  // namespace

std::optional<std::string> CloudSaveForm::Value(const PlayerController& player, std::string_view field) {
  const auto& table = Table();
  const auto it = std::find_if(table.begin(), table.end(), [field](const auto& entry) { return entry.first == field; });
  if (it == table.end()) return std::nullopt;
  return it->second(player);
}

ServerForm CloudSaveForm::Build(const PlayerController& player, std::span<const std::string_view> fields,
                                std::span<const Override> overrides) {
  ServerForm form;
  for (std::string_view field : fields) {
    const auto given =
        std::find_if(overrides.begin(), overrides.end(), [field](const Override& o) { return o.first == field; });
    if (given != overrides.end()) {
      form.Text(field, given->second);
      continue;
    }
    if (auto value = Value(player, field)) {
      form.Text(field, *value);
      continue;
    }
    platform::Log("the upload field {} has no value: it is left out", field);
  }
  return form;
}

const std::vector<std::string>& CloudSaveForm::PromoCounterKeys() {
  static const std::vector<std::string> keys{"PromoAngles",    "PromoAnimation", "PromoBR",      "PromoShow",
                                             "PromoXUse",      "PromoStable",    "PromoWStable", "PromoXBuy",
                                             "PromoWrestlerA", "PromoWrestlerB"};
  return keys;
}

std::string CloudSaveForm::PromoCountersText() {
  std::string text = "1";
  for (const std::string& key : PromoCounterKeys()) text += "," + std::to_string(Store().GetInt(key, 0));
  return text;
}

}  // namespace tuvex
