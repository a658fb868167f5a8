#pragma once
// Two features of the lower tier: refused.
#include "shell/Panel.h"
#include "results/UIResults.h"
