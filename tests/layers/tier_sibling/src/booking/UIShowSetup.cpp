// Two features of the upper tier: refused (the lower tier is fine).
#include "cards/UICardView.h"
#include "calendar/UICalendar.h"
