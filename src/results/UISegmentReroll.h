#pragma once
// The reroll control of a just-played show's result panel. Once per show, after a rewarded ad,
// the panel's segment is simulated again with the first result's winners weakened; the player
// then switches between the first and the new result and keeps one. Everything the result
// changed (skill, injuries, finisher progress, champions, the show's rating and earnings, cash)
// follows the kept result, which is saved with the cash in one write.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/show/Segment.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "results/UIResultDisplay.h"

namespace tuvex {

class BaseCard;
class FlavorBaseCard;
class PlayerController;
class Show;
class UIResult;

class UISegmentReroll : public platform::Component {
 public:
  static constexpr const char* TOURNAMENT = "You cannot use Reroll for Tournament matches.";
  static constexpr const char* AFFECTS_OTHERS = "You cannot use Reroll on Matches that affect other Matches.";
  static constexpr const char* NO_CONTEST = "You cannot use Reroll with No Contest cards.";
  static constexpr const char* GONE_BELT = "You cannot use Reroll for a Title Belt that no longer exists.";
  static constexpr const char* QUESTION =
      "If you Reroll this Match, you will be presented with a completely new result. Any Stat Gains or Injuries "
      "will not carry over but may occur again. New result will not affect Venue upgrade requirements.\n\nYou can "
      "select between your original result or your new result.\n\nWatch Ad to Reroll now?";
  // How much taller the panel grows to hold the controls: a band of its own below the panel's
  // stars, tall enough for buttons that a thumb can hit.
  static constexpr float ROW_GROWTH = 136;
  // The first result's winners lose this much base push in the new simulation.
  static constexpr int32_t WINNER_PUSH_CUT = 15;
  // The new rating is the first one plus a whole number drawn from -SPREAD to SPREAD.
  static constexpr int32_t RATING_SPREAD = 4;
  static constexpr float LOWEST_SHOW_RATING = 2.0f;
  static constexpr double SWEEP_SECONDS = 1.9;
  static constexpr double SWEEP_DELAY = 0.05;

  UISegmentReroll() = default;
  UISegmentReroll(const UISegmentReroll&) = default;

  // The control that asked for the rewarded ad and waits for it.
  static platform::Ref<UISegmentReroll> instance;

  // Tests make the keep's write fail through it: called inside the write, before the saves.
  static std::function<void()> saveHook;

  // Builds the control into a panel placed on the results screen (its build is in the view file).
  static UISegmentReroll* Attach(UIResultDisplay* panel);
  // Whether a control below root shows its select button: a new result not chosen yet.
  static bool IsSelectPending(platform::GameObject* root);

  platform::Ref<platform::UIButton> button;
  platform::Ref<platform::GameObject> select;
  platform::Ref<platform::GameObject> preroll;
  platform::Ref<platform::ParticleSystem> spark;
  std::vector<platform::Ref<platform::ParticleSystem>> particles;
  std::vector<platform::Ref<platform::UIImage>> maskImage;
  std::vector<platform::Ref<platform::UILabel>> maskText;
  int32_t segmentIndex = -1;
  int32_t showEarnings = 0;
  platform::Ref<platform::LayoutElement> resultBox;
  platform::Ref<platform::RectTransform> resultMessage;
  platform::Ref<UIResultDisplay> resultDisplay;
  // While the first result is on show: the new one, set aside.
  std::optional<Segment> storedSegment;
  // The first result as the show produced it.
  std::optional<Segment> rerollSegment;

  // The refusal of the panel's segment, or empty when it may be rerolled.
  std::string Refusal() const;
  // The reroll button: a refusal message, or the confirmation whose yes watches the ad.
  void Reroll();
  void WatchReroll();
  // The ad's reward: the reroll runs (only while the results screen is the current screen).
  void DoReroll();
  void Preroll();
  void Select();
  void Disable();
  bool IsChoosing() const;
  // The reroll's work after its animation has started: the new simulation, the ids, the pending
  // champions, the show's figures and the redraw.
  void Rerun();
  // The show's rating and earnings worked out again from its segments.
  void SetupShowRating();

  std::string TypeName() const override { return "UISegmentReroll"; }

 protected:
  void Start() override;

 private:
  static platform::Routine Rerolling(UISegmentReroll* self);
  Show* CurrentShow() const;
  Segment* PanelSegment() const;
  void Resimulate(Segment& segment);
  // The card booked at index: the catalogue X-factor, a companion built on the fly, or the
  // player's own card; null when none.
  std::shared_ptr<BaseCard> GetCard(const Segment& segment, std::size_t index, int32_t id) const;
  static Segment CopySegment(const Segment& segment);
  static std::shared_ptr<WrestlerBaseCard> CopyWrestler(const WrestlerBaseCard& wrestler);
  static std::shared_ptr<FlavorBaseCard> Companion(const BaseCard& wrestler, const char* cardClass);
  std::shared_ptr<FlavorBaseCard> GetWrestlerManager(int32_t id) const;
  std::shared_ptr<FlavorBaseCard> GetTagTeamManager(int32_t wrestlerId, int32_t id) const;
  void SetUpSegmentID(Segment& segment) const;
  void SetupChampions() const;
  // Lowers (by -1) or raises (+1) what a result did to its wrestlers: skill, injury, finisher.
  void ApplyResult(const Segment& result, int direction) const;
  void SetChampions(const Segment& result) const;
  void CheckAchievements(PlayerController& player) const;
  void SaveChoice(PlayerController& player);
  void Animate();
  void EndAnimation(platform::GameObject* copy);
  void CenterElement();
  void Redraw();

  // How the row's picture drew before the sweep turned it into a fill.
  platform::UIImage::Type rowFill_ = platform::UIImage::Type::SLICED;
  // The show's earnings as the results screen credited them, before the first recomputation.
  int32_t firstEarnings_ = 0;
  // The panel's height with the controls' band.
  float grownHeight_ = 0;
  bool started_ = false;
  bool offered_ = false;
};

}  // namespace tuvex
