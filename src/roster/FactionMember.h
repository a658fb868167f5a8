#pragma once
// One row of the factions browser's member list: the wrestler's card id, his name in the
// faction's font and the button that opens his card, which only a card the player owns can do.
#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"

namespace tuvex {

class FactionMember : public platform::UIRecyclingCell {
 public:
  FactionMember() = default;
  FactionMember(const FactionMember&) = default;

  int32_t id = 0;
  platform::Ref<platform::UILabel> label;
  platform::Ref<platform::UIButton> wrestler;

  // Shows the card in the card view (the row's button).
  void OpenCard();

  std::string TypeName() const override { return "FactionMember"; }

 protected:
  // Each copy of the row template wires its own button (a handler copied from the template would
  // still name the template).
  void Awake() override;
};

}  // namespace tuvex
