/*
 * Keeps the player's state in memory and writes changes to the key-value store under fixed keys.
 * The commissioner, colour and optional belt accessors switch to the second federation's record
 * whenever RedirectsToSecondFed says so. Currencies are held only as cipher text, deciphered on
 * each read and replaced only once the new amount has been enciphered. Date getters look up the
 * calendar with the stored year and month, and the current show is found through the booking
 * session's week.
 */
#include "player/PlayerController.h"

#include <algorithm>
#include <limits>

#include "data/session/BookingSession.h"
#include "data/session/GameEvents.h"
#include "data/util/Helper.h"
#include "platform/core/Log.h"
#include "platform/format/Culture.h"
#include "platform/format/NumberParser.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {

namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// The lower bound is 0, not the type's minimum: -5 becomes 0 and 3000000000 becomes 2147483647.
// The 64-bit parameter lets a sum beyond 32 bits arrive here unwrapped.
int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

PlayerController::PlayerController() { IPlayerController::Register(this); }

PlayerController::~PlayerController() { StopCashAnimation(); }

void PlayerController::SaveInt(std::string_view key, int32_t value) const { Store().SetInt(key, value); }

// ---- saved properties ----

void PlayerController::SetIsWaitOne(bool value) {
  isWaitOne = value;
  Store().SetBool("IsWaitOne", value);
}

void PlayerController::SetStartYear(int32_t value) {
  startYear = value;
  SaveInt("StartYear", value);
}

void PlayerController::SetFederation(int32_t value) {
  federation = value;
  SaveInt("Federation", value);
}

void PlayerController::SetSecondFederation(int32_t value) {
  secondfederation = value;
  SaveInt("SecondFederation", value);
}

void PlayerController::SetGameMode(tuvex::GameMode value) {
  gameMode = value;
  SaveInt("GameMode", static_cast<int32_t>(value));
}

void PlayerController::SetYear(int32_t value) {
  year = value;
  SaveInt("Year", value);
}

void PlayerController::SetMonth(int32_t value) {
  month = value;
  SaveInt("Month", value);
}

// ---- brand redirection ----

bool PlayerController::RedirectsToSecondFed() const {
  // True only when sFed is set, so callers may use sFed without a check of their own after a true
  // result. With isSecondActive true, sFed->init true and isSecondFed false, the player's own
  // fields are used.
  if (!sFed) return false;
  return (isSecondActive && !sFed->init) || isSecondFed;
}

int32_t PlayerController::Commissioner() const { return RedirectsToSecondFed() ? sFed->commissioner : commissioner; }

// A redirected value goes into sFed alone and is not written to the store here. The event is
// raised in both cases.
void PlayerController::SetCommissioner(int32_t value) {
  if (RedirectsToSecondFed()) {
    sFed->commissioner = value;
  } else {
    commissioner = value;
    SaveInt("Commissioner", value);
  }
  GameEvents::Instance().hudChanged.Invoke();
}

int32_t PlayerController::ColorScheme() const { return RedirectsToSecondFed() ? sFed->color : colorScheme; }

// As with the belt setters below, a redirected value returns early, which keeps the second brand's
// choice from overwriting the main brand's stored key.
void PlayerController::SetColorScheme(int32_t value) {
  if (RedirectsToSecondFed()) {
    sFed->color = value;
    return;
  }
  colorScheme = value;
  SaveInt("ColorScheme", value);
}

Segment::TitleMatchType PlayerController::ChampOneType() const {
  return RedirectsToSecondFed() ? sFed->champOne : champOneType;
}

void PlayerController::SetChampOneType(Segment::TitleMatchType value) {
  if (RedirectsToSecondFed()) {
    sFed->champOne = value;
    return;
  }
  champOneType = value;
  SaveInt("ChampOneType", static_cast<int32_t>(value));
}

Segment::TitleMatchType PlayerController::ChampTwoType() const {
  return RedirectsToSecondFed() ? sFed->champTwo : champTwoType;
}

