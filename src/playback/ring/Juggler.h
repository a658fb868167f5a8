#pragma once
// One fighting pair of a battle royal: it strikes, throws the wrestler on its right side out,
// takes a fresh wrestler in from a waiting pair or trades one with it, and when it is the last
// pair standing with nobody left to come in it wrestles the final as an ordinary match. Each
// strike is a new item with a new juggler; the old item goes the moment its successor is made.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "playback/ring/Direction.h"
#include "playback/ring/WAnimationItem.h"

namespace platform {
class TimelinePlayer;
}

namespace tuvex {

class WCharPrefab;

class Juggler : public platform::Component {
 public:
  // Walks across the ring go at this many units a second.
  static constexpr float WALK_SPEED = 120;
  // A draw above this lets the first two rules of a strike's end apply.
  static constexpr float RULE_DRAW = 0.4f;

  // What the pair does when a strike has ended.
  enum class Choice { TRADE, STRIKE, THROW_OUT };
  // What a decision reads of the pair and the lists.
  struct Situation {
    float x = 0;
    Direction winner = Direction::NONE;
    int idles = 0;
    int moves = 0;
  };

  Juggler() = default;
  Juggler(const Juggler& other) = default;

  // The strike moves, in order; the set-up draws the first strikes of a big royal from it too.
  static const std::vector<std::string>& BATTLEROYAL();
  // The rules of a strike's end with its two draws; a trade asked with no waiting pair strikes.
  static Choice Decide(const Situation& at, float first, float second);
  // The throw-out for a pair at local x.
  static std::string ThrowOut(float x);
  // The facing of the next move for a pair at local x, with its draw.
  static Direction Facing(const std::string& animation, float x, float draw);
  // Whether the first template goes to char1 for a pair of x scale s facing the way given.
  static bool FirstToChar1(Direction facing, float scale);

  platform::Ref<WAnimationItem> wai;
  platform::Ref<WAnimationItem> swap;
  platform::Ref<WCharPrefab> char1ToSwap;
  platform::Ref<WCharPrefab> char2ToSwap;
  int winner = 0;
  int loser = 0;
  std::string rdr;

  void OnWAnimationSequenceEvent(WAnimationItem::AnimationEvent animationEvent);
  // A strike's end with its two draws given (the event draws them from the shared generator).
  void AfterStrike(float first, float second);
  // The pair's next move; destroys this item (and this juggler) at once.
  void CopyJuggler(const std::string& animation);
  void SwapNow();
  void DropSwap();
  void SwapLater(platform::TimelinePlayer* obj);
  void DropSwapLater(platform::TimelinePlayer* obj);
  // The battle royal's last pair wrestles its final.
  void Final();
  // Whether it waits for a waiting pair's move to end.
  bool IsWaiting() const { return waiting_; }

  std::string TypeName() const override { return "Juggler"; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static platform::Routine StartUp(Juggler* self, double wait);
  void StrikeAgain();
  void Unsubscribe();
  void StopWaiting();
  // Waits for swap's timeline when it plays, else runs the exchange now.
  void Exchange(bool drop);
  void CleanLists();
  WCharPrefab* ChooseIncoming();
  // The winner, when the final pair forms without him while he still waits in an idle pair (which
  // becomes `swap`); null otherwise.
  WCharPrefab* WinnerWaiting();
  void StartFinal();

  platform::EventToken itemToken_ = 0;
  bool itemSubscribed_ = false;
  platform::Ref<platform::TimelinePlayer> waitingOn_;
  platform::EventToken waitToken_ = 0;
  bool waiting_ = false;
};

}  // namespace tuvex
