#pragma once
// How a list screen makes its rows from a template row. A copy keeps the template's widgets but
// not the handlers added to their events at run time (those belong to whoever added them), so a
// copy's buttons would do nothing: every list copies its rows here, and each copy wires its own
// buttons to itself. A button that still takes taps but has no handler afterwards is logged.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"

namespace tuvex {

class ListRows {
 public:
  // Copies templateRow (a row component with a Wire() that connects its buttons to itself)
  // under container, named name and shown, and wires the copy; null when it cannot be copied.
  template <class Row>
  static Row* Copy(const Row& templateRow, platform::GameObject* container, const std::string& name) {
    platform::GameObject* copy = CopyObject(templateRow.GetGameObject(), container, name);
    Row* row = copy ? copy->GetComponent<Row>() : nullptr;
    if (!row) return nullptr;
    row->Wire();
    CheckWired(*copy);
    return row;
  }
  // For a row copied by someone else (a recycling list hands out its own copies, again and
  // again): runs wire the first time only, while no button of the row has a handler yet.
  static void WireOnce(platform::GameObject& row, const std::function<void()>& wire);
  // Logs each button of row that takes taps but has no click handler; how many there are.
  static int CheckWired(const platform::GameObject& row);

 private:
  static platform::GameObject* CopyObject(const platform::GameObject* source, platform::GameObject* container,
                                          const std::string& name);
};

}  // namespace tuvex
