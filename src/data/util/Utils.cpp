/*
 * Builds number and countdown texts, reads numbers from stored text, converts between ranges and
 * percents, and places one UI rect over another. The text builders choose the scale or the units
 * and leave the digits to the platform's formatter. The readers return 0 instead of failing, and
 * log only text that is present but unreadable. The generator inside Rand() is the only state kept
 * between calls.
 */
#include "data/util/Utils.h"

#include <array>
#include <chrono>
#include <cmath>
#include <limits>

#include "platform/core/AsciiText.h"
#include "platform/format/Culture.h"
#include "platform/format/Format.h"
#include "platform/format/NumberParser.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace tuvex {
namespace {

struct LargeValueStep {
  double threshold;
  std::string_view suffix;
};

// From the largest down: the first one a value reaches gives its suffix.
constexpr std::array LARGE_VALUE_STEPS{
    LargeValueStep{Utils::sv, "sv"}, LargeValueStep{Utils::Qv, "Qv"}, LargeValueStep{Utils::qv, "qv"},
    LargeValueStep{Utils::Tv, "Tv"}, LargeValueStep{Utils::Dv, "Dv"}, LargeValueStep{Utils::Uv, "Uv"},
    LargeValueStep{Utils::V, "V"},   LargeValueStep{Utils::Nd, "Nd"}, LargeValueStep{Utils::Od, "Od"},
    LargeValueStep{Utils::Sd, "Sd"}, LargeValueStep{Utils::sd, "sd"}, LargeValueStep{Utils::Qd, "Qd"},
    LargeValueStep{Utils::qd, "qd"}, LargeValueStep{Utils::Td, "Td"}, LargeValueStep{Utils::D, "D"},
    LargeValueStep{Utils::U, "U"},   LargeValueStep{Utils::d, "d"},   LargeValueStep{Utils::N, "N"},
    LargeValueStep{Utils::o, "o"},   LargeValueStep{Utils::S, "S"},   LargeValueStep{Utils::s, "s"},
    LargeValueStep{Utils::Q, "Q"},   LargeValueStep{Utils::q, "q"},   LargeValueStep{Utils::T, "T"},
    LargeValueStep{Utils::B, "B"},
};

// Where a rect's pivot lies from its own local origin: zero for every rect the platform lays out
// (its rectangle starts at -pivot x size), kept for the rule's sake.
platform::Vector2 PivotOffset(const platform::RectTransform& rect) {
  // For a width of 200 and a pivot of 0.5, XMin is -100 and the x offset is 100 - 100 = 0.
  const platform::Rect r = rect.GetRect();
  return {r.width * rect.Pivot().x + r.XMin(), r.height * rect.Pivot().y + r.YMin()};
}

// The screen point on `rect`'s plane in its local space, without a camera: the point is taken
// along the world z axis onto the rect's plane. None when the plane is edge-on.
std::optional<platform::Vector2> ScreenToLocalWithoutCamera(const platform::RectTransform& rect,
                                                            platform::Vector2 screen) {
  const platform::Vector3 normal = rect.TransformDirection({0, 0, 1});
  const platform::Vector3 origin{screen.x, screen.y, 0};
  const platform::Vector3 along{0, 0, 1};
  const float facing = platform::Vector3::Dot(along, normal);
  // Here the z axis runs along the plane and never meets it at one point; dividing by so small a
  // number would give a huge or infinite t.
  if (std::fabs(facing) < 1e-6f) return std::nullopt;
  // The distance to travel along z: for a plane facing z at depth 5, t is 5 / 1 = 5.
  const float t = platform::Vector3::Dot(rect.Position() - origin, normal) / facing;
  return rect.InverseTransformPoint(origin + along * t).XY();
}

// The stored texts were written with either mark as the decimal point; read both as en-US does.
std::string TrimmedWithPoint(std::string_view text) {
  std::string out(platform::AsciiText::TrimBlanks(text));
  // A comma is never read as grouping: "1,234" becomes "1.234", which is a little over one.
  for (char& c : out)
    if (c == ',') c = '.';
  return out;
}

void LogUnreadable(std::string_view function, std::string_view text) {
  platform::LogWarning("{}: cannot read '{}' as a number, using 0", function, platform::Clip(text, 40));
}

}  // namespace

std::string Utils::FormatNumber(int32_t num) {
  using platform::Format;
  // Each pass drops the last three digits and adds a "K": 12,345,678 becomes 12,345, which formats
  // as "12.3K", and the result is "12.3KK". Negative numbers miss both tests and are written in
  // full.
  if (num >= 100000) return FormatNumber(num / 1000) + "K";
  if (num >= 10000) return Format::Number(num / 1000.0, "0.#") + "K";
  return Format::Number(num, "#,0");
}

std::string Utils::LargeValueToString(double value) {
  using platform::Format;
  for (const auto& step : LARGE_VALUE_STEPS)
    if (value >= step.threshold) return Format::Number(value / step.threshold, "N2") + std::string(step.suffix);
  // The scale is chosen before rounding, so 999,999,999 stays in millions and shows as a thousand
  // "m", not as "1.00B". Negative values reach no threshold and are written whole.
  if (value >= m) return Format::Number(value / m, "N2") + "m";
  return Format::Number(value, "N0");
}

