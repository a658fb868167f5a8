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
  // A field's value as sent, given by the upload in place of the table's.
  using Override = std::pair<std::string_view, std::string>;

  // The fields in their order: each its override when the upload gives one, else the table's
  // value. A name the table lacks is left out (logged): every list is fixed in the code.
  static ServerForm Build(const PlayerController& player, std::span<const std::string_view> fields,
                          std::span<const Override> overrides = {});

  // The table's value of one field as sent; missing for a name outside the table.
  static std::optional<std::string> Value(const PlayerController& player, std::string_view field);

  // The feature-use counters of the sibling game's cross-promotion, in their sent order.
  static const std::vector<std::string>& PromoCounterKeys();
  // A counter never passes this.
  static constexpr int32_t PROMO_COUNTER_MAX = 48;
  // "1" and then each counter, joined with ",".
  static std::string PromoCountersText();
};

}  // namespace tuvex
