/*
 * Gathers the finishers of the owned characters into sorted lines and feeds them to a recycling
 * list. PopulateList fills checkLines and reloads the list, which then asks GetCellView for rows;
 * each row is wired, filled from its line and used to update the letter labels. Level and progress
 * are not set here, as the row reads them from the saved record when it is filled.
 */
#include "shops/UIFinishers.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "shops/UIFinisherLine.h"

namespace tuvex {

// For example "Slam" and character 12 give "Slam12". Saved records are stored under this string,
// so changing its form would cut players off from their progress.
std::string UIFinishers::Key(const std::string& finisher, int32_t character) {
  return finisher + std::to_string(character);
}

std::string UIFinishers::Picture(const std::string& finisher) {
  const auto& pictures = DataLoader::Instance().finishers;
  const auto found = pictures.find(finisher);
  if (found == pictures.end()) {
    platform::LogWarning("UIFinishers.Picture: the catalogue has no picture of finisher '" + finisher + "'");
    return "Battle/0";
  }
  return "Battle/" + std::to_string(found->second);
}

std::vector<UIFinishers::Finishers> UIFinishers::BuildLines() {
  const DataLoader& loader = DataLoader::Instance();
  std::map<std::string, std::size_t> index;
  std::vector<Finishers> lines;
  // Finds the line for a finisher and character, or makes it. The returned reference is good only
  // until the next call, because push_back may move the vector; for the same reason the index
  // stores positions, not pointers.
  const auto entry = [&](const std::string& finisher, const WrestlerBaseCard& card) -> Finishers& {
    const std::string key = Key(finisher, card.characterNumber);
    const auto found = index.find(key);
    if (found != index.end()) return lines[found->second];
    // The version shown is the one stored for the character, else the first the catalogue lists
    // for him, else the card at hand.
    int32_t v = platform::KeyValueStore::Instance().GetInt("CurrentVersion" + std::to_string(card.characterNumber), 0);
    if (v == 0) {
      const auto* versions = loader.gimmicks.Find(card.characterNumber);
      v = versions && !versions->empty() ? versions->front() : card.id;
    }
    const auto* shown = loader.wrestlers.Find(v);
    Finishers line;
    line.finisher = finisher;
    line.character = card.characterNumber;
    line.name = shown && *shown ? (*shown)->Name() : card.Name();
    line.id = v;
    index.emplace(key, lines.size());
    lines.push_back(std::move(line));
    return lines.back();
  };
  for (const auto& [id, card] : loader.wrestlers) {
    if (!card || !card->IsAOwned()) continue;
    // The character's own finisher gets a line even if no card uses it, and that line then has no
    // headshots. If card 4 has character finisher A and its own finisher B, line A stays empty and
    // line B lists 4; a card 9 using A would then add itself to line A.
    entry(card->characterFinisher, *card);
    entry(card->WrestlerFinisher(), *card).wrestlers.push_back(card->id);
  }
  // The loop below compares a line only with the one before it, so it relies on this order. Being
  // stable, the sort keeps lines of equal name in catalogue order.
  std::stable_sort(lines.begin(), lines.end(), [](const Finishers& a, const Finishers& b) { return a.name < b.name; });
  // A character's lines share one stripe; only its second and later lines name him again.
  int32_t character = 0;
  // The stripe flips whenever the character changes: characters 7, 7, 3, 9 give true, true, false,
  // true.
  bool stripe = false;
  for (Finishers& line : lines) {
    if (line.character != character) {
      character = line.character;
      stripe = !stripe;
      line.isName = false;
    }
    line.isLine = stripe;
  }
  return lines;
}

void UIFinishers::PopulateList() {
  checkLines = BuildLines();
  // Forgetting the last initial makes the first row shown write its letter again, even if it is
  // the same one as before.
  l.clear();
  if (platform::UIRecyclingList* list = scroller.Get()) {
    list->SetDelegate(this);
    list->ReloadData(0);
  }
}

void UIFinishers::Clear() {
  // The lines go first, so that the reload finds a count of zero.
  checkLines.clear();
  if (platform::UIRecyclingList* list = scroller.Get()) list->ReloadData(0);
}

platform::UIRecyclingCell* UIFinishers::GetCellView(platform::UIRecyclingList& list, int dataIndex, int) {
  if (dataIndex < 0 || dataIndex >= GetNumberOfCells()) return nullptr;
  const Finishers& entry = checkLines[static_cast<std::size_t>(dataIndex)];
  const auto* versions = DataLoader::Instance().gimmicks.Find(entry.character);
  // A character with no version list gets the several-versions template, the same as one with two
  // or more.
  UIFinisherLine* prefab = versions && versions->size() == 1 ? singleTemplate.Get() : lineTemplate.Get();
  if (!prefab) return nullptr;
  auto* line = static_cast<UIFinisherLine*>(list.GetCellView(prefab));
  if (!line) return nullptr;
  line->GetGameObject()->SetName("Line" + std::to_string(dataIndex));
  line->WireButton();
  ShowLetter(dataIndex);
  const auto& pictures = DataLoader::Instance().finishers;
  const auto found = pictures.find(entry.finisher);
  // Passes the bare number, since Fill puts "Battle/" in front. A finisher without a picture gets
  // 0, as in Picture, but without a warning for each row drawn.
  line->Fill(entry, std::to_string(found == pictures.end() ? 0 : found->second));
  return line;
}

bool UIFinishers::ShowLetter(int index) {
  if (index < 0 || index >= GetNumberOfCells() || checkLines[index].name.empty()) return false;
  const std::string first = checkLines[index].name.substr(0, 1);
  // Going from "Rex" to "Rob" keeps the letter R and doesn't restart the fade.
  if (first == l) return false;
  l = first;
  // toupper is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  const std::string upper(1, static_cast<char>(std::toupper(static_cast<unsigned char>(first[0]))));
  if (platform::UILabel* label = letter.Get()) label->SetText(upper);
  if (platform::UILabel* label = letterBig.Get()) {
    label->SetText(upper);
    // The previous fade left the big letter transparent or on its way there, so it is made opaque
    // and the old fade stopped before a new one starts.
    label->SetColor(platform::Color::White());
    platform::Tweens::KillByTarget(label);
    platform::Tweens::Fade(label, 0, LETTER_FADE_SECONDS);
  }
  return true;
}

}  // namespace tuvex