void PlayerController::SetChampTwoType(Segment::TitleMatchType value) {
  if (RedirectsToSecondFed()) {
    sFed->champTwo = value;
    return;
  }
  champTwoType = value;
  SaveInt("ChampTwoType", static_cast<int32_t>(value));
}

// Reads the second brand whether or not redirection is on, unlike ChampOneType; NONE stands for no
// second brand.
Segment::TitleMatchType PlayerController::GetSecondChampOne() const {
  return sFed ? sFed->champOne : Segment::TitleMatchType::NONE;
}

Segment::TitleMatchType PlayerController::GetSecondChampTwo() const {
  return sFed ? sFed->champTwo : Segment::TitleMatchType::NONE;
}

// ---- currencies ----

int32_t PlayerController::ReadCurrency(const std::string& cipherText) {
  // An empty text is a balance never stored, so it reads as 0 without a log entry.
  if (cipherText.empty()) return 0;
  const auto plain = Helper::TryDecrypt(cipherText);
  if (!plain) {
    platform::Log("a stored currency does not decipher: read as 0");
    return 0;
  }
  // The culture is fixed so that the device's language cannot change how the digits are read.
  const auto amount = platform::NumberParser::TryParseInt(*plain, platform::Culture::EnUs());
  if (!amount) {
    platform::Log("a stored currency is not a whole number: read as 0");
    return 0;
  }
  // Amounts are never stored below 0, so a negative one was not written by the game.
  return std::max(*amount, 0);
}

bool PlayerController::WriteCurrency(std::string& field, std::string_view key, int64_t value) {
  // Without a usable cipher there is nothing to store: an empty text over the good one would
  // read as 0 for good, even once the settings are mended.
  auto cipherText = Helper::TryEncrypt(std::to_string(ClampToInt32(value)));
  // The field and the store are touched only past this point, so after a failure both still hold
  // the old text. The error is logged once per controller, however many writes fail.
  if (!cipherText) {
    if (!currencyWriteFailureLogged)
      platform::LogError(
          "the string cipher is unusable: currency changes are not stored and the balances stay as they are");
    currencyWriteFailureLogged = true;
    return false;
  }
  field = std::move(*cipherText);
  Store().SetString(key, field);
  return true;
}

int32_t PlayerController::Cash() const { return ReadCurrency(crypto_cash); }

void PlayerController::SetCash(int64_t value) {
  // Taken before the write, since afterwards Cash() gives the new amount: going from 500 to 800,
  // visualCash is 500 when AnimateVisualCash starts. After a failed write it equals the unchanged
  // balance and nothing is animated.
  visualCash = Cash();
  if (!WriteCurrency(crypto_cash, "CryptoCash", value)) return;
  AnimateVisualCash();
}

int32_t PlayerController::Tokens() const { return ReadCurrency(crypto_tokens); }

void PlayerController::SetTokens(int64_t value) {
  // The event is raised only after a successful write, so listeners are not told of a change that
  // did not happen.
  if (!WriteCurrency(crypto_tokens, "CryptoTokens", value)) return;
  GameEvents::Instance().currencyChanged.Invoke();
}

int32_t PlayerController::Gimmicks() const { return ReadCurrency(crypto_gimmicks); }

void PlayerController::SetGimmicks(int64_t value) {
  if (!WriteCurrency(crypto_gimmicks, "CryptoGimmicks", value)) return;
  GameEvents::Instance().currencyChanged.Invoke();
}

void PlayerController::SetPower(int32_t value) {
  // The clamped value is what gets saved: 12 is stored as 10 and -1 as 0.
  influence = std::clamp(value, 0, 10);
  SaveInt("Influence", influence);
}

// ---- date ----

int32_t PlayerController::YearCurrent() const {
  // The field year is an index into the calendar, while number is what the entry itself carries; 0
  // means the calendar has no such year.
  const tuvex::Year* current = calendar.GetYear(year);
  return current ? current->number : 0;
}

// In 64 bits: a stored year of INT32_MAX must not wrap to a negative number.
std::string PlayerController::YearString() const { return "Year " + std::to_string(int64_t{year} + 1); }

