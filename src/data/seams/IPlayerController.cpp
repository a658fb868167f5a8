/*
 * Keeps one non-owning pointer to the registered player state and supplies the answers used when
 * there is none. Instance hands out either the registered object or a static base-class object, so
 * its callers need no null test. The virtual methods here log their question through
 * WarnUnregistered and then return a neutral value or do nothing. A derived class that leaves one
 * of them without an override gets the same answer and log line, even while it is registered.
 */
#include "data/seams/IPlayerController.h"

#include <set>

#include "platform/core/Log.h"

namespace tuvex {
namespace {

// Returns a reference to the pointer itself, so callers can assign through it. As a function-local
// static it is ready on first use, whatever the order in which other files' statics are built.
IPlayerController*& Registered() {
  static IPlayerController* registered = nullptr;
  return registered;
}

// One shared empty list gives the methods that return a const reference an object that outlives
// the call.
const ShowList& NoShows() {
  static const ShowList empty;
  return empty;
}

}  // namespace

// Clears the registration only if it still names this object. If A is registered, then B,
// destroying A leaves B in place; destroying B sets the pointer back to null.
IPlayerController::~IPlayerController() {
  if (Registered() == this) Registered() = nullptr;
}

// The choice is made at each call, so a reference kept across a later Register goes on naming the
// earlier object.
IPlayerController& IPlayerController::Instance() {
  static IPlayerController freshInstall;
  IPlayerController* registered = Registered();
  return registered ? *registered : freshInstall;
}

// Ownership stays with the caller, and an earlier registration is simply overwritten.
void IPlayerController::Register(IPlayerController* player) { Registered() = player; }

// Null here lets a caller tell a real player state from the fallback, which Instance hides.
IPlayerController* IPlayerController::Current() { return Registered(); }

void IPlayerController::WarnUnregistered(std::string_view question) {
  // std::less<> lets find compare a string_view directly, without building a std::string on each
  // call. The set is never cleared, so a question logged once stays quiet even after a later
  // unregistration.
  static std::set<std::string, std::less<>> warned;
  // Looked up first: the rules ask these questions thousands of times a show.
  if (warned.find(question) != warned.end()) return;
  if (warned.emplace(question).second)
    platform::Log("PlayerController.{} asked while no player state is registered: answered as a fresh install",
                  question);
}

bool IPlayerController::IsOwned(int32_t) const {
  WarnUnregistered("IsOwned");
  return false;
}

bool IPlayerController::IsInOtherFed(int32_t) const {
  WarnUnregistered("IsInOtherFed");
  return false;
}

bool IPlayerController::IsInOtherDraft(int32_t) const {
  WarnUnregistered("IsInOtherDraft");
  return false;
}

bool IPlayerController::IsHardcoreSwitched(int32_t) const {
  WarnUnregistered("IsHardcoreSwitched");
  return false;
}

// nullopt means no saved upgrade, which stays distinct from a stored level of 0.
std::optional<int32_t> IPlayerController::FinisherLevel(std::string_view) const {
  WarnUnregistered("FinisherLevel");
  return std::nullopt;
}

std::shared_ptr<BaseCard> IPlayerController::GetCard(int32_t) const {
  WarnUnregistered("GetCard");
  return nullptr;
}

// This is an index counted from 0, unlike YearCurrent, which gives the calendar number 1980 for
// the same fresh state.
int32_t IPlayerController::Year() const {
  WarnUnregistered("Year");
  return 0;
}

int32_t IPlayerController::Month() const {
  WarnUnregistered("Month");
  return 0;
}

// Zero would read as a chosen show type, so the unchosen state needs -1.
int32_t IPlayerController::GetCurrentShowType() const {
  WarnUnregistered("GetCurrentShowType");
  return -1;
}

const ShowList& IPlayerController::MyShows() const {
  WarnUnregistered("MyShows");
  return NoShows();
}

const ShowList& IPlayerController::HouseShows() const {
  WarnUnregistered("HouseShows");
  return NoShows();
}

std::shared_ptr<Show> IPlayerController::CurrentHouseShow() const {
  WarnUnregistered("CurrentHouseShow");
  return nullptr;
}

Segment::TitleMatchType IPlayerController::ChampOneType() const {
  WarnUnregistered("ChampOneType");
  return Segment::TitleMatchType::NONE;
}

Segment::TitleMatchType IPlayerController::ChampTwoType() const {
  WarnUnregistered("ChampTwoType");
  return Segment::TitleMatchType::NONE;
}

tuvex::GameMode IPlayerController::GameMode() const {
  WarnUnregistered("GameMode");
  return tuvex::GameMode::PROGRAMM;
}

// With no belts listed, a loop over the champion map runs zero times.
std::vector<IPlayerController::ChampionSlots> IPlayerController::Champions() const {
  WarnUnregistered("Champions");
  return {};
}

std::string IPlayerController::SecondFedKey() const {
  WarnUnregistered("SecondFedKey");
  return {};
}

// ---- ratings of matches and talking segments ----

const std::set<int32_t>& IPlayerController::FavoriteCards() const {
  // The method returns a reference, so the empty set must be static; a local one would be
  // destroyed on return.
  WarnUnregistered("FavoriteCards");
  static const std::set<int32_t> none;
  return none;
}

const std::set<int32_t>& IPlayerController::Favorite2Cards() const {
  WarnUnregistered("Favorite2Cards");
  static const std::set<int32_t> none;
  return none;
}

const std::set<int32_t>& IPlayerController::DebutBonus() const {
  WarnUnregistered("DebutBonus");
  static const std::set<int32_t> none;
  return none;
}

std::vector<int32_t> IPlayerController::GetFactionID(int32_t) const {
  WarnUnregistered("GetFactionID");
  return {};
}

std::shared_ptr<Show> IPlayerController::CurrentShow() const {
  WarnUnregistered("CurrentShow");
  return nullptr;
}

int32_t IPlayerController::YearCurrent() const {
  WarnUnregistered("YearCurrent");
  // A fresh calendar starts in 1980.
  return 1980;
}

// The progress step is dropped, not queued for a player state registered later.
void IPlayerController::CheckProgressAchievement(AchievementType) { WarnUnregistered("CheckProgressAchievement"); }

// ---- end of the rating section ----

// ---- flavour and venue cards ----

bool IPlayerController::IsChampChar(int32_t) const {
  WarnUnregistered("IsChampChar");
  return false;
}

std::shared_ptr<WrestlerBaseCard> IPlayerController::GetWrestlerCard(int32_t) const {
  WarnUnregistered("GetWrestlerCard");
  return nullptr;
}

// The log names this question SFed, not SFedWrestlers, so search for that text.
std::set<int32_t> IPlayerController::SFedWrestlers() const {
  WarnUnregistered("SFed");
  return {};
}

bool IPlayerController::IsSecondFed() const {
  WarnUnregistered("IsSecondFed");
  return false;
}

// -1 lies outside the federation range 0 to 3, so check it before using the result as an index.
int32_t IPlayerController::Federation() const {
  WarnUnregistered("Federation");
  return -1;
}

int32_t IPlayerController::SecondFederation() const {
  WarnUnregistered("SecondFederation");
  return -1;
}

void IPlayerController::SaveMyAchievements() { WarnUnregistered("SaveMyAchievements"); }

// ---- end of the flavour and venue section ----

// ---- booking eligibility ----

bool IPlayerController::IsSecondActive() const {
  WarnUnregistered("IsSecondActive");
  return false;
}

bool IPlayerController::IsTitleChamp(int32_t, Segment::TitleMatchType) const {
  WarnUnregistered("IsTitleChamp");
  return false;
}

// ---- end of the booking section ----

// ---- show results and monthly programmes ----

void IPlayerController::SetInjured(int32_t) { WarnUnregistered("SetInjured"); }

// No card is touched here; both arguments are ignored.
void IPlayerController::SetSkitInjured(int32_t, int32_t) { WarnUnregistered("SetSkitInjured"); }

std::shared_ptr<VenueBaseCard> IPlayerController::GetVenueCard(int32_t) const {
  WarnUnregistered("GetVenueCard");
  return nullptr;
}

int32_t IPlayerController::Commissioner() const {
  WarnUnregistered("Commissioner");
  return -1;
}

// An empty map makes each region count as neutral. Look regions up with find, since at throws on a
// missing entry.
const std::map<VenueBaseCard::Region, VenueBaseCard::Heat>& IPlayerController::VenueHeat() const {
  WarnUnregistered("VenueHeat");
  static const std::map<VenueBaseCard::Region, VenueBaseCard::Heat> none;
  return none;
}

std::shared_ptr<WrestlerBaseCard> IPlayerController::GetChamp(Segment::TitleMatchType) const {
  WarnUnregistered("GetChamp");
  return nullptr;
}

// ---- end of the show results section ----

// ---- achievements ----

std::vector<std::shared_ptr<WrestlerBaseCard>> IPlayerController::GetWrestlers() const {
  WarnUnregistered("GetWrestlers");
  return {};
}

std::vector<std::shared_ptr<BaseCard>> IPlayerController::GetCardType(CardType) const {
  WarnUnregistered("GetCardType");
  return {};
}

// Zero agrees with Champions above, which lists no holders in this state.
int32_t IPlayerController::MaxChampTitles() const {
  WarnUnregistered("MaxChampTitles");
  return 0;
}

std::vector<std::shared_ptr<WrestlerBaseCard>> IPlayerController::GetFactionWrestlers(std::string_view) const {
  WarnUnregistered("GetFactionWrestlers");
  return {};
}

// ---- end of the achievements section ----

}  // namespace tuvex
