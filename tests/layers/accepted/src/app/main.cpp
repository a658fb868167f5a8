// The game's main() may use every folder.
#include <string>
#include "booking/UIShowSetup.h"
#include "federations/UIFederations.h"
#include "cards/UICardView.h"
#include "shell/UIController.h"
