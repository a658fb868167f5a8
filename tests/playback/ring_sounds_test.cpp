// The ring's sounds: the sources follow the sound-effects switch, the bell brings the crowd back,
// grunts take the wrestler's voice, a fast boo stirs the crowd for two seconds.
#include <gtest/gtest.h>

#include <string>

#include "data/catalogue/DataLoader.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "playback/ring/AnimSoundController.h"
#include "playback/ring/CrowdAnimator.h"
#include "playback/ring_fixture.h"
#include "shell/SoundController.h"

namespace tuvex::test {
namespace {

// Open brings up the ring with the effects switch in a chosen position and gives its sound
// controller clips with known names. The tests then call the controller and use Heard to read
// which clips are sounding on which source: bell and hits on audioSource, grunts on
// additionalSource, boos on crowdSource.
class RingSoundsTest : public RingTest {
 protected:
  AnimSoundController* Open(bool effects) {
    // The switch has to be set before the ring opens, because the ring's sources are expected to
    // follow it as soon as they are there.
    SoundController::Instance()->audioSource->SetEnabled(effects);
    if (!Watch(Booked({Type::MATCH}))) return nullptr;
    AnimSoundController* sounds = AnimSoundController::instance;
    if (!sounds) return nullptr;
    // The opening segment's quick view rang its bell as it was made; the test's own come after.
    if (platform::AudioSource* source = sounds->audioSource.Get()) source->Stop();
    // Stand-in clips of the game's own, so that what sounds can be told apart by name.
    sounds->bell = platform::AudioClip::Load("Sounds/Bell");
    sounds->fastboo = platform::AudioClip::Load("Sounds/Bad");
    // Two clips make 0 and 1 the valid indexes, which the test of hits outside the list relies on.
    sounds->hit = {platform::AudioClip::Load("Sounds/Button"), platform::AudioClip::Load("Sounds/Clap")};
    sounds->grunt = {platform::AudioClip::Load("Sounds/And")};
    sounds->femalegrunt = {platform::AudioClip::Load("Sounds/AndFemale")};
    return sounds;
  }
  // The first card of the wanted gender, where true stands for a man, or -1 if the catalogue has
  // none.
  static int32_t Wrestler(bool man) {
    for (const auto& [id, card] : DataLoader::Instance().wrestlers)
      if (card->gender == man) return id;
    return -1;
  }
  static std::vector<std::string> Heard(const platform::Ref<platform::AudioSource>& source) {
    return source->SoundingClips();
  }
};

TEST_F(RingSoundsTest, WithEffectsOffTheRingIsSilentEvenAfterABell) {
  AnimSoundController* sounds = Open(false);
  ASSERT_NE(sounds, nullptr);
  for (auto* source : {sounds->audioSource.Get(), sounds->additionalSource.Get(), sounds->crowdSource.Get()})
    EXPECT_FALSE(source->IsEnabled());
  // With effects on, a bell brings the crowd back. Here it must not switch the source on against
  // the viewer's setting.
  sounds->PlayBell();
  sounds->PlayHit();
  sounds->PlayFastBoo();
  sounds->PlayGrunt(std::to_string(Wrestler(true)));
  EXPECT_FALSE(sounds->crowdSource->IsEnabled()) << "the bell keeps the crowd off";
  EXPECT_TRUE(Heard(sounds->audioSource).empty());
  EXPECT_TRUE(Heard(sounds->additionalSource).empty());
  EXPECT_TRUE(Heard(sounds->crowdSource).empty());
}

TEST_F(RingSoundsTest, ABellStopsTheCrowdsFadeAndBringsItBack) {
  AnimSoundController* sounds = Open(true);
  ASSERT_NE(sounds, nullptr);
  EXPECT_TRUE(sounds->crowdSource->IsEnabled());
  sounds->PlayEnd();
  engine->Advance(1);
  EXPECT_LT(sounds->crowdSource->Volume(), AnimSoundController::CROWD_VOLUME);
  sounds->PlayBell();
  EXPECT_EQ(Heard(sounds->audioSource), std::vector<std::string>{"Sounds/Bell"});
  EXPECT_FLOAT_EQ(sounds->crowdSource->Volume(), 0.75f);
  // Long enough for a fade that was still running to pull the volume down again, so the unchanged
  // value shows that the bell ended the fade and did not just reset the volume once.
  engine->Advance(2);
  EXPECT_FLOAT_EQ(sounds->crowdSource->Volume(), 0.75f) << "the fade was stopped";
}

TEST_F(RingSoundsTest, GruntsTakeTheWrestlersVoice) {
  AnimSoundController* sounds = Open(true);
  ASSERT_NE(sounds, nullptr);
  // The last three ids are text that is no number, a number not in the catalogue and an empty
  // string. Each must stay silent, without falling back to one of the voices.
  const struct {
    std::string id;
    std::vector<std::string> heard;
  } cases[] = {{std::to_string(Wrestler(true)), {"Sounds/And"}},
               {std::to_string(Wrestler(false)), {"Sounds/AndFemale"}},
               {"not a wrestler", {}},
               {"999999", {}},
               {"", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Clears the grunt of the case before, which would otherwise still be heard in a silent case.
    sounds->additionalSource->Stop();
    sounds->PlayGrunt(c.id);
    EXPECT_EQ(Heard(sounds->additionalSource), c.heard);
  }
  EXPECT_TRUE(LogContains("\"not a wrestler\" is no wrestler; no grunt"));
}

TEST_F(RingSoundsTest, AHitOutsideTheListIsSilentAndToldOnce) {
  AnimSoundController* sounds = Open(true);
  ASSERT_NE(sounds, nullptr);
  sounds->PlayHit(1);
  EXPECT_EQ(Heard(sounds->audioSource), std::vector<std::string>{"Sounds/Clap"});
  sounds->audioSource->Stop();
  // Emptied so that the count below covers these two calls only.
  platform::ClearLogRing();
  sounds->PlayHit(2);
  sounds->PlayHit(-1);
  EXPECT_TRUE(Heard(sounds->audioSource).empty());
  int told = 0;
  // Each matching line adds 1. Two bad calls, one on either side of the list, must leave a single
  // line, so a repeated mistake does not flood the log.
  for (const auto& line : platform::RecentLogLines()) told += line.find("AnimSoundController.PlayHit") != std::string::npos;
  EXPECT_EQ(told, 1);
  // With no clips at all even the call without an index has nothing to choose from and must stay
  // silent.
  sounds->hit.clear();
  sounds->PlayHit();
  EXPECT_TRUE(Heard(sounds->audioSource).empty());
}

TEST_F(RingSoundsTest, AFastBooStirsTheCrowdForTwoSeconds) {
  AnimSoundController* sounds = Open(true);
  ASSERT_NE(sounds, nullptr);
  CrowdAnimator* crowd = Manager()->crowd->GetComponent<CrowdAnimator>();
  ASSERT_NE(crowd, nullptr);
  sounds->PlayFastBoo();
  EXPECT_EQ(Heard(sounds->crowdSource), std::vector<std::string>{"Sounds/Bad"});
  EXPECT_EQ(crowd->speed, 5);
  // The steps at 1.9 s and 2.1 s enclose the two seconds, after which the crowd falls back to its
  // normal speed of 1.
  engine->Advance(1.9);
  EXPECT_EQ(crowd->speed, 5);
  engine->Advance(0.2);
  EXPECT_EQ(crowd->speed, 1);
}

}  // namespace
}  // namespace tuvex::test
