#pragma once
// The back of a wrestler card: the numbers against their maxima, the record, the profile
// (style, weight class, height, weight, home, biography, factions and tag teams, the venue and
// X-factor made for the wrestler), the status and alignment with the sliders that change them,
// and the buttons that lead to training, healing, the promotion, hardcore, statistics and
// results. The collection screen confirms and charges the changes and then fills this back again.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardViewBack.h"
#include "data/cards/WrestlerBaseCard.h"
#include "platform/anim/Tween.h"
#include "platform/core/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISlider.h"

namespace tuvex {

class CardViewBackWrestler : public CardViewBack {
 public:
  static constexpr int32_t HARDCORE_PRICE = 50000;
  static constexpr int32_t STEP_PRICE = 5000;
  // The browse list the shop hands in holds this many cards when it is the list whose wrestlers
  // preview their maxima.
  static constexpr int PREVIEW_LIST = 132;
  static constexpr const char* MAX_OUT =
      "You must MAX out Skill, Mic and Pop before you can adjust the STATUS of this Wrestler!";
  static constexpr platform::Color GOLD = platform::Color::FromHex(0xFFD24A);

  CardViewBackWrestler() = default;
  CardViewBackWrestler(const CardViewBackWrestler&) = default;

  // ---- scene ----
  platform::Ref<platform::UILabel> statSkill, statPush, statMic, statPop;
  platform::Ref<platform::UILabel> maxSkill, maxMic, maxPop;
  platform::Ref<platform::UILabel> bonusSkill, bonusPush;
  platform::Ref<platform::UIImage> back, venueBonus, weaponBonus;
  platform::Ref<platform::UILabel> statusData, upgradeData, styleData, wlData, percentage, appearance;
  platform::Ref<platform::UILabel> height, weight, home, cardBio, total, faction, teamHeader, teamName;
  platform::Ref<platform::UILabel> klass, klassHeader;
  platform::Ref<platform::UIButton> factionArrow, teamArrow;
  platform::Ref<platform::UIImage> hardcore;
  platform::Color gold = GOLD;
  platform::Ref<platform::UISlider> alignSlider;
  platform::Ref<platform::UILabel> alignLabel, alignPrice, alignDescription;
  platform::Ref<platform::UIButton> alignButton;
  platform::Ref<platform::UISlider> statusSlider;
  platform::Ref<platform::UILabel> statusLabel, statusPrice, statusDescription;
  platform::Ref<platform::UIButton> statusChangeButton;
  platform::Ref<platform::UIButton> turnButton, statusButton, wlButton;
  platform::Ref<platform::GameObject> hardcoreButton, hardcoreCheck, trainButton;
  platform::Ref<platform::GameObject> data, status;
  // The buttons that only lead somewhere: statistics, the faction browser, the hardcore switch.
  platform::Ref<platform::UIButton> statsButton, factionButton, hardcoreSwitchButton;

  // ---- state ----
  std::shared_ptr<WrestlerBaseCard> wrestler;
  int currentFaction = 0, currentTeam = 0;
  std::vector<std::string> teams;
  std::vector<std::string> types;
  std::vector<int32_t> factions;
  platform::Tween mySequence;

  // A hidden template of the back under parent.
  static platform::GameObject* Template(platform::GameObject* parent);
  // Where the picture rests with and without the last appearance showing.
  static constexpr platform::Vector3 PICTURE_LOW{120, -170, 0};
  static constexpr platform::Vector3 PICTURE_HIGH{120, -60, 0};

  void UpdateBackInfo(std::shared_ptr<BaseCard> card) override;
  void OnValueChanged(platform::UISlider* slider);
  void OnStatusChanged(platform::UISlider* slider);
  void SlideFactions();
  void SlideTagTeams();
  void OpenStats();
  void OpenResults();
  void ChangeWrestlerAlign(platform::UISlider* slider);
  void BuyWrestlerStatus(platform::UISlider* slider);
  void BuyWrestlerUpgrade();
  void SelectFaction();
  void SelectTrain();
  void TryToChange();
  void SwitchHardcore();
  bool IsUpgrade() const;

  // ---- the back's texts ----
  static std::string WinPercent(float fraction);
  // "Cruiserweight", "Light Heavy" or "Heavyweight".
  static std::string WeightClass(int32_t pounds);
  static std::pair<std::string, std::string> HeightAndWeight(const WrestlerBaseCard& card);
  // The name of an alignment or status, blanks for underscores.
  static std::string Spoken(std::string_view enumName);
  static std::string AlignPrice(int value, int current, int base);
  static std::string StatusPrice(int value, int current);
  // Where the status slider may rest: between Opener (or a Jobber's base) and the highest
  // status reached, one step back from a value past either end.
  static int ClampStatus(int value, int base, int highest);
  // The faction entry as the label shows it, from the factions list's numbering.
  static std::string FactionName(int32_t entry);

  std::string TypeName() const override { return "CardViewBackWrestler"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowButtons(bool owned, bool allMaxed);
  void ShowStats(bool owned);
  void ShowProfile();
  void ListFactions();
  void ShowStatusLine(bool owned);
  void ShowOwnedControls(bool owned);
  void ShowBonusIcons();
  void PreviewMaxima();
  void Apply();
  void OpenBackstage(const char* tab);
};

}  // namespace tuvex
