#pragma once
#include "../net/Http.h"
