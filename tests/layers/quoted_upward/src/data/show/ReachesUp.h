#pragma once
// Game data that reaches up into the player state: refused.
#include "player/PlayerController.h"
