#pragma once
// Reaches up from the bottom module: the layer check must refuse it.
#include "platform/net/Http.h"
