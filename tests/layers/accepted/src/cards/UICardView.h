#pragma once
// The lower tier uses the shell and everything below it.
#include <shell/kit/Look.h>
#include "data/session/BookingSession.h"
#include "player/PlayerController.h"
