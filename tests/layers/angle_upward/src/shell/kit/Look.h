#pragma once
// Angle brackets do not hide an upward include.
#include <string>
#include <fmt/format.h>
#include <booking/UISegment.h>
