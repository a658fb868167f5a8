#pragma once
// The front of a wrestler card, and of an icon card (a card of another kind that belongs to one
// wrestler character): the tabs that switch between the character's versions A to D and its icon
// card, the version the player last chose per character, the belts held, the two favourite
// marks, the status line under the name, the mark of a wrestler already booked in the show being
// set up, the federation badge, the grey of a card the player does not own and the button that
// opens the skin panel.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardView.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/show/Show.h"
#include "platform/core/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class UISkin;

class WrestlerCardView : public CardView {
 public:
  static constexpr std::array<const char*, 4> tablabel{"A", "B", "C", "D"};
  static constexpr platform::Color SELECTED_TAB{1, 0.92156863f, 0.015686275f, 1};
  static constexpr platform::Color UNOWNED_TAB{0.5f, 0.5f, 0.5f, 1};
  // The store key of the version last chosen for a character.
  static std::string VersionKey(int32_t characterNumber) { return "CurrentVersion" + std::to_string(characterNumber); }

  WrestlerCardView() = default;
  WrestlerCardView(const WrestlerCardView&) = default;

  // ---- scene ----
  platform::Ref<platform::GameObject> skinPrefab;
  platform::Ref<platform::UIImage> favorite, favorite2;
  platform::Ref<platform::UIImage> outline;
  platform::Ref<platform::UIImage> logo;
  std::string logoReg, logoClean;
  std::vector<platform::Ref<platform::UIButton>> tabs;
  std::vector<platform::Ref<platform::UIImage>> belts;
  platform::Ref<platform::UIImage> background, ring;
  platform::Ref<platform::GameObject> skinbutton, darkening;
  platform::Ref<platform::UIImage> fed;
  // The foil sheen; it runs only with the "FoilPlasma" switch on.
  platform::Ref<platform::GameObject> animator;
  platform::Ref<platform::UILabel> icontab;
  platform::Ref<platform::GameObject> last;
  platform::Ref<platform::UILabel> lastName;
  platform::Ref<platform::UIImage> lastIcon;

  // ---- state ----
  platform::Ref<UISkin> skin;
  int prevTab = 0;
  std::optional<CardList> wcards;
  int beltIndex = 0;

  // A hidden template under parent, turning to backs and opening skinPanel's copies.
  static WrestlerCardView* Template(platform::GameObject* parent, const std::vector<CardBackType>& backs,
                                    platform::GameObject* skinPanel);

  void AdjustCard(const CardList* myCards) override;
  // Repaints the tabs, frame and lines after the shown card changed (a paid change), keeping the
  // card bound and its back, if turned, in place.
  void Readjust();
  // A tap on a tab: switches and remembers the chosen version.
  void SwitchTab(int index);
  void SwitchTabWithoutSave(int index);
  void SwitchFavorite();
  void SwitchFavorite2();
  void BuyWrestlerGimmick();
  void SwitchSkin();
  // The card is already booked in the show before the one being set up (the icon shown).
  bool DuplicateSegment();

  // ---- rules the front reads ----
  // The role an icon card's tab names by its kind; empty for a kind without one.
  static std::string RoleText(CardType kind);
  // A card's position in its character's version list, -1 when it has none.
  static int VersionPosition(const BaseCard& card);
  // "Injured for N Show(s)".
  static std::string InjuryText(int32_t duration);
  // The segment-icon entry for the first segment of the show holding the card at a booked
  // position; none when it is not booked there.
  static std::optional<int> BookedIcon(const Show& show, int32_t cardId);
  // The badge of a rival federation index 0 to 3: the federation picture's place and the scheme
  // colour's index; none (logged) when either list has no such entry.
  struct Badge {
    int federation = 0;
    int scheme = 0;
  };
  static std::optional<Badge> RivalBadge(int index, int playerFederation, int colorScheme, bool secondActive,
                                         int secondColor, int secondActivity, int playerScheme);
  // Orders cards by icon descending, then id ascending (stable).
  static void OrderTabs(CardList& cards);

  std::string TypeName() const override { return "WrestlerCardView"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SwitchTabNoFlip(int index);
  void SelectTab(int index);
  void Refresh(int index);
  void SelectBelt();
  void AdjustBelt(Segment::TitleMatchType beltID);
  void SwitchBelt(bool isEnabled);
  void SelectMisc();
  void SelectStatusLine(const WrestlerBaseCard& wrestler, bool owned);
  void SelectBadge(const WrestlerBaseCard& wrestler, bool owned);
  void SelectGimmick();
  void AddMissingVersions();
  void LabelTabs();
  void CloseSkin();
};

}  // namespace tuvex
