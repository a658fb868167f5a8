// A quoted include found beside the including file is that folder's own, whatever its name.
#include "Show.h"
#include "player/Notes.h"
