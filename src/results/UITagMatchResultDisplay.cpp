/*
 * Fills a tag match's result panel. Positions decides which of the six places are in use and ties
 * each to a member and to that member's entry in the per-member lists; ShowMembers, WriteOutcomes
 * and ColourWinners then walk that list in this order. The DisQualify code steers the outcome
 * texts, the colours and the line. Commentary tries its sources from the most specific to the most
 * general, and an empty string from one of them means "try the next".
 */
#include "results/UITagMatchResultDisplay.h"

#include <algorithm>
#include <string_view>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/ResultsSession.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"

namespace tuvex {
namespace {

using SegmentType = Segment::SegmentType;

// These slots are indices into the segment's cardIDs.
constexpr std::size_t TEAM1_TAG_SLOT = 5;
constexpr std::size_t TEAM2_TAG_SLOT = 9;
constexpr std::size_t TEAM1_XFACTOR_SLOT = 11;
constexpr std::size_t TEAM2_XFACTOR_SLOT = 12;
// The X-factor a losing team can bring that still tells the winners' story.
constexpr int32_t LOSERS_XFACTOR = 811;

// An empty pattern matches everywhere, so without the early return the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// An id without a card gives an empty name, so its placeholder vanishes from the line.
std::string NameOf(int32_t id) {
  const auto card = DataLoader::Instance().GetCard(id);
  return card ? card->Name() : std::string{};
}

// Looks among the wrestlers only; null therefore also tells the caller that the id belongs to some
// other kind of card.
std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(int32_t id) {
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found ? *found : nullptr;
}

std::shared_ptr<XFactorBaseCard> CatalogueXFactor(int32_t id) {
  const auto* found = DataLoader::Instance().xfactors.Find(id);
  return found ? *found : nullptr;
}

// A random id of the list (0 when empty); a single choice takes no draw of the shared generator.
int32_t Draw(const std::vector<int32_t>& ids) {
  if (ids.empty()) return 0;
  if (ids.size() == 1) return ids[0];
  // The upper bound has to be exclusive here, since the result is used directly as an index.
  return ids[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(ids.size())))];
}

void SetColor(platform::UIImage* image, const platform::Color& color) {
  if (image) image->SetColor(color);
}

}  // namespace

bool UITagMatchResultDisplay::IsWinner(int32_t id) const {
  const Segment* s = GetSegment();
  return s && std::find(s->winnerIDs.begin(), s->winnerIDs.end(), id) != s->winnerIDs.end();
}

// Needs a current segment, because the losing branch reads it unchecked.
void UITagMatchResultDisplay::CheckEliminationText(platform::UILabel* label, int32_t id) const {
  if (!label) return;
  if (IsWinner(id)) return label->SetText("Winner!\n");
  label->SetText(GetSegment()->isEliminationMatch ? "Eliminated!\n" : "");
}

// Meant for outcomes with a winner and a loser: WriteOutcomes calls it for codes 2 and 5 only, so
// "not 2" means a disqualification.
void UITagMatchResultDisplay::CheckWinnerText(platform::UILabel* label, int32_t id) const {
  if (!label) return;
  if (IsWinner(id)) return label->SetText("Winner!\n");
  label->SetText(GetSegment()->DisQualify == 2 ? "Countout!\n" : "Disqualified!\n");
}

std::vector<UITagMatchResultDisplay::Position> UITagMatchResultDisplay::Positions() const {
  const Segment* s = GetSegment();
  // The per-member lists hold team 1 first and team 2 behind it, so team 2's entries start at team
  // 1's size. With two members in team 1, places 3 and 4 read entries 2 and 3; with three members,
  // places 3, 4 and 5 read entries 3, 4 and 5.
  const std::size_t n = s->team1IDs.size();
  std::vector<Position> positions{{0, At(s->team1IDs, 0), 0}, {1, At(s->team1IDs, 1), 1}, {3, At(s->team2IDs, 0), n}};
  if (s->segmentType == SegmentType::TAG3_MATCH) {
    positions.push_back({2, At(s->team1IDs, 2), 2});
    positions.push_back({4, At(s->team2IDs, 1), n + 1});
    positions.push_back({5, At(s->team2IDs, 2), n + 2});
  } else if (s->segmentType != SegmentType::TAG2_MATCH) {
    positions.push_back({4, At(s->team2IDs, 1), n + 1});
  }
  // Positions 3 and 6 are optional in a template; the others are always there.
  std::erase_if(positions, [this](const Position& p) { return !wrestlerWinner[static_cast<std::size_t>(p.at)].Get(); });
  // Each position returned has an outcome label. WriteOutcomes and ColourWinners depend on that
  // and use the label without a check.
  return positions;
}

