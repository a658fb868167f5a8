#pragma once
// A small booker for whole years of shows: the stand-in player state owning copies of the
// stand-in catalogue, and a helper that books each week's show from its template the way the
// booking screens would (kind card first, wrestlers in every slot, champions in title matches),
// then commits the results as the results screen does. Used by the year test and the benchmark.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/catalogue/ShowTemplates.h"
#include "data/show/Show.h"
#include "data/show/Week.h"
#include "platform/system/KeyValueStore.h"
#include "support/fake_player.h"
#include "support/fake_screens.h"

namespace tuvex::test {

// The stand-in player state with the stand-in catalogue's cards and the belts the booker fills.
struct YearPlayer : FakePlayer {
  std::vector<std::shared_ptr<WrestlerBaseCard>> roster;

  YearPlayer() {
    showType = 0;
    commissioner = 0;
    champOne = Segment::TitleMatchType::CRUISERWEIGHT;
    champTwo = Segment::TitleMatchType::TAGLADIES;
  }

  // Owns a copy of every catalogue card the booker uses, venues grown to their printed size,
  // and seats the first wrestlers as holders of the template belts.
  void OwnCatalogue() {
    const auto& loader = DataLoader::Instance();
    for (const auto& [id, w] : loader.wrestlers) {
      if (!w || w->IsLocal()) continue;
      // A card that joins the collection starts from its printed values.
      auto copy = std::make_shared<WrestlerBaseCard>(*w);
      copy->currentStats = copy->stats;
      copy->currentCharacterStatus = copy->characterStatus;
      copy->maxCharacterStatus = copy->characterStatus;
      copy->currentCharacterAllignment = copy->characterAllignment;
      collection[id] = copy;
      roster.push_back(copy);
    }
    for (const auto& [id, m] : loader.matches) collection[id] = m;
    for (const auto& [id, m] : loader.micSpots) collection[id] = m;
    for (const auto& [id, s] : loader.skits) collection[id] = s;
    for (const auto& [id, v] : loader.venues) {
      auto copy = std::make_shared<VenueBaseCard>(*v);
      copy->currentSize = copy->size;
      copy->currentCapacity = copy->CapacityOf(copy->size);
      copy->costToPlay = copy->currentCapacity / 20;
      collection[id] = copy;
    }
    for (int32_t r = 0; r <= 6; ++r)
      heat[static_cast<VenueBaseCard::Region>(r)] = static_cast<VenueBaseCard::Heat>(r % 5);
    std::size_t next = 0;
    auto holders = [&](Segment::TitleMatchType type, std::size_t n) {
      ChampionSlots belt{type, {}};
      for (std::size_t i = 0; i < n && next < roster.size(); ++i) belt.holders.push_back(roster[next++]);
      champions.push_back(belt);
    };
    holders(Segment::TitleMatchType::WORLD, 1);
    holders(Segment::TitleMatchType::CONTINENTAL, 1);
    holders(Segment::TitleMatchType::LADIES, 1);
    holders(Segment::TitleMatchType::CRUISERWEIGHT, 1);
    holders(Segment::TitleMatchType::TAG, 2);
    holders(Segment::TitleMatchType::TAGLADIES, 2);
  }

  // Moves the pending champions into the belts, as the results screen does; false when a key
  // names a card that is not an owned wrestler.
  bool CommitChampions() {
    auto& store = platform::KeyValueStore::Instance();
    bool ok = true;
    for (auto& belt : champions) {
      const std::string name = "NEW" + std::string(Segment::TitleName(belt.type));
      for (std::size_t slot = 0; slot < belt.holders.size(); ++slot) {
        const std::string key = belt.holders.size() == 1 ? name : name + std::to_string(slot);
        const int32_t id = store.GetInt(key, 0);
        if (id == 0) continue;
        auto w = std::dynamic_pointer_cast<WrestlerBaseCard>(GetCard(id));
        if (!w)
          ok = false;
        else
          belt.holders[slot] = w;
        store.DeleteKey(key);
      }
    }
    return ok;
  }
};

// The wrestler slots of each kind, in the order the booking fills them.
inline std::vector<std::size_t> WrestlerSlots(Segment::SegmentType type) {
  switch (type) {
    case Segment::SegmentType::MATCH: return {2, 4};
    case Segment::SegmentType::MATCH3: return {2, 4, 6};
    case Segment::SegmentType::MATCH4: return {2, 4, 6, 8};
    case Segment::SegmentType::TAG_MATCH: return {2, 3, 6, 7};
    case Segment::SegmentType::TAG2_MATCH: return {2, 3, 6};
    case Segment::SegmentType::TAG3_MATCH: return {2, 3, 4, 6, 7, 8};
    case Segment::SegmentType::MIC_SPOT: return {1, 2};
    case Segment::SegmentType::SKIT: return {1, 2, 3};
    case Segment::SegmentType::BATTLE_ROYAL_10:
    case Segment::SegmentType::BATTLE_ROYAL_20: {
      std::vector<std::size_t> slots;
      for (std::size_t i = 0; i < (type == Segment::SegmentType::BATTLE_ROYAL_10 ? 10u : 20u); ++i)
        slots.push_back(i + 2);
      return slots;
    }
  }
  return {};
}

class Booker {
 public:
  Booker(YearPlayer& player, FakeScreens& screens) : player_(player), screens_(screens) {
    const auto& loader = DataLoader::Instance();
    for (const auto& [id, m] : loader.micSpots) micIds_.push_back(id);
    for (const auto& [id, s] : loader.skits) skitIds_.push_back(id);
    for (const auto& [id, v] : loader.venues) venueIds_.push_back(id);
  }

