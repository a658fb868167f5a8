#pragma once
// The session floor is part of data: it may use the seams and the platform.
#include <platform/core/Event.h>
#include "data/seams/UIControllerSeam.h"
