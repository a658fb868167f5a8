// The server uses its own files, the platform modules on its list and the game's util pieces.
#include "Pages.h"
#include "server/Store.h"
#include <httplib.h>
#include <fmt/format.h>
#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "platform/codecs/Json.h"
#include "platform/core/Log.h"
#include "platform/format/DateTime.h"
#include "platform/net/Http.h"
#include "platform/system/Paths.h"
