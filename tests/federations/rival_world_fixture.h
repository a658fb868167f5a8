#pragma once
// The rival world's and the rankings' tests: an empty catalogue filled card by card, an empty
// store and a fresh player state, so each case names exactly the wrestlers it deals with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/RivalWorld.h"
#include "data/show/Show.h"
#include "federations/UIActivity.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "support/fresh_cipher.h"

namespace tuvex::test {

using Status = WrestlerBaseCard::Status;

class RivalWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseFreshCipher();
    platform::KeyValueStore::Instance().DeleteAll();
    DataLoader::Instance() = DataLoader{};
    RivalWorld::Instance() = RivalWorld{};
    player = std::make_unique<PlayerController>();
    platform::SeedRandom(7);
  }
  void TearDown() override {
    player.reset();
    RivalWorld::Instance() = RivalWorld{};
    DataLoader::Instance() = DataLoader{};
    platform::KeyValueStore::Instance().DeleteAll();
  }

  static platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

  // A catalogue wrestler; versions of one character share its number and follow each other.
  static std::shared_ptr<WrestlerBaseCard> Wrestler(int32_t id, int32_t character, bool male, int32_t weight = 230,
                                                    Status status = Status::Midcard, int32_t push = 0) {
    auto card = std::make_shared<WrestlerBaseCard>();
    card->id = id;
    card->stringID = std::to_string(id);
    card->characterNumber = character;
    card->gender = male;
    card->characterWeight = weight;
    card->characterStatus = status;
    card->currentCharacterStatus = status;
    card->stats.Push = push;
    card->name = "W" + std::to_string(id);
    DataLoader& loader = DataLoader::Instance();
    loader.wrestlers.Add(id, card);
    if (auto* versions = loader.gimmicks.Find(character))
      versions->push_back(id);
    else
      loader.gimmicks.Add(character, {id});
    return card;
  }
  static std::shared_ptr<FlavorBaseCard> Flavor(int32_t id, CardType type, const std::string& a, const std::string& b) {
    auto card = std::make_shared<FlavorBaseCard>();
    card->id = id;
    card->cardType = type;
    card->unlockRequirements.CardA = a;
    card->unlockRequirements.CardB = b;
    DataLoader::Instance().flavors.Add(id, card);
    return card;
  }
  // The player's own copy of a catalogue wrestler.
  std::shared_ptr<WrestlerBaseCard> Own(int32_t id) {
    auto card = std::make_shared<WrestlerBaseCard>(**DataLoader::Instance().wrestlers.Find(id));
    player->AddCard(card, true);
    return card;
  }
  static OtherFed& Fed(int32_t index) { return RivalWorld::Instance().otherFeds[static_cast<std::size_t>(index)]; }

  std::unique_ptr<PlayerController> player;
};

// A finished show of the given segments.
inline std::shared_ptr<Show> Played(std::vector<Segment> segments, bool finished = true) {
  auto show = std::make_shared<Show>();
  show->segments = std::move(segments);
  show->showFinished = finished;
  return show;
}

// A one-on-one (or three-way) match won by the first id of `winner`.
inline Segment Match(std::vector<int32_t> one, std::vector<int32_t> two, int32_t winner, bool title = false,
                     Segment::TitleMatchType type = Segment::TitleMatchType::WORLD, int32_t dq = 0) {
  Segment seg;
  seg.segmentType = Segment::SegmentType::MATCH;
  seg.team1IDs = std::move(one);
  seg.team2IDs = std::move(two);
  seg.winnerIDs = {winner};
  seg.isTitleMatch = title;
  seg.titleMatchType = type;
  seg.DisQualify = dq;
  seg.cardIDs = {226, 0};
  return seg;
}

}  // namespace tuvex::test
