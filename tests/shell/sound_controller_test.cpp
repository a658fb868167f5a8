// The sound manager on the game's own sound files, headless: every sound keeps time on the
// virtual clock, so what sounds is read back from the sources.
#include "shell/SoundController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/seams/SoundControllerSeam.h"
#include "data/session/EffectsSetting.h"
#include "data/session/ShowHandOver.h"
#include "data/session/TutorialState.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {
namespace {

using platform::AudioClip;
using platform::GameObject;

bool Sounds(const platform::AudioSource* source, const std::string& clip) {
  // Kept in a local so that begin and end come from the same list.
  const auto names = source->SoundingClips();
  return std::find(names.begin(), names.end(), clip) != names.end();
}

// Stored settings and the tutorial flag are read when the manager starts, so a test sets them
// after SetUp and before it calls Make. Time moves only through RunFrame, RunFrames and Advance.
class SoundControllerTest : public ::testing::Test {
 protected:
  // 20 tracks have files (0 to 19); the song list may hold more rows than there are files.
  static constexpr int TRACKS = 20;

  void SetUp() override {
    platform::SetLogRingSize(2000);
    platform::ClearLogRing();
    // The rotation picks tracks at random; a fixed seed makes every run pick the same ones.
    platform::SeedRandom(21);
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    // A new store in memory for each test, so switches stored by one test do not become the start
    // settings of the next.
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    TutorialState::Instance() = {};
    ShowHandOver::Instance() = {};
  }
  void TearDown() override {
    // The raw pointers of the fixture refer to objects made in this engine and must not be used
    // after this line.
    engine.reset();
    TutorialState::Instance() = {};
    ShowHandOver::Instance() = {};
  }

  // Builds the manager with its sources, switch pictures and `rows` song rows, and runs its
  // start-up (the first frame).
  SoundController& Make(int rows = TRACKS) {
    // The sources, pictures, labels and rows all hang under this one object, which also carries
    // the manager.
    GameObject* root = platform::CreateObject("Sound");
    auto source = [&](const char* name) {
      return platform::CreateObject(name, root)->AddComponent<platform::AudioSource>();
    };
    effects = source("Effects");
    music = source("Music");
    cash = source("Cash");
    cash->SetClip("Sounds/CashLoop");
    // The cash source starts switched off, because starting the loop is what enables it and
    // stopping the loop disables it again.
    cash->SetEnabled(false);
    auto picture = [&](const char* name) {
      return platform::CreateObject(name, root)->AddComponent<platform::UIImage>();
    };
    // Adding the manager does not start it yet; its start-up waits for the first frame. That
    // leaves room to fill in the fields below.
    sound = root->AddComponent<SoundController>();
    sound->audioSource = effects;
    sound->musicSource = music;
    sound->cashSource = cash;
    sound->musicSwitcher = picture("MusicOn");
    sound->soundSwitcher = picture("SoundOn");
    sound->foilSwitcher = picture("FoilOn");
    sound->quickSwitcher = picture("QuickOn");
    sound->fedSwitcher = picture("FedOn");
    sound->showSwitcher = picture("ShowOn");
    sound->musicLabel = platform::CreateObject("Caption", root)->AddComponent<platform::UILabel>();
    // A row's position is its track number: row 7 plays "Music/7". Rows must therefore be added in
    // order, without gaps.
    for (int i = 0; i < rows; ++i) {
      GameObject* row = platform::CreateObject("Song" + std::to_string(i), root);
      SoundController::SongRow song;
      song.toggle = row->AddComponent<platform::UIToggle>();
      song.title = platform::CreateObject("Title", row)->AddComponent<platform::UILabel>();
      // The caption shows this title for the playing track, so the caption test depends on this
      // wording.
      song.title->SetText("Song " + std::to_string(i));
      GameObject* play = platform::CreateObject("Play", row);
      song.button = play->AddComponent<platform::UIButton>();
      song.buttonLabel = platform::CreateObject("Label", play)->AddComponent<platform::UILabel>();
      sound->mToggle.push_back(song);
    }
    sound->button = AudioClip::Load("Sounds/Button");
    sound->bell = AudioClip::Load("Sounds/Bell");
    sound->bad = AudioClip::Load("Sounds/Bad");
    sound->andClip = AudioClip::Load("Sounds/And");
    sound->andFemale = AudioClip::Load("Sounds/AndFemale");
    sound->tagClip = AudioClip::Load("Sounds/Tag");
    sound->upgrade = AudioClip::Load("Sounds/Upgrade");
    // Has to stay last. The start-up applies the stored settings to the switches and rows and
    // starts the first track, so all of them must be in place.
    engine->RunFrame();
    return *sound;
  }

