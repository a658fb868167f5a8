/*
 * Fills a match's panel from its segment in a fixed sequence: stars and title, then Reset to clear
 * what an earlier fill left, then the outcome words, the skill gains and injuries, and the finish
 * line last. The sequence matters because later steps append to or repaint what earlier ones
 * wrote. Sides are zero-based indices into parallel arrays of pictures, frames, labels and marks,
 * and -1 stands for no winning side. A fresh, clean win can end in FinisherBonus, which changes
 * the player's finisher record and the segment, not just the display.
 */
#include "results/UIMatchResultDisplay.h"

#include <string_view>

#include "data/cards/MatchBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/ResultsSession.h"
#include "data/session/ScreenState.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

using SegmentType = Segment::SegmentType;

// The X-factor a losing side can bring that still tells the winner's story.
constexpr int32_t LOSERS_XFACTOR = 811;
// Positions in the segment's cardIDs, so a missing card must keep its place there as 0 or the
// X-factors would be read from the wrong slots.
constexpr std::size_t SIDE1_XFACTOR_SLOT = 11;
constexpr std::size_t SIDE2_XFACTOR_SLOT = 12;
// The finisher progress at which a finisher stops advancing from matches.
constexpr int32_t LAST_PROGRESS = 4;

// Gives SideIDs something lasting to refer to when there is no segment or no such side, since it
// returns a reference.
const std::vector<int32_t> NO_IDS;

// The search resumes behind the inserted text, so a name that itself contains the placeholder is
// not replaced again and the loop ends.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Find yields a pointer to the stored card pointer; both a missing entry and an empty one come out
// as null, so callers need a single test.
std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(int32_t id) {
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found ? *found : nullptr;
}

std::string NameOf(int32_t id) {
  const auto card = DataLoader::Instance().GetCard(id);
  return card ? card->Name() : std::string{};
}

}  // namespace

std::string UIMatchResultDisplay::TitlePrefix(Segment::TitleMatchType type) {
  using T = Segment::TitleMatchType;
  // The trailing space lets the caller put the card's name straight behind the prefix, as in
  // "World Title " plus the name.
  switch (type) {
    case T::CONTINENTAL: return "TV Title ";
    case T::WORLD: return "World Title ";
    case T::CRUISERWEIGHT: return "Cruiser Title ";
    case T::LADIES: return "Ladies Title ";
    case T::UNISEX: return "Unisex Title ";
    case T::HARDCORE: return "Hardcore Title ";
    case T::TECHNICAL: return "Technical Title ";
    default: return {};
  }
}

// The reference points into the segment itself, so it must not be held across a change of that
// side's list.
const std::vector<int32_t>& UIMatchResultDisplay::SideIDs(int k) const {
  const Segment* s = GetSegment();
  if (!s) return NO_IDS;
  switch (k) {
    case 0: return s->team1IDs;
    case 1: return s->team2IDs;
    case 2: return s->team3IDs;
    case 3: return s->team4IDs;
    default: return NO_IDS;
  }
}

// Works on the zero-based side: 0 and 1 count in any kind, 2 needs a three- or four-way match and
// 3 a four-way. The segment is not tested for null here, so a caller must have done that first, as
// UpdateResultData does.
bool UIMatchResultDisplay::Counts(int k) const {
  const SegmentType type = GetSegment()->segmentType;
  if (k < 2) return true;
  if (k == 2) return type == SegmentType::MATCH3 || type == SegmentType::MATCH4;
  return type == SegmentType::MATCH4;
}

int UIMatchResultDisplay::BookedSides() const {
  const SegmentType type = GetSegment()->segmentType;
  return type == SegmentType::MATCH4 ? 4 : type == SegmentType::MATCH3 ? 3 : 2;
}

// Only the first winner is compared with the first id of each side, so a winning team is
// recognised by its leader. A side without an outcome label is passed over, which gives -1 when
// the winner stands on a side the template cannot show.
int UIMatchResultDisplay::WinningSide() const {
  const Segment* s = GetSegment();
  if (s->winnerIDs.empty()) return -1;
  const int32_t winner = s->winnerIDs[0];
  for (int k = 0; k < SIDES; ++k)
    if (IsPresent(k) && !SideIDs(k).empty() && SideIDs(k)[0] == winner) return k;
  return -1;
}

