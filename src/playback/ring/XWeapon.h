#pragma once
// One X-factor item of a match: what happens (a card id in decimal, "Table", "Botch" or
// "WeaponPunch"), which side uses it, the prop it swings and from which script line it is due.
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tuvex {

struct XWeapon {
  std::string move;
  std::string side;
  platform::Ref<platform::Transform> obj;
  int count = 0;
};

}  // namespace tuvex
