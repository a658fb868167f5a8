#pragma once
// The card of one version (A to D) of one wrestler: the printed values from the catalogue and,
// once owned, the values that change in play (current stats, working and highest status, current
// alignment, injuries). Booking, the show rules, card views and shops read a wrestler only
// through the queries here.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "data/cards/BaseCard.h"
#include "data/show/ShowHistory.h"
#include "data/show/WLState.h"
#include "platform/codecs/XmlObjectReader.h"

namespace tuvex {

class WrestlerBaseCard : public BaseCard {
 public:
  enum class Align : int32_t {
    Pure_Good = 0,
    Heroic = 1,
    Honorable = 2,
    Tweener = 3,
    Dirty = 4,
    Despicable = 5,
    Pure_Evil = 6,
    All = 7,
    Good = 8,
    Bad = 9,
  };

  enum class Status : int32_t {
    Jobber = 0,
    Opener = 1,
    Midcard = 2,
    Upper_Midcard = 3,
    Main_Eventer = 4,
    Legendary = 5,
    All = 6,
  };

  // Which shows a win and loss count takes: weekly and house shows, weekly shows that are not
  // pay-per-views, pay-per-views only, or house shows only.
  enum class WLType : int32_t { All = 0, Week = 1, P4V = 2, House = 3 };
  using WLState = tuvex::WLState;

  struct Stats {
    int32_t SkillBase = 0;
    int32_t MicBase = 0;
    int32_t PopBase = 0;
    int32_t Push = 0;
    int32_t SkillMax = 0;
    int32_t MicMax = 0;
    int32_t PopMax = 0;
  };

  static constexpr std::array<platform::XmlEnumMember<Align>, 10> ALIGN_NAMES{{
      {"Pure_Good", Align::Pure_Good},
      {"Heroic", Align::Heroic},
      {"Honorable", Align::Honorable},
      {"Tweener", Align::Tweener},
      {"Dirty", Align::Dirty},
      {"Despicable", Align::Despicable},
      {"Pure_Evil", Align::Pure_Evil},
      {"All", Align::All},
      {"Good", Align::Good},
      {"Bad", Align::Bad},
  }};
  static constexpr std::array<platform::XmlEnumMember<Status>, 7> STATUS_NAMES{{
      {"Jobber", Status::Jobber},
      {"Opener", Status::Opener},
      {"Midcard", Status::Midcard},
      {"Upper_Midcard", Status::Upper_Midcard},
      {"Main_Eventer", Status::Main_Eventer},
      {"Legendary", Status::Legendary},
      {"All", Status::All},
  }};

  // The heaviest wrestler who still counts as a cruiserweight, in pounds: the cruiserweight title's
  // rules and picker, the booking slots, the tag teams' filter and the catalogue's counts all weigh
  // against it.
  static constexpr int32_t CRUISERWEIGHT_LIMIT = 205;

  // The letter of each version position, as used in picture names.
  static constexpr std::array<std::string_view, 4> letters{"a", "b", "c", "d"};

  int32_t characterNumber = 0;
  Align characterAllignment = Align::Pure_Good;
  Status characterStatus = Status::Jobber;
  std::string wrestlerType;
  std::string characterHeight;
  int32_t characterWeight = 0;
  std::string characterHome;
  std::string characterFinisher;
  std::string victoryLine;
  bool hardcore = false;
  std::string faction;
  std::string bio;
  bool gender = false;
  bool isIcon = false;
  bool cachedIsABCDOwned = false;
  Stats stats;
  bool injured = false;
  int32_t injureCount = 0;
  int32_t injureType = 0;
  int32_t injureDuration = 0;
  Stats currentStats;
  Status currentCharacterStatus = Status::Jobber;
  Status maxCharacterStatus = Status::Jobber;
  Align currentCharacterAllignment = Align::Pure_Good;

  WrestlerBaseCard() { cardType = CardType::WRESTLER; }

  // Versions: the position of this card in its character's list in the catalogue's gimmicks.
  int32_t VersionIndex() const;
  bool IsA() const { return VersionIndex() == 0; }
  bool IsB() const { return VersionIndex() == 1; }
  bool IsC() const { return VersionIndex() == 2; }
  bool IsD() const { return VersionIndex() == 3; }
  bool IsCD() const { return IsC() || IsD(); }
  bool IsAOwned() const;
  bool IsABCDOwned() const;
  bool IsLocal() const { return characterNumber == 10000 || characterNumber == 9995; }
  bool IsJobber() const { return characterNumber >= 9989 && characterNumber <= 9994; }

  int32_t CurrentSkill() const { return currentStats.SkillBase; }
  int32_t CurrentMic() const { return currentStats.MicBase; }
  int32_t CurrentPop() const { return currentStats.PopBase; }
  int32_t MaxSkill() const { return PromotionSteps() * 5 + stats.SkillMax; }
  int32_t MaxMic() const { return PromotionSteps() * 5 + stats.MicMax; }
  int32_t MaxPop() const { return PromotionSteps() * 5 + stats.PopMax; }
  int32_t Push() const;
  int32_t TotalDraw() const { return CurrentSkill() + CurrentMic() + CurrentPop() + Push(); }
  int32_t TotalBaseDraw() const { return stats.SkillBase + stats.MicBase + stats.PopBase + stats.Push; }
  int32_t TotalBaseMaxDraw() const { return stats.SkillMax + stats.MicMax + stats.PopMax + stats.Push; }
  int32_t BonusSkill() const;
  int32_t BonusPush() const;

