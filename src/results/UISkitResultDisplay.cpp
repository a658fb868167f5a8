/*
 * Fills a skit's result panel from the current segment. UpdateResultData picks the card, writes
 * the title and stars, lets ShowSlots fill the wrestler slots, and ends with the line that
 * Commentary builds. Commentary chooses the card's text and collects the names, and NamedLine puts
 * them in. The slot lists run in parallel: index i means the same wrestler in team1IDs, the skill
 * changes, the injuries and the widgets.
 */
#include "results/UISkitResultDisplay.h"

#include <algorithm>
#include <string_view>

#include "data/cards/TalkBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace tuvex {
namespace {

constexpr std::string_view PLACE = "(WRESTLER)";
constexpr std::size_t SHORT_SKIT = 3;

// The search resumes behind the inserted text, so a replacement is never matched again. The
// pattern must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string UISkitResultDisplay::NamedLine(std::string line, const std::vector<std::pair<int32_t, std::string>>& names,
                                           int32_t last) {
  // Where the next joined name goes: just behind the last name written. With "(WRESTLER) appears"
  // and A, B, C, where C is last, the line grows to "A appears", "A, B appears", "A, B and C
  // appears".
  std::size_t after = 0;
  for (const auto& [id, name] : names) {
    if (const std::size_t at = line.find(PLACE); at != std::string::npos) {
      line.replace(at, PLACE.size(), name);
      after = at + name.size();
      continue;
    }
    const std::string joined = (id == last ? " and " : ", ") + name;
    line.insert(std::min(after, line.size()), joined);
    after += joined.size();
  }
  return line;
}

void UISkitResultDisplay::UpdateResultData() {
  const Segment* s = GetSegment();
  if (!s) return;
  std::shared_ptr<BaseCard> card = s->cards.empty() ? DataLoader::Instance().GetCard(At(s->cardIDs, 0)) : s->cards[0];
  if (card) Write(segmentTitle, card->name);
  // Only short skits set a height; with four wrestlers or more the layout keeps the one it has.
  if (s->team1IDs.size() <= SHORT_SKIT)
    if (auto* layout = GetGameObject()->GetComponent<platform::LayoutElement>()) layout->SetPreferredHeight(SHORT_HEIGHT);
  ShowSlots(*s);
  ShowStars(segmentRating.Get(), dudRating.Get(), s->GetStarRating());
  if (!card) {
    LogOnce("the segment has no skit card; no result line");
    return Write(segmentText, "");
  }
  Write(segmentText, Commentary(*s, *card));
}

void UISkitResultDisplay::ShowSlots(const Segment& s) {
  if (s.team1IDs.size() > wrestlerHeadshots.size()) LogOnce("the template has fewer slots than wrestlers; the rest are not shown");
  for (std::size_t i = 0; i < wrestlerHeadshots.size(); ++i) {
    platform::UIImage* head = wrestlerHeadshots[i].Get();
    if (!head) continue;
    const int32_t id = At(s.team1IDs, i);
    // An id of 0 hides its own slot only, so the wrestlers after it keep their places.
    const bool shown = i < s.team1IDs.size() && id != 0;
    if (platform::GameObject* frame = head->GetGameObject()->Parent()) frame->SetActive(shown);
    if (!shown) continue;
    head->SetSprite(PictureOf(id));
    // A gain of 2 reads "+2 POP!"; zero or a loss empties the label.
    const int32_t gain = At(s.teamSkillChange, i);
    if (platform::UILabel* label = At(wrestlerSkills, i).Get())
      label->SetText(gain >= 1 ? "+" + std::to_string(gain) + " POP!" : "");
    const bool hurt = At(s.teamInjured, i, false);
    if (platform::UIImage* mark = At(wrestlerInjureds, i).Get()) mark->GetGameObject()->SetActive(hurt);
    if (platform::UIImage* border = At(wrestlerBorders, i).Get()) border->SetColor(hurt ? RED : WHITE);
  }
}

std::string UISkitResultDisplay::Commentary(const Segment& s, const BaseCard& card) const {
  const auto* talk = dynamic_cast<const TalkBaseCard*>(&card);
  if (!talk) {
    LogOnce("the skit's card carries no result texts; no result line");
    return {};
  }
  // A passed skit rated 5.5 still reads the fail line; exactly 6 reads the pass line.
  const bool passed = s.segmentPassed && s.segmentRating >= PASS_RATING;
  std::vector<std::pair<int32_t, std::string>> names;
  const DataLoader& data = DataLoader::Instance();
  for (const int32_t id : s.team1IDs) {
    const auto wrestler = id == 0 ? nullptr : data.GetCard(id);
    if (!wrestler) {
      LogOnce("a wrestler of the skit is empty or no catalogue card; left out of the line");
      continue;
    }
    names.emplace_back(id, wrestler->Name());
  }
  // An attack skit's text names its victim first, who was booked last.
  if (DataLoader::CheckFlavorIDs(card.id)) std::reverse(names.begin(), names.end());
  std::string line = NamedLine(passed ? talk->result.Pass : talk->result.Fail, names, At(s.team1IDs, s.team1IDs.size() - 1));
  // The booked ids are counted here, including those left out of the names.
  if (s.team1IDs.size() >= 2) ReplaceAll(line, "appears", "appear");
  // A celebrity's text may hold more places than there are names. This must follow NamedLine, or
  // places still waiting for a name would be cut as well.
  if (card.IsCelebrity()) {
    ReplaceAll(line, ", (WRESTLER)", "");
    ReplaceAll(line, " and (WRESTLER)", "");
  }
  return line;
}

}  // namespace tuvex
