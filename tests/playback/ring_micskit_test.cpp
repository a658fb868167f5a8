// Mic spots and skits staged in the ring: when the stage comes down and the segment ends, by the
// number of speakers and the cards with their own timing, quick or not; the camera's close-up by
// side and zoom; the speakers' turns; the skit's crowd reactions by each speaker's alignment;
// and speakers the layout has no place for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "playback/ring/AnimSoundController.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring_fixture.h"
#include "shell/SoundController.h"

namespace tuvex::test {
namespace {

using Stage = WAniationManager::MicSkitStage;

// Stages mic spots and skits directly on the ring's manager, with teams taken from the loaded
// wrestlers and layouts built by the test. Setting up opens a booked mic spot and replaces the
// show player's end handler with a counter. The quick flag lives in the shared hand-over, so it is
// set before a stage is played where the timing matters. The tests then advance the clock to just
// past a known moment and read the camera, the speakers' colours, the sounding clips or the log.
class RingMicSkitTest : public RingTest {
 protected:
  void SetUp() override {
    RingTest::SetUp();
    platform::SeedRandom(141);
    for (const auto& [id, card] : DataLoader::Instance().wrestlers)
      if (card && wrestlers.size() < 6) wrestlers.push_back(card);
    ASSERT_EQ(wrestlers.size(), 6u);
    ASSERT_NE(Watch(Booked({Type::MIC_SPOT})), nullptr);
    // The test owns the stage: the show player would move on at its end.
    Manager()->OnSegmentDone.RemoveAll();
    Manager()->OnSegmentDone.Add([this] { ++done; });
  }
  void TearDown() override {
    ShowHandOver::Instance().isQuick.reset();
    RingTest::TearDown();
  }
  // The first n of the six wrestlers, so n may be at most 6. The cards are shared with the loader:
  // a change made through a team reaches the loader's card too.
  WAniationManager::Team Team(int n) const {
    return WAniationManager::Team(wrestlers.begin(), wrestlers.begin() + n);
  }
  // Places stand 120 apart from -300 on, all at height -40: for three speakers x is -300, -180 and
  // -60. Only the first height can be varied, because it alone sets a mic spot's zoom.
  static Stage Layout(int id, int n, float firstHeight = 400) {
    Stage stage{id, {}, {}};
    for (int k = 0; k < n; ++k) {
      stage.positions.push_back({-300.f + 120.f * static_cast<float>(k), -40});
      stage.sizes.push_back({300, k == 0 ? firstHeight : 400});
    }
    return stage;
  }
  // From a fresh ring: the stage played, then the times (from its start) of the stage's taking
  // down and of the segment's end.
  std::pair<double, double> Course(bool mic, int id, int n, bool quick) {
    // Cancels a stage-down still pending from an earlier stage, which would be taken for this
    // one's.
    Manager()->Clear();
    ShowHandOver::Instance().isQuick = quick;
    done = 0;
    const double start = Now();
    if (mic) Manager()->PlayMicSpot(Team(n), Layout(id, n));
    else Manager()->PlaySkit(Team(n), Layout(id, n));
    // Both stay -1 if the moment never comes within 20 s, which then fails the comparison in the
    // caller.
    double complete = -1, end = -1;
    while (Now() - start < 20 && end < 0) {
      Frames(1);
      // The queued call stops being pending when it runs, so the first frame without it dates the
      // stage-down to within a frame.
      if (complete < 0 && !Manager()->IsCallPending(WAniationManager::COMPLETE_MIC_SKIT)) complete = Now() - start;
      if (done > 0) end = Now() - start;
    }
    return {complete, end};
  }
  static platform::Transform* CameraAt() { return platform::Transform::Of(platform::Camera::MainCamera()->GetGameObject()); }

