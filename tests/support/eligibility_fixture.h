#pragma once
// Shared set-up for the booking rules' tests: the booking catalogue, the stand-in player state
// and screens, a show being booked, builders for its segments and slots, and a recorder on the
// message pop-up (the eligibility rules never show a message; every test checks that).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "booking/BookingContext.h"
#include "booking/SegmentEligibility.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/show/Show.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "shell/kit/PickerPlace.h"
#include "support/fake_player.h"
#include "support/fake_screens.h"
#include "support/small_catalogue.h"

namespace tuvex::test {

class EligibilityTest : public ::testing::Test {
 protected:
  using SegmentType = Segment::SegmentType;
  using TitleMatchType = Segment::TitleMatchType;

  FakePlayer player;
  FakeScreens screens;
  Show show;
  // The booked week's number and the month's show type, as the context gets them.
  int32_t weekNumber = 0;
  int32_t showTypeID = 0;
  // The unavailable wrestlers and the defended tag title's holders, as the screen would fill them.
  AvailabilitySets::Team unavailable;
  AvailabilitySets::Team titleHolders;
  std::vector<std::string> popUps;

  void SetUp() override {
    platform::SetLogRingSize(500);
    platform::ClearLogRing();
    platform::KeyValueStore::Instance().DeleteAll();
    ASSERT_TRUE(LoadCatalogueFiles(BookingCatalogue()));
    player.champOne = TitleMatchType::CRUISERWEIGHT;
    player.champTwo = TitleMatchType::HARDCORE;
    UIPopUpSeam::showMessage.Register([this](std::string_view message) { popUps.emplace_back(message); });
  }

  void TearDown() override {
    UIPopUpSeam::showMessage.Unregister();
    EXPECT_TRUE(popUps.empty()) << "the eligibility rules showed a message: " << popUps.front();
    DataLoader::Instance() = DataLoader{};
    platform::KeyValueStore::Instance().DeleteAll();
  }

  // The player's copy of the catalogue card with the id (the same object on every call), as a
  // load leaves it: a wrestler's current status is his printed one.
  std::shared_ptr<BaseCard> Own(int32_t id) {
    if (auto owned = player.GetCard(id)) return owned;
    std::shared_ptr<BaseCard> copy = CatalogueCopy(id);
    if (!copy) ADD_FAILURE() << "card " << id << " is not in the booking catalogue";
    return player.Own(copy);
  }

  template <class Card>
  std::shared_ptr<Card> OwnAs(int32_t id) {
    auto card = std::dynamic_pointer_cast<Card>(Own(id));
    if (!card) ADD_FAILURE() << "card " << id << " is not of the kind asked";
    return card;
  }

  std::shared_ptr<WrestlerBaseCard> Wrestler(int32_t id) { return OwnAs<WrestlerBaseCard>(id); }
  std::shared_ptr<FlavorBaseCard> Flavor(int32_t id) { return OwnAs<FlavorBaseCard>(id); }

  // A companion card made from a wrestler, as the setup screen puts it beside another.
  static std::shared_ptr<FlavorBaseCard> Companion(const WrestlerBaseCard& wrestler, const std::string& cardClass) {
    auto card = std::make_shared<FlavorBaseCard>();
    card->id = wrestler.id;
    card->stringID = wrestler.stringID;
    card->name = wrestler.name;
    card->cardType = CardType::EVENT;
    card->characterAlignment = WrestlerBaseCard::Align::All;
    card->characterStatus = WrestlerBaseCard::Status::All;
    card->characterType = "All";
    card->bonuses.Push = 1;
    card->cardClass = cardClass;
    if (cardClass == "Faction") card->blockManager = wrestler.characterNumber;
    return card;
  }

