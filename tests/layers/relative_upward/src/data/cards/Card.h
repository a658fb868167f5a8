#pragma once
// A relative include is resolved against this file's folder: it reaches the shell.
#include "../show/Show.h"
#include "../../shell/Panel.h"
