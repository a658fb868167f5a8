// The game starts the server as a program; it never includes its code.
#include "server/GameServer.h"
