// The shell reaching into a feature: refused.
#include "online/GameController.h"
#include "cards/UICardView.h"
