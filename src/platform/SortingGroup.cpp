#include "platform/SortingGroup.h"
