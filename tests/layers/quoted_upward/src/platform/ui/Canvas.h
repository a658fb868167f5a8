#pragma once
// The platform includes no game code.
#include "shell/Panel.h"
