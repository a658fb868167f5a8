#pragma once
// Shows a championship belt of the federation in force. Authored for the player's first chosen
// title (champ CRUISERWEIGHT) or second (champ TAGLADIES), it shows the chosen title's belt once
// one is chosen, and its authored titleType's belt before.
#include "data/show/Segment.h"
#include "platform/engine/Component.h"

namespace tuvex {

class BeltScheme : public platform::Component {
 public:
  BeltScheme() = default;
  BeltScheme(const BeltScheme&) = default;

  Segment::TitleMatchType champ = Segment::TitleMatchType::NONE;
  Segment::TitleMatchType titleType = Segment::TitleMatchType::NONE;

  // The picture becomes belt `index` of the federation in force.
  void SetBelt(int index);
  // The federation whose belts are shown: the second brand's while it is played or while it is
  // active but not yet set up, else the player's own.
  int Federation() const;

  std::string TypeName() const override { return "BeltScheme"; }

 protected:
  void OnEnable() override;
};

}  // namespace tuvex
