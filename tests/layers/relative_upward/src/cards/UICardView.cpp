#include "../shell/Panel.h"
#include <../booking/UISegment.h>
