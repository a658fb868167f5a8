#pragma once
// The driver of the ring scene: it takes the show the board handed over, dresses the arena for
// its venue and show type, then plays the segments one after another behind a black transition
// and, after the last, fades out and hands the display back to the results. It also answers the
// viewer's controls: speed, skip this segment, skip the show and the quick-simulation switch.
// The hand-over values (show, quick switch, show type, show pictures) live on the session floor
// so that they outlive the scene; the player reads them as it starts.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/session/ShowHandOver.h"
#include "platform/anim/Tween.h"
#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Ref.h"
#include "playback/ring/FinisherType.h"
#include "playback/ring/XWeapon.h"

namespace platform {
class GameObject;
class Sprite;
class Transform;
class SpriteRenderer;
class UIImage;
class UILabel;
}  // namespace platform

namespace tuvex {

class Segment;
class Show;
class WrestlerBaseCard;
class VenueBaseCard;
class WAniationManager;

class ShowPlayer : public platform::Component {
 public:
  using Picture = ShowHandOver::Picture;
  using Renderers = std::vector<platform::Ref<platform::SpriteRenderer>>;

  // One pay-per-view look of the ring.
  struct CustomColors {
    Picture logo;
    platform::Color rope1;
    platform::Color rope2;
    platform::Color rope3;
    platform::Color flag;
    platform::Color post;
    platform::Color turnbuckle;
    platform::Color mat;
  };

  static constexpr int TRANSITION_ID = 666;
  static constexpr double FADE = 0.5;
  static constexpr double CROWD_FADE = 2;
  // How long a prepared segment may go without reporting before the show moves on without it:
  // three times the longest battle royal of twenty (some 143 s) that the tests play out.
  static constexpr double WATCHDOG = 450;
  static constexpr const char* WATCHDOG_CALL = "SegmentWatchdog";

  ShowPlayer() = default;
  ShowPlayer(const ShowPlayer&) = default;

  // The player of the open ring scene; stays set after the scene closes.
  static ShowPlayer* instance;
  // The hand-over values, read from the session floor.
  static std::shared_ptr<Show>& show() { return ShowHandOver::Instance().show; }
  static bool isQuick() { return ShowHandOver::IsQuick(); }
  static int p4v() { return ShowHandOver::Instance().p4v; }
  static const Picture& showImageA() { return ShowHandOver::Instance().showImageA; }
  static const Picture& showImageB() { return ShowHandOver::Instance().showImageB; }
  static const Picture& showImageC() { return ShowHandOver::Instance().showImageC; }

  // ---- the scene's objects ----
  platform::Ref<WAniationManager> animManger;
  platform::Ref<platform::UIImage> transition;
  platform::Ref<platform::UIImage> fader;
  platform::Ref<platform::UILabel> speed;
  platform::Ref<platform::UILabel> quick;
  // The arena's dressing.
  platform::Ref<platform::SpriteRenderer> venue;
  Renderers railSprites;
  std::vector<platform::Ref<platform::GameObject>> floors;
  Renderers mats;
  platform::Ref<platform::SpriteRenderer> shade;
  Picture shadeIn;
  Picture shadeOut;
  platform::Ref<platform::SpriteRenderer> logo;
  Renderers ropes1;
  Renderers ropes2;
  Renderers ropes3;
  Renderers turnbuckles;
  Renderers posts;
  Renderers signs;
  Renderers ring;
  std::vector<CustomColors> p4vColors;
  std::vector<CustomColors> secondColors;

  // A stage layout of the mic spots and skits: the card it is for (0 none) and each team
  // member's place and size.
  struct CustomLayout {
    int id = 0;
    std::vector<platform::Vector2> positions;
    std::vector<platform::Vector2> sizes;
  };
  // What a quick view is to show, for the quick simulation view to take.
  struct QuickRequest {
    int templateIndex = 0;
    int32_t winner = 0;
    std::vector<XWeapon> weapons;
    FinisherType finisherType = FinisherType::NONE;
    std::vector<std::vector<std::shared_ptr<WrestlerBaseCard>>> teams;
  };
  using Team = std::vector<std::shared_ptr<WrestlerBaseCard>>;
  static constexpr int TWO_SPEAKERS = 22222;

