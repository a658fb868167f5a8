#pragma once
// The card playback screen's tests start the main scene with the playback's screens registered,
// build shows of hand-made cards whose results are already decided, open the screen through its
// opener and step the virtual clock through the segments.
#include <memory>
#include <string>
#include <vector>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/show/Show.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "playback/PlaybackScreens.h"
#include "playback/cardscreen/UIShow.h"
#include "shell/shell_fixture.h"
#include "support/scripted_random.h"

namespace tuvex::test {

class CardPlaybackTest : public ShellTest {
 protected:
  using Type = Segment::SegmentType;
  using Align = WrestlerBaseCard::Align;

  void BeforeScene(MainScene& main) override { PlaybackScreens::Register(main); }
  void TearDown() override {
    platform::SetRandomSource(nullptr);
    ShellTest::TearDown();
  }

  UIShow* Screen() const {
    Panel* panel = controller->GetScreen(ScreenType::Show);
    return panel ? panel->GetGameObject()->GetComponent<UIShow>() : nullptr;
  }

  static std::shared_ptr<WrestlerBaseCard> Wrestler(int32_t id, Align align = Align::Pure_Good,
                                                    const std::string& finisher = "Big Boot", int32_t character = 0) {
    auto card = std::make_shared<WrestlerBaseCard>();
    card->id = id;
    card->stringID = "W" + std::to_string(id);
    card->characterNumber = character ? character : id;
    card->currentCharacterAllignment = align;
    card->characterFinisher = finisher;
    return card;
  }
  static std::shared_ptr<BaseCard> Card(int32_t id, CardType type, int32_t icon = 0) {
    auto card = std::make_shared<FlavorBaseCard>();
    card->id = id;
    card->cardType = type;
    card->icon = icon;
    return card;
  }

  // A decided singles match: cards[2] beats cards[4].
  static Segment Match(Type type = Type::MATCH, int32_t matchCard = 226) {
    Segment s;
    s.segmentType = type;
    s.cards.resize(static_cast<std::size_t>(Segment::SlotCount(type)));
    s.cards[0] = Card(matchCard, CardType::MATCH);
    s.cards[2] = Wrestler(11);
    s.cards[4] = Wrestler(12, Align::Pure_Evil, "Sleeper");
    if (type == Type::MATCH3) s.cards[6] = Wrestler(13, Align::Dirty, "Piledriver");
    s.winners = {std::static_pointer_cast<WrestlerBaseCard>(s.cards[2])};
    s.segmentWrestlerRatings = type == Type::MATCH3 ? std::vector<int32_t>{5, 3, 2} : std::vector<int32_t>{5, 3};
    s.segmentRating = 3;
    s.segmentFinished = true;
    return s;
  }
  // A decided tag match: team 1 (cards 2, 3) beats team 2 (cards 6, 7).
  static Segment Tag(Type type = Type::TAG_MATCH) {
    Segment s;
    s.segmentType = type;
    s.cards.resize(static_cast<std::size_t>(Segment::SlotCount(type)));
    s.cards[0] = Card(226, CardType::MATCH);
    const bool three = type == Type::TAG3_MATCH;
    const std::vector<int> one = three ? std::vector<int>{2, 3, 4} : std::vector<int>{2, 3};
    const std::vector<int> two = three ? std::vector<int>{6, 7, 8} : std::vector<int>{6, 7};
    int32_t id = 21;
    for (int slot : one) {
      auto w = Wrestler(id, Align::Heroic, "Finisher " + std::to_string(id));
      ++id;
      s.cards[static_cast<std::size_t>(slot)] = w;
      s.team1.push_back(w);
    }
    for (int slot : two) {
      auto w = Wrestler(id, Align::Pure_Evil, "Finisher " + std::to_string(id));
      ++id;
      s.cards[static_cast<std::size_t>(slot)] = w;
      s.team2.push_back(w);
    }
    s.winners = s.team1;
    s.segmentWrestlerRatings.assign(one.size() + two.size(), 4);
    s.segmentRating = 3;
    s.segmentFinished = true;
    return s;
  }
  // A mic spot or skit of card `own` with `count` participants.
  static Segment Talk(Type type, int32_t own, int count, bool passed = true) {
    Segment s;
    s.segmentType = type;
    s.cards.resize(static_cast<std::size_t>(Segment::SlotCount(type)));
    s.cards[0] = Card(own, type == Type::SKIT ? CardType::SKIT : CardType::MIC_SPOT);
    for (int i = 0; i < count; ++i) s.cards[static_cast<std::size_t>(i + 1)] = Wrestler(31 + i);
    s.segmentWrestlerRatings.assign(static_cast<std::size_t>(count), 3);
    s.segmentPassed = passed;
    s.segmentRating = 2;
    s.segmentFinished = true;
    return s;
  }

