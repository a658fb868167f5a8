#pragma once
// The one object of the ring scene that plays a segment between the ropes: it holds what the
// playback moves, tints and switches (ropes, barriers, crowd, banners, referee), the queue of a
// match's prepared moves, the state of tag matches, battle royals and weapons, and the two fixed
// tables a match script draws from, the move catalogue and the finisher list. Everything else of
// the ring reaches it through Instance().
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "playback/ring/Direction.h"
#include "playback/ring/FinisherType.h"
#include "playback/ring/Referee.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/XWeapon.h"

namespace platform {
class Animator;
class GameObject;
class RigRenderer;
class SortingGroup;
class SpriteRenderer;
class UIImage;
class UILabel;
}  // namespace platform

namespace tuvex {

class WAnimationItem;
class WCharPrefab;
class WrestlerBaseCard;

class WAniationManager : public platform::Component {
 public:
  using EventHandler = platform::Event<>;
  using Renderers = std::vector<platform::Ref<platform::SpriteRenderer>>;
  // A category of the move catalogue and its members, in the catalogue's order.
  using MoveCategory = std::pair<std::string, std::vector<std::string>>;

  // The finisher banner's three colours for one look.
  struct FactionFonts {
    platform::Color color1;
    platform::Color color2;
    platform::Color color3;
  };
  enum class TagType { None = 0, Double = 1, Triple = 2 };

  WAniationManager();
  WAniationManager(const WAniationManager&) = default;

  static WAniationManager* Instance();

  // Raised once when a segment's playback has finished; the show player listens.
  EventHandler OnSegmentDone;

  // ---- the scene's objects and settings ----
  float transitionSpeed = 0.5f;
  platform::Ref<platform::Transform> a;
  platform::Ref<platform::Transform> b;
  platform::Ref<platform::Animator> pinCounter;
  platform::Ref<platform::Animator> finisher;
  platform::Ref<platform::Animator> table;
  platform::Ref<Referee> referee;
  platform::Ref<platform::UIImage> finMove;
  platform::Ref<platform::UIImage> layer1;
  platform::Ref<platform::UIImage> layer2;
  platform::Ref<platform::UIImage> layer3;
  platform::Ref<platform::UILabel> label;
  std::vector<FactionFonts> fonts;
  platform::Ref<platform::SpriteRenderer> sophite;
  platform::Ref<platform::SpriteRenderer> merch;
  platform::Ref<platform::SpriteRenderer> crowde;
  platform::Ref<platform::SpriteRenderer> curtain;
  platform::Ref<platform::SpriteRenderer> curtain1;
  platform::Ref<platform::SpriteRenderer> background;
  platform::Ref<platform::Transform> temp;
  std::vector<platform::Ref<platform::GameObject>> regularRopes;
  std::vector<platform::Ref<platform::GameObject>> brRopes;
  std::vector<platform::Ref<platform::GameObject>> rails;
  Renderers showA;
  Renderers showB;
  Renderers showC;
  // The finisher number table: a name and a number a line, separated by a comma.
  std::string finishers;
  platform::Ref<platform::Transform> animationHolder;
  platform::Ref<platform::Animator> leftRopes;
  platform::Ref<platform::Animator> rightRopes;
  platform::Ref<platform::SortingGroup> ring;
  platform::Ref<platform::GameObject> crowd;

  // ---- the match in the ring ----
  std::vector<platform::Ref<WAnimationItem>> sequenceItems;
  std::vector<MoveCategory> randomMoves;
  std::vector<std::string> finisherMoves;
  int finisherID = 0;
  FinisherType finisherType = FinisherType::NONE;
  std::string char1Name;
  std::string char2Name;
  std::vector<XWeapon> weapons;
  int weaponIndex = 0;
  bool isCustom = false;
  std::vector<platform::Ref<platform::RigRenderer>> speakers;
  std::array<int, 6> layers{4, 2, 2, 3, 3, 1};
  platform::Color crowdColor{0.75f, 0.75f, 0.75f, 1};
  // A spare figure: the wrestler a run-in stood aside for, until the run-in walks off.
  platform::Ref<WCharPrefab> wChar;
  // The tag partners in the ring and at the apron, for the fixed tag script's hand-overs.
  std::vector<platform::Ref<WCharPrefab>> tags;

