// The lower tier reaching into the upper one: refused.
#include "shell/Panel.h"
#include "booking/UIShowSetup.h"
