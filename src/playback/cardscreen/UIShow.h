#pragma once
// The card playback screen: a second way to watch a show whose results are already decided.
// Each segment slides in as a panel on a wrestling mat with its cards in place, plays its card
// animation, shows the ending, the bonuses, the winner badges and the stars, and slides out;
// after the last the results screen opens and commits the show once. The card layer works in
// its own units, a canvas 640 wide at 9:16 matched on height, so `aspect` is 1 on a phone and
// above 1 on a wider screen. Nothing in the menus opens it: whoever does calls Play.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/show/Segment.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "shell/Panel.h"

namespace platform {
class Animator;
class CanvasGroup;
class GameObject;
class RectTransform;
class UIGradient;
class UIImage;
class UILabel;
class UIOutline;
class Behaviour;
}  // namespace platform

namespace tuvex {

class Show;
class WrestlerBaseCard;

class UIShow : public Panel {
 public:
  using Clip = std::shared_ptr<const platform::AudioClip>;
  using Type = Segment::SegmentType;

  // The ropes, mat and banner of one pay-per-view month.
  struct CustomColors {
    platform::Color rope1;
    platform::Color rope2;
    platform::Color rope3;
    platform::Color mat;
    platform::Color flag;
  };
  // A mic spot or skit card's own placing of its participants.
  struct CustomLayout {
    int32_t id = 0;
    std::vector<platform::Vector2> positions;
    std::vector<platform::Vector2> sizes;
  };
  // Four stages of a match, two moves each.
  using MoveGrid = std::array<std::array<std::string, 2>, 4>;
  // How the central text pulses: a move step, a reaction, bonus or ending line, a finisher.
  enum class DisplayText { Pulse, Slow, Win };

  static constexpr int SLOTS = 20;
  static constexpr int BADGES = 9;
  static constexpr float CANVAS_WIDTH = 640;
  static constexpr float CANVAS_HEIGHT = 640.0f * 16 / 9;
  // The display slot each winner badge stands on.
  static constexpr int BADGE_SLOTS[BADGES] = {0, 2, 4, 6, 8, 10, 14, 12, 16};

  UIShow();
  UIShow(const UIShow&) = default;

  // Builds the screen (hidden) under parent.
  static UIShow* Build(platform::GameObject* parent);
  // The opener: sets the show to play and opens the screen. A show that is missing or was never
  // simulated is not played (logged).
  static void Play(std::shared_ptr<Show> played);

  // ---- the screen's objects (flow) ----
  std::shared_ptr<Show> show;
  platform::Ref<platform::RectTransform> cardCanvas;
  platform::Ref<platform::Animator> segmentAnim;
  platform::Ref<platform::RectTransform> leftSide;
  platform::Ref<platform::RectTransform> rightSide;
  std::vector<platform::Ref<platform::Animator>> cardAnims;
  platform::Ref<platform::UIImage> segmentCardImage;
  platform::Ref<platform::RectTransform> floor;
  platform::Ref<platform::RectTransform> rope;
  platform::Ref<platform::UIImage> flag;
  platform::Ref<platform::UIImage> p4vflag;
  platform::Ref<platform::UIImage> rope1;
  platform::Ref<platform::UIImage> rope2;
  platform::Ref<platform::UIImage> rope3;
  platform::Color defailtRope;
  platform::Color defaultMat;
  std::vector<CustomColors> colors;
  platform::Ref<platform::CanvasGroup> cardGroup;
  std::vector<platform::Ref<platform::UIImage>> cardImages;
  platform::Ref<platform::UILabel> cardValues;
  std::vector<platform::Ref<platform::UIImage>> winnerImages;
  platform::Ref<platform::UIImage> ratingsImage;
  platform::Ref<platform::GameObject> dudRating;
  platform::Ref<platform::GameObject> resultOutput;
  platform::Ref<platform::UILabel> resultText;
  platform::Ref<platform::GameObject> spotlight;
  Clip step, finisher, lose, good, bad, mixed, transit, match, micspot;
  std::vector<Clip> violent;
  Clip fastGood, fastBad, fastMixed;
  // The central text's pulse (its animator) and its gradient, on while a mixed reaction shows.
  platform::Ref<platform::Animator> cardValuesAnim;
  platform::Ref<platform::UIGradient> gradient;
  std::vector<platform::Ref<platform::UIOutline>> cardHighlights;
  platform::Color pulseColor;
  platform::Ref<platform::UIImage> topLeft;
  platform::Ref<platform::UIImage> topRight;
  platform::Ref<platform::UIButton> nextsegment;
  platform::Ref<platform::RectTransform> skiptoSegment;
  platform::Ref<platform::RectTransform> skiptoResult;

