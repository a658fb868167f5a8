#pragma once
// One wrestler's record (the StatSingle overlay, copied over the card view by the card's back):
// the titles the wrestler held, with when each was won and lost and the defences, and the
// pay-per-view events the wrestler won. The card id is set by the opener before the copy.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/show/Championship.h"
#include "data/show/Segment.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "roster/UITLUnit.h"
#include "shell/Panel.h"

namespace tuvex {

class UISingle : public Panel {
 public:
  using TitleMatchType = Segment::TitleMatchType;
  // Lineage rows count 30 units high and are drawn at twice that.
  static constexpr float ROW_HEIGHT = 30;
  static constexpr float ROW_SCALE = 2;

  // The wrestler shown, as the card's back hands it over.
  static int32_t& id;

  UISingle() = default;
  UISingle(const UISingle&) = default;

  static UISingle* Build(platform::GameObject* parent);

  platform::Ref<platform::UIImage> wrestler;
  platform::Ref<platform::GameObject> container;
  platform::Ref<platform::GameObject> titlesRecords;
  platform::Ref<UITLUnit> titleRecordLine;
  platform::Ref<UITLUnit> p4vRecordLine;
  platform::Ref<platform::UILabel> header, won, defence;
  platform::Ref<platform::UIButton> titleButton, p4vButton;
  platform::Ref<platform::UILabel> titleLabel, p4vLabel;
  platform::Ref<platform::UILabel> emptyLabel;
  platform::Color gray{0.75f, 0.75f, 0.75f, 1};
  std::array<std::string, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

  static std::string TitleName(TitleMatchType type);
  // The records as the tabs list them: newest week first, then by type; closed entries dropped.
  static std::vector<Championship> Ordered(std::vector<Championship> records);
  std::string DateText(int32_t week) const;
  // The titles tab's "won on" column: the date won, then the date lost or the current reign.
  std::string TitleDates(const Championship& record) const;

  void SelectTitles();
  void SelectP4V();
  // Back to the card view, closing the record.
  void OpenCards();
  void OpenUI(const std::string& name);

  std::string TypeName() const override { return "UISingle"; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Select(bool titles);
  void ClearRows();
  void Close();

  // The tabs' colour as built; selecting a tab tints it.
  platform::Color tabColor_ = platform::Color::White();
};

}  // namespace tuvex
