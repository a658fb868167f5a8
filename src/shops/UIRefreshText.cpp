#include "shops/UIRefreshText.h"