  bool Toggle(int track) const { return sound->mToggle[track].toggle->IsOn(); }
  // Changing the toggle runs the manager's handler as a tap would: the new state is stored and the
  // rotation changes.
  void SetToggle(int track, bool on) { sound->mToggle[track].toggle->SetIsOn(on); }
  // Reports silence both when no clip is set and when the clip is not playing, so a test can tell
  // a stopped source from a running one by name.
  std::string Playing() const {
    return music->GetClip() && music->IsPlaying() ? music->GetClip()->Name() : std::string("(silence)");
  }

  std::unique_ptr<platform::Engine> engine;
  // Refers to the field inside the shared state. SetUp and TearDown assign a new value to that
  // state and do not replace the object, so the reference stays good.
  bool& tutorial = TutorialState::Instance().running;
  // These four stay null until Make has run.
  SoundController* sound = nullptr;
  platform::AudioSource* effects = nullptr;
  platform::AudioSource* music = nullptr;
  platform::AudioSource* cash = nullptr;
};

TEST_F(SoundControllerTest, FirstStartRotationAndSwitchDefaults) {
  Make();
  // Compared as sets, because the order of the rotation is not part of this check. With 20 rows it
  // holds 18 tracks, all but 15 and 16.
  std::set<int> rotation(sound->musicIndex.begin(), sound->musicIndex.end());
  std::set<int> expected;
  for (int i = 0; i < TRACKS; ++i)
    if (i != 15 && i != 16) expected.insert(i);
  EXPECT_EQ(rotation, expected);
  EXPECT_FALSE(Toggle(15));
  EXPECT_FALSE(Toggle(16));
  EXPECT_TRUE(Toggle(0));
  // Music, sound, foil, quick and federation overview on; skip show off.
  EXPECT_TRUE(sound->musicSwitcher->IsEnabled());
  EXPECT_TRUE(sound->soundSwitcher->IsEnabled());
  EXPECT_TRUE(sound->foilSwitcher->IsEnabled());
  EXPECT_TRUE(sound->quickSwitcher->IsEnabled());
  EXPECT_TRUE(sound->fedSwitcher->IsEnabled());
  EXPECT_FALSE(sound->showSwitcher->IsEnabled());
  EXPECT_TRUE(sound->IsFoilPlasma);
  // The start-up's own toggle changes store nothing: the first start keeps its defaults.
  EXPECT_FALSE(platform::KeyValueStore::Instance().HasKey("MusicIndex0"));
  // A track of the rotation plays, and its row says so.
  ASSERT_NE(sound->currentIndex, -1);
  // The first pick is random, so the test asks only that it belongs to the rotation.
  EXPECT_TRUE(expected.contains(sound->currentIndex));
  EXPECT_EQ(Playing(), "Music/" + std::to_string(sound->currentIndex));
  EXPECT_EQ(sound->mToggle[sound->currentIndex].buttonLabel->Text(), "Playing");
  // The playing row's button is off, so the track cannot be started again from its own row.
  EXPECT_FALSE(sound->mToggle[sound->currentIndex].button->IsInteractable());
  EXPECT_FLOAT_EQ(music->Volume(), SoundController::MUSIC_VOLUME);
}

TEST_F(SoundControllerTest, StoredSettingsAreAppliedAtStartUp) {
  auto& store = platform::KeyValueStore::Instance();
  // Every value written here is the opposite of the first-start default, so a setting that was not
  // read would show. Track 15 is normally out of the rotation and track 3 in it.
  store.SetBool("Music", false);
  store.SetBool("Audio", false);
  store.SetBool("FoilPlasma", false);
  store.SetBool("QuickSim", false);
  store.SetBool("SkipShow", true);
  store.SetBool("MusicIndex15", true);
  store.SetBool("MusicIndex3", false);
  Make();
  EXPECT_FALSE(music->IsEnabled());
  EXPECT_FALSE(effects->IsEnabled());
  EXPECT_FALSE(sound->musicSwitcher->IsEnabled());
  EXPECT_FALSE(sound->soundSwitcher->IsEnabled());
  EXPECT_FALSE(sound->foilSwitcher->IsEnabled());
  EXPECT_FALSE(sound->IsFoilPlasma);
  // The field is optional: comparing with a filled false makes sure the setting was handed over,
  // since an unset value would not be equal.
  EXPECT_EQ(ShowHandOver::Instance().isQuick, std::optional<bool>(false));
  EXPECT_TRUE(sound->showSwitcher->IsEnabled());
  EXPECT_TRUE(std::count(sound->musicIndex.begin(), sound->musicIndex.end(), 15));
  EXPECT_FALSE(std::count(sound->musicIndex.begin(), sound->musicIndex.end(), 3));
  // A rotation exists, but with the music switched off the start-up must not start a track.
  EXPECT_EQ(Playing(), "(silence)");
}

TEST_F(SoundControllerTest, TutorialStartsTrackThirteen) {
  // Set before Make, because the start-up decides on the first track.
  tutorial = true;
  Make();
  EXPECT_EQ(sound->currentIndex, SoundController::TUTORIAL_TRACK);
  EXPECT_EQ(Playing(), "Music/13");
}

TEST_F(SoundControllerTest, RotationPlaysEveryTrackOnceBeforeANewCycle) {
  Make();
  const size_t rotation = sound->musicIndex.size();
  // The start-up has already played one track, so the loop starts at 1 and asks for 17 more from
  // the rotation of 18.
  std::set<int> heard{sound->currentIndex};
  for (size_t i = 1; i < rotation; ++i) {
    sound->PlayMusic();
    // insert reports false in second when the track was heard before, which makes a repeat within
    // the cycle fail.
    EXPECT_TRUE(heard.insert(sound->currentIndex).second) << "track " << sound->currentIndex << " repeated";
  }
  EXPECT_EQ(heard.size(), rotation);
  EXPECT_EQ(sound->playedIndex.size(), rotation);
  // The next pick starts a new cycle.
  sound->PlayMusic();
  // The list of played tracks was full, so it is emptied and then holds just the new pick.
  EXPECT_EQ(sound->playedIndex.size(), 1u);
  EXPECT_TRUE(heard.contains(sound->currentIndex));
}

TEST_F(SoundControllerTest, PlayingATrackMovesTheRowMarksAndTheCaption) {
  Make();
  // Track 4 is played first only so that there is a row whose marks must be taken back when 7
  // starts.
  sound->PlayMusic(4);
  sound->PlayMusic(7);
  EXPECT_EQ(sound->mToggle[4].buttonLabel->Text(), "Play");
  EXPECT_TRUE(sound->mToggle[4].button->IsInteractable());
  EXPECT_EQ(sound->mToggle[4].title->GetColor(), platform::Color::White());
  EXPECT_EQ(sound->mToggle[7].buttonLabel->Text(), "Playing");
  EXPECT_EQ(sound->musicLabel->Text(), "<size=32>Tap for Songlist</size>\n<size=22>Now Playing: <i>Song 7<i></size>");
  EXPECT_EQ(Playing(), "Music/7");
  // Playing a track that is out of the rotation switches its toggle on and puts it back.
  sound->PlayMusic(15);
  EXPECT_TRUE(Toggle(15));
  EXPECT_TRUE(std::count(sound->musicIndex.begin(), sound->musicIndex.end(), 15));
  // The fallback is false, so the check passes only if true was really stored.
  EXPECT_TRUE(platform::KeyValueStore::Instance().GetBool("MusicIndex15", false));
  // The song row's button starts its track.
  sound->mToggle[9].button->Click();
  EXPECT_EQ(sound->currentIndex, 9);
}

TEST_F(SoundControllerTest, TrackToggles) {
  Make(3);
  // Two rows in rotation (0 and 1; row 2 is on too, three in all): switching one off stores it.
  ASSERT_EQ(sound->musicIndex.size(), 3u);
  const int playing = sound->currentIndex;
  // The next row, wrapping round: with track 2 playing it is row 0, so it never is the playing
  // one.
  const int other = (playing + 1) % 3;
  SetToggle(other, false);
  // The fallback is true here, so a missing key fails as well.
  EXPECT_FALSE(platform::KeyValueStore::Instance().GetBool("MusicIndex" + std::to_string(other), true));
  EXPECT_EQ(sound->currentIndex, playing) << "switching off a track that is not playing changes nothing else";
  // Switching off the playing track starts another at once.
  SetToggle(playing, false);
  EXPECT_NE(sound->currentIndex, playing);
  EXPECT_EQ(sound->musicIndex.size(), 1u);
  // Two of the three rows are off now. With 2 playing and 0 switched off first, only track 1 is
  // left, and it must be the one that plays.
  const int last = sound->musicIndex.front();
  EXPECT_EQ(sound->currentIndex, last);
  EXPECT_EQ(Playing(), "Music/" + std::to_string(last));
  // The last track cannot leave the rotation: its toggle comes back on and it keeps playing.
  SetToggle(last, false);
  // The handler turns the toggle on again by itself, so the row and the rotation still agree.
  EXPECT_TRUE(Toggle(last));
  EXPECT_EQ(sound->musicIndex, std::vector<int>{last});
  EXPECT_EQ(Playing(), "Music/" + std::to_string(last));
  // Switching a track back on appends it.
  SetToggle(playing, true);
  EXPECT_EQ(sound->musicIndex.size(), 2u);
  EXPECT_TRUE(platform::KeyValueStore::Instance().GetBool("MusicIndex" + std::to_string(playing), false));
}

TEST_F(SoundControllerTest, EmptyRotationFallsBackToAllTracks) {
  auto& store = platform::KeyValueStore::Instance();
  // Every row is stored as off, so the start-up finds no track in the rotation.
  for (int i = 0; i < 4; ++i) store.SetBool("MusicIndex" + std::to_string(i), false);
  Make(4);
  // Playing a track outside the rotation puts it back in, as the row test shows with 15, so one
  // entry is as acceptable as none.
  EXPECT_TRUE(sound->musicIndex.empty() || sound->musicIndex.size() == 1u);
  EXPECT_NE(sound->currentIndex, -1);
  EXPECT_NE(Playing(), "(silence)");
}

TEST_F(SoundControllerTest, TrackWithoutAFileIsSkippedAndLoggedOnce) {
  auto& store = platform::KeyValueStore::Instance();
  // Only rows 20 and 21 are on, and neither has a file; row 19 has one but is off.
  for (int i = 0; i < 22; ++i) store.SetBool("MusicIndex" + std::to_string(i), i >= 20);
  // Cleared before Make, because the first failed load may already be logged during the start-up
  // frame.
  platform::ClearLogRing();
  Make(22);
  // With nothing playing, the manager has 30 frames in which it could try again. One line per
  // track shows that it does not repeat the message.
  for (int frame = 0; frame < 30; ++frame) engine->RunFrame();
  const auto lines = platform::RecentLogLines();
  const auto count = [&](const std::string& text) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_EQ(count("music track 20 could not be loaded"), 1);
  EXPECT_EQ(count("music track 21 could not be loaded"), 1);
  // The rotation is not empty, only unplayable, so the manager stays silent and does not take a
  // track that the player switched off.
  EXPECT_EQ(Playing(), "(silence)");
  // A playable track still plays when asked for by its row.
  sound->PlayMusic(19);
  EXPECT_EQ(Playing(), "Music/19");
}

TEST_F(SoundControllerTest, FinishedTrackIsFollowedByAnother) {
  Make();
  const int first = sound->currentIndex;
  // Half a second past the end gives the manager time to notice that the track has finished. The
  // clock is virtual, so nothing really waits.
  engine->Advance(music->GetClip()->Length() + 0.5);
  // It cannot be the same track: 17 tracks of the cycle are still unplayed.
  EXPECT_NE(sound->currentIndex, first);
  EXPECT_EQ(sound->playedIndex.size(), 2u);
  // Paused, the check starts nothing.
  sound->PauseMusic();
  const int paused = sound->currentIndex;
  // A whole track length passes, which would have brought the next track if the pause were taken
  // for an ending.
  engine->Advance(music->GetClip()->Length() + 0.5);
  EXPECT_EQ(sound->currentIndex, paused);
  sound->ResumeMusic();
  EXPECT_EQ(Playing(), "Music/" + std::to_string(paused));
}

TEST_F(SoundControllerTest, MusicSwitchStopsAndRestarts) {
  Make();
  sound->SwitchMusic();
  EXPECT_EQ(Playing(), "(silence)");
  EXPECT_FALSE(platform::KeyValueStore::Instance().GetBool("Music", true));
  EXPECT_FALSE(sound->musicSwitcher->IsEnabled());
  // A silent source could look like a finished track; these frames show that the check does not
  // start a new one while music is off.
  engine->RunFrames(3);
  EXPECT_EQ(Playing(), "(silence)");
  const size_t played = sound->playedIndex.size();
  sound->SwitchMusic();
  engine->RunFrame();
  EXPECT_NE(Playing(), "(silence)");
  // Switching on again picks a new track and does not resume the old one, so the played list grows
  // by one.
  EXPECT_EQ(sound->playedIndex.size(), played + 1);
  EXPECT_TRUE(platform::KeyValueStore::Instance().GetBool("Music", false));
}

TEST_F(SoundControllerTest, EffectsAndTheirLengths) {
  Make();
  const double buttonLength = AudioClip::Load("Sounds/Button")->Length();
  // Guards the comparisons below: a clip that failed to load with length zero would make them pass
  // without meaning.
  EXPECT_GT(buttonLength, 0.03);
  // Without an argument the button sound is played. The returned length is what a caller needs to
  // know how long to wait.
  EXPECT_DOUBLE_EQ(sound->PlaySound(), buttonLength);
  EXPECT_TRUE(Sounds(effects, "Sounds/Button"));
  const double bellLength = sound->PlaySound(sound->bell);
  EXPECT_DOUBLE_EQ(bellLength, AudioClip::Load("Sounds/Bell")->Length());
  EXPECT_TRUE(Sounds(effects, "Sounds/Bell"));
  // Effects off: nothing sounds, and the lengths still come from the files.
  sound->SwitchSound();
  EXPECT_FALSE(platform::KeyValueStore::Instance().GetBool("Audio", true));
  // Ends the button and bell sounds started above, so that an empty list afterwards proves the
  // next call started nothing.
  effects->Stop();
  EXPECT_DOUBLE_EQ(sound->PlaySound(), buttonLength);
  EXPECT_TRUE(effects->SoundingClips().empty());
  // The seam the screens use reaches the real manager.
  sound->SwitchSound();
  // Effects were switched on again just before, otherwise the call would arrive but stay silent.
  SoundControllerSeam::playSound.Call();
  EXPECT_TRUE(Sounds(effects, "Sounds/Button"));
}

TEST_F(SoundControllerTest, CashLoopOnlyWithEffectsOn) {
  Make();
  SoundControllerSeam::playCashLoop.Call();
  EXPECT_TRUE(cash->IsEnabled());
  EXPECT_TRUE(Sounds(cash, "Sounds/CashLoop"));
  // The loop has to be still playing three seconds later without being started again.
  engine->Advance(3);
  EXPECT_TRUE(cash->IsPlaying()) << "the loop keeps sounding";
  sound->StopCashLoop();
  EXPECT_FALSE(cash->IsEnabled());
  EXPECT_FALSE(cash->IsPlaying());
  sound->SwitchSound();
  // With effects off the request must leave the source disabled, which is also the state
  // StopCashLoop leaves behind.
  sound->PlayCashLoop();
  EXPECT_FALSE(cash->IsEnabled());
  EXPECT_FALSE(cash->IsPlaying());
}

TEST_F(SoundControllerTest, TagTeamSequenceWaitsTheDeepConnector) {
  Make();
  const auto one = AudioClip::Load("Sounds/Clap");
  const auto two = AudioClip::Load("Sounds/Upgrade");
  const double andLength = sound->andClip->Length();
  // The margin matches the steps below: the clock runs 0.02 past the first name and later 0.03
  // past the female connector, 0.05 together. With a smaller difference the second name could be
  // due too early.
  ASSERT_GT(andLength, sound->andFemale->Length() + 0.05) << "the two connectors must differ for this test";
  // The last argument chooses the connector; false plays the female one.
  sound->PlayTagTeam(one, two, false);
  engine->RunFrame();
  EXPECT_TRUE(Sounds(effects, "Sounds/Clap"));
  engine->Advance(one->Length() + 0.02);
  EXPECT_TRUE(Sounds(effects, "Sounds/AndFemale"));
  EXPECT_FALSE(Sounds(effects, "Sounds/And"));
  // Past the female connector's length but not the male one's: the second name still waits.
  engine->Advance(sound->andFemale->Length() + 0.03);
  EXPECT_FALSE(Sounds(effects, "Sounds/Upgrade"));
  // Brings the total since the end of the first name to the male connector's length plus 0.05, so
  // the second name is now due.
  engine->Advance(andLength - sound->andFemale->Length());
  EXPECT_TRUE(Sounds(effects, "Sounds/Upgrade"));
}

TEST_F(SoundControllerTest, ANewSequenceEndsTheRunningOne) {
  Make();
  // The sponsor sequence plays the bell and, once it has ended, a second sound.
  sound->PlaySponsor();
  engine->RunFrame();
  EXPECT_TRUE(Sounds(effects, "Sounds/Bell"));
  sound->PlayTagTeam(AudioClip::Load("Sounds/Clap"), AudioClip::Load("Sounds/Clap"), true);
  // Goes past the moment when the sponsor's second sound would have started, so its absence means
  // the sequence was stopped and is not just late.
  engine->Advance(sound->bell->Length() + 0.1);
  EXPECT_FALSE(Sounds(effects, "Sounds/Bad")) << "the sponsor's second sound was cancelled";
}

TEST_F(SoundControllerTest, SwitchesStoreAndShow) {
  Make();
  auto& store = platform::KeyValueStore::Instance();
  struct Case {
    const char* key;
    bool initial;
    std::function<void()> flip;
    platform::UIImage* picture;
  };
  // Built after Make, since the pictures are read from the manager at this point.
  const Case cases[] = {
      {"FoilPlasma", true, [this] { sound->SwitchPlasma(); }, sound->foilSwitcher.Get()},
      {"QuickSim", true, [this] { sound->SwitchQuick(); }, sound->quickSwitcher.Get()},
      {"FedOverview", true, [this] { sound->SwitchFed(); }, sound->fedSwitcher.Get()},
      {"SkipShow", false, [this] { sound->SwitchShow(); }, sound->showSwitcher.Get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    c.flip();
    // The fallback is the value before the flip, so a switch that stored nothing fails. The second
    // flip uses the opposite fallback for the same reason.
    EXPECT_EQ(store.GetBool(c.key, c.initial), !c.initial);
    EXPECT_EQ(c.picture->IsEnabled(), !c.initial);
    c.flip();
    EXPECT_EQ(store.GetBool(c.key, !c.initial), c.initial);
    EXPECT_EQ(c.picture->IsEnabled(), c.initial);
  }
  // The loop left each switch as it found it, so a single flip turns the foil effect off here.
  sound->SwitchPlasma();
  EXPECT_FALSE(sound->IsFoilPlasma);
  // The foil setting is kept in two places, the manager's own flag and the shared session setting,
  // and a flip must change both.
  EXPECT_FALSE(EffectsSetting::Instance().isFoilPlasma);
  sound->SwitchQuick();
  EXPECT_EQ(ShowHandOver::Instance().isQuick, std::optional<bool>(false));
}

TEST_F(SoundControllerTest, FavouriteNotices) {
  Make();
  auto* label = platform::CreateObject("Fav")->AddComponent<platform::UILabel>();
  // Hidden first, so that the later check shows the notice turned the label on.
  label->GetGameObject()->SetActive(false);
  // Make leaves this label unset, so it has to be given before a notice is asked for.
  sound->favBonus = label;
  sound->PlayFav2Selected();
  EXPECT_EQ(label->Text(), "Favorite Assigned!");
  EXPECT_EQ(label->GetColor(), sound->fav2Color);
  EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
  // Assigning a favourite plays the upgrade sound, taking one back only the button sound; the
  // colour tells the first favourite from the second.
  EXPECT_TRUE(Sounds(effects, "Sounds/Upgrade"));
  sound->PlayFav1Unselected();
  EXPECT_EQ(label->Text(), "Favorite Unassigned!");
  EXPECT_EQ(label->GetColor(), sound->fav1Color);
  EXPECT_TRUE(Sounds(effects, "Sounds/Button"));
}

}  // namespace
}  // namespace tuvex
