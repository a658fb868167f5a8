// The last step of the card picker's rule: what may appear more than once on a show.
#include <gtest/gtest.h>

#include <functional>

#include "booking/SegmentSlots.h"
#include "support/eligibility_fixture.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;

// A show of an opener (segment 0), the segment being edited (1), a tag match (2) and a talk spot (3).
class OncePerShowTest : public EligibilityTest {
 protected:
  // The order of these calls gives the segment indexes that Put, At and the case tables use.
  void SetUp() override {
    EligibilityTest::SetUp();
    AddSegment(SegmentType::MATCH);
    AddSegment(SegmentType::MATCH);
    AddSegment(SegmentType::TAG_MATCH);
    AddSegment(SegmentType::SKIT, CardFilter::ALL);
  }

  // One row: book prepares the show, then the picker of pickerType at the given segment and slot
  // is asked whether it offers card. The booking is a function because it must run after Run has
  // cleared the previous row's state.
  struct Case {
    const char* name;
    std::function<void()> book;
    int32_t segment;
    CardType pickerType;
    int32_t slot;
    int32_t card;
    bool offered;
  };

  // All rows share one show and one collection, so each starts by emptying the slots, the referees
  // and the tournament flags. Without this a card booked by one row would block the next.
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      for (Segment& segment : show.segments) {
        // Assigning nullptr over the current size keeps the number of slots, so slot indexes stay
        // valid.
        segment.cards.assign(segment.cards.size(), nullptr);
        segment.referee = nullptr;
        segment.isTournamentMatch = false;
      }
      // The ownership flag lives on the cards, not on the show, so it has to be cleared
      // separately.
      for (auto& [id, card] : player.collection)
        if (auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(card)) wrestler->cachedIsABCDOwned = false;
      c.book();
      EXPECT_EQ(Offered(c.segment, Picker(c.pickerType, c.slot), c.card), c.offered);
    }
  }

  // Ids 1, 1001, 2001 and 3001 are four gimmicks of one wrestler. The flag is written directly on
  // each card, and it has to be set inside book, since Run clears it just before.
  void AllFourGimmicksOwned() {
    for (int32_t id : {1, 1001, 2001, 3001}) Wrestler(id)->cachedIsABCDOwned = true;
  }
};

TEST_F(OncePerShowTest, AWrestlerIsBookedOncePerShowExceptInHisOwnSlot) {
  const auto none = [] {};
  // Only the exact place is exempt, segment and slot together: 11 at segment 1, slot 2 is still
  // offered there, but at segment 0, slot 2 he is refused. The block follows the person and not
  // the card id, so gimmick 1001 blocks 1, a companion card blocks wrestler 43, and celebrity card
  // 782 blocks wrestler 162.
  Run({
      {"unbooked", none, 1, CardType::WRESTLER, 2, 11, true},
      {"booked in another segment", [this] { Put(0, 2, 11); }, 1, CardType::WRESTLER, 2, 11, false},
      {"booked in this very slot", [this] { Put(1, 2, 11); }, 1, CardType::WRESTLER, 2, 11, true},
      {"booked in another slot of this segment", [this] { Put(1, 4, 11); }, 1, CardType::WRESTLER, 2, 11, false},
      {"the same slot of another segment", [this] { Put(0, 2, 11); }, 1, CardType::WRESTLER, 2, 11, false},
      {"another gimmick of his elsewhere", [this] { Put(0, 2, 1001); }, 1, CardType::WRESTLER, 2, 1, false},
      {"as a companion elsewhere", [this] { Put(0, 3, Companion(*Wrestler(43), "Faction")); }, 1, CardType::WRESTLER, 2,
       43, false},
      {"as a tag partner elsewhere", [this] { Put(0, 5, Companion(*Wrestler(43), "Tag")); }, 1, CardType::WRESTLER, 4,
       43, false},
      {"his celebrity card on the show", [this] { Put(3, 0, 782); }, 1, CardType::WRESTLER, 2, 162, false},
  });
}

TEST_F(OncePerShowTest, WithAllFourGimmicksOwnedTwoOfThemMayBeInDifferentSegments) {
  // The exception needs three things at once: a different gimmick, a different segment and no
  // tournament match. With 1001 in segment 0, card 1 is offered in segment 1, but setting
  // isTournamentMatch on segment 1 refuses it again. The last row shows that a card's own slot
  // still offers it.
  Run({
      {"another gimmick elsewhere",
       [this] {
         AllFourGimmicksOwned();
         Put(0, 2, 1001);
       },
       1, CardType::WRESTLER, 2, 1, true},
      {"the same gimmick elsewhere",
       [this] {
         AllFourGimmicksOwned();
         Put(0, 2, 1);
       },
       1, CardType::WRESTLER, 2, 1, false},
      {"another gimmick in this segment",
       [this] {
         AllFourGimmicksOwned();
         Put(1, 4, 2001);
       },
       1, CardType::WRESTLER, 2, 1, false},
      {"another gimmick elsewhere, tournament match",
       [this] {
         AllFourGimmicksOwned();
         Put(0, 2, 1001);
         At(1).isTournamentMatch = true;
       },
       1, CardType::WRESTLER, 2, 1, false},
      {"this gimmick in this very slot",
       [this] {
         AllFourGimmicksOwned();
         Put(1, 2, 1);
       },
       1, CardType::WRESTLER, 2, 1, true},
  });
}