// Reads the mark on the screen, not the segment, so ShowMembers has to run before any colouring. A
// place without a mark image counts as not injured.
bool UITagMatchResultDisplay::IsMarked(int at) const {
  const platform::UIImage* mark = wrestlerInjured[static_cast<std::size_t>(at)].Get();
  return mark && mark->GetGameObject()->ActiveSelf();
}

void UITagMatchResultDisplay::UpdateResultData() {
  Segment* s = GetSegment();
  if (!s) return;
  ShowStars(segmentRating.Get(), dudRating.Get(), s->GetStarRating());
  const auto card = DataLoader::Instance().GetCard(At(s->cardIDs, 0));
  // An elimination match for a title reads "Elimination Tag Title " and then the card's name.
  std::string title = s->isEliminationMatch ? "Elimination " : "";
  title += s->isTitleMatch ? "Tag Title " : "Tag ";
  Write(segmentTitle, title + (card ? card->Name() : std::string{}));
  const std::vector<Position> positions = Positions();
  ShowMembers(positions);
  WriteOutcomes(positions);
  const int32_t code = s->DisQualify;
  // The title, stars, pictures and injury marks are already up to date at this point; colours and
  // line are skipped.
  if (code < 0 || code > 5) return LogOnce("an outcome code outside 0 to 5 leaves the outcome and the line as they were");
  // Here nobody is coloured as a winner: labels turn white and only an injury reddens a border.
  // Any code other than 1 or 3 that gets here reads as a double countout.
  if (s->IsDisQualify()) {
    Write(segmentText, code == 1   ? "The match has ended in a time limit draw!"
                       : code == 3 ? "The match has ended in a double disqualification!"
                                   : "The match has ended in a double countout!");
    for (const Position& p : positions) {
      const auto at = static_cast<std::size_t>(p.at);
      SetColor(wrestlerBorder[at].Get(), IsMarked(p.at) ? RED : WHITE);
      wrestlerWinner[at]->SetColor(WHITE);
    }
    return;
  }
  // Relies on the injury marks that ShowMembers has set.
  ColourWinners(positions);
  Write(segmentText, Commentary());
}

void UITagMatchResultDisplay::ShowMembers(const std::vector<Position>& positions) {
  const Segment* s = GetSegment();
  // All six marks are cleared first, because the loop below touches only the positions in use and
  // a mark from an earlier update would otherwise stay on the others.
  for (int at = 0; at < POSITIONS; ++at)
    if (platform::UIImage* mark = wrestlerInjured[static_cast<std::size_t>(at)].Get()) mark->GetGameObject()->SetActive(false);
  // One template serves the handicap match too, which has no second member in team 2.
  if (platform::UIImage* fifth = wrestlerBorder[4].Get())
    fifth->GetGameObject()->SetActive(s->segmentType != SegmentType::TAG2_MATCH);
  if (s->teamInjured.size() < positions.size() || s->teamSkillChange.size() < positions.size())
    LogOnce("the segment keeps fewer injuries or skill changes than members; the missing ones count as none");
  for (const Position& p : positions) {
    const auto at = static_cast<std::size_t>(p.at);
    if (platform::UIImage* head = wrestlerHeadshot[at].Get()) head->SetSprite(PictureOf(p.id));
    if (platform::UIImage* mark = wrestlerInjured[at].Get())
      mark->GetGameObject()->SetActive(At(s->teamInjured, p.entry, false));
  }
}