  std::vector<std::shared_ptr<WrestlerBaseCard>> wrestlers;
  int done = 0;
};

TEST_F(RingMicSkitTest, TheStageComesDownAfterItsTimeAndTheSegmentEndsTwoAndAHalfSecondsLater) {
  // For an ordinary layout a mic spot lasts 3 s plus 2 s a speaker, or 1 s when quick: three
  // speakers give 9 and 6. A skit lasts 4 s plus 1 s a speaker, or half a second when quick: three
  // give 7 and 5.5. Layouts 782 and 783 have fixed times, whatever the number or the quick flag: 8
  // and 6 for a mic spot, 9 and 7 for a skit.
  const struct {
    bool mic;
    int id, n;
    bool quick;
    double complete;
  } cases[] = {
      {true, 300, 1, false, 5},   {true, 300, 3, false, 9},   {true, 300, 3, true, 6},  {true, 300, 6, true, 9},
      {true, 782, 3, false, 8},   {true, 783, 3, false, 6},   {true, 782, 1, true, 8},  {false, 300, 3, false, 7},
      {false, 300, 3, true, 5.5}, {false, 300, 1, false, 5},  {false, 782, 4, false, 9}, {false, 783, 2, true, 7},
  };
  // A call falls on the first frame at or after its time, so one wait may be a frame late. The end
  // follows two waits in a row and is allowed two.
  const double frame = 1.0 / 30 + 1e-6;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mic ? "mic spot " : "skit ") + std::to_string(c.id) + " of " + std::to_string(c.n) +
                 (c.quick ? " quick" : ""));
    const auto [complete, end] = Course(c.mic, c.id, c.n, c.quick);
    EXPECT_NEAR(complete, c.complete, frame);
    EXPECT_NEAR(end, c.complete + 2.5, 2 * frame);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Manager()->speakers.empty()) << "the speakers are gone";
    ASSERT_NE(Manager()->Backdrop(), nullptr);
    EXPECT_EQ(Manager()->Backdrop()->GetGameObject()->ChildCount(), 0) << "no figure is left";
  }
}

TEST_F(RingMicSkitTest, TheSideMirrorsTheStagingAndTheFirstSizeSetsTheMicSpotsZoom) {
  // The heights lie on both sides of the zoom's cap. 400 would give about 8.46 and is held at 7,
  // 483.62 gives just 7, and 700 gives about 4.84.
  const struct {
    bool mic;
    float firstHeight;
  } cases[] = {{true, 400}, {true, 483.62f}, {true, 700}, {false, 400}};
  // Counts the sides drawn, left at 0 and right at 1. Forty stagings from the seeded generator are
  // enough to see both.
  int sides[2] = {0, 0};
  for (int round = 0; round < 10; ++round)
    for (const auto& c : cases) {
      Manager()->Clear();
      Frames(1);
      if (c.mic) Manager()->PlayMicSpot(Team(2), Layout(300, 2, c.firstHeight));
      else Manager()->PlaySkit(Team(2), Layout(300, 2));
      const bool right = Manager()->StageRight();
      ++sides[right ? 1 : 0];
      // The stage-in's move is near its end (a mic spot's) or well on its way (a skit's, over 2 s)
      // when the close-up takes over at 1.5 s.
      engine->Advance(1.4);
      // Turned so that a move towards the staged side is positive, and one expectation serves both
      // sides.
      const float in = CameraAt()->Position().x * (right ? 1.f : -1.f);
      if (c.mic) EXPECT_NEAR(in, 230, 2) << "the stage-in";
      else EXPECT_GT(in, 190) << "the stage-in";
      if (c.mic) {
        EXPECT_NEAR(platform::Transform::Of(Manager()->Backdrop()->GetGameObject())->LocalPosition().x, right ? 140 : 0, 1e-3f);
        // The same formula as the stage's: 2.9 over the first height scaled by 512 and 2.28, at
        // most 7.
        const float zoom = std::min(7.f, 2.9f / (c.firstHeight / 512 / 2.28f));
        EXPECT_NEAR(Manager()->StageZoom(), zoom, 1e-3f);
        if (c.firstHeight <= 483.62f) EXPECT_NEAR(zoom, 7, 1e-3f);
      }
      // Now 3.1 s into the stage, with the close-up at rest.
      engine->Advance(1.7);
      const platform::Vector3 at = CameraAt()->Position();
      const float size = platform::Camera::MainCamera()->OrthographicSize();
      if (c.mic) {
        // Each step of zoom below 7 lowers the camera and narrows its view by 11. At the cap they
        // are 73 and 90; at 4.84, for a height of 700, about 49.2 and 66.2.
        const float z = Manager()->StageZoom();
        EXPECT_NEAR(at.x, right ? 340 : -340, 0.01f);
        EXPECT_NEAR(at.y, 73 - (7 - z) * 11, 0.01f);
        EXPECT_NEAR(size, 90 - (7 - z) * 11, 0.01f);
      } else {
        // A skit's two close-ups aren't exact mirrors of each other, so each side has its own
        // number.
        EXPECT_NEAR(at.x, right ? 232.5f : -241.f, 0.01f);
        EXPECT_NEAR(at.y, 92.8f, 0.01f);
        EXPECT_NEAR(size, 23, 0.01f);
      }
      EXPECT_NEAR(at.z, -190, 0.01f);
    }
  EXPECT_GT(sides[0], 0);
  EXPECT_GT(sides[1], 0);
}

