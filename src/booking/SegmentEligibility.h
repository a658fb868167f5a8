#pragma once
// The rules that decide whether one of the player's cards may be offered in one card picker of
// the segment being booked: the brand, the picker's kind, the special cards, the wrestler limits,
// the rules of X-factor, feud, tag team and manager cards, and once per show. The segment setup
// screens ask it for every owned card and every picker; the show's autofill asks it for the slot
// it fills. Only the faction feud rule (the card's side order) and the blood feud rule (the
// flag below) leave a mark; every refusal is silent.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "booking/BookingContext.h"
#include "data/cards/BaseCard.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/show/Segment.h"
#include "shell/kit/PickerPlace.h"

namespace tuvex {

class SegmentEligibility {
 public:
  // A faction id (as its text) and the wrestlers counted for it on one side.
  using FactionCounter = std::map<std::string, int32_t, std::less<>>;

  // The rules judge one state of the show: the booked slots are read once, at the first wrestler
  // they are asked about, so after a card is put into any slot the next question goes to a new
  // object (the setup screen makes one for each picker it fills, the autofill one for each slot).
  explicit SegmentEligibility(BookingContext context) : context_(std::move(context)) {}

  // The situation being judged; the screen refreshes the availability sets between pickers.
  BookingContext& Context() { return context_; }
  const BookingContext& Context() const { return context_; }

  // May the card be offered in the picker (nullptr: no picker, as for the autofill's questions)?
  // A missing card, a context without its segment or show, a segment that is not the show's and a
  // picker whose slot lies outside the segment's row are refused; the other slots a rule reads
  // past the end of a short row count as empty.
  bool CheckCardPlayable(BaseCard* card, const PickerPlace* picker);
  // Companion compatibility: may `second` stand beside `first` (nullptr for an empty slot) as
  // his stablemate, by a shared stable of the player or a shared catalogue faction?
  bool CheckFaction(const WrestlerBaseCard* first, const WrestlerBaseCard& second) const;

  // The X-factor rule; its answer is final.
  bool CheckXFCardPlayable(const XFactorBaseCard& card, const PickerPlace* picker) const;
  // The faction feud rule: every card that is not a faction feud passes; a feud is accepted when
  // the wrestlers on its sides belong to its two factions, and then its side order (CardC) is
  // written on the card.
  bool CheckFeudPlayable(BaseCard& card, const PickerPlace* picker) const;
  // Adds 1 to the faction's count for a wrestler card whose factions list it; an empty slot or
  // any other card adds nothing.
  static void CheckFactionPlayable(const BaseCard* card, std::string_view factionId, FactionCounter& counter);
  // The blood feud rule; accepting the card by its booked sides sets isBloodFeud.
  bool CheckBloodFeudPlayable(const FlavorBaseCard& card);

  // The tag team rule, for a side's team card or a singles companion made from a tag partner.
  bool CheckTagPlayable(const FlavorBaseCard& card, const PickerPlace* picker) const;
  // The manager rule: the manager's bonuses must suit the segment and the wrestlers he serves
  // must fit his requirement.
  bool CheckManagerPlayable(const FlavorBaseCard& card, const PickerPlace* picker) const;

  // Set when the blood feud rule accepts a card by the sides already booked; the setup screen
  // clears it at each refill and the collection screen reads it.
  bool isBloodFeud = false;

 private:
  // The slot row of the segment, nullptr for an empty slot or one past the end of a short row.
  static const BaseCard* SlotCard(const Segment& segment, int32_t slot);
  // The wrestler a slot card stands for: a wrestler card itself, a companion (an event card
  // carrying a catalogue wrestler's id) as that catalogue wrestler, nothing for other cards.
  static const WrestlerBaseCard* AsWrestler(const BaseCard* card);
  // Whether the comma-separated faction text lists the faction id.
  static bool HasFactionEntry(std::string_view factions, std::string_view factionId);
  // The picker's slot, or -1 without a picker.
  static int32_t PickerSlot(const PickerPlace* picker) { return picker ? picker->optionIndex : -1; }

  // Whether the context names a segment of a show; logs once when it does not.
  bool HasBooking();
  bool CheckBooking();
  // Whether the picker's slot is in the edited segment's row (the referee's always is); logs once
  // per slot when it is not.
  bool HasPickerSlot(const PickerPlace& picker) const;
  // Segment i of the show, the edited one as the screen holds it.
  const Segment& ShowSegment(std::size_t index) const;
  const Segment& Edited() const { return *context_.segment; }

  // The steps of CheckCardPlayable, in order.
  bool PassesBrand(const WrestlerBaseCard& wrestler) const;
  bool PassesPicker(const BaseCard& card, const PickerPlace& picker, bool& companion) const;
  bool PassesMatchCardRules(const BaseCard& card) const;
  bool PassesSpecialCardRules(const BaseCard& card) const;
  bool PassesStipulationRules(const BaseCard& card) const;
  bool IsIconBooked(int32_t icon) const;
  bool PassesWrestlerRules(const WrestlerBaseCard& wrestler, const PickerPlace* picker) const;
  bool PassesTutorial(const WrestlerBaseCard& wrestler, int32_t slot) const;
  bool PassesFeudSide(const WrestlerBaseCard& wrestler, int32_t slot) const;
  bool PassesTitle(const WrestlerBaseCard& wrestler, int32_t slot) const;
  bool PassesFilter(const WrestlerBaseCard& wrestler) const;
  bool PassesKindRules(BaseCard& card, const PickerPlace* picker);
  bool IsBarredDrawSponsor(const BaseCard& card) const;
  bool PassesOncePerShow(const BaseCard& card, const PickerPlace* picker) const;

  // The brand test of a card that lists wrestlers (tag teams, blood feuds).
  bool PassesFlavorBrand(const FlavorBaseCard& card) const;
  // A tag team or blood feud card with an empty side or a member the catalogue lacks is refused,
  // logged once per card.
  bool HasCatalogueSides(const FlavorBaseCard& card) const;
  void WarnOnce(const std::string& key, const std::string& message) const;

  // One booked slot of the show as the once-per-show rule reads it, so that the rule asked for
  // every owned card compares numbers instead of casting every booked card again.
  struct BookedSlot {
    int32_t slot = 0;
    int32_t icon = 0;
    // The wrestler the slot stands for (AsWrestler), when it stands for one.
    bool isWrestler = false;
    int32_t character = 0;
    int32_t wrestlerId = 0;
  };
  struct BookedSegment {
    // The referee's character, when a wrestler referees.
    bool hasReferee = false;
    int32_t refereeCharacter = 0;
    // The segment's filled slots: booked_[first, first + count).
    std::size_t first = 0;
    std::size_t count = 0;
  };
  // The show's booked slots, read at the first wrestler question.
  void ReadBooked() const;
  // Whether the picker's kind alone refuses the card (the pickers that take only their own kind).
  static bool IsOtherKind(const BaseCard& card, const PickerPlace& picker);

  BookingContext context_;
  mutable std::set<std::string, std::less<>> warned_;
  mutable std::vector<BookedSlot> booked_;
  mutable std::vector<BookedSegment> bookedSegments_;
  mutable bool bookedRead_ = false;
  bool bookingChecked_ = false;
  bool hasBooking_ = false;
};

}  // namespace tuvex
