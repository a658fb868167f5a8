/*
 * Makes heading entries of a dropdown unselectable by comparing their label text with a fixed
 * list. Start does this once per entry: it picks the label, asks IsHeader, and on a match turns
 * off the toggle's interaction.
 */
#pragma once
// Inside a dropdown's list: a toggle whose label is one of the move-list headers can't be chosen.
#include <array>
#include <string_view>

#include "platform/engine/Component.h"

namespace tuvex {

class ToggleDropdown : public platform::Component {
 public:
  // The match is exact, markup and tildes included: "~Strikes~" without its size and bold tags is
  // not a header. A heading reworded where the list is filled must be changed here too.
  static constexpr std::array<std::string_view, 13> HEADERS{"<size=25><b>~Strikes~</b></size>",
                                                            "<size=25><b>~Big Strikes~</b></size>",
                                                            "<size=25><b>~Running Attack~</b></size>",
                                                            "<size=25><b>~Victim Running~</b></size>",
                                                            "<size=25><b>~Top Rope Standing~</b></size>",
                                                            "<size=25><b>~Top Rope Ground~</b></size>",
                                                            "<size=25><b>~Grapple~</b></size>",
                                                            "<size=25><b>~Victim Down~</b></size>",
                                                            "<size=25><b>~Toss Out Moves~</b></size>",
                                                            "<size=25><b>~Jump Out~</b></size>",
                                                            "<size=25><b>~Top Rope Jump Out~</b></size>",
                                                            "<size=25><b>~Toss In~</b></size>",
                                                            ""};

  // A label on an object of this name wins; without one, the first label found is used.
  static constexpr std::string_view ITEM_LABEL = "Item Label";

  ToggleDropdown() = default;
  ToggleDropdown(const ToggleDropdown&) = default;

  static bool IsHeader(std::string_view text);

  std::string TypeName() const override { return "ToggleDropdown"; }

 protected:
  void Start() override;
};

}  // namespace tuvex
