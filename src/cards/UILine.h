#pragma once
// One line of the collection checklist: the card's number in A to Z order, its name, for a
// wrestler the venue of the wrestler's faction, and a box ticked when the player owns the card.
#include <string>

#include "data/cards/BaseCard.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"

namespace tuvex {

class UILine : public platform::UIRecyclingCell {
 public:
  // One fixed height, so that no line has to be measured; it holds the lists' 40-unit text.
  static constexpr float HEIGHT = 72;
  static constexpr float WIDTH = 1000;

  UILine() = default;
  UILine(const UILine&) = default;

  platform::Ref<platform::UILabel> number;
  platform::Ref<platform::UILabel> cardname;
  // Absent from the short line.
  platform::Ref<platform::UILabel> type;
  platform::Ref<platform::UIImage> checkBox;
  std::string check;
  std::string uncheck;

  // A hidden line template under parent: with the venue column for wrestlers, or the short one.
  static UILine* Build(platform::GameObject* parent, bool withVenue);
  // The first catalogue venue whose focus is one of the wrestler's factions ("3,12"); "" if none.
  static std::string VenueOf(const std::string& factions);

  // Fills the line for card c at A to Z position index.
  void Fill(int index, const BaseCard& c);
  // Paints the line as not owned, or as owned.
  void ColorWhite();
  void ColorBlack();

  std::string TypeName() const override { return "UILine"; }

 private:
  void Paint(platform::Color color);
};

}  // namespace tuvex