  // ---- the segment on screen ----
  Segment* segment = nullptr;
  bool valuesSet = false;
  bool showingSegment = false;
  int segmentNum = 0;
  int pushSpeed = 0;
  bool isProcessed = false;
  bool isTagFinisher = false;
  float pushValue = 0;
  float aspect = 1;
  int toEliminate = 0;
  int toSurvive = 1;
  std::string highlightString = "Highlight";
  bool terminateNested = false;
  bool isWinnerTeam1 = false;
  // The tag match's state: the active wrestler of each team, the exchanges he has left before
  // he tags out, the exchanges each team has left, and the team on turn.
  std::vector<int> tagmatch;
  int teams[2] = {0, 0};
  int bings[2] = {0, 0};
  int totalbings[2] = {0, 0};
  int turn = 0;
  // The segment's ratings (the segment's own array) and the values counted up to them.
  std::vector<int32_t>* targetValues = nullptr;
  std::vector<int32_t> currentValues;

  // ---- layouts ----
  std::vector<platform::Vector2> matchPostions;
  platform::Vector2 matchSize;
  std::vector<platform::Vector2> match3Postions;
  platform::Vector2 match3Size;
  std::vector<platform::Vector2> tagPostions;
  platform::Vector2 tagSize;
  std::vector<platform::Vector2> tag2Postions;
  platform::Vector2 tag2Size;
  std::vector<platform::Vector2> tag3Postions;
  platform::Vector2 tag3Size;
  std::vector<platform::Vector2> brPostions;
  std::vector<platform::Vector2> brSize;
  std::vector<platform::Vector2> msPostions;
  std::vector<platform::Vector2> msSize;
  std::vector<CustomLayout> customLayouts;
  std::vector<platform::Vector2> customManagers;
  std::vector<int> matchArray, match3Array, tagmatchArray, tagmatch2Array, tagmatch3Array, micspotArray, skitArray,
      brArray;
  std::vector<platform::Ref<platform::GameObject>> matchPrefabs;

  // ---- the controls ----
  void ChangeSegment();
  void ChangeResult();
  void ChangeScreen();

  // ---- the flow's steps (public for the screen's tests) ----
  void ResetSegment();
  void ProcessSegment(Segment& data);
  void ShowSegment();
  void CloseSegment();
  bool SegmentOpen() const;
  bool SegmentDone() const;
  platform::Routine PlaySegmentAnimations(bool isSkip);
  // The finisher text of the segment on screen, empty when none is shown.
  std::string FinisherName();
  // The alignment sound of the segment's winners: one of good, bad and mixed.
  const Clip& WinnersSound() const;
  // How many results commits this screen started (once a show).
  int Commits() const { return commits_; }
  // How many segment passes the routine has played since the screen opened.
  int SegmentsPlayed() const { return plays_; }

  // ---- layouts ----
  void ProcessMatch();
  void ProcessTagMatch();
  void ProcessTag2Match();
  void ProcessMicSpot();
  void ProcessSkit();
  void ProcessBR();
  void ProccessCustomMatch();
  void ShowCards(const std::vector<int>& ids, const std::vector<int>& cards, platform::Vector2 size,
                 const std::vector<platform::Vector2>& positions);
  void ShowCards(const std::vector<int>& ids, const std::vector<int>& cards,
                 const std::vector<platform::Vector2>& size, const std::vector<platform::Vector2>& positions,
                 bool isSkip);
  // Shows the segment's cards in its type's layout (none for MATCH4).
  void ShowSegmentCards();
  std::shared_ptr<WrestlerBaseCard> GetWrestlerCard(int i) const;
  // The picture key of a card as the slots show it; empty when the card has none.
  static std::string CardPicture(const BaseCard& card);
  // The x of an object from the card layer's centre, in canvas units.
  float CentreX(const platform::GameObject* object) const;
  // The same in the units of the show's camera, which sees the layer as 115.47 units tall (a
  // 60 degree view at 100 units): the flashes and the survivors' line-up are placed in these.
  float WorldX(const platform::GameObject* object) const;
  static constexpr float WORLD_UNIT = CANVAS_HEIGHT / 115.47005f;