void UITagMatchResultDisplay::WriteOutcomes(const std::vector<Position>& positions) {
  const Segment* s = GetSegment();
  const int32_t code = s->DisQualify;
  for (const Position& p : positions) {
    platform::UILabel* label = wrestlerWinner[static_cast<std::size_t>(p.at)].Get();
    switch (code) {
      case 0: CheckEliminationText(label, p.id); break;
      case 1: label->SetText("Draw!\n"); break;
      case 2:
      case 5: CheckWinnerText(label, p.id); break;
      case 3: label->SetText("Disqualified!\n"); break;
      case 4: label->SetText("Countout!\n"); break;
      default: break;
    }
    // For codes 0 to 5 the switch has just replaced the text, so repeated updates do not pile up
    // skill texts. The outcome's closing line break puts the skill text on its own line.
    label->SetText(label->Text() + SkillText(At(s->teamSkillChange, p.entry)));
  }
}

// An injury overrides the border but not the label: an injured winner has a gold label in a red
// border. An unhurt loser is red in an elimination match and white otherwise.
void UITagMatchResultDisplay::ColourWinners(const std::vector<Position>& positions) {
  const bool elimination = GetSegment()->isEliminationMatch;
  for (const Position& p : positions) {
    const auto at = static_cast<std::size_t>(p.at);
    const bool won = IsWinner(p.id);
    const platform::Color label = won ? GOLD : elimination ? RED : WHITE;
    SetColor(wrestlerBorder[at].Get(), IsMarked(p.at) ? RED : label);
    wrestlerWinner[at]->SetColor(label);
  }
}

std::string UITagMatchResultDisplay::Commentary() {
  const Segment* s = GetSegment();
  // A team's first member stands for the whole team when the winning side is looked up.
  const bool firstWon = IsWinner(At(s->team1IDs, 0));
  const bool secondWon = IsWinner(At(s->team2IDs, 0));
  // A tag team's line needs a regular finish and at least two winners; a lone winner goes straight
  // on to the match card.
  if (s->DisQualify == 0 && s->winnerIDs.size() >= 2) {
    if (firstWon)
      if (std::string line = TagTeamLine(TEAM1_TAG_SLOT); !line.empty()) return line;
    if (secondWon)
      if (std::string line = TagTeamLine(TEAM2_TAG_SLOT); !line.empty()) return line;
  }
  if (s->DisQualify == 0)
    if (std::string line = CardLine(); !line.empty()) return line;
  // Codes 2 and 5 have skipped both card sources above and get a fixed sentence.
  if (s->DisQualify == 2) return "The match has ended in a countout!";
  if (s->DisQualify == 5) return "The match has ended in a disqualification!";
  return FallbackLine();
}

// The slot must hold a flavor card of the tag team kind. Anything else, or a card with no victory
// line, gives an empty result and Commentary moves on.
std::string UITagMatchResultDisplay::TagTeamLine(std::size_t slot) const {
  const auto* found = DataLoader::Instance().flavors.Find(At(GetSegment()->cardIDs, slot));
  if (!found || !*found || (*found)->cardType != CardType::TAG_TEAM) return {};
  return (*found)->victoryLine;
}

std::string UITagMatchResultDisplay::CardLine() const {
  const Segment* s = GetSegment();
  const auto* match = DataLoader::Instance().matches.Find(At(s->cardIDs, 0));
  // Leaving before the draws means a match card without a line uses up no random numbers.
  if (!match || !*match || (*match)->resultsLine.empty()) return {};
  // With no winners recorded, team 2 stands in as the winning side. IsWinner is then false for
  // team 1, so the loser on the next line comes from team 1 and the two sides still differ.
  const int32_t winnerId = Draw(s->winnerIDs.empty() ? s->team2IDs : s->winnerIDs);
  const int32_t loserId = Draw(IsWinner(At(s->team1IDs, 0)) ? s->team2IDs : s->team1IDs);
  const auto wrestler = CatalogueWrestler(winnerId);
  // A winner who is no wrestler card reads the card's first line.
  std::string line = !wrestler || wrestler->gender ? (*match)->resultsLine : (*match)->femaleResultsLine;
  ReplaceAll(line, "(WINNING WRESTLER)", NameOf(winnerId));
  ReplaceAll(line, "(LOSING WRESTLER)", NameOf(loserId));
  return line;
}