TEST_F(OncePerShowTest, LocalsMayRepeatAndRefereesDoNotWrestle) {
  // Local 10000 repeats even inside one segment, and refereeing does not bar him from wrestling.
  // Wrestler 45 is barred from the wrestler slots of every segment once he referees, yet the
  // picker at SegmentSlots::REFEREE still offers him, because that is the place he already holds.
  Run({
      {"local in another segment", [this] { Put(0, 2, 10000); }, 1, CardType::WRESTLER, 2, 10000, true},
      {"local twice in one segment", [this] { Put(1, 4, 10000); }, 1, CardType::WRESTLER, 2, 10000, true},
      {"referee of another segment", [this] { At(0).referee = Own(45); }, 1, CardType::WRESTLER, 2, 45, false},
      {"referee of this segment", [this] { At(1).referee = Own(45); }, 1, CardType::WRESTLER, 4, 45, false},
      {"the referee picker keeps him", [this] { At(1).referee = Own(45); }, 1, CardType::WRESTLER,
       SegmentSlots::REFEREE, 45, true},
      {"a local referee may wrestle", [this] { At(0).referee = Own(10000); }, 1, CardType::WRESTLER, 2, 10000, true},
  });
}

TEST_F(OncePerShowTest, MatchCardsRepeatExceptCrossoverAndLoserLeavesTown) {
  // Cards 230 and 226 may be booked again, while 1258 and 904 count once per show. Those two are
  // still offered in the slot that holds them.
  Run({
      {"plain match twice", [this] { Put(0, 0, 230); }, 1, CardType::MATCH, 0, 230, true},
      {"standard match twice", [this] { Put(0, 0, 226); }, 1, CardType::MATCH, 0, 226, true},
      {"crossover match twice", [this] { Put(0, 0, 1258); }, 1, CardType::MATCH, 0, 1258, false},
      {"crossover match in its own slot", [this] { Put(1, 0, 1258); }, 1, CardType::MATCH, 0, 1258, true},
      {"loser leaves town twice", [this] { Put(0, 0, 904); }, 1, CardType::MATCH, 0, 904, false},
      {"loser leaves town in its own slot", [this] { Put(1, 0, 904); }, 1, CardType::MATCH, 0, 904, true},
  });
}

TEST_F(OncePerShowTest, OneDrawSponsorAndOneStipulationPerShow) {
  // These limits cover a group, not a single id: 589 in segment 0 refuses 590 as well as itself.
  // In its own slot another of the group is offered, since picking 591 there replaces 589 and
  // leaves one. Draw sponsors and stipulations are counted apart, so 589 does not block 618.
  Run({
      {"second draw sponsor", [this] { Put(0, 1, 589); }, 1, CardType::FLAVOR, 1, 590, false},
      {"the same draw sponsor", [this] { Put(0, 1, 589); }, 1, CardType::FLAVOR, 1, 589, false},
      {"draw sponsor in its own slot", [this] { Put(1, 1, 589); }, 1, CardType::FLAVOR, 1, 591, true},
      {"draw sponsor beside another sponsor", [this] { Put(0, 1, 252); }, 1, CardType::FLAVOR, 1, 589, true},
      {"second stipulation", [this] { Put(0, 1, 618); }, 1, CardType::FLAVOR, 1, 619, false},
      {"stipulation in its own slot", [this] { Put(1, 1, 618); }, 1, CardType::FLAVOR, 1, 620, true},
      {"stipulation beside a draw sponsor", [this] { Put(0, 1, 589); }, 1, CardType::FLAVOR, 1, 618, true},
  });
}

TEST_F(OncePerShowTest, OtherCardsOncePerShowAndFactionFeudsAnyNumber) {
  // For these cards the slot matters even within a segment: 252 in slot 1 is refused by the picker
  // of slot 3, which would book it twice. Feud card 670 is the exception and is offered again.
  Run({
      {"sponsor twice", [this] { Put(0, 1, 252); }, 1, CardType::FLAVOR, 1, 252, false},
      {"sponsor in its own slot", [this] { Put(1, 1, 252); }, 1, CardType::FLAVOR, 1, 252, true},
      {"sponsor moved within the segment", [this] { Put(1, 1, 252); }, 1, CardType::FLAVOR, 3, 252, false},
      {"manager twice", [this] { Put(0, 3, 251); }, 1, CardType::FLAVOR, 5, 251, false},
      {"tag team card twice", [this] { Put(2, 5, 640); }, 2, CardType::TAG_TEAM, 9, 640, false},
      {"skit in its own slot", [this] { Put(3, 0, 289); }, 3, CardType::SKIT, 0, 289, true},
      {"faction feud twice", [this] { Put(0, 1, 670); }, 1, CardType::FLAVOR, 1, 670, true},
  });
}

}  // namespace
}  // namespace tuvex::test