// The turns start 3 s in. Looking 0.1 s after each start gives 3.1, 5.1 and 7.1 s, or 3.1, 4.1 and
// 5.1 s when quick.
TEST_F(RingMicSkitTest, MicSpotTurnsLightOneSpeakerAtATimeQuickOnesASecondApart) {
  for (const bool quick : {false, true}) {
    SCOPED_TRACE(quick);
    Manager()->Clear();
    ShowHandOver::Instance().isQuick = quick;
    Manager()->PlayMicSpot(Team(3), Layout(300, 3));
    ASSERT_EQ(Manager()->speakers.size(), 3u);
    for (const auto& speaker : Manager()->speakers) {
      EXPECT_EQ(speaker->MaterialColor().r, 0.5f) << "dimmed";
      EXPECT_EQ(speaker->GetColor().r, 1) << "through the material; the figure's own colour stays";
      EXPECT_EQ(speaker->SortingLayer(), "Background");
      EXPECT_EQ(speaker->SortingOrder(), 24);
      EXPECT_EQ(speaker->MaskInteraction(), platform::SpriteMaskInteraction::VISIBLE_INSIDE_MASK);
    }
    const double d = quick ? 1 : 2;
    // The index of the lit speaker, or -1 if all are dimmed. Should two be lit, the later one is
    // returned, which is why the first speaker's dimming is also checked on its own.
    const auto lit = [&] {
      int which = -1;
      for (std::size_t i = 0; i < Manager()->speakers.size(); ++i)
        if (Manager()->speakers[i]->MaterialColor().r > 0.9f) which = static_cast<int>(i);
      return which;
    };
    engine->Advance(3.1);
    EXPECT_EQ(lit(), 0);
    engine->Advance(d);
    EXPECT_EQ(lit(), 1);
    EXPECT_EQ(Manager()->speakers[0]->MaterialColor().r, 0.5f) << "the last speaker is dimmed again";
    engine->Advance(d);
    EXPECT_EQ(lit(), 2);
  }
}