  // Appends a segment with a full row of empty slots; returns its index.
  int32_t AddSegment(SegmentType type, CardFilter filter = CardFilter::WRESTLERS_ALL) {
    Segment segment;
    segment.segmentType = type;
    segment.segmentFilter = filter;
    segment.id = static_cast<int32_t>(show.segments.size());
    segment.cards.assign(static_cast<std::size_t>(Segment::SlotCount(type)), nullptr);
    show.segments.push_back(std::move(segment));
    return static_cast<int32_t>(show.segments.size()) - 1;
  }

  Segment& At(int32_t segment) { return show.segments[static_cast<std::size_t>(segment)]; }

  // Starts the show afresh with one segment of the kind and the slot cards given (slot, card id).
  int32_t OnlySegment(SegmentType type, const std::vector<std::pair<int32_t, int32_t>>& slots,
                      CardFilter filter = CardFilter::WRESTLERS_ALL) {
    show.segments.clear();
    const int32_t segment = AddSegment(type, filter);
    for (const auto& [slot, card] : slots) Put(segment, slot, card);
    return segment;
  }

  // Books the player's card with the id into a slot.
  void Put(int32_t segment, int32_t slot, int32_t cardId) { Put(segment, slot, Own(cardId)); }
  void Put(int32_t segment, int32_t slot, std::shared_ptr<BaseCard> card) {
    At(segment).cards.at(static_cast<std::size_t>(slot)) = std::move(card);
  }

  // The context of the setup screen bound to the segment, with its side sets worked out.
  BookingContext Context(int32_t segment) {
    BookingContext context;
    context.segment = &At(segment);
    context.segmentID = segment;
    context.show = &show;
    context.weekNumber = weekNumber;
    context.showTypeID = showTypeID;
    context.isCrossover = BookingSession::Instance().IsCrossover();
    context.isTutorial = screens.tutorial;
    context.sets.FillSides(At(segment));
    context.sets.tagteam3 = unavailable;
    context.sets.tagteam1Chars = titleHolders;
    return context;
  }

  SegmentEligibility Rules(int32_t segment) { return SegmentEligibility(Context(segment)); }

  static PickerPlace Picker(CardType type, int32_t slot, std::string name = "") {
    PickerPlace picker;
    picker.type = type;
    picker.optionIndex = slot;
    picker.name = std::move(name);
    return picker;
  }

  // Whether the player's card with the id is offered in the picker of the segment.
  bool Offered(int32_t segment, const PickerPlace& picker, int32_t cardId) {
    return Rules(segment).CheckCardPlayable(Own(cardId).get(), &picker);
  }

  static std::vector<std::string> LogLinesWith(const std::string& needle) {
    std::vector<std::string> found;
    for (const auto& line : platform::RecentLogLines())
      if (line.find(needle) != std::string::npos) found.push_back(line);
    return found;
  }

 private:
  static std::shared_ptr<BaseCard> CatalogueCopy(int32_t id) {
    const DataLoader& loader = DataLoader::Instance();
    if (const auto* wrestler = loader.wrestlers.Find(id)) {
      auto copy = std::make_shared<WrestlerBaseCard>(**wrestler);
      copy->currentCharacterStatus = copy->characterStatus;
      copy->currentStats = copy->stats;
      return copy;
    }
    if (const auto* flavor = loader.flavors.Find(id)) return std::make_shared<FlavorBaseCard>(**flavor);
    if (const auto* match = loader.matches.Find(id)) return std::make_shared<MatchBaseCard>(**match);
    if (const auto* mic = loader.micSpots.Find(id)) return std::make_shared<MicSpotBaseCard>(**mic);
    if (const auto* skit = loader.skits.Find(id)) return std::make_shared<SkitBaseCard>(**skit);
    if (const auto* xfactor = loader.xfactors.Find(id)) return std::make_shared<XFactorBaseCard>(**xfactor);
    if (const auto* venue = loader.venues.Find(id)) return std::make_shared<VenueBaseCard>(**venue);
    return nullptr;
  }
};

}  // namespace tuvex::test
