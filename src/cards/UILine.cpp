/*
 * Turns one card into a checklist line and repaints the line for its next card. Fill first sets
 * the colours and the box by ownership, then the texts and the name's font; lines are reused, so
 * what an earlier card left must be overwritten.
 */
#include "cards/UILine.h"

#include <sstream>

#include "cards/UIList.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "shell/kit/Look.h"

namespace tuvex {

// Whole entries are compared, so a focus of "1" does not match "12"; spaces are not trimmed.
std::string UILine::VenueOf(const std::string& factions) {
  std::vector<std::string> own;
  std::stringstream parts(factions);
  for (std::string part; std::getline(parts, part, ',');) own.push_back(part);
  for (const auto& [id, venue] : DataLoader::Instance().venues) {
    // A venue without a focus is passed over, so it cannot match an empty entry.
    if (!venue || venue->focus.empty()) continue;
    if (std::find(own.begin(), own.end(), venue->focus) != own.end()) return venue->Name();
  }
  return "";
}

void UILine::Fill(int index, const BaseCard& c) {
  if (IPlayerController::Instance().IsOwned(c.id)) {
    ColorBlack();
  } else {
    ColorWhite();
  }
  if (platform::UILabel* n = number.Get()) n->SetText(std::to_string(index + 1));
  platform::UILabel* name = cardname.Get();
  if (name) name->SetText(c.Name());
  const Look* look = Look::Instance();
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(&c);
  if (wrestler && c.cardType == CardType::WRESTLER) {
    if (platform::UILabel* venue = type.Get()) venue->SetText(VenueOf(wrestler->faction));
    if (look && name) look->GetFactionFont(wrestler->faction, wrestler->WrestlerType(), name);
    return;
  }
  if (!name || !look) return;
  // Undoes the faction styling a reused line may still carry from a wrestler.
  name->SetFont(look->font);
  name->SetBold(false);
  name->SetItalic(false);
  name->SetCharacterSpacing(0);
}

void UILine::Paint(platform::Color color) {
  for (platform::UILabel* label : {number.Get(), cardname.Get(), type.Get()})
    if (label) label->SetColor(color);
}

void UILine::ColorBlack() {
  if (platform::UIImage* box = checkBox.Get()) box->SetSprite(check);
  Paint(UIList::dgray);
}

void UILine::ColorWhite() {
  const platform::UILabel* n = number.Get();
  // A white number is taken to mean that the whole line is already unticked, so colour and box
  // must be changed together.
  if (n && n->GetColor() == platform::Color::White()) return;
  if (platform::UIImage* box = checkBox.Get()) box->SetSprite(uncheck);
  Paint(platform::Color::White());
}

}  // namespace tuvex
