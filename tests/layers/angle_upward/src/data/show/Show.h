#pragma once
#include <platform/core/Log.h>
#include <player/PlayerController.h>
