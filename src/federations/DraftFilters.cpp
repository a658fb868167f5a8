/*
 * Turns wheel labels into card filters and tests wrestlers against them. A label from one of the
 * lists goes through FromLabel to a CardFilter, which Passes then applies to one card at a time;
 * DraftBoard uses Passes for its filtered view and its bulk moves. Judges answers a separate
 * question, about the filter alone. Apart from the label lists, each built on first use, nothing
 * is kept between calls.
 */
#include "federations/DraftFilters.h"

#include <algorithm>

#include "data/cards/WrestlerBaseCard.h"

namespace tuvex {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

namespace {

// The limit is inclusive: a man at 205 passes and one at 206 does not.
constexpr int32_t CRUISER_LIMIT = 205;

// The whole style string must match, including case and the blank in "Strong Style".
bool StyleIs(const WrestlerBaseCard& w, std::string_view style) { return w.WrestlerType() == style; }

}  // namespace

// "MAIN EVENT" becomes "WRESTLERS_MAIN_EVENT". Case is left as it is, so a label has to be spelt
// with the same capitals as the filter's name.
std::optional<CardFilter> DraftFilters::FromLabel(std::string_view label) {
  std::string name = "WRESTLERS_" + std::string(label);
  std::replace(name.begin(), name.end(), ' ', '_');
  for (const auto& member : CARD_FILTER_NAMES)
    if (member.name == name) return member.value;
  return std::nullopt;
}

// Alignments fall into three groups, with Tweener alone between the good and the bad, so a card
// has to hold one of the listed values to pass any of them. Status filters each match a single
// value.
bool DraftFilters::Passes(CardFilter filter, const WrestlerBaseCard& w) {
  const Align align = w.currentCharacterAllignment;
  const Status status = w.currentCharacterStatus;
  switch (filter) {
    case CardFilter::WRESTLERS_GOOD:
      return align == Align::Pure_Good || align == Align::Heroic || align == Align::Honorable;
    case CardFilter::WRESTLERS_TWEENER: return align == Align::Tweener;
    case CardFilter::WRESTLERS_BAD:
      return align == Align::Dirty || align == Align::Despicable || align == Align::Pure_Evil;
    case CardFilter::WRESTLERS_LADIES: return !w.gender;
    case CardFilter::WRESTLERS_MEN: return w.gender;
    // Ladies never pass this one, whatever their weight.
    case CardFilter::WRESTLERS_CRUISERWEIGHT: return w.gender && w.characterWeight <= CRUISER_LIMIT;
    case CardFilter::WRESTLERS_MAIN_EVENT: return status == Status::Main_Eventer;
    case CardFilter::WRESTLERS_UPPER_MIDCARD: return status == Status::Upper_Midcard;
    case CardFilter::WRESTLERS_MIDCARDER: return status == Status::Midcard;
    case CardFilter::WRESTLERS_OPENER: return status == Status::Opener;
    case CardFilter::WRESTLERS_JOBBER: return status == Status::Jobber;
    case CardFilter::WRESTLERS_LEGENDARY: return status == Status::Legendary;
    case CardFilter::WRESTLERS_TECHNICIAN: return StyleIs(w, "Technician");
    case CardFilter::WRESTLERS_SPECIMEN: return StyleIs(w, "Specimen");
    case CardFilter::WRESTLERS_LONER: return StyleIs(w, "Loner");
    case CardFilter::WRESTLERS_STRONG_STYLE: return StyleIs(w, "Strong Style");
    case CardFilter::WRESTLERS_ATHLETE: return StyleIs(w, "Athlete");
    case CardFilter::WRESTLERS_SHOWMAN: return StyleIs(w, "Showman");
    case CardFilter::WRESTLERS_BIGMOUTH: return StyleIs(w, "Bigmouth");
    case CardFilter::WRESTLERS_FLYER: return StyleIs(w, "Flyer");
    case CardFilter::WRESTLERS_PATRIOT: return StyleIs(w, "Patriot");
    case CardFilter::WRESTLERS_GHOULIE: return StyleIs(w, "Ghoulie");
    case CardFilter::WRESTLERS_HARDCORE: return w.Hardcore();
    // A filter without a case above lets every wrestler through, so a new one has no effect until
    // it gets its own case.
    default: return true;
  }
}

bool DraftFilters::Judges(CardFilter filter) {
  const auto value = static_cast<int32_t>(filter);
  // The range test relies on the enum's order: filters declared between WRESTLERS_ALL and
  // WRESTLERS_GHOULIE count without being named, and moving either end changes the answer.
  // WRESTLERS_ALL is included even though Passes lets everyone through for it.
  const bool wrestlerRows = value >= static_cast<int32_t>(CardFilter::WRESTLERS_ALL) &&
                            value <= static_cast<int32_t>(CardFilter::WRESTLERS_GHOULIE);
  // These are named one by one, so that the answer for them does not depend on their place in the
  // enum.
  return wrestlerRows || filter == CardFilter::WRESTLERS || filter == CardFilter::WRESTLERS_HARDCORE ||
         filter == CardFilter::WRESTLERS_MEN;
}

// JOBBER is left out here, in keeping with DraftBoard::Open, which admits no card whose IsJobber
// holds. The list is a function static, so the returned reference stays valid between calls.
const std::vector<std::string>& DraftFilters::DraftLabels() {
  static const std::vector<std::string> labels{
      "ALL",           "MEN",       "LADIES",  "CRUISERWEIGHT", "GOOD",     "TWEENER",    "BAD",      "MAIN EVENT",
      "UPPER MIDCARD", "MIDCARDER", "OPENER",  "LEGENDARY",     "HARDCORE", "TECHNICIAN", "SPECIMEN", "LONER",
      "STRONG STYLE",  "ATHLETE",   "SHOWMAN", "BIGMOUTH",      "FLYER",    "PATRIOT",    "GHOULIE"};
  return labels;
}

// CHAMP has no case in Passes, so choosing it narrows nothing there.
const std::vector<std::string>& DraftFilters::CategoryLabels() {
  static const std::vector<std::string> labels{"ALL",     "MEN", "LADIES", "CRUISERWEIGHT", "GOOD",
                                               "TWEENER", "BAD", "CHAMP",  "HARDCORE"};
  return labels;
}

// Unlike the draft wheel, this one offers JOBBER, which Passes matches against the card's current
// status.
const std::vector<std::string>& DraftFilters::StatusLabels() {
  static const std::vector<std::string> labels{"ALL",    "MAIN EVENT", "UPPER MIDCARD", "MIDCARDER",
                                               "OPENER", "JOBBER",     "LEGENDARY"};
  return labels;
}

// Apart from ALL, each label here leads to a style comparison in Passes, so a new style needs a
// filter name, a case there and a label here.
const std::vector<std::string>& DraftFilters::StyleLabels() {
  static const std::vector<std::string> labels{"ALL",          "TECHNICIAN", "SPECIMEN", "LONER",
                                               "STRONG STYLE", "ATHLETE",    "SHOWMAN",  "BIGMOUTH",
                                               "FLYER",        "PATRIOT",    "GHOULIE"};
  return labels;
}

}  // namespace tuvex
