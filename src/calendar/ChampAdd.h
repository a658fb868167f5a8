#pragma once
// One option of the extra-belt list: the belt type it offers and its row on screen, shown or
// hidden as the other optional belt allows.
#include "data/show/Segment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace tuvex {

struct ChampAdd {
  Segment::TitleMatchType type = Segment::TitleMatchType::NONE;
  platform::Ref<platform::GameObject> obj;
};

}  // namespace tuvex