  // ---- the card animations and values ----
  // The move names of the wrestlers who act fair and of those who cheat, by wrestler type.
  static const std::map<std::string, MoveGrid>& ActionsGood();
  static const std::map<std::string, MoveGrid>& ActionsBad();
  // The stage of a match a wrestler this far below his target is at: 0 far off, 3 near the end.
  static int MoveRow(int gap);
  // The text of one step of `step` points with the gap before it; a tweener draws fair or not.
  std::string MoveText(const WrestlerBaseCard& card, int step, int gap);
  platform::Routine PlayMatch();
  platform::Routine PlayTagMatch();
  platform::Routine PlayMicSpot();
  platform::Routine PlaySkit();
  float PushValue();
  platform::Routine UpdateBonuses(int i);
  void UpdateDisplay(const std::string& text, DisplayText displayText, int slot);
  // One value step of wrestler position i, waited for by the card animations.
  platform::Routine UpdateValues(int i);
  // The part of a value step that does not wait: the count, the move text, the hit and the
  // flash. The display slot to highlight, or -1 when the step ends here.
  int StepValue(int i);
  // The display slot of wrestler position i in a counted step; -1 for none (a waiting entrant).
  int ValueSlot(int i) const;
  bool IsVisible(int slot) const;
  void PulseCardValue(DisplayText displayText);
  void ColorCardImage(int i);
  platform::Routine HighlightDisplay(int cn);
  platform::Routine BlinkDisplay(int cn);
  // The reaction line of a mic spot or skit participant and its clip (the quick one in a plain
  // skit).
  std::string ReactionLine(const WrestlerBaseCard& card, int position) const;
  const Clip& ReactionClip(const WrestlerBaseCard& card, bool quick) const;
  // The tag match's partner change of team t on turn: the new active position.
  int TagPartner(int t);
  // The display slots whose card a move step of slot cn may flash.
  std::vector<int> FlashCandidates(int cn) const;
  // Value steps and entrant changes so far: a pass that adds none has nothing left to count.
  int Moves() const { return moves_; }

  std::string TypeName() const override { return "UIShow"; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void FitCanvas();
  void ApplyColors();
  void PlayClip(const Clip& clip);
  void SetVisible(int slot, bool visible);
  void SetPicture(int slot, const std::string& key, const BaseCard& card);
  std::shared_ptr<BaseCard> CardAt(int slot) const;
  void PictureSlots(const std::vector<int>& ids, const std::vector<int>& cards, const std::vector<int>& managers);
  void BattlePicture();
  void Values();
  void EliminationSetUp();
  bool TeamOneWon() const;
  void AddDecoration(int number, platform::GameObject* parent, bool scaled);
  void ShowBadges();
  void EndOfShow();
  platform::Routine Drive(platform::Routine nested);
  void Warn(const std::string& what);
  void EntrantChange(int i, int n, const std::shared_ptr<WrestlerBaseCard>& card);
  bool Eliminate(int i, int n, const std::shared_ptr<WrestlerBaseCard>& card);
  void Mark(int slot);
  void SideColors(const std::vector<int>& slots, const platform::Color& color);
  void SlideX(int slot, float x, double delay = 0);
  float EndingPush();
  float Tug(float v) const;
  platform::Routine Passes();
  platform::Routine TagTurns();
  platform::Routine Reactions(bool ownSound, bool quick);
  double Sound(const Clip& clip);

  int commits_ = 0;
  // Segments processed so far and the count the routine last played; a segment plays once.
  int processed_ = 0;
  int played_ = 0;
  int plays_ = 0;
  bool ended_ = false;
  std::vector<std::string> toldTypes_;
  std::vector<std::string> warned_;
  int moves_ = 0;
  // Each slot's outline colour between highlights: clear, or the side a bonus gave it.
  std::vector<platform::Color> rims_;
};

}  // namespace tuvex
