#pragma once
// The stored form of the player's collection: each card as its kind's record holding only its id,
// icon, kind and the values that change in play. Everything the catalogue prints is left out and
// copied back from the catalogue when the collection is rebuilt.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/cards/BaseCard.h"
#include "platform/codecs/BinaryReader.h"
#include "platform/codecs/BinaryWriter.h"

namespace tuvex {

class SavedCardList {
 public:
  static constexpr std::string_view RECORD_NAME = "CardList";

  std::vector<std::shared_ptr<BaseCard>> cards;

  void Write(platform::BinaryWriter& writer) const;
  // Missing when any card's record is not one this class wrote (unknown kind, a kind value that
  // does not match its record, an enum out of range).
  static std::optional<SavedCardList> Read(platform::BinaryReader& reader);

  // Which card class holds a card of the kind; the not-refreshed kinds are plain cards.
  enum class Group { WRESTLER, VENUE, MATCH, MIC_SPOT, SKIT, XFACTOR, FLAVOR, PLAIN };
  static Group GroupOf(CardType type);
  static bool IsValidCardType(int32_t value) { return value >= 0 && value <= static_cast<int32_t>(CardType::PLACEHOLDER); }
};

}  // namespace tuvex