void UIMatchResultDisplay::UpdateResultData() {
  Segment* s = GetSegment();
  if (!s) return;
  const auto card = DataLoader::Instance().GetCard(At(s->cardIDs, 0));
  ShowStars(segmentRating.Get(), dudRating.Get(), s->GetStarRating());
  const std::string name = card ? card->Name() : std::string{};
  Write(segmentTitle, s->isTitleMatch ? TitlePrefix(s->titleMatchType) + name : name);
  // Must come before the outcomes: the labels are built up by appending, and a second fill would
  // otherwise add to the old text.
  Reset();
  const int winner = WinningSide();
  WriteOutcomes(winner);
  ShowInjuriesAndGains();
  // Runs after ShowInjuriesAndGains, which paints the labels white and the frames red or white; in
  // the other order the winner's gold would be lost.
  Write(segmentText, WinnersLine(winner));
  // From here on a winning side exists, so winnerIDs has at least one entry, which FinisherIcon
  // and FinisherBonus rely on when they read the first.
  if (winner < 0) return;
  platform::UIImage* icon = wrestlerInjured[static_cast<std::size_t>(winner)].Get();
  // A segment already marked just gets its icon back. Returning here keeps a redraw from advancing
  // the finisher a second time.
  if (s->isFinisherUpgrade) return FinisherIcon(icon);
  // The bonus needs a show that was just played, no finisher block, outcome code 0 and the
  // player's own federation on screen; any other case leaves the panel as it is.
  if (!ResultsSession::Instance().isFromBattle || ResultsSession::Instance().isFinisherBlock || s->DisQualify != 0 ||
      ScreenState::Instance().isCurrentOtherFed)
    return;
  if (IsCopy()) return LogOnce("a copied segment is only shown; its finisher is not advanced");
  FinisherBonus(icon);
}

void UIMatchResultDisplay::Reset() {
  int sides = 0;
  for (int k = 0; k < SIDES; ++k) {
    const auto at = static_cast<std::size_t>(k);
    // An earlier fill may have left a finisher's icon and tint in this image, so the injury sprite
    // and the plain colour are restored.
    if (platform::UIImage* mark = wrestlerInjured[at].Get()) {
      mark->SetSprite(std::string_view(injured));
      mark->SetColor(WHITE);
    }
    if (platform::UILabel* label = Label(k)) label->SetText("");
    if (platform::UIImage* head = wrestlerHeadshot[at].Get()) {
      // Sides are counted by their pictures, and the total is compared with the booked sides below
      // to report a template that is too small.
      ++sides;
      if (SideIDs(k).empty() && Counts(k)) LogOnce("a side of the segment has no wrestler; its picture stays empty");
      head->SetSprite(PictureOf(At(SideIDs(k), 0)));
    }
  }
  Write(segmentText, "");
  if (sides < BookedSides()) LogOnce("the template has fewer sides than the match; the sides beyond it are not shown");
}

// Codes 1, 3 and 4 give every label the same word, while 2 and 5 name a winner and give the others
// the reason. With code 2 and winner 0 in a two-sided match, side 0 reads "Winner!" and side 1
// "Countout!". With code 0 the losers keep the empty text from Reset. The line break at the end
// puts the skill gain on its own row.
void UIMatchResultDisplay::WriteOutcomes(int winner) {
  const int32_t code = GetSegment()->DisQualify;
  std::string others;
  if (code == 2) others = "Countout!\n";
  if (code == 5) others = "Disqualified!\n";
  std::string everyone;
  if (code == 1) everyone = "Draw!\n";
  if (code == 3) everyone = "Disqualified!\n";
  if (code == 4) everyone = "Countout!\n";
  for (int k = 0; k < SIDES; ++k) {
    platform::UILabel* label = Label(k);
    if (!label) continue;
    if (!everyone.empty()) {
      label->SetText(everyone);
    } else if (k == winner && (code == 0 || code == 2 || code == 5)) {
      label->SetText("Winner!\n");
    } else if (!others.empty()) {
      label->SetText(others);
    }
  }
}

