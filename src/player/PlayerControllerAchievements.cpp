// Achievement progress (the saved records, their merge with the catalogue, the hooks the screens
// call and the moments they report) and the two standard local notifications.
#include <algorithm>
#include <array>
#include <span>

#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Clock.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Notifications.h"
#include "player/PlayerController.h"
#include "player/StoredRecord.h"

namespace tuvex {

namespace {

using Type = AchievementType;

// The shop rotates its cards every 8 hours, on boundaries counted from 08:00 UTC.
constexpr int64_t SHOP_ROTATION_SECONDS = 8 * 3600;
// Without this shift NextShopBoundary would skip midnight: 23:30 would round up to 00:00 of the
// next day and so start at 08:00 of that day. Shifted, it starts from 21:30, rounds to 22:00,
// falls back to 08:00 of the same day and steps on to 00:00. One hour would be too little in the
// last minute of an hour, because the minute step can then add a further full hour.
constexpr int64_t SHOP_BOUNDARY_SHIFT_SECONDS = 2 * 3600;
constexpr int COME_BACK_DAYS = 3;
constexpr int COME_BACK_HOUR = 20;
// Wrestlers the shop offers only once card 252 has been unlocked at a year's end.
constexpr std::array<int32_t, 6> YEAR_END_SHOP_WRESTLERS{13, 24, 33, 140, 567, 569};
constexpr int32_t YEAR_END_UNLOCK = 252;

// Picks the method a step calls on its saved record: BASED runs CheckBased, PLAYER runs
// CheckPlayer and PROGRESS runs AddProgress. CheckMomentAchievements does the mapping.
enum class Check { BASED, PLAYER, PROGRESS };

// One table row. Putting an achievement on a moment takes a row in that moment's table and the
// matching array size; the dispatcher need not change.
struct Step {
  Check check;
  Type type;
};

// In the order the brand switch re-checks them.
constexpr std::array<Type, 16> CHAMPION_TYPES{
    Type::DualChampion,       Type::TripleCrown,          Type::Quintuple,         Type::WorldChampion,
    Type::TVChampion,         Type::TagTeamChampions,     Type::LadiesChampion,    Type::CruiserweightChampion,
    Type::HardcoreChampion,   Type::UnisexChampion,       Type::TechnicalChampion, Type::TVTagChampions,
    Type::LadiesTagChampions, Type::TVLadiesTagChampions, Type::TriosChampions,    Type::LadiesTriosChampions,
};

// The show checks that hold for the latest show however often it is looked at; the champion
// counts and title defences follow them (CheckSwitchAchievements).
constexpr std::array<Step, 16> SHOW_STATE_CHECKS{{
    {Check::PLAYER, Type::TutorialXFactor},
    {Check::PLAYER, Type::TutorialStatus},
    {Check::PLAYER, Type::TutorialBelt},
    {Check::PLAYER, Type::TutorialPlay1},
    {Check::PLAYER, Type::TutorialPlay2},
    {Check::PLAYER, Type::BodyCount},
    {Check::PLAYER, Type::MasterOnTheMic},
    {Check::PLAYER, Type::UnforgetableSkit},
    {Check::PLAYER, Type::MatchOfTheCentury},
    {Check::PLAYER, Type::InjuryProne},
    {Check::PLAYER, Type::Heat1},
    {Check::PLAYER, Type::Heat2},
    {Check::PLAYER, Type::Heat3},
    {Check::PLAYER, Type::Heat4},
    {Check::PLAYER, Type::Heat5},
    {Check::PLAYER, Type::Heat6},
}};

// The show checks that add the latest show to a running total: once per show, never again
// when one of its segments is rolled again.
constexpr std::array<Step, 5> SHOW_TOTAL_CHECKS{{
    {Check::PLAYER, Type::Booking101},
    {Check::PLAYER, Type::Starcade},
    {Check::PLAYER, Type::Medic},
    {Check::PLAYER, Type::FightingChampion},
    {Check::PLAYER, Type::IronGrip},
}};

constexpr std::array<Step, 5> MONTH_END_CHECKS{{
    {Check::PLAYER, Type::TutorialMonth1},
    {Check::PLAYER, Type::TutorialMonth2},
    {Check::PLAYER, Type::TutorialMonth3},
    {Check::PLAYER, Type::TutorialMonth4},
    {Check::PLAYER, Type::CruiseControl},
}};

constexpr std::array<Step, 2> YEAR_END_CHECKS{{{Check::PLAYER, Type::Completionist}, {Check::PLAYER, Type::Workhorse}}};
// BASED rows go through CheckBased, the same call CheckAchievements makes on every record, so
// these achievements are also looked at outside their own moment.
constexpr std::array<Step, 2> SEGMENT_BOUGHT_CHECKS{
    {{Check::BASED, Type::StackedCard}, {Check::BASED, Type::InYourHouse}}};
constexpr std::array<Step, 1> MERCH_TABLE_CHECKS{{{Check::BASED, Type::Bestseller}}};
constexpr std::array<Step, 4> PROMOTION_CHECKS{{
    {Check::BASED, Type::RagsToRiches},
    {Check::BASED, Type::PuroDojo},
    {Check::BASED, Type::PowerPlant},
    {Check::BASED, Type::PerformanceCentre},
}};
// PROGRESS rows call AddProgress once for every report of the moment and look at no other state
// here, so a screen that reports the same event twice makes two calls.
constexpr std::array<Step, 1> SHOP_REFRESH_STEPS{{{Check::PROGRESS, Type::Freshmaker}}};
// One purchase feeds both records; each keeps its own progress towards its own goal.
constexpr std::array<Step, 2> XFACTOR_BOUGHT_STEPS{
    {{Check::PROGRESS, Type::Xfactor15}, {Check::PROGRESS, Type::Xfactor30}}};
constexpr std::array<Step, 2> SHOW_WATCHED_STEPS{
    {{Check::PROGRESS, Type::TutorialWatch1}, {Check::PROGRESS, Type::TutorialWatch2}}};
constexpr std::array<Step, 1> STABLE_MEMBER_STEPS{{{Check::PROGRESS, Type::TutorialFaction}}};
constexpr std::array<Step, 1> ANGLES_STEPS{{{Check::PROGRESS, Type::TutorialAngle}}};
constexpr std::array<Step, 1> HOUSE_SHOW_STEPS{{{Check::PROGRESS, Type::TutorialHouse}}};
constexpr std::array<Step, 1> STATS_STEPS{{{Check::PROGRESS, Type::TutorialStats}}};

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// Whether the shop still has a card to sell: one it prices in cash, not exclusive and not owned.
template <class Map, class Owned>
bool HasShopCard(const Map& cards, const Owned& owned, bool exclusiveCounts) {
  // Stops at the first card that qualifies. Null catalogue entries are skipped, and with
  // exclusiveCounts set an exclusive card counts like any other. The owned test comes last, so it
  // runs only for cards the shop could sell.
  return std::any_of(cards.begin(), cards.end(), [&](const auto& entry) {
    const auto& card = entry.second;
    return card && (exclusiveCounts || !card->isExclusive) && card->cashCost != 0 && !owned(card->id);
  });
}

}  // namespace

// ---- saved progress ----

void PlayerController::LoadMyAchievements() {
  // With no stored record the map starts empty, and the merge below then fills it entirely from
  // the catalogue.
  auto stored = StoredRecord::Load<AchievementsRecord>("MyAchievements");
  myAchievements = stored ? std::move(stored->value) : std::map<AchievementType, Achievement>{};
  const auto& catalogue = DataLoader::Instance().achievements;
  // Without the achievements file the merge would throw away every saved record.
  if (catalogue.empty()) {
    if (!myAchievements.empty())
      platform::Log("the catalogue has no achievements: {} saved record(s) kept as they are", myAchievements.size());
    // This return leaves the saved names, goals and rewards as they were stored, since there is
    // nothing to refresh them from.
    return;
  }
  // Records whose type has left the catalogue go first, so every record that remains has a
  // catalogue entry to be refreshed from.
  const auto dropped =
      std::erase_if(myAchievements, [&](const auto& entry) { return !catalogue.Contains(entry.first); });
  if (dropped > 0) platform::Log("{} saved achievement(s) no longer in the catalogue: dropped", dropped);
  for (const auto& [type, record] : catalogue) {
    if (!record) continue;
    // A type not saved yet starts as a copy of its catalogue record. For a type already saved,
    // try_emplace changes nothing and hands back the existing record.
    const auto [it, added] = myAchievements.try_emplace(type, *record);
    if (added) continue;
    // Only the descriptive fields and the goal and reward are taken from the catalogue. Whatever
    // else the record holds, such as its claimed flag, is the player's and must not be
    // overwritten, so assigning the whole catalogue record here would wipe it.
    Achievement& mine = it->second;
    mine.name = record->name;
    mine.description = record->description;
    mine.type = record->type;
    mine.goal = record->goal;
    mine.reward = record->reward;
  }
}

// Writes the whole map as one record. Loading does not call this, so the result of a merge reaches
// the store only with the next check that saves.
void PlayerController::SaveMyAchievements() {
  StoredRecord::Save("MyAchievements", AchievementsRecord{myAchievements});
}

// ---- hooks ----

void PlayerController::CheckAchievements() {
  // Runs CheckBased on every record, including those no moment table names, and saves once after
  // the loop rather than once per record.
  for (auto& [type, record] : myAchievements) record.CheckBased();
  SaveMyAchievements();
}

// This and the next two look up one record and do nothing if the type is not in the map, so a
// table may name an achievement the catalogue lacks. None of them saves; the caller must call
// SaveMyAchievements when its checks are done.
void PlayerController::CheckBasedAchievement(AchievementType type) {
  if (const auto it = myAchievements.find(type); it != myAchievements.end()) it->second.CheckBased();
}

void PlayerController::CheckPlayerAchievement(AchievementType type) {
  if (const auto it = myAchievements.find(type); it != myAchievements.end()) it->second.CheckPlayer();
}

void PlayerController::CheckProgressAchievement(AchievementType type) {
  if (const auto it = myAchievements.find(type); it != myAchievements.end()) it->second.AddProgress();
}

// Looks at all champion achievements and, like the single checks, leaves the saving to the caller.
// CheckMomentAchievements uses it for show results, rerolls and champion changes.
void PlayerController::CheckSwitchAchievements() {
  for (const Type type : CHAMPION_TYPES) CheckBasedAchievement(type);
}

void PlayerController::CheckMomentAchievements(AchievementMoment moment) {
  // The tables differ in length and so in type; the span lets one lambda walk them all, in table
  // order.
  const auto run = [this](std::span<const Step> steps) {
    for (const Step& step : steps) {
      switch (step.check) {
        case Check::BASED: CheckBasedAchievement(step.type); break;
        case Check::PLAYER: CheckPlayerAchievement(step.type); break;
        case Check::PROGRESS: CheckProgressAchievement(step.type); break;
      }
    }
  };
  // There is no default case: a moment added to the enum without a case here would run no checks
  // and still save.
  switch (moment) {
    case AchievementMoment::SHOW_RESULTS:
      run(SHOW_STATE_CHECKS);
      run(SHOW_TOTAL_CHECKS);
      CheckSwitchAchievements();
      break;
    // SHOW_TOTAL_CHECKS is left out on purpose. For a show with two rerolled segments the state
    // checks run three times, but the totals take in the show only once.
    case AchievementMoment::SEGMENT_REROLL:
      run(SHOW_STATE_CHECKS);
      CheckSwitchAchievements();
      break;
    case AchievementMoment::MONTH_END: run(MONTH_END_CHECKS); break;
    case AchievementMoment::YEAR_END: run(YEAR_END_CHECKS); break;
    case AchievementMoment::SEGMENT_BOUGHT: run(SEGMENT_BOUGHT_CHECKS); break;
    case AchievementMoment::MERCH_TABLE_BOUGHT: run(MERCH_TABLE_CHECKS); break;
    case AchievementMoment::WRESTLER_PROMOTED: run(PROMOTION_CHECKS); break;
    case AchievementMoment::CHAMPION_CHANGED: CheckSwitchAchievements(); break;
    case AchievementMoment::SHOP_REFRESHED: run(SHOP_REFRESH_STEPS); break;
    case AchievementMoment::XFACTOR_BOUGHT: run(XFACTOR_BOUGHT_STEPS); break;
    case AchievementMoment::SHOW_WATCHED: run(SHOW_WATCHED_STEPS); break;
    case AchievementMoment::STABLE_MEMBER_ADDED: run(STABLE_MEMBER_STEPS); break;
    case AchievementMoment::ANGLES_CONFIRMED: run(ANGLES_STEPS); break;
    case AchievementMoment::HOUSE_SHOW_RESULTS: run(HOUSE_SHOW_STEPS); break;
    case AchievementMoment::STATS_OPENED: run(STATS_STEPS); break;
  }
  // One save covers everything the moment changed, so the steps above can stay free of storage
  // work.
  SaveMyAchievements();
}

// Counted afresh on every call, so there is no stored counter to keep in step when a record
// finishes or is claimed.
int32_t PlayerController::NotClaimed() const {
  return static_cast<int32_t>(std::count_if(myAchievements.begin(), myAchievements.end(), [](const auto& entry) {
    return entry.second.IsFinished() && !entry.second.claimed;
  }));
}

// Compares the two status fields of the card: true while they differ, false when they are equal or
// the id gives no wrestler card.
bool PlayerController::IsUpgraded(int32_t cardId) const {
  const auto wrestler = GetWrestlerCard(cardId);
  return wrestler && wrestler->characterStatus != wrestler->maxCharacterStatus;
}

// ---- notifications ----

int64_t PlayerController::NextShopBoundary(int64_t serverTime) {
  // Two hours back, then up to the next whole minute and hour, then to 08:00 of that day.
  platform::DateTime t = platform::DateTime::FromEpoch(serverTime - SHOP_BOUNDARY_SHIFT_SECONDS, 0);
  t = t.AddSeconds(60 - t.Second());
  t = t.AddMinutes(60 - t.Minute());
  // The hour difference may be negative: from 22:00 it is -14, which goes back to 08:00 of the
  // same day.
  t = t.AddHours(8 - t.Hour());
  // 08:00 may already lie behind the server time, so the loop steps on by 8 hours until it is
  // strictly later. At 09:30 it goes from 08:00 to 16:00; at exactly 16:00 it returns 00:00, never
  // the present moment.
  int64_t boundary = t.EpochSeconds();
  while (boundary <= serverTime) boundary += SHOP_ROTATION_SECONDS;
  return boundary;
}

void PlayerController::SendNotification(std::string_view title, std::string_view body, platform::DateTime deliveryTime,
                                        std::optional<int> badge, bool reschedule, std::string_view channel,
                                        std::string_view smallIcon, std::string_view largeIcon) {
  platform::Notifications::Notification notification;
  // The texts arrive as views, so they are copied into strings the notification owns before it is
  // handed to the scheduler.
  notification.title = std::string(title);
  notification.body = std::string(body);
  notification.channel = std::string(channel);
  notification.fireTime = deliveryTime.EpochSeconds();
  notification.smallIcon = std::string(smallIcon);
  notification.largeIcon = std::string(largeIcon);
  notification.badge = badge;
  // The id exists only once the notification is scheduled, so the reschedule flag has to be set
  // afterwards.
  const int id = platform::Notifications::Schedule(std::move(notification));
  if (reschedule) platform::Notifications::SetReschedule(id, true);
}

bool PlayerController::ShopHasCardsToSell() const {
  const DataLoader& catalogue = DataLoader::Instance();
  // Looked up once here, because the wrestler test below may run for many cards.
  const bool yearEndUnlocked = IsOwned(YEAR_END_UNLOCK);
  const auto owned = [this](int32_t id) { return IsOwned(id); };
  // A year-end wrestler that is still locked is treated as owned, since the shop cannot offer it.
  // Without card 252, an unowned card 13 does not count as something to sell; with it, it does.
  const auto wrestlerOwnedOrLocked = [&](int32_t id) {
    if (IsOwned(id)) return true;
    const bool locked =
        std::find(YEAR_END_SHOP_WRESTLERS.begin(), YEAR_END_SHOP_WRESTLERS.end(), id) != YEAR_END_SHOP_WRESTLERS.end();
    return locked && !yearEndUnlocked;
  };
  // Wrestlers need their own test because of the year-end lock. Venues are the one group where
  // exclusive cards count too. The search ends at the first group with a card to sell.
  return HasShopCard(catalogue.wrestlers, wrestlerOwnedOrLocked, false) ||
         HasShopCard(catalogue.matches, owned, false) || HasShopCard(catalogue.micSpots, owned, false) ||
         HasShopCard(catalogue.skits, owned, false) || HasShopCard(catalogue.flavors, owned, false) ||
         HasShopCard(catalogue.venues, owned, true);
}

void PlayerController::CreateBaseNotifications() {
  // Both reminders are built anew on each call, so the pending ones are cleared first; otherwise
  // repeated calls would pile up duplicates.
  platform::Notifications::CancelAllPending();
  // Read once, so both reminders are measured from the same instant.
  const platform::DateTime localNow = platform::Clock::LocalNow();

  const DataLoader& loader = DataLoader::Instance();
  const int64_t serverTime = loader.HasServerTime() ? loader.ServerTime() : 0;
  if (serverTime == 0) {
    platform::Log("the server time is not known yet: no shop reminder");
  } else if (ShopHasCardsToSell()) {
    const int64_t shopTimer = Store().GetInt("ShopTimer", 0);
    // A stored timer that has not passed yet wins. A missing one reads as 0 and, like an expired
    // one, is replaced by the next boundary.
    const int64_t refresh = shopTimer >= serverTime ? shopTimer : NextShopBoundary(serverTime);
    // The delay is taken between two server times and only then added to the device's clock, so a
    // device clock that is off does not change how long the wait is. With a server time of 09:30
    // and a refresh at 16:00 it is 23400 seconds.
    const int64_t wait = refresh - serverTime;
    // A timer equal to the server time gives a wait of 0: the refresh is due now and needs no
    // reminder. A computed boundary always passes, as it lies after the server time.
    if (wait >= 1)
      SendNotification("Daily Shop Refresh", "There are new cards in your Shop!", localNow.AddSeconds(wait),
                       std::nullopt, false, ReminderChannelId);
  }

  // This reminder is scheduled whether or not the server time is known or the shop has cards left.
  const platform::DateTime later = localNow.AddDays(COME_BACK_DAYS);
  // Keeps the date three days on but sets the time to 20:00 at that moment's own UTC offset.
  // Called on the 5th at 10:15 it gives the 8th at 20:00. If no valid time can be built, the plain
  // three-day mark is used.
  const platform::DateTime evening = platform::DateTime::FromCivil(later.Year(), later.Month(), later.Day(),
                                                                   COME_BACK_HOUR, 0, 0, later.OffsetSeconds())
                                         .value_or(later);
  const auto body = notificationBodies[static_cast<std::size_t>(
      platform::RandomInt(0, static_cast<int32_t>(notificationBodies.size())))];
  SendNotification("Come Back and Play", body, evening, std::nullopt, false, ChannelId);
}

}  // namespace tuvex
