#pragma once
// The three choice carousels of a career's set-up: the federation (FedSelect), the commissioner
// (CommishSelect) and the game mode (Modes). The centred card is the choice; its confirmation
// stores it and leads on to the next step of the set-up.
#include <memory>
#include <string>
#include <vector>

#include "federations/ChoiceCarousel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace tuvex {

enum class SetupMenuType : int32_t { FEDERATIONS = 0, COMMISIONERS = 1, MODE = 2 };

class UIFCSelect : public ChoiceCarousel {
 public:
  UIFCSelect() = default;
  UIFCSelect(const UIFCSelect&) = default;

  // Builds the carousel of that menu type (hidden) under parent.
  static UIFCSelect* Build(platform::GameObject* parent, SetupMenuType type);

  SetupMenuType menuType = SetupMenuType::FEDERATIONS;
  std::vector<std::shared_ptr<const platform::AudioClip>> audioClips;
  platform::Ref<platform::AudioSource> audioSource;

  // The confirmation's question comes first, as on every chooser.
  void Check() { Verify(); }
  void Buy() override;
  // The federation the card stands for: while a second brand is set up the cards are the three
  // other federations in index order (the last card hidden), else card i is federation i.
  int CardFederation(int card) const;
  // A second brand is being set up (it exists and has not been set up before).
  static bool IsSecondSetUp();

  std::string TypeName() const override { return "UIFCSelect"; }

 protected:
  void Start() override;
  void OnEnable() override;
  int ShownCount() const override;
  void OnSelectionChanged(int card) override;

 private:
  void BuyFederation();
  void BuyCommissioner();
  void BuyMode();
  // How many entries the menu's table has.
  int TableSize() const;
};

}  // namespace tuvex