void UIMatchResultDisplay::ShowInjuriesAndGains() {
  const Segment* s = GetSegment();
  const std::size_t sides = static_cast<std::size_t>(BookedSides());
  if (s->teamInjured.size() < sides || s->teamSkillChange.size() < sides)
    LogOnce("the segment keeps fewer injuries or skill changes than sides; the missing ones count as none");
  for (int k = 0; k < SIDES; ++k) {
    const auto at = static_cast<std::size_t>(k);
    // The fallback makes a side beyond a short injury list count as unhurt, and a side the match
    // kind lacks is never shown as hurt.
    const bool hurt = Counts(k) && At(s->teamInjured, at, false);
    if (platform::UIImage* mark = wrestlerInjured[at].Get()) mark->GetGameObject()->SetActive(hurt);
    if (platform::UIImage* frame = wrestlerBorder[at].Get()) frame->SetColor(hurt ? RED : WHITE);
    platform::UILabel* label = Label(k);
    if (!label) continue;
    label->SetColor(WHITE);
    // Appends to the outcome word, so it has to follow WriteOutcomes.
    if (Counts(k)) label->SetText(label->Text() + SkillText(At(s->teamSkillChange, at)));
  }
}

// Besides choosing the text it colours the winner. The outcome code decides first; a clean finish
// then tries the match card's line, the X-factor's line and the winner's own victory line, and
// falls back to a stock sentence. Each source hands on by returning an empty string.
std::string UIMatchResultDisplay::WinnersLine(int winner) {
  const Segment* s = GetSegment();
  const SegmentType type = s->segmentType;
  switch (s->DisQualify) {
    case 0:
    case 2:
    case 5: break;
    case 1: return "The match has ended in a time limit draw!";
    case 3:
      return type == SegmentType::MATCH3 ? "The match has ended in a triple disqualification!"
                                         : "The match has ended in a double disqualification!";
    case 4:
      return type == SegmentType::MATCH3 ? "The match has ended in a triple countout!"
                                         : "The match has ended in a double countout!";
    default: return {};
  }
  if (winner >= 0) {
    const auto at = static_cast<std::size_t>(winner);
    const bool hurt = At(s->teamInjured, at, false) && Counts(winner);
    // An injury outranks the win on the frame, which stays red, while the winner's label turns
    // gold either way.
    if (platform::UIImage* frame = wrestlerBorder[at].Get()) frame->SetColor(hurt ? RED : GOLD);
    if (platform::UILabel* label = Label(winner)) label->SetColor(GOLD);
  }
  if (s->DisQualify == 2) return "The match has ended in a countout!";
  if (s->DisQualify == 5) return "The match has ended in a disqualification!";
  // One opponent is enough for the text: side 1 when side 0 won, otherwise side 0, even in a
  // three- or four-way match.
  const int loser = winner == 0 ? 1 : 0;
  if (std::string line = CardLine(loser); !line.empty()) return line;
  // There are X-factor slots for the first two sides only, so a winner on side 2 or 3 skips this
  // source.
  if (winner == 0 || winner == 1)
    if (std::string line = XFactorLine(winner, loser); !line.empty()) return line;
  const int32_t id = Draw(s->winnerIDs);
  if (const auto wrestler = CatalogueWrestler(id)) {
    std::string line = wrestler->victoryLine;
    ReplaceAll(line, "WRESTLER", wrestler->Name());
    return line;
  }
  return NameOf(id) + " has the advantage! There's the finishing move! This one's over! 1-2-3!";
}

std::string UIMatchResultDisplay::CardLine(int loser) {
  const Segment* s = GetSegment();
  const auto* match = DataLoader::Instance().matches.Find(At(s->cardIDs, 0));
  // Leaving before the draws means a card without a line takes nothing from the shared random
  // generator.
  if (!match || !*match || (*match)->resultsLine.empty()) return {};
  const int32_t winnerId = Draw(s->winnerIDs);
  const int32_t loserId = Draw(SideIDs(loser));
  const auto wrestler = CatalogueWrestler(winnerId);
  // A winner who is no wrestler card reads the card's first line.
  std::string line = !wrestler || wrestler->gender ? (*match)->resultsLine : (*match)->femaleResultsLine;
  // An id without a card has an empty name, so its placeholder disappears instead of staying in
  // the text.
  ReplaceAll(line, "(WINNING WRESTLER)", NameOf(winnerId));
  ReplaceAll(line, "(LOSING WRESTLER)", NameOf(loserId));
  return line;
}