TEST_F(RingMicSkitTest, EachSkitBounceDrawsItsOwnSpeakersCrowd) {
  AnimSoundController* sounds = AnimSoundController::instance;
  ASSERT_NE(sounds, nullptr);
  // Three different clips, so that the name of the one sounding tells which reaction was chosen.
  sounds->fastGood = platform::AudioClip::Load("Sounds/Clap");
  sounds->fastMixed = platform::AudioClip::Load("Sounds/Match");
  sounds->fastBad = platform::AudioClip::Load("Sounds/Bad");
  using Align = WrestlerBaseCard::Align;
  const Align aligns[] = {Align::Pure_Evil, Align::Heroic, Align::Tweener};
  // The alignments are changed on the loader's own cards, so the old ones are kept and put back at
  // the end.
  std::vector<Align> kept;
  for (int i = 0; i < 3; ++i) {
    kept.push_back(wrestlers[static_cast<std::size_t>(i)]->currentCharacterAllignment);
    wrestlers[static_cast<std::size_t>(i)]->currentCharacterAllignment = aligns[i];
  }
  platform::AudioSource* effects = SoundController::Instance()->audioSource.Get();
  ASSERT_NE(effects, nullptr);
  effects->SetEnabled(true);
  for (const bool quick : {false, true}) {
    SCOPED_TRACE(quick);
    Manager()->Clear();
    ShowHandOver::Instance().isQuick = quick;
    Manager()->PlaySkit(Team(3), Layout(300, 3));
    // Just short of the first bounce at 3 s. Stopping the source here keeps sounds from the
    // stage-in out of the list.
    engine->Advance(2.9);
    effects->Stop();
    std::vector<std::string> heard;
    const double s = quick ? 0.5 : 1;
    for (int i = 0; i < 3; ++i) {
      // The first step crosses 3 s and ends at 3.1; the later ones keep that 0.1 s margin, at 4.1
      // and 5.1, or 3.6 and 4.1 when quick.
      engine->Advance(i == 0 ? 0.2 : s);
      const std::vector<std::string> now = effects->SoundingClips();
      // Silence is recorded as an empty name, so the list keeps one entry a speaker and a missing
      // reaction shows at its own index.
      heard.push_back(now.empty() ? "" : now.back());
      effects->Stop();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Sounds/Bad", "Sounds/Clap", "Sounds/Match"}));
  }
  for (int i = 0; i < 3; ++i) wrestlers[static_cast<std::size_t>(i)]->currentCharacterAllignment = kept[static_cast<std::size_t>(i)];
}

TEST_F(RingMicSkitTest, SpeakersTheLayoutHasNoPlaceForAreLeftOutAndEmptyEntriesKeepTheirIndex) {
  // A team of six with a layout of four; an empty entry at index 1.
  WAniationManager::Team team = Team(6);
  // The gap must not close up: places go by the index in the team, not by the number of speakers
  // made so far.
  team[1] = nullptr;
  Manager()->PlaySkit(team, Layout(300, 4));
  ASSERT_EQ(Manager()->speakers.size(), 3u) << "indices 0, 2 and 3; 4 and 5 have no place";
  // speakers holds only the figures made, so its entry 1 is team index 2. Its place is -300 + 2 *
  // 120 = -60, which the figure's scale of 140 turns into about -0.43.
  const float x = platform::Transform::Of(Manager()->speakers[1]->GetGameObject())->LocalPosition().x;
  EXPECT_NEAR(x, Layout(300, 4).positions[2].x / 140, 1e-4f) << "the third entry takes index 2's place";
  Manager()->Clear();
  EXPECT_TRUE(Manager()->speakers.empty());
  EXPECT_FALSE(Manager()->IsCallPending(WAniationManager::COMPLETE_MIC_SKIT)) << "a clean-up cancels the stage-down";
}

TEST_F(RingMicSkitTest, ANameWithAPathInItIsNoSoundsName) {
  // A copy, so that the loader's card keeps its real name.
  auto speaker = std::make_shared<WrestlerBaseCard>(*wrestlers[0]);
  speaker->name = "../x";
  ShowHandOver::Instance().isQuick = false;
  Manager()->PlayMicSpot({speaker}, Layout(300, 1));
  // Past the first turn at 3 s, when the speaker's name would be used to look up a sound.
  engine->Advance(3.2);
  // The name has to be turned down before a key is built from it; the second check shows that no
  // such key reached the sound loader's log.
  EXPECT_TRUE(LogContains("is no sound's name"));
  EXPECT_FALSE(LogContains("sound resource \"sound2.0/../x\""));
}

TEST_F(RingMicSkitTest, TheTwoLayoutSoundsAreShippedClipsLongerThanTheirStagesWait) {
  // 782 and 783 play one sound at 3 s instead of the turns: each is a real clip that lasts into
  // the quiet before the stage comes down.
  for (const char* key : {"sound2.0/528", "sound2.0/410"}) {
    SCOPED_TRACE(key);
    const auto clip = platform::AudioClip::Load(key);
    ASSERT_NE(clip, nullptr);
    // With the sound starting at 3 s, 5 s is what layout 782's mic spot has left before its stage
    // comes down at 8 s.
    EXPECT_GT(clip->Length(), 2.0);
    EXPECT_LT(clip->Length(), 5.0);
  }
  EXPECT_FALSE(LogContains("sound2.0/528")) << "neither is reported missing";
  EXPECT_FALSE(LogContains("sound2.0/410"));
}

}  // namespace
}  // namespace tuvex::test