  WAnimationItem* CurrentAnimation() const { return currentAnimation_.Get(); }
  void SetCurrentAnimation(WAnimationItem* item) { currentAnimation_ = item; }
  Direction BloodDirection() const { return bloodDirection_; }
  void SetBloodDirection(Direction direction) { bloodDirection_ = direction; }
  bool IsBR() const { return isBR_; }
  void SetIsBR(bool on) { isBR_ = on; }
  const std::string& Winner() const { return winner_; }
  void SetWinner(std::string winner) { winner_ = std::move(winner); }
  std::vector<platform::Ref<WAnimationItem>>& Idles() { return idles_; }
  std::vector<platform::Ref<WAnimationItem>>& Moves() { return moves_; }
  TagType TagMode() const { return tagMode_; }
  void SetTagMode(TagType mode) { tagMode_ = mode; }

  // The members of a catalogue category, or null for a name it does not hold.
  const std::vector<std::string>* RandomMoves(std::string_view category) const;
  // The current move is the match's last: nothing waits in the queue.
  bool IsCurrentLast() const { return sequenceItems.empty(); }
  // The current move and the next face opposite ways and are of one kind (read with a queue).
  bool IsReverse() const;

  // The ropes of one side wobble (LEFT the left side, any other direction the right).
  void PlayRopes(Direction direction);
  // The ring's draw-order group on (its pieces sort as one unit) or off.
  void SwitchRingSorting(bool enabled);
  // The banner of the current finisher in its owner's colours, and the pin 0.2 s later.
  void PlayFinisher();
  // The finisher number and move of wrestler id (card 227's segment draws 15, 20 or 21).
  std::string GetFinisher(int id);
  // The quick view's banners, smaller, at a world point of its choosing.
  void PlayQuickFinisher(int id, platform::Vector3 position);
  void PlayQuickTimeLimit(FinisherType ft, platform::Vector3 position);
  // The banner of an ending without a pin, the end bell, and the segment's end 3 s later.
  void PlayTimeLimit(FinisherType ft);
  // The finisher move gives way to the pin the count is made on.
  void PlayPin();
  void ClearFinisher();
  // What the ring shows between the move that has ended and the next, or how the match ends.
  void OnPlayAnimationEnd();

  // A match from its script: the moves drawn, the ending's and the weapons' lines added, every
  // move prepared as a hidden item in sequenceItems, the first one played after the bell.
  // wchar1 performs the script's last line (the winner); the script's lines end at line feeds.
  void PlayMatchSequence(const WrestlerBaseCard& wchar1, const WrestlerBaseCard& wchar2, std::string_view rdr,
                         bool isCage, bool isReverse, std::vector<XWeapon> _weapons, FinisherType _finisherType);
  // The opening bell: the match state back to its start and the last current item gone.
  void ClearCurrentAnimation();
  // The end of the current move leads on to the next (PLAY is ignored).
  void CurrentAnimation_OnWAnimationSequenceEvent(WAnimationItem::AnimationEvent animationEvent);
  // The first move half a second after the bell, and the referee walking.
  static platform::Routine BellDelay(WAniationManager* self);
  // The referee's signal, then the end bell a second later.
  static platform::Routine EndBell(WAniationManager* self);
  // The segment's end three seconds after a banner without a pin.
  static platform::Routine EndSegment(WAniationManager* self);
  // Tells the show player the segment in the ring has finished.
  void SegmentDone();
  // The match's own end: told once until the next bell, a second is dropped.
  void EndMatch();
  // ---- tag teams and battle royals (WAniationManagerTagTeam.cpp, WAniationManagerBattleRoyal.cpp) ----
  using Team = std::vector<std::shared_ptr<WrestlerBaseCard>>;
  // The apron spots and the royal's layout are drawn up in units a tenth of this ring's (whose front
  // posts stand 140 out): at their own size every partner and pair would crowd the ring's middle.
  static constexpr float SPOT_SCALE = 10;
  // The apron spots of the waiting partners by index: 0 and 2 the first team's, 1 and 3 the second's.
  static platform::Vector3 ApronSpot(int index);
  // The layout position i of a battle royal of ten or twenty.
  static platform::Vector3 RoyalSpot(bool twenty, int i);
  // The partners of the two in the ring wait on the apron; a missing partner stays off it.
  void PlayTagTeam(const Team& team1, const Team& team2, bool _isCustom);
  // The partner at index changes places with his team's man in the current move, which then plays.
  void SwapTagTeam(int index, bool delay);
  static platform::Routine TagSorting(WAniationManager* self, int index, platform::Ref<WCharPrefab> character);
  // The ring filled with pairs of ten or twenty wrestlers; false (nothing staged) for another size.
  bool PlayBattleRoyal(const Team& team, const WrestlerBaseCard& winner);
  // What a battle royal left: its lists, its flag and its ropes.
  void ClearBattleRoyal();
  // ---- weapons and explosions (WAniationManagerWeapons.cpp) ----
  // The attacker fetches the next weapon set's part from ringside, then the current move plays.
  void UseWeapon();
  // The held charge thrown at the victim and back; the two bursts above the victim.
  void Explosion1();
  void Explosion2();
  void Explosion3();
  // Takes everything the last segment left out of the ring before the next one is prepared.
  void Clear();