  // Chance growth after a segment; the better the segment and the lower the value, the likelier.
  void IncreaseSkillRating(int32_t segmentRating);
  void IncreaseMicRating(int32_t segmentRating);
  void IncreasePopRating(int32_t segmentRating);
  // One point up, never above the cap.
  void IncreaseSkillRating();
  void IncreaseMicRating();
  void IncreasePopRating();
  // One point down, never below the printed starting skill.
  void DecreaseSkillRating();

  bool IsMaxed() const;
  bool Hardcore() const;
  bool IsHaveMerch() const;
  bool IsEqualAligment(Align align) const;
  bool CheckFlavorAlign(Align align) const { return align == currentCharacterAllignment; }
  bool CheckFlavorStatus(Status status) const { return status == currentCharacterStatus; }
  // The current alignment as rich text, coloured blue for faces and red for heels.
  std::string ColorAlign() const;

  // Customised name, list name, style, finisher and art version (the customisation screen's choices).
  std::string Name() const override;
  std::string IndexName(const std::set<int32_t>& cards) const override;
  std::string WrestlerType() const;
  std::string WrestlerFinisher() const;
  int32_t WrestlerID() const;

  std::string FrontImage() const override;
  std::string SelectedImage() const override;
  std::string FrontAnimation() const override { return {}; }
  std::string HeadshotImage() const override;
  std::string BlackshotImage() const override;

  bool IsActiveNow() const override;
  bool IsActive() const override;
  bool IsShopActive() const override { return true; }

  // ---- record and standings (WrestlerBaseCardHistory.cpp) ----
  // Nothing of a wrestler's record is stored: each query replays the finished shows it is given,
  // by default the brand being played. "year" is the index of the year in that history, 0 for
  // the first. Shows, segments or ids that do not fit are skipped and logged.

  // The wins (win) or losses of the year; combine adds every version of the character.
  int32_t GetWinLossData(int32_t year, bool win, bool combine, WLState state, WLType type,
                         const ShowHistory& shows = ShowHistory::Current()) const;
  // Award points of the year: singles wins, tag wins, tag wins beside the partner, and the
  // talking segments of a face (popular) or a heel (hated), later shows weighing more.
  float GetWinMatchPoints(int32_t year, const ShowHistory& shows = ShowHistory::Current()) const;
  float GetWinTagPoints(int32_t year, const ShowHistory& shows = ShowHistory::Current()) const;
  float GetWinTeamPoints(int32_t year, const WrestlerBaseCard& partner,
                         const ShowHistory& shows = ShowHistory::Current()) const;
  float GetPopularPoints(int32_t year, const ShowHistory& shows = ShowHistory::Current()) const;
  float GetHatedPoints(int32_t year, const ShowHistory& shows = ShowHistory::Current()) const;
  // The card back's three lines on the most recent appearance ("Defended WORLD Title", "vs
  // NAME", "1 week ago"); empty when the card never appeared.
  std::string GetLastAppearance(const ShowHistory& shows = ShowHistory::Current()) const;
  // All wins, a line break, all losses; winpercentage = wins / (wins + losses), 0 without any.
  std::string GetWinLossString(float& winpercentage, const ShowHistory& shows = ShowHistory::Current()) const;
  // For lists in which a character counts once: the draw and the win share of the character's
  // representative among cards, 0 for its other versions.
  int32_t GetTotalDraw(const std::set<int32_t>& cards) const;
  float GetWinLossPercentage(const std::set<int32_t>& cards, const ShowHistory& shows = ShowHistory::Current()) const;
  // Recent form over the last count shows of the list: "wins-losses", and wins minus losses.
  std::string GetWinLossLatestString(int32_t count, const ShowList& shows) const;
  int32_t GetWinLossLatestRating(int32_t count, const ShowList& shows) const;
  // The rank number of the rival federations: printed push, printed status step, 2 more in a
  // rival's roster.
  int32_t GetLatestRank() const;

  // Takes the printed values from the catalogue's card of the same id; what play has changed
  // (current stats, status and alignment, injuries) stays.
  void CopyPrintedFrom(const WrestlerBaseCard& printed);
  static void ReadStats(platform::XmlRecord& record, Stats& stats);
  static std::string_view AlignName(Align align);
  static std::string_view StatusName(Status status);

  // The store keys of the customisation choices for a card id.
  static std::string SkinKey(int32_t cardId);
  static std::string NameKey(int32_t cardId);
  static std::string TypeKey(int32_t cardId);
  static std::string FinisherKey(int32_t cardId);

 private:
  int32_t PromotionSteps() const {
    return static_cast<int32_t>(maxCharacterStatus) - static_cast<int32_t>(characterStatus);
  }
  // The catalogue card of this character's version at index, or nullptr.
  const WrestlerBaseCard* VersionCard(int32_t index) const;
  // A stored choice for this card (-1 when none).
  int32_t Choice(const std::string& key) const;
  // The shared chance-growth rule for one stat.
  static int32_t GrowByChance(bool isA, bool neverPromoted, float threshold, int32_t current, int32_t cap,
                              int32_t segmentRating);
};

}  // namespace tuvex
