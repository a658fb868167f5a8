#pragma once
// The player state on the game data and the platform: accepted.
#include "data/show/Show.h"
#include "platform/ui/Canvas.h"
