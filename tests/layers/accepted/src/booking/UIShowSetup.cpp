// The upper tier uses the lower tier.
#include "cards/UICardView.h"
#include <results/UIResults.h>
#include "../data/session/BookingSession.h"