// Last source of the line: first an X-factor card, then the winner's own victory line, then a
// fixed sentence naming the winners in the order of winnerIDs.
std::string UITagMatchResultDisplay::FallbackLine() const {
  const Segment* s = GetSegment();
  int32_t winnerId = 0;
  if (s->winnerIDs.empty()) winnerId = Draw(s->team2IDs);
  else if (ResultsSession::Instance().isFromBattle) winnerId = s->winnerIDs[0];
  else winnerId = Draw(s->winnerIDs);
  if (std::string line = XFactorLine(winnerId); !line.empty()) return line;
  const auto card = DataLoader::Instance().GetCard(winnerId);
  if (card && card->cardType == CardType::WRESTLER) {
    const auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(card);
    std::string line = wrestler ? wrestler->victoryLine : std::string{};
    // The pattern is the bare word, unlike the bracketed ones in CardLine.
    ReplaceAll(line, "WRESTLER", card->Name());
    return line;
  }
  const auto name = [s](std::size_t i) { return NameOf(At(s->winnerIDs, i)); };
  switch (s->segmentType) {
    case SegmentType::TAG_MATCH:
      return name(0) + " and " + name(1) + " are in total control of the match! And there's their finisher! 1-2-3!";
    case SegmentType::TAG3_MATCH:
      return name(0) + ", " + name(1) + " and " + name(2) + " are about to win this match! And there it is! 1-2-3!";
    default:
      LogOnce("a handicap match won by no wrestler card keeps the line it had");
      // Returning the label's present text makes the caller write the same line back.
      return segmentText.Get() ? segmentText->Text() : std::string{};
  }
}

// The winning team's own X-factor comes first, if it has a victory line. Failing that, the losing
// team's slot counts, but only when it holds LOSERS_XFACTOR. If neither team's first member won,
// there is no line.
std::string UITagMatchResultDisplay::XFactorLine(int32_t winnerId) const {
  const Segment* s = GetSegment();
  const std::vector<int32_t>& ids = s->cardIDs;
  std::shared_ptr<XFactorBaseCard> xfactor;
  const std::vector<int32_t>* victims = nullptr;
  const auto withLine = [&ids](std::size_t slot) {
    auto card = ids.size() > slot ? CatalogueXFactor(ids[slot]) : nullptr;
    return card && !card->victoryLine.empty() ? card : nullptr;
  };
  const auto clapper = [&ids](std::size_t slot) {
    // The size check comes first so that the slot is not read beyond the end of a shorter card
    // list.
    return ids.size() > TEAM2_XFACTOR_SLOT && ids[slot] == LOSERS_XFACTOR ? CatalogueXFactor(LOSERS_XFACTOR) : nullptr;
  };
  if (IsWinner(At(s->team1IDs, 0))) {
    xfactor = withLine(TEAM1_XFACTOR_SLOT);
    if (!xfactor) xfactor = clapper(TEAM2_XFACTOR_SLOT);
    victims = &s->team2IDs;
  } else if (IsWinner(At(s->team2IDs, 0))) {
    xfactor = ids.size() > TEAM2_XFACTOR_SLOT ? withLine(TEAM2_XFACTOR_SLOT) : nullptr;
    if (!xfactor && ids.size() > TEAM1_XFACTOR_SLOT && ids[TEAM1_XFACTOR_SLOT] == LOSERS_XFACTOR)
      xfactor = CatalogueXFactor(LOSERS_XFACTOR);
    victims = &s->team1IDs;
  }
  if (!xfactor) return {};
  // The victims pointer is set in both branches that can set an X-factor, so it is not null here.
  // Drawing only now spares the generator when there is no card.
  const int32_t victimId = Draw(*victims);
  std::string line = xfactor->victoryLine;
  ReplaceAll(line, "ATTACKER", NameOf(winnerId));
  ReplaceAll(line, "VICTIM", NameOf(victimId));
  const auto victim = CatalogueWrestler(victimId);
  ReplaceAll(line, "FINISHER", victim ? victim->WrestlerFinisher() : std::string{});
  return line;
}

}  // namespace tuvex
