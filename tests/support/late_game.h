#pragma once
// Shared set-up for the benchmarks of a late-game save: the seeded generator, a fresh cipher key,
// an in-memory store and the real catalogue, grown to as many wrestler cards as a late game owns.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Settings.h"
#include "player/PlayerController.h"
#include "support/fresh_cipher.h"

namespace tuvex::test {

// Once per program: the generator, the cipher settings, the store and the catalogue.
inline void PrepareLateGame() {
  static const bool done = [] {
    platform::SeedRandom(7);
    UseFreshCipher();
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    DataLoader::Instance().LoadCatalogue();
    return true;
  }();
  (void)done;
}

// The catalogue is smaller than a late game's collection: more wrestler cards are printed as
// copies of the real ones under new ids, so every owned card has its catalogue entry.
inline void GrowCatalogue(std::size_t wanted) {
  DataLoader& catalogue = DataLoader::Instance();
  std::vector<std::shared_ptr<WrestlerBaseCard>> originals;
  for (const auto& [id, card] : catalogue.wrestlers) originals.push_back(card);
  for (int32_t id = 50000; catalogue.wrestlers.size() < wanted && !originals.empty(); ++id) {
    auto copy = std::make_shared<WrestlerBaseCard>(*originals[static_cast<std::size_t>(id) % originals.size()]);
    copy->id = id;
    copy->stringID = std::to_string(id);
    catalogue.wrestlers.Add(id, copy);
  }
}

using tuvex::PlayerController;
using tuvex::Show;

inline constexpr int YEARS = 10;

inline std::shared_ptr<Show> FinishedShow(int32_t index, const std::vector<int32_t>& wrestlers) {
  auto show = std::make_shared<Show>();
  show->id = index;
  show->showFinished = true;
  show->venueCard = 288;
  show->showRating = static_cast<float>(index % 40);
  show->showEarnings = 10000 + index;
  for (int s = 0; s < 7; ++s) {
    tuvex::Segment segment;
    segment.id = s;
    for (int c = 0; c < 6; ++c)
      segment.cardIDs.push_back(wrestlers[static_cast<std::size_t>((index * 7 + s * 6 + c) % wrestlers.size())]);
    segment.team1IDs = {segment.cardIDs[2]};
    segment.team2IDs = {segment.cardIDs[3]};
    segment.winnerIDs = {segment.cardIDs[2]};
    segment.segmentRating = 3.5f;
    show->segments.push_back(std::move(segment));
  }
  return show;
}

// Fills the player state as ten years of play leave it: 1,000 owned cards, ten years of finished
// weekly shows, a house show a month, awards and favourites (the caller saves what it needs).
inline void BuildLateGame(PlayerController& p) {
  GrowCatalogue(1000);
  const tuvex::DataLoader& catalogue = tuvex::DataLoader::Instance();
  std::vector<std::shared_ptr<tuvex::BaseCard>> everything;
  for (const auto& [id, card] : catalogue.wrestlers) everything.push_back(card);
  for (const auto& [id, card] : catalogue.flavors) everything.push_back(card);
  for (const auto& [id, card] : catalogue.matches) everything.push_back(card);
  for (const auto& [id, card] : catalogue.micSpots) everything.push_back(card);
  for (const auto& [id, card] : catalogue.skits) everything.push_back(card);
  for (const auto& [id, card] : catalogue.venues) everything.push_back(card);
  for (const auto& [id, card] : catalogue.xfactors) everything.push_back(card);
  std::vector<int32_t> wrestlers;
  for (const auto& card : everything) {
    if (p.MyCards().size() >= 1000) break;
    p.AddCard(card, true);
    if (card->cardType == tuvex::CardType::WRESTLER) wrestlers.push_back(card->id);
  }
  for (int i = 0; i < YEARS * tuvex::Calendar::SHOWS_PER_YEAR; ++i) {
    p.MyShows().push_back(FinishedShow(i, wrestlers));
    p.MyAutofill().push_back(i % 5 == 0 ? 1 : 0);
  }
  for (int m = 0; m < YEARS * 12; ++m) {
    auto house = FinishedShow(m, wrestlers);
    house->id = m;
    p.HouseShows().push_back(house);
  }
  for (int y = 0; y < YEARS; ++y) {
    p.SetYear(y);
    p.SetAwards({wrestlers[static_cast<std::size_t>(y)], wrestlers[static_cast<std::size_t>(y + 1)]});
  }
  for (int i = 0; i < 200; ++i) p.AddFavorite(wrestlers[static_cast<std::size_t>(i)]);
}

}  // namespace tuvex::test