  // ---- mic spots and skits ----
  // The stage of a mic spot or skit: the card whose backdrop shows, and each team index's place
  // and size in stage units.
  struct MicSkitStage {
    int id = 0;
    std::vector<platform::Vector2> positions;
    std::vector<platform::Vector2> sizes;
  };
  static constexpr const char* COMPLETE_MIC_SKIT = "CompleteMicSkit";
  // The staged picture of a mic spot (lit turns) or a skit (the scene lit, bounces), each ending
  // with the stage taken down and the segment done.
  void PlayMicSpot(const Team& team, const MicSkitStage& stage);
  void PlaySkit(const Team& team, const MicSkitStage& stage);
  void CompleteMicSkit();
  static platform::Routine DoneMicSkit(WAniationManager* self);
  // The side the last stage was set on, and a mic spot's zoom.
  bool StageRight() const { return stageRight_; }
  float StageZoom() const { return stageZoom_; }
  // The picture behind the speakers: the first child of the curtain.
  platform::SpriteRenderer* Backdrop() const;

  std::string TypeName() const override { return "WAniationManager"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayNextAnimation();
  void PlayCurrent();
  void Subscribe(WAnimationItem* item);
  void Unsubscribe();
  // A pause of the chain: the current item's z tweened to 0, then the continuation.
  void Wait(float seconds, std::function<void()> then);
  const FactionFonts& Font(int k);
  void DressBanner(const WrestlerBaseCard* owner, float scale);
  bool DressTimeLimit(FinisherType ft);
  void PinEnd(platform::Ref<WAnimationItem> current);
  bool PlayCustomTag(const std::string& name);
  bool PlayRunIn(bool sameAlignment);
  // An effect placed above the current move's victim.
  void Burst(const std::string& effect);

  void StageIn(bool mic);
  std::vector<platform::SpriteRenderer*> CrowdSprites() const;
  void PlaceSpeakers(const Team& team, const MicSkitStage& stage, bool mic);
  bool DressBackdrop(bool mic, int id, float zoom);
  void ShowStage();
  void MicSpotTurns(int id, double d, double s, bool quick);
  void LightSkit(int id, const WrestlerBaseCard* first);
  void SkitBounces(int id, double s);
  void CrowdReaction(std::size_t speaker);
  void DimStage();
  static void RigColorTo(platform::RigRenderer* rig, platform::Color color, double duration);
  bool stageRight_ = false;
  float stageZoom_ = 7;
  Team speakerCards_;
  platform::Ref<WAnimationItem> currentAnimation_;
  Direction bloodDirection_ = Direction::NONE;
  bool isBR_ = false;
  std::string winner_;
  std::vector<platform::Ref<WAnimationItem>> idles_;
  std::vector<platform::Ref<WAnimationItem>> moves_;
  TagType tagMode_ = TagType::None;
  bool returnTold_ = false;
  bool segmentDone_ = false;
  platform::EventToken currentToken_ = 0;
  bool currentSubscribed_ = false;
};

}  // namespace tuvex