std::string UIMatchResultDisplay::XFactorLine(int winner, int loser) {
  const Segment* s = GetSegment();
  const DataLoader& data = DataLoader::Instance();
  const auto xfactorIn = [&](std::size_t slot) -> std::shared_ptr<XFactorBaseCard> {
    const auto* card = data.xfactors.Find(At(s->cardIDs, slot));
    return card ? *card : nullptr;
  };
  const std::size_t own = winner == 0 ? SIDE1_XFACTOR_SLOT : SIDE2_XFACTOR_SLOT;
  const std::size_t theirs = winner == 0 ? SIDE2_XFACTOR_SLOT : SIDE1_XFACTOR_SLOT;
  std::shared_ptr<XFactorBaseCard> xfactor = xfactorIn(own);
  // The winner's own X-factor goes first if it has a line. Otherwise the loser's slot is used, but
  // only when it holds the one card whose story suits the winner.
  if (!xfactor || xfactor->victoryLine.empty()) {
    xfactor = At(s->cardIDs, theirs) == LOSERS_XFACTOR ? xfactorIn(theirs) : nullptr;
    if (!xfactor) return {};
  }
  const int32_t winnerId = Draw(s->winnerIDs);
  const int32_t loserId = Draw(SideIDs(loser));
  std::string line = xfactor->victoryLine;
  ReplaceAll(line, "ATTACKER", NameOf(winnerId));
  ReplaceAll(line, "VICTIM", NameOf(loserId));
  const auto victim = CatalogueWrestler(loserId);
  ReplaceAll(line, "FINISHER", victim ? victim->WrestlerFinisher() : std::string{});
  return line;
}

int32_t UIMatchResultDisplay::Draw(const std::vector<int32_t>& ids) {
  if (ids.empty()) return 0;
  // A single choice needs no draw, which leaves the shared generator to the rules that need it.
  if (ids.size() == 1) return ids[0];
  // The upper bound is taken as exclusive: three ids give an index of 0, 1 or 2.
  return ids[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(ids.size())))];
}

void UIMatchResultDisplay::FinisherIcon(platform::UIImage* icon) {
  if (!icon) return;
  // ShowInjuriesAndGains has hidden this image when the winner is unhurt, so it must be switched
  // on again to carry the icon.
  icon->GetGameObject()->SetActive(true);
  const auto wrestler = CatalogueWrestler(GetSegment()->winnerIDs[0]);
  const std::string finisher = wrestler ? wrestler->WrestlerFinisher() : std::string{};
  const auto& finishers = DataLoader::Instance().finishers;
  const auto it = finishers.find(finisher);
  if (it == finishers.end()) LogOnce("finisher \"" + finisher + "\" has no icon; the first one is shown");
  // The sprite key is built from the finisher's catalogue number, or 0 when the finisher is
  // unknown.
  icon->SetSprite(std::string_view("Battle/" + std::to_string(it == finishers.end() ? 0 : it->second)));
  icon->SetColor(FINISHER_TINT);
}

void UIMatchResultDisplay::FinisherBonus(platform::UIImage* icon) {
  Segment* s = GetSegment();
  PlayerController* player = UIController::Player();
  const auto wrestler = CatalogueWrestler(s->winnerIDs[0]);
  if (!player || !wrestler) return LogOnce("the winner is no catalogue wrestler or there is no player; no finisher bonus");
  // Records are keyed by the finisher's name with the character number directly behind it, so a
  // finisher "Slam" of character 12 is looked up as "Slam12".
  const std::string key = wrestler->WrestlerFinisher() + std::to_string(wrestler->characterNumber);
  auto& records = player->MyFinishers();
  const auto it = records.find(key);
  if (it == records.end()) {
    platform::Log("UIMatchResultDisplay: no finisher record \"{}\"; no finisher bonus", key);
    return;
  }
  PlayerController::Finishers& record = it->second;
  if (record.progress > LAST_PROGRESS) return;
  // The needed rating rises by 0.2 with each level: 0.6 at level 0, 0.8 at level 1 and 1.0 at
  // level 2.
  if (s->GetStarRating() < 0.6f + 0.2f * static_cast<float>(record.level)) return;
  ++record.progress;
  // Set together with the progress, so the next fill takes the icon-only path in UpdateResultData.
  s->isFinisherUpgrade = true;
  FinisherIcon(icon);
}

}  // namespace tuvex