  // ---- the staging of the segments ----
  platform::Ref<platform::Transform> specialContainer;
  std::vector<platform::Ref<platform::Transform>> points;
  std::vector<std::string> randomPaths;
  std::array<std::string, 3> tutorial;
  std::string tagteam;
  std::string bra;
  std::string brb;
  std::vector<CustomLayout> customLayouts;
  CustomLayout micskitLayout;
  platform::Ref<platform::GameObject> sim;
  // The quick views' templates by index, and where a view is made.
  std::vector<platform::Ref<platform::GameObject>> sims;
  platform::Ref<platform::Transform> simContainer;
  static constexpr const char* SKIP_SEGMENT_CALL = "SkipSegment";
  // The quick view asked for by the last preparation, and the stage layout it staged.
  std::optional<QuickRequest> quickRequest;
  std::optional<CustomLayout> stagedLayout;

  // ---- the show being played ----
  int segmentNum = 0;
  bool isEnd = false;
  bool isSkiped = false;
  bool isBR = false;
  platform::Ref<platform::GameObject> specialMatch;
  std::vector<platform::Ref<platform::GameObject>> xFactor;

  // The segment being played; set as it is prepared.
  Segment* GetSegment() const { return segment_; }
  void SetSegment(Segment* segment) { segment_ = segment; }
  // How many segments have been prepared since the show started.
  int Preparations() const { return preparations_; }
  // Raised after each segment's preparation, for what plays it.
  platform::Event<> SegmentPrepared;

  // The playback of the current segment has finished (the manager's report).
  void NextSegment();
  // The current segment is over without its own end: the quick view's report.
  void SkipSegment();
  // The skip-segment button: moves on at once, however often it is pressed.
  void PressSkipSegment();
  void EndShow();
  void SpeedUp();
  void Skip();
  void SwithQuickSim();
  void PrepearSegment();
  // The ending the card in slot of the current segment stands for; NONE for a slot it lacks.
  FinisherType GetFinisherType(int slot) const;
  // The ending of the current match: the winner's own X-factor, or the loser's stolen finisher.
  FinisherType MatchEnding() const;
  // The stage layout of the current mic spot or skit, defaultId when it has none of its own.
  CustomLayout ChooseLayout(int defaultId);
  // The script drawn by the last preparation.
  int ScriptNumber() const { return scriptNumber_; }

  // A copy of sims[index] as the container's first child, set up with the teams' wrestlers; an
  // index with no template ends the segment on the next frame.
  void QuickSim(QuickRequest request);
  // The same by its parts; absent teams are empty. The short form shows no weapons and ends
  // with the winner's own finisher.
  void QuickSim(int index, int winner, std::vector<XWeapon> xWeapons, FinisherType finisher, const Team& team1,
                const Team& team2 = {}, const Team& team3 = {}, const Team& team4 = {});
  void QuickSim(int index, int winner, const Team& team1, const Team& team2 = {}, const Team& team3 = {},
                const Team& team4 = {});
  // The stagings the ring's manager plays: the tag partners and the battle royal (one it cannot
  // stage plays as a quick view).
  void PlayTagTeam(const Team& team1, const Team& team2, bool isCustom);
  void PlayBattleRoyal(const Team& team, const std::shared_ptr<WrestlerBaseCard>& winner);
  // A mic spot or skit staged before its backdrop by the ring's manager.
  void PlayMicSpot(const Team& team, const CustomLayout& layout);
  void PlaySkit(const Team& team, const CustomLayout& layout);

  // ---- dressing the arena ----
  void Dress();
  void ColorRails(const std::string& hex);
  void ChangeRails(int index);
  void ChangeFloor(int index);
  void ChangeP4V(int index);

  std::string TypeName() const override { return "ShowPlayer"; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Transition {
    bool isStep = false;
  };

  void MoveOn(bool skipped);
  void RunTransition(const std::shared_ptr<Transition>& record);
  void BlackPoint();
  void Prepare();
  void RunShowEnd();
  void OnWatchdog();
  // Hands the display back, once, however many ways the show ends.
  void Leave();
  bool Reported(const char* who);
  void DressVenue(const VenueBaseCard* card);
  void DressShowType();

  Segment* segment_ = nullptr;
  int preparations_ = 0;
  // The current segment's playback has reported; later reports wait for the next preparation.
  bool reported_ = false;
  bool skipping_ = false;
  bool leaving_ = false;
  // What is not in this build yet, or missing from the scene, is said once a show.
  bool stagingTold_ = false;
  int scriptNumber_ = 0;
  // The preparation's parts (ShowPlayerPrepare.cpp).
  void PlaceProps(std::vector<XWeapon>& weapons, int& script);
  bool StageMatch(std::vector<XWeapon> weapons, int script);
  void StageMicSkit();
  void EndUnstaged(const char* why);
  bool soundsTold_ = false;
};

}  // namespace tuvex
