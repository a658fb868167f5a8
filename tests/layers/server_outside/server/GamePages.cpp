// The server reaching past its list: into the game's screens, its rules and the renderer.
#include "platform/core/Log.h"
#include "data/util/Helper.h"
#include "shell/UIController.h"
#include <data/cards/Card.h>
#include "platform/render/Camera.h"
#include "../src/player/PlayerController.h"
