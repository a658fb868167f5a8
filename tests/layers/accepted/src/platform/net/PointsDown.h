#pragma once
// Includes only modules below it and the standard library: accepted.
#include <string>
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
