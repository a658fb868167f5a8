// The server reaching past its list: the game's screens and rules, a util piece it has no use
// for, and the renderer.
#include "platform/core/Log.h"
#include "data/util/Helper.h"
#include "data/util/Utils.h"
#include "shell/UIController.h"
#include <data/cards/Card.h>
#include "platform/render/Camera.h"
#include "../src/player/PlayerController.h"
