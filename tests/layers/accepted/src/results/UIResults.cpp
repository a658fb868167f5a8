// Relative includes that point down are accepted.
#include "UIResults.h"
#include "../shell/kit/Look.h"
#include <../data/show/Show.h>
