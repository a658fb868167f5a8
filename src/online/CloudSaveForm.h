#pragma once
// The values of the cloud save's upload forms, one per field name, read from the player state
// and the key-value store at the moment the form is built; and every upload's form made from
// nothing but its ordered list of field names. An upload whose values differ for a few fields
// (the second brand's calendar, shows, record and champions) names those fields' values itself.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "online/ServerForm.h"

namespace tuvex {

class PlayerController;

class CloudSaveForm {
 public:
  // A field's value as sent, given by the upload in place of the table's; none when the upload
  // could not encipher it.
  using Override = std::pair<std::string_view, std::optional<std::string>>;

  // The fields in their order: each its override when the upload gives one, else the table's
  // value. A name the table lacks is left out (logged): every list is fixed in the code. None
  // (logged once, naming the field) when a value cannot be enciphered: such a form is not sent
  // at all, since the server would store the empty text as the player's data.
  static std::optional<ServerForm> Build(const PlayerController& player, std::span<const std::string_view> fields,
                                         std::span<const Override> overrides = {});

  // The table's value of one field as sent; missing for a name outside the table or a value
  // that cannot be enciphered.
  static std::optional<std::string> Value(const PlayerController& player, std::string_view field);

  // ---- every request's fields, in the order it sends them ----

  static constexpr std::string_view FULL_FIELDS[] = {"PlayerID",
                                                     "SupportID",
                                                     "DeviceName",
                                                     "DeviceOS",
                                                     "Mode",
                                                     "Cash",
                                                     "Tokens",
                                                     "GTokens",
                                                     "Cards",
                                                     "Stats",
                                                     "CardsCount",
                                                     "Calendar",
                                                     "Shows",
                                                     "HouseShow",
                                                     "Autofill",
                                                     "Awards",
                                                     "Achievements",
                                                     "Fed1RosterCards",
                                                     "Fed2RosterCards",
                                                     "Fed3RosterCards",
                                                     "Fed1DraftCards",
                                                     "Fed2DraftCards",
                                                     "Fed3DraftCards",
                                                     "IsNewDraft",
                                                     "Power",
                                                     "Fed",
                                                     "Com",
                                                     "Year",
                                                     "Month",
                                                     "House",
                                                     "ChampOne",
                                                     "ChampTwo",
                                                     "Champions",
                                                     "AddSegments",
                                                     "AddMerch",
                                                     "AddRoster",
                                                     "Streak",
                                                     "Streaks",
                                                     "StreakDays",
                                                     "ShopTimer",
                                                     "StoreIDs",
                                                     "StorePurchases",
                                                     "Inboxes",
                                                     "InboxesID",
                                                     "LastDevice",
                                                     "XFactorTimer",
                                                     "XFactorIDs",
                                                     "XFactorPurchases",
                                                     "Teams",
                                                     "Skins"};

  static constexpr std::string_view SECOND_FIRST_FIELDS[] = {
      "PlayerID",   "SupportID", "Cash",         "Tokens",          "GTokens",         "Cards",           "Stats",
      "CardsCount", "Autofill",  "Achievements", "Fed1RosterCards", "Fed2RosterCards", "Fed3RosterCards", "LastDevice"};

  static constexpr std::string_view SECOND_FIELDS[] = {"Calendar",  "Shows",    "Awards",    "Fed",       "Wait",
                                                       "Champions", "PlayerID", "SupportID", "LastDevice"};

  // The second brand's half of the upload of both brands: no "SupportID".
  static constexpr std::string_view BOTH_SECOND_FIELDS[] = {"PlayerID", "Calendar", "Shows",     "Awards",
                                                            "Fed",      "Wait",     "Champions", "LastDevice"};

  static constexpr std::string_view SECOND_WRESTLERS_FIELDS[] = {"PlayerID", "Fed", "LastDevice"};
  static constexpr std::string_view SECOND_PURCHASE_FIELDS[] = {"PlayerID", "Purchase"};
  static constexpr std::string_view PROMO_FLAGS_FIELDS[] = {"PlayerID", "CData"};

  static constexpr std::string_view MANAGER_FIELDS[] = {
      "PlayerID",        "SupportID",       "DeviceName",      "DeviceOS",   "Cash",      "Tokens",
      "GTokens",         "Cards",           "Stats",           "CardsCount", "Awards",    "Achievements",
      "Fed1RosterCards", "Fed2RosterCards", "Fed3RosterCards", "Fed",        "Com",       "Year",
      "Month",           "Champions",       "AddSegments",     "AddMerch",   "AddRoster", "Streak",
      "Streaks",         "StreakDays",      "Inboxes",         "InboxesID",  "LastDevice"};

  static constexpr std::string_view SHOP_FIELDS[] = {"PlayerID",
                                                     "SupportID",
                                                     "DeviceName",
                                                     "DeviceOS",
                                                     "Cash",
                                                     "Tokens",
                                                     "GTokens",
                                                     "Cards",
                                                     "Stats",
                                                     "CardsCount",
                                                     "Awards",
                                                     "Achievements",
                                                     "Fed1RosterCards",
                                                     "Fed2RosterCards",
                                                     "Fed3RosterCards",
                                                     "Fed",
                                                     "Com",
                                                     "Year",
                                                     "Month",
                                                     "Champions",
                                                     "AddSegments",
                                                     "AddMerch",
                                                     "AddRoster",
                                                     "Streak",
                                                     "Streaks",
                                                     "StreakDays",
                                                     "ShopTimer",
                                                     "StoreIDs",
                                                     "StorePurchases",
                                                     "Inboxes",
                                                     "InboxesID",
                                                     "LastDevice",
                                                     "XFactorTimer",
                                                     "XFactorIDs",
                                                     "XFactorPurchases"};

  static constexpr std::string_view SEVEN_FIELDS[] = {"PlayerID", "SupportID", "SevenTimer",
                                                      "SevenIDs", "AdsTimer",  "AdsIDs"};

  static constexpr std::string_view TEAMS_FIELDS[] = {"PlayerID", "SupportID", "DeviceName", "DeviceOS",
                                                      "Cash",     "Tokens",    "GTokens",    "House",
                                                      "Teams",    "Skins",     "LastDevice"};

  static constexpr std::string_view FINISHER_FIELDS[] = {"PlayerID", "SupportID", "Finishers"};

  static constexpr std::string_view FEDS_FIELDS[] = {"PlayerID",       "SupportID", "Fed1DraftCards", "Fed2DraftCards",
                                                     "Fed3DraftCards", "Power",     "LastDevice"};

  static constexpr std::string_view PROMO_FIELDS[] = {"PlayerID", "SupportID", "Promo"};

  // The feature-use counters of the sibling game's cross-promotion, in their sent order.
  static const std::vector<std::string>& PromoCounterKeys();
  // A counter never passes this.
  static constexpr int32_t PROMO_COUNTER_MAX = 48;
  // "1" and then each counter, joined with ",".
  static std::string PromoCountersText();
};

}  // namespace tuvex