std::string PlayerController::MonthString() const {
  // Months count from 0, so the first name belongs to month 0.
  if (month < 0 || month >= static_cast<int32_t>(months.size())) {
    platform::Log("PlayerController.MonthString: month {} is outside the year", month);
    return {};
  }
  return months[static_cast<std::size_t>(month)];
}

// Gives a copy, so changing the result does not change the calendar. weekNumber counts from 0.
std::optional<Week> PlayerController::GetWeek(int32_t weekNumber) const {
  const tuvex::Month* current = CurrentMonth();
  if (!current || weekNumber < 0 || weekNumber >= static_cast<int32_t>(current->weeks.size())) {
    platform::Log("PlayerController.GetWeek: no week {} in the current month", weekNumber);
    return std::nullopt;
  }
  return current->weeks[static_cast<std::size_t>(weekNumber)];
}

void PlayerController::SetWeek(int32_t showTypeID) {
  // Sets the show type of the whole current month, in memory only; without a current month nothing
  // happens.
  if (tuvex::Month* current = calendar.GetMonth(year, month)) current->showTypeID = showTypeID;
}

const tuvex::Month* PlayerController::GetMonth(int32_t monthNumber) const {
  return calendar.GetMonth(year, monthNumber);
}

const tuvex::Year* PlayerController::GetYear(int32_t yearIndex) const { return calendar.GetYear(yearIndex); }

// The same month one year earlier: in year 3, month 5 this looks up year 2, month 5.
const tuvex::Month* PlayerController::GetPreviousMonth() const { return calendar.GetMonth(year - 1, month); }

const tuvex::Month* PlayerController::CurrentMonth() const { return calendar.GetMonth(year, month); }

int32_t PlayerController::GetCurrentShowType() const {
  const tuvex::Month* current = CurrentMonth();
  return current ? current->showTypeID : -1;
}

// ---- shows ----

std::shared_ptr<Show> PlayerController::CurrentHouseShow() const {
  // House shows are found by an id made from the date: year 2, month 3 gives 2 * 12 + 3 = 27. The
  // ids must therefore survive saving, and the first show with the id wins.
  const int32_t id = year * 12 + month;
  for (const auto& show : houseShows)
    if (show && show->id == id) return show;
  return nullptr;
}

std::shared_ptr<Show> PlayerController::CurrentShow() const {
  const std::optional<Week> week = BookingSession::Instance().week;
  if (!week) return nullptr;
  // Checked before showID, because a house show week is resolved by date and its showID is not
  // consulted.
  if (week->number == Week::HOUSE_SHOW) return CurrentHouseShow();
  // A week whose showID is negative or past the list has no show. A place within the list may
  // still hold null, so callers have to check the result either way.
  if (week->showID < 0 || week->showID >= static_cast<int32_t>(myShows.size())) return nullptr;
  return myShows[static_cast<std::size_t>(week->showID)];
}

float PlayerController::AverageStarRating() const {
  if (myShows.empty()) return 0;
  double sum = 0;
  for (const auto& show : myShows)
    if (show) sum += show->showRating;
  // Empty places add nothing to the sum but still count in the divisor: one show rated 40 beside
  // an empty place gives 20.
  const double m = sum / static_cast<double>(myShows.size());
  // Ordered from the highest threshold down, because the first row reached wins: a mean of 30
  // misses 36 and 32, meets 28 and gives 0.8. A mean below 2 gives 0.
  static constexpr std::pair<double, float> rows[] = {{36, 1.0f}, {32, 0.9f}, {28, 0.8f}, {24, 0.7f}, {20, 0.6f},
                                                      {16, 0.5f}, {12, 0.4f}, {6, 0.3f},  {4, 0.2f},  {2, 0.1f}};
  for (const auto& [least, result] : rows)
    if (m >= least) return result;
  return 0;
}

// One entry per belt, in the order in which champions is iterated.
std::vector<IPlayerController::ChampionSlots> PlayerController::Champions() const {
  std::vector<ChampionSlots> out;
  out.reserve(champions.size());
  for (const auto& [type, holders] : champions) out.push_back({type, holders});
  return out;
}

}  // namespace tuvex
