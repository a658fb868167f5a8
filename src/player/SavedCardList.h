#pragma once
// The stored form of the player's collection: each card as its kind's record holding only its id,
// icon, kind and the values that change in play. Everything the catalogue prints is left out and
// copied back from the catalogue when the collection is rebuilt.
#include <cstddef>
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
  // Stored cards that did not read at all (a record of no card kind, a field of another type):
  // each is left out and the others load. Never saved.
  std::size_t skipped = 0;

  void Write(platform::BinaryWriter& writer) const;
  // Reads back every card the writer writes: any kind in any card record, any venue size; a
  // status or alignment out of range reads as a fresh card's. Missing only when the list itself
  // is broken.
  static std::optional<SavedCardList> Read(platform::BinaryReader& reader);

  // Which card class holds a card of the kind; the not-refreshed kinds are plain cards.
  enum class Group { WRESTLER, VENUE, MATCH, MIC_SPOT, SKIT, XFACTOR, FLAVOR, PLAIN };
  static Group GroupOf(CardType type);
  static bool IsValidCardType(int32_t value) {
    return value >= 0 && value <= static_cast<int32_t>(CardType::PLACEHOLDER);
  }
};

}  // namespace tuvex