std::string Utils::TimeSpanToString(const TimeSpan& timeSpan) {
  using platform::Format;
  // Hours() has already dropped whole days, so a span of 25 hours starts with "01h".
  const int hours = timeSpan.Hours();
  const int minutes = timeSpan.Minutes();
  const int seconds = timeSpan.Seconds();
  std::string text;
  if (hours >= 1) text += Format::Number(hours, "00") + "h ";
  // A larger unit that is shown forces the smaller ones to appear even at zero, so the text has no
  // gaps.
  if (minutes > 0 || hours >= 1) text += Format::Number(minutes, "00") + "m ";
  if (seconds > 0 || minutes > 0 || hours >= 1) text += Format::Number(seconds, "00") + "s ";
  // Each part ends in a space and the last one is removed. The text is empty for spans under a
  // second, where pop_back would be undefined.
  if (!text.empty()) text.pop_back();
  return text;
}

std::string Utils::IntToStringWithSpacesBetweenDigits(int32_t count) {
  const std::string text = platform::Format::Number(count, "N");
  // The comma is looked for first, whatever its role: "1 234,00" loses its decimals and gives "1
  // 234", while "1,234.00" gives "1".
  const auto comma = text.find(',');
  if (comma != std::string::npos && comma > 0) return text.substr(0, comma);
  const auto point = text.find('.');
  if (point != std::string::npos && point > 0) return text.substr(0, point);
  return text;
}

int32_t Utils::ParseInt(std::optional<std::string_view> value) {
  if (!value || value->empty()) return 0;
  if (const auto parsed = platform::NumberParser::TryParseInt(TrimmedWithPoint(*value), platform::Culture::EnUs()))
    return *parsed;
  LogUnreadable("ParseInt", *value);
  return 0;
}

float Utils::ParseFloat(std::optional<std::string_view> value) {
  if (!value || value->empty()) return 0.0f;
  if (const auto parsed = platform::NumberParser::TryParseFloat(TrimmedWithPoint(*value), platform::Culture::EnUs()))
    return *parsed;
  LogUnreadable("ParseFloat", *value);
  return 0.0f;
}

double Utils::ParseDouble(std::optional<std::string_view> value) {
  if (!value || value->empty()) return 0.0;
  if (const auto parsed = platform::NumberParser::TryParseDouble(TrimmedWithPoint(*value), platform::Culture::EnUs()))
    return *parsed;
  LogUnreadable("ParseDouble", *value);
  return 0.0;
}

int64_t Utils::ParseLong(std::optional<std::string_view> value) {
  if (!value || value->empty()) return 0;
  if (const auto parsed = platform::NumberParser::TryParseLong(*value, platform::Culture::Current())) return *parsed;
  LogUnreadable("ParseLong", *value);
  return 0;
}

float Utils::RangeToPercent(float value, float min, float max) {
  const float clamped = Clamp(value, min, max);
  return (clamped - min) / (max - min);
}

float Utils::RangeToPercent(double value, double min, double max) {
  const double clamped = Clamp(value, min, max);
  return static_cast<float>((clamped - min) / (max - min));
}

// Takes a fraction, not a number out of 100, and does not clamp it: 1.5 over the range 0 to 10
// gives 15.
float Utils::PercentToRange(float value, float min, float max) { return min + (max - min) * value; }

double Utils::PercentToRange(double value, double min, double max) { return min + (max - min) * value; }

int32_t Utils::PercentToCount(float total, float percent) {
  // Rounds towards minus infinity: 50 percent of 7 gives 3, and of -7 gives -4.
  const float count = std::floor(percent / 100.0f * total);
  if (std::isnan(count)) return 0;
  // Converting an out-of-range float is undefined; clamp to what 32 bits hold.
  if (count >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  // The lowest 32-bit value is exact as a float and converts as it is, so this test is strict,
  // while 2147483648 above is already one too many.
  if (count < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(count);
}

std::mt19937& Utils::Rand() {
  static std::mt19937 generator(ClockSeed());
  return generator;
}

uint32_t Utils::ClockSeed() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // Folds the upper half of the tick count into the lower so that both affect the seed:
  // 0x500000003 gives 3 xor 5 = 6.
  return static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32);
}

platform::Graphic* Utils::ChangeAlpha(platform::Graphic* g, float newAlpha) {
  if (!g) return g;
  g->SetColor(g->GetColor().WithAlpha(newAlpha));
  return g;
}

platform::Vector2 Utils::SwitchToRectTransform(const platform::RectTransform* from, const platform::RectTransform* to) {
  if (!from || !to) {
    platform::LogWarning("SwitchToRectTransform needs two rects");
    return {};
  }
  const platform::Vector2 screen = from->Position().XY() + PivotOffset(*from);
  const auto local = ScreenToLocalWithoutCamera(*to, screen);
  if (!local) {
    platform::LogWarning("SwitchToRectTransform: {} lies edge-on to the screen", to->Path());
    // Zero can also be a real position, so only the log line tells this case apart.
    return {};
  }
  // The local point is an offset from where the rect is now, so it is added to the current
  // position: (100, 50) with a local point of (20, -10) and no pivot offset gives (120, 40).
  return to->AnchoredPosition() + *local - PivotOffset(*to);
}

}  // namespace tuvex