  // The show of index i (year i / 48, month (i mod 48) / 4, week i mod 4), booked and ready.
  std::optional<Show> Book(int32_t index) {
    const int32_t week = index % 4;
    player_.month = (index % 48) / 4;
    player_.year = index / 48;
    // Every show type once a year: the months take turns between the two programme sets.
    player_.showType = (player_.month * 7 + player_.year) % 24;
    const Week booked{week, index};
    screens_.bookedWeek = booked;
    auto generated = booked.GenerateShow();
    if (!generated) return std::nullopt;
    Show show = std::move(*generated);
    show.id = index;
    show.venueCard = venueIds_.empty() ? 0 : venueIds_[static_cast<std::size_t>(index) % venueIds_.size()];
    for (Segment& seg : show.segments) {
      seg.cards.assign(static_cast<std::size_t>(Segment::SlotCount(seg.segmentType)), nullptr);
      seg.programCards.assign(seg.cards.size(), false);
    }
    show.SetProgramSegments();
    for (Segment& seg : show.segments) Fill(seg);
    return show;
  }

  // What the results screen keeps of a played show: the booked and winning ids.
  void Commit(const std::shared_ptr<Show>& show) {
    for (Segment& seg : show->segments) {
      seg.cardIDs.assign(seg.cards.size(), 0);
      for (std::size_t i = 0; i < seg.cards.size(); ++i) seg.cardIDs[i] = seg.cards[i] ? seg.cards[i]->id : 0;
      seg.winnerIDs.clear();
      for (const auto& w : seg.winners) seg.winnerIDs.push_back(w ? w->id : 0);
    }
    player_.myShows.push_back(show);
  }

 private:
  std::shared_ptr<WrestlerBaseCard> NextWrestler(const Segment& seg) {
    for (std::size_t tries = 0; tries < player_.roster.size(); ++tries) {
      auto w = player_.roster[cursor_++ % player_.roster.size()];
      const bool seated = std::any_of(seg.cards.begin(), seg.cards.end(), [&](const auto& c) { return c == w; });
      if (!seated) return w;
    }
    return nullptr;
  }

  void Fill(Segment& seg) {
    if (seg.cards.empty()) return;
    int32_t kind = Segment::STANDARD_MATCH_CARD;
    if (seg.segmentType == Segment::SegmentType::MIC_SPOT && !micIds_.empty()) kind = micIds_[cursor_ % micIds_.size()];
    if (seg.segmentType == Segment::SegmentType::SKIT && !skitIds_.empty()) kind = skitIds_[cursor_ % skitIds_.size()];
    seg.cards[0] = player_.GetCard(kind);
    if (seg.isTitleMatch) {
      for (const auto& belt : player_.champions) {
        if (belt.type != seg.titleMatchType) continue;
        for (std::size_t h = 0; h < belt.holders.size() && 2 + h < seg.cards.size(); ++h)
          if (!seg.programCards[2 + h]) seg.cards[2 + h] = belt.holders[h];
      }
    }
    for (std::size_t slot : WrestlerSlots(seg.segmentType))
      if (slot < seg.cards.size() && !seg.cards[slot]) seg.cards[slot] = NextWrestler(seg);
    seg.cardIDs.assign(seg.cards.size(), 0);
    for (std::size_t i = 0; i < seg.cards.size(); ++i) seg.cardIDs[i] = seg.cards[i] ? seg.cards[i]->id : 0;
  }

  YearPlayer& player_;
  FakeScreens& screens_;
  std::size_t cursor_ = 0;
  std::vector<int32_t> micIds_;
  std::vector<int32_t> skitIds_;
  std::vector<int32_t> venueIds_;
};

}  // namespace tuvex::test