  static std::shared_ptr<Show> Played(std::vector<Segment> segments, bool p4v = false, int32_t venue = 288) {
    auto show = std::make_shared<Show>();
    show->segments = std::move(segments);
    show->isP4V = p4v;
    show->venueCard = venue;
    show->showFinished = true;
    return show;
  }

  // Opens the screen with the show, as the opener does; the first frame has run.
  UIShow* Watch(std::shared_ptr<Show> show) {
    UIShow::Play(std::move(show));
    Frames(1);
    return Screen();
  }
  // Opens the screen and skips the count (the FINISH control), so that the segment goes
  // straight from its cards to its ending.
  UIShow* WatchEnding(std::shared_ptr<Show> show) {
    Segment* first = show->segments.empty() ? nullptr : &show->segments[0];
    UIShow::Play(std::move(show));
    UIShow* screen = Screen();
    // Before the first frame, since a screen opened anew can start its count at once; and again
    // once it has taken the segment, in case it opened a frame late.
    screen->ChangeResult();
    for (int frame = 0; frame < 30 && screen->segment != first; ++frame) Frames(1);
    screen->ChangeResult();
    return screen;
  }
  static double Now() { return platform::Time(); }
  void For(double seconds) {
    const double end = Now() + seconds;
    while (Now() < end - 1e-6) Frames(1);
  }
  // Frames until the text shows or the time runs out; the text shown last.
  std::string TextWithin(UIShow* screen, double seconds) {
    const double end = Now() + seconds;
    while (Now() < end && screen->cardValues->Text().empty()) Frames(1);
    return screen->cardValues->Text();
  }
  // A decided battle royal of `entrants` (cards 2 on, the first nine shown, the rest waiting),
  // won by the entrant at position `winner`.
  static Segment Royal(int entrants, int winner, Type type = Type::BATTLE_ROYAL_20) {
    Segment s;
    s.segmentType = type;
    s.cards.resize(static_cast<std::size_t>(Segment::SlotCount(type)));
    s.cards[0] = Card(230, CardType::MATCH);
    for (int i = 0; i < entrants; ++i) s.cards[static_cast<std::size_t>(i + 2)] = Wrestler(100 + i, Align::Honorable);
    s.segmentWrestlerRatings.assign(static_cast<std::size_t>(entrants), 3);
    s.matchTarget = winner;
    s.winners = {std::static_pointer_cast<WrestlerBaseCard>(s.cards[static_cast<std::size_t>(winner + 2)])};
    s.segmentRating = 3;
    s.segmentFinished = true;
    return s;
  }

  // The screen opened on a show and its flow stopped, with segment `s` set up and its cards
  // shown as the flow leaves them before the card animation: a test drives the steps itself.
  UIShow* Stage(Segment& s) {
    UIShow* screen = Watch(Played({Match()}));
    platform::StopAllRoutines(screen);
    screen->ResetSegment();
    screen->ProcessSegment(s);
    screen->ShowSegmentCards();
    screen->isProcessed = true;
    screen->pushSpeed = 20;
    screen->pushValue = 0;
    return screen;
  }
  // Every draw answers `value` (the lowest whole number).
  static std::shared_ptr<ScriptedRandom> Draws(float value) {
    auto random = std::make_shared<ScriptedRandom>();
    random->fallback = value;
    platform::SetRandomSource(random);
    return random;
  }
  // Runs a routine of the screen until it ends or the time runs out, calling `each` every frame;
  // whether it ended.
  template <class Each>
  bool RunToEnd(UIShow* screen, platform::Routine routine, double seconds, Each each) {
    const platform::RoutineHandle handle = platform::StartRoutine(screen, std::move(routine));
    const double end = Now() + seconds;
    while (handle.IsRunning() && Now() < end) {
      Frames(1);
      each();
    }
    return !handle.IsRunning();
  }
  bool RunToEnd(UIShow* screen, platform::Routine routine, double seconds = 120) {
    return RunToEnd(screen, std::move(routine), seconds, [] {});
  }

  static bool Visible(UIShow* screen, int slot) {
    return screen->cardAnims[static_cast<std::size_t>(slot)]->GetBool("Visible");
  }
  static platform::RectTransform* SlotRect(UIShow* screen, int slot) {
    return platform::RectTransform::Of(screen->cardAnims[static_cast<std::size_t>(slot)]->GetGameObject());
  }
};

}  // namespace tuvex::test
