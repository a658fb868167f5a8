#pragma once
// The shell's kit uses the shell's own screens, the folders below and the platform.
#include <online/GameController.h>
#include "shell/screens/UIMain.h"
#include "platform/render/Color.h"
