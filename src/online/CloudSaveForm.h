#pragma once
// The values of the cloud save's upload forms, one per field name, read from the player state
// and the key-value store at the moment the form is built; and every upload's form made from
// nothing but its ordered list of field names. An upload whose values differ for a few fields
// (the second brand's calendar, shows, record and champions) names those fields' values itself.
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "online/ServerForm.h"

namespace tuvex {

class PlayerController;

// The runs of fields several uploads send together, in their sent order; each upload's list below
// is put together from them, so that a field joins every upload of its run at once.
namespace cloud_save_parts {

template <std::size_t... N>
constexpr auto Join(const std::string_view (&... parts)[N]) {
  std::array<std::string_view, (N + ...)> fields{};
  std::size_t at = 0;
  ((std::copy(std::begin(parts), std::end(parts), fields.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
  return fields;
}

constexpr std::string_view ACCOUNT[] = {"PlayerID", "SupportID"};
constexpr std::string_view DEVICE[] = {"PlayerID", "SupportID", "DeviceName", "DeviceOS"};
constexpr std::string_view WALLET[] = {"Cash", "Tokens", "GTokens"};
constexpr std::string_view COLLECTION[] = {"Cards", "Stats", "CardsCount"};
constexpr std::string_view HONOURS[] = {"Awards", "Achievements"};
constexpr std::string_view ROSTERS[] = {"Fed1RosterCards", "Fed2RosterCards", "Fed3RosterCards"};
constexpr std::string_view DRAFTS[] = {"Fed1DraftCards", "Fed2DraftCards", "Fed3DraftCards"};
constexpr std::string_view DATE[] = {"Fed", "Com", "Year", "Month"};
constexpr std::string_view EXTRAS[] = {"Champions", "AddSegments", "AddMerch",  "AddRoster",
                                       "Streak",    "Streaks",     "StreakDays"};
constexpr std::string_view CARD_SHOP[] = {"ShopTimer", "StoreIDs", "StorePurchases"};
constexpr std::string_view INBOX[] = {"Inboxes", "InboxesID"};
constexpr std::string_view XFACTOR_SHOP[] = {"XFactorTimer", "XFactorIDs", "XFactorPurchases"};
constexpr std::string_view STABLES[] = {"Teams", "Skins"};
// The second brand's own record.
constexpr std::string_view SECOND_BRAND[] = {"Calendar", "Shows", "Awards", "Fed", "Wait", "Champions"};

}  // namespace cloud_save_parts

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

  // ---- every request's fields, in the order it sends them, made of the shared parts ----

  static constexpr auto FULL_FIELDS = cloud_save_parts::Join(
      cloud_save_parts::DEVICE, {"Mode"}, cloud_save_parts::WALLET, cloud_save_parts::COLLECTION,
      {"Calendar", "Shows", "HouseShow", "Autofill"}, cloud_save_parts::HONOURS, cloud_save_parts::ROSTERS,
      cloud_save_parts::DRAFTS, {"IsNewDraft", "Power"}, cloud_save_parts::DATE, {"House", "ChampOne", "ChampTwo"},
      cloud_save_parts::EXTRAS, cloud_save_parts::CARD_SHOP, cloud_save_parts::INBOX, {"LastDevice"},
      cloud_save_parts::XFACTOR_SHOP, cloud_save_parts::STABLES);

  static constexpr auto SECOND_FIRST_FIELDS =
      cloud_save_parts::Join(cloud_save_parts::ACCOUNT, cloud_save_parts::WALLET, cloud_save_parts::COLLECTION,
                             {"Autofill", "Achievements"}, cloud_save_parts::ROSTERS, {"LastDevice"});

  static constexpr auto SECOND_FIELDS =
      cloud_save_parts::Join(cloud_save_parts::SECOND_BRAND, cloud_save_parts::ACCOUNT, {"LastDevice"});

  // The second brand's half of the upload of both brands: no "SupportID".
  static constexpr auto BOTH_SECOND_FIELDS =
      cloud_save_parts::Join({"PlayerID"}, cloud_save_parts::SECOND_BRAND, {"LastDevice"});

  static constexpr std::string_view SECOND_WRESTLERS_FIELDS[] = {"PlayerID", "Fed", "LastDevice"};
  static constexpr std::string_view SECOND_PURCHASE_FIELDS[] = {"PlayerID", "Purchase"};
  static constexpr std::string_view PROMO_FLAGS_FIELDS[] = {"PlayerID", "CData"};

  static constexpr auto MANAGER_FIELDS =
      cloud_save_parts::Join(cloud_save_parts::DEVICE, cloud_save_parts::WALLET, cloud_save_parts::COLLECTION,
                             cloud_save_parts::HONOURS, cloud_save_parts::ROSTERS, cloud_save_parts::DATE,
                             cloud_save_parts::EXTRAS, cloud_save_parts::INBOX, {"LastDevice"});

  static constexpr auto SHOP_FIELDS = cloud_save_parts::Join(
      cloud_save_parts::DEVICE, cloud_save_parts::WALLET, cloud_save_parts::COLLECTION, cloud_save_parts::HONOURS,
      cloud_save_parts::ROSTERS, cloud_save_parts::DATE, cloud_save_parts::EXTRAS, cloud_save_parts::CARD_SHOP,
      cloud_save_parts::INBOX, {"LastDevice"}, cloud_save_parts::XFACTOR_SHOP);

  static constexpr auto SEVEN_FIELDS =
      cloud_save_parts::Join(cloud_save_parts::ACCOUNT, {"SevenTimer", "SevenIDs", "AdsTimer", "AdsIDs"});

  static constexpr auto TEAMS_FIELDS = cloud_save_parts::Join(cloud_save_parts::DEVICE, cloud_save_parts::WALLET,
                                                              {"House"}, cloud_save_parts::STABLES, {"LastDevice"});

  static constexpr auto FINISHER_FIELDS = cloud_save_parts::Join(cloud_save_parts::ACCOUNT, {"Finishers"});

  static constexpr auto FEDS_FIELDS =
      cloud_save_parts::Join(cloud_save_parts::ACCOUNT, cloud_save_parts::DRAFTS, {"Power", "LastDevice"});

  static constexpr auto PROMO_FIELDS = cloud_save_parts::Join(cloud_save_parts::ACCOUNT, {"Promo"});

  // The feature-use counters of the sibling game's cross-promotion, in their sent order.
  static const std::vector<std::string>& PromoCounterKeys();
  // A counter never passes this.
  static constexpr int32_t PROMO_COUNTER_MAX = 48;
  // "1" and then each counter, joined with ",".
  static std::string PromoCountersText();
};

}  // namespace tuvex
