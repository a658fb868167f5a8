#pragma once
// The factions browser, the second panel of the Factions screen: the catalogue's factions page
// by page, each with its name in its own font, its description and background, its members'
// portraits (grey for cards the player does not own), the venue that gives its venue bonus, the
// factions it feuds with, its theme tune and the list of its members, whose cards open in the
// card view. Paging past either end goes on into the player's own teams.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"
#include "shell/kit/FactionArt.h"

namespace tuvex {

class FactionMember;
class UICards;
class UIStables;

class UIFactions : public platform::Component, public platform::IRecyclingListDelegate {
 public:
  static constexpr float CELL = 130;
  static constexpr int32_t LOGOS = 6;

  UIFactions() = default;
  UIFactions(const UIFactions&) = default;

  // The browser's panel under the Factions screen's root, beside the editor, hidden.
  static UIFactions* Build(platform::GameObject* parent, UIStables* editor);

  // The faction shown, from 0; the wrestler card's faction button sets it too.
  static int32_t& currentFaction;

  platform::Ref<UIStables> playerFactions;
  platform::Ref<platform::UILabel> header, description, feud;
  platform::Ref<platform::UIImage> background;
  platform::Ref<platform::UIRecyclingList> scroller;
  platform::Ref<FactionMember> member;
  platform::Ref<platform::UIImage> venueBonus;
  std::vector<platform::Ref<platform::UIImage>> logos;
  int32_t venueID = 0;
  platform::Ref<platform::AudioSource> audioSource;
  std::vector<std::shared_ptr<WrestlerBaseCard>> members;
  // The card ids whose portraits the page shows as logos (its first members).
  std::vector<int32_t> logoIds;

  // The picture keys of a faction's background and theme tune.
  static std::string BackgroundKey(int32_t faction);
  static std::string TuneKey(int32_t faction);
  // "FEUD: " and the rivals' names joined by " & "; empty with no rivals. A rival number the
  // list does not hold is left out (and logged).
  static std::string FeudText(const std::vector<int32_t>& feud);
  // The factions' art as the feud fronts draw it: per catalogue faction, in list order, its
  // background key and its members' card ids. Empty while the catalogue has no factions.
  static std::vector<FactionArt::Faction> FactionArtTable();

  void UpdateFaction();
  void Forward();
  void Backward();
  // The venue picture's button.
  void OpenCard();
  // Closes the Factions screen and shows that card in the card view, with its way back here.
  static void OpenCardView(int32_t id);
  // Hides the Factions screen and shows the collection; none when there is no collection.
  static UICards* SwitchToCardView();

  int GetNumberOfCells(platform::UIRecyclingList& list) override;
  float GetCellViewSize(platform::UIRecyclingList& list, int dataIndex) override;
  platform::UIRecyclingCell* GetCellView(platform::UIRecyclingList& list, int dataIndex, int cellIndex) override;

  std::string TypeName() const override { return "UIFactions"; }

 protected:
  void OnEnable() override;

 private:
  void DrawLogos(int32_t faction);
  void DrawVenue(const std::string& factionId);
  void PlayTune(int32_t faction);
};

}  // namespace tuvex
