#pragma once
// The federation's records (StatSelect): a menu of four panels, the wrestlers' and the tag teams'
// wins and losses by year (filtered by show kind and result for wrestlers, optionally one row
// per character), the lineage of every title and tournament, and each year's awards. Everything
// is read from the played shows and the title history; only the three filter choices are stored.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/show/Championship.h"
#include "data/show/Segment.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"
#include "roster/UITLUnit.h"
#include "roster/UIWLUnit.h"
#include "shell/Panel.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {

class PlayerController;

enum class StatOrder : int32_t { Name = 0, Win = 1, Loss = 2 };

class UIStats : public Panel, public platform::IRecyclingListDelegate {
 public:
  using TitleMatchType = Segment::TitleMatchType;

  static constexpr float ROW_HEIGHT = 65;
  // The lineage rows count `height` units (30 or 40) and are drawn at twice that, so their text
  // stays legible on a phone.
  static constexpr float TITLE_ROW_SCALE = 2;
  static constexpr int HEADSHOTS = 4;
  static constexpr int LAST_YEAR = 2000;
  static constexpr const char* ALL_WL_TYPE = "AllWLType";
  static constexpr const char* ALL_WL_STATE = "AllWLState";
  static constexpr const char* COMBINED = "IsCombinedCheckmark";

  UIStats() = default;
  UIStats(const UIStats&) = default;

  static UIStats* Build(platform::GameObject* parent);

  // ---- scene ----
  platform::Ref<platform::GameObject> WLRecordButton, WLTRecordButton, TitlesButton, AwardsButton;
  platform::Ref<platform::GameObject> WLTop, WLHeads, WLYear, WLRecords;
  platform::Ref<platform::GameObject> TitlesHeads, TitlesRecords, TitlesBottomsU, TitlesBottomsB;
  platform::Ref<platform::GameObject> AwardHeads, AwardRecords;
  platform::Ref<platform::GameObject> World;
  platform::Ref<UIWLUnit> WLRecordLine;
  platform::Ref<UITLUnit> titleRecordLine;
  platform::Ref<platform::UIButton> statsBackButton;
  platform::Ref<platform::UILabel> defence;
  platform::Ref<platform::UIRecyclingList> scroller;
  platform::Ref<platform::UIImage> belt;
  platform::Ref<platform::UILabel> belt1, belt2;
  std::vector<platform::Ref<platform::UILabel>> placeHolders;
  platform::Ref<platform::UIImage> checkmark;
  platform::Ref<platform::UILabel> allType, allWL;
  std::vector<platform::Ref<UIFedImage>> feds;
  // The year label of the win/loss panels, and the container the title rows go into.
  platform::Ref<platform::UILabel> yearLabel;
  platform::Ref<platform::GameObject> titleRows;
  std::array<std::string, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

  // ---- state ----
  bool isSingle = true;
  int32_t selectedYear = 0;
  int32_t allWLType = 0;
  int32_t allWLState = 0;
  int32_t currentStatMenu = 0;
  std::array<int32_t, 2> intIds{};
  std::vector<std::shared_ptr<WrestlerBaseCard>> wrestlers;
  std::vector<std::shared_ptr<FlavorBaseCard>> tagteams;
  int32_t startYear = 1980;
  int32_t height = 30;
  StatOrder statOrder = StatOrder::Name;

  // ---- the menu and the filters ----
  void OpenWLRecords();
  void OpenWLTRecords();
  void OpenTitlesRecords();
  void OpenAwards();
  void CloseCurrentStatsMenu();
  void SwitchAllShow();
  void SwitchAllWL();
  void SwitchCheckmark();
  void ChangeYearWL(bool add);
  void ChangeYearAward(bool add);
  void SwitchTitlesRecords(platform::GameObject* selector);
  void SortBy(StatOrder order);

  // ---- the panels ----
  void PopulateWLRecordsPanel(int32_t year);
  void PopulateWLTRecordsPanel(int32_t year);
  void PopulateRecordsPanel(int32_t year);
  void PopulateTitlesRecordsPanel(platform::GameObject* selector);
  void PopulateAwardsPanel(int32_t year);

  // ---- rules ----
  // How many years the save's calendar holds (startYear to 1999); at least one.
  int32_t YearCount() const;
  int32_t StepYear(int32_t year, bool add) const;
  static std::string GetShortTitle(TitleMatchType type);
  static std::string AllTypeText(int32_t type);
  static std::string AllWLText(int32_t state);
  int32_t GetWinLossString(int32_t year, bool win, int32_t wrestlerA, int32_t wrestlerB);
  // Year + 1, the month index and week + 1 of a place in the weekly show list.
  static std::array<int32_t, 3> WeekToDate(int32_t week);
  std::string DateText(int32_t week) const;
  // The lineage a selector's name picks, with whether its defences show and its row height.
  struct TitleChoice {
    std::vector<Championship> records;
    bool defences = false;
    int32_t rowHeight = 30;
    // The belt the panel shows; none for tournaments and battle royals.
    std::optional<TitleMatchType> belt;
  };
  TitleChoice ChooseTitle(const std::string& selectorName) const;
  // The name a lineage row shows for its holders.
  static std::string HolderName(const Championship& record);
  // The counts a wrestler's row shows for the selected year and filters.
  int32_t WrestlerCount(const WrestlerBaseCard& wrestler, bool win) const;
  int32_t TeamCount(const FlavorBaseCard& team, bool win);

  int GetNumberOfCells(platform::UIRecyclingList& list) override;
  float GetCellViewSize(platform::UIRecyclingList& list, int dataIndex) override { return ROW_HEIGHT; }
  platform::UIRecyclingCell* GetCellView(platform::UIRecyclingList& list, int dataIndex, int cellIndex) override;

  std::string TypeName() const override { return "UIStats"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowMenu(bool shown);
  void ShowParts(const std::vector<platform::GameObject*>& parts, bool shown);
  void OpenPanel(int32_t menu, const std::vector<platform::GameObject*>& parts);
  std::vector<platform::GameObject*> PartsOf(int32_t menu) const;
  void WriteFilterTexts();
  void FillWrestlerRow(UIWLUnit& row, const WrestlerBaseCard& wrestler);
  void FillTeamRow(UIWLUnit& row, const FlavorBaseCard& team);
  TitleChoice CustomTitle(TitleMatchType type) const;
  static PlayerController* Player();
  static platform::Routine FitTitleRows(UIStats* self);
  platform::EventToken ownBack_ = 0;
  platform::EventToken closeBack_ = 0;
  bool panelOpen_ = false;
};

}  // namespace tuvex
