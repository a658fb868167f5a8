#include "platform/render/SortingGroup.h"
