// Sound clips and sources, headless: clip lengths from WAV and Ogg data written here, and
// sources that "play" for their clip's length on the virtual clock.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/Tweens.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/system/Paths.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Writes the low 16 bits with the least significant byte first, as both RIFF and Ogg store
// integers. Higher bits are dropped, so 0x1234 becomes 34 12 and 0x11234 gives the same two bytes.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xff);
  b.push_back((v >> 8) & 0xff);
}
// Puts the low half before the high half, which keeps all four bytes little-endian: 0x01020304 is
// stored as 04 03 02 01.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}
// Copies exactly four characters without a terminator, so the tag must be at least four long; "fmt
// " needs its trailing space for that reason.
void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A 16-bit PCM WAV of frames sample frames of a quiet saw wave; declaredFrames lets a test
// write a header that claims more than is there.
std::vector<uint8_t> Wav(int rate, int channels, uint32_t frames, uint32_t declaredFrames = 0) {
  // Bytes in one sample frame: two per 16-bit sample, times the channels, so 2 for mono and 4 for
  // stereo.
  const uint32_t block = 2 * channels;
  // Zero means "declare what is really written". Any other value changes the sizes in the header,
  // while the sample loop below still writes frames frames.
  const uint32_t dataBytes = (declaredFrames ? declaredFrames : frames) * block;
  std::vector<uint8_t> b;
  PutTag(b, "RIFF");
  Put32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "LIST");  // an unrelated chunk of odd size, padded, before the format
  // The size counts the three payload bytes but not the pad byte after them. A parser that steps
  // by the bare size would land one byte early and miss the format chunk.
  Put32(b, 3);
  b.insert(b.end(), {'a', 'b', 'c', 0});
  PutTag(b, "fmt ");
  Put32(b, 16);
  // Format tag 1 is plain PCM.
  Put16(b, 1);
  Put16(b, channels);
  Put32(b, rate);
  // Bytes per second: 22050 Hz mono gives 22050 * 2 = 44100.
  Put32(b, rate * block);
  Put16(b, block);
  Put16(b, 16);
  PutTag(b, "data");
  Put32(b, dataBytes);
  // The mask keeps samples within 0 to 4095, so the ramp starts over about every 110 samples.
  for (uint32_t i = 0; i < frames * channels; ++i) Put16(b, (i * 37) & 0x0fff);
  return b;
}

// One Ogg page holding one packet (no CRC: only the layout and the granule position matter here).
void OggPage(std::vector<uint8_t>& b, int64_t granule, uint32_t serial, const std::vector<uint8_t>& packet) {
  PutTag(b, "OggS");
  b.push_back(0);
  b.push_back(0);
  Put32(b, static_cast<uint32_t>(granule));
  // The cast to unsigned before the shift makes a granule of -1 come out as eight 0xff bytes, the
  // Ogg mark for a page on which no packet ends.
  Put32(b, static_cast<uint32_t>(static_cast<uint64_t>(granule) >> 32));
  Put32(b, serial);
  Put32(b, 0);
  Put32(b, 0);
  // Ogg stores a packet's length as a run of bytes that add up to it, where a value below 255 ends
  // the packet: 300 becomes 255, 45.
  std::vector<uint8_t> lacing;
  std::size_t left = packet.size();
  while (left >= 255) {
    lacing.push_back(255);
    left -= 255;
  }
  // The closing value is written even when it is 0. A packet of exactly 255 bytes needs 255, 0, or
  // it would count as continued on the next page.
  lacing.push_back(static_cast<uint8_t>(left));
  // The segment count is a single byte, so one page holds a packet of at most 65024 bytes here.
  b.push_back(static_cast<uint8_t>(lacing.size()));
  b.insert(b.end(), lacing.begin(), lacing.end());
  b.insert(b.end(), packet.begin(), packet.end());
}

// Builds a stereo stream whose length is the last granule position over the rate: 72000 / 48000 =
// 1.5 s. The pages between the header and the last one are there to mislead a careless reader: one
// has no position, one stops halfway, one belongs to serial 99.
std::vector<uint8_t> VorbisOgg(uint32_t rate, int64_t lastGranule) {
  std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
  Put32(id, rate);
  id.resize(30, 0);
  std::vector<uint8_t> b;
  OggPage(b, 0, 77, id);
  OggPage(b, -1, 77, std::vector<uint8_t>(40, 3));
  OggPage(b, lastGranule / 2, 77, std::vector<uint8_t>(300, 5));
  // Counted by mistake, this position would turn the 1.5 s clip into 13.5 s.
  OggPage(b, lastGranule * 9, 99, std::vector<uint8_t>(10, 5));  // another stream's page is ignored
  OggPage(b, lastGranule, 77, std::vector<uint8_t>(20, 5));
  return b;
}

// Opus positions run at 48 kHz whatever input rate the header names, and they include the pre-skip
// samples. Hence the 44100 here must not affect the result: (48312 - 312) / 48000 = 1.0 s.
std::vector<uint8_t> OpusOgg(uint16_t preSkip, int64_t lastGranule) {
  std::vector<uint8_t> head = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 1};
  Put16(head, preSkip);
  Put32(head, 44100);
  head.resize(19, 0);
  std::vector<uint8_t> b;
  OggPage(b, 0, 5, head);
  OggPage(b, lastGranule, 5, std::vector<uint8_t>(64, 1));
  return b;
}

TEST(AudioClipFormat, LengthsAreExactToTheSample) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    double seconds;
    int rate;
    int channels;
  };
  // The cut-short WAV declares 8000 frames but holds 400, so the expected length is 400 / 8000 =
  // 0.05 s from the data present, not the 1 s its header claims.
  const std::vector<Case> cases = {
      {"mono wav", Wav(22050, 1, 11025), 0.5, 22050, 1},
      {"stereo wav", Wav(44100, 2, 1000), 1000.0 / 44100, 44100, 2},
      {"cut-short wav", Wav(8000, 1, 400, 8000), 0.05, 8000, 1},
      {"vorbis", VorbisOgg(48000, 72000), 1.5, 48000, 2},
      {"opus", OpusOgg(312, 48000 + 312), 1.0, 48000, 1},
  };
  for (const auto& c : cases) {
    auto clip = AudioClip::FromBytes(c.name, c.bytes);
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_DOUBLE_EQ(clip->Length(), c.seconds) << c.name;
    EXPECT_EQ(clip->Frequency(), c.rate) << c.name;
    EXPECT_EQ(clip->Channels(), c.channels) << c.name;
  }
}

TEST(AudioClipFormat, GarbageIsRefusedWithoutACrash) {
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      {'R', 'I', 'F', 'F'},
      {'O', 'g', 'g', 'S', 0, 0},
      std::vector<uint8_t>(100, 0xff),
  };
  for (const auto& bytes : bad) EXPECT_EQ(AudioClip::FromBytes("bad", bytes), nullptr);
  auto wav = Wav(22050, 1, 100);
  // The RIFF header and the padded LIST chunk fill bytes 0 to 23, so 30 bytes leave the "fmt " tag
  // and half of its size field.
  wav.resize(30);  // cut inside the format chunk
  EXPECT_EQ(AudioClip::FromBytes("cut", wav), nullptr);
  auto ogg = VorbisOgg(44100, 1000);
  // The stream is 541 bytes long and a third is 180, which falls inside the third page. What
  // remains whole is the header page and the page without a position.
  ogg.resize(ogg.size() / 3);
  auto partial = AudioClip::FromBytes("partial", ogg);  // only whole pages count
  // Refusing the stream and returning a shorter clip are both accepted; reporting the full length
  // is not.
  if (partial) {
    EXPECT_LT(partial->Length(), 1000.0 / 44100);
  }
}

// Gives each test a content directory with three small clips and one object carrying an
// AudioSource. Frames advance the clock by 1/30 s, so Half lasts 15 frames, Tick 3 and Theme 60.
class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Opening an ofstream does not create directories, so this has to come before the writes.
    std::filesystem::create_directories(dir / "Sounds");
    Write("Sounds/Half.wav", Wav(22050, 1, 11025));
    Write("Sounds/Tick.wav", Wav(8000, 1, 800));  // 0.1 s
    Write("Sounds/Theme.ogg", VorbisOgg(44100, 44100 * 2));
    platform::SetContentDir(dir.Path());
    // Clips are cached by key, so both caches are emptied once the directory has changed;
    // otherwise a clip loaded earlier under the same key could be returned.
    platform::Resources::ClearCache();
    AudioClip::ClearCache();
    object = platform::CreateObject("Speaker");
    source = object->AddComponent<AudioSource>();
  }
  void TearDown() override {
    // The engine goes down before the caches are cleared and the content directory is put back to
    // the environment's choice, or to none, for the tests that follow.
    EngineTest::TearDown();
    AudioClip::ClearCache();
    platform::Resources::ClearCache();
    if (const char* content = std::getenv("TUVEX_CONTENT_DIR"))
      platform::SetContentDir(std::filesystem::path(content));
    else
      platform::SetContentDir(std::nullopt);
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  TempDir dir;
  platform::GameObject* object = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipsLoadByKeyAndAreCached) {
  auto half = AudioClip::Load("Sounds/Half");
  ASSERT_NE(half, nullptr);
  EXPECT_DOUBLE_EQ(half->Length(), 0.5);
  // Compares pointers, so an equal clip loaded a second time would not pass.
  EXPECT_EQ(AudioClip::Load("Sounds/Half"), half);
  auto theme = AudioClip::Load("Sounds/Theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_DOUBLE_EQ(theme->Length(), 2.0);
  EXPECT_EQ(AudioClip::Load("Sounds/Missing"), nullptr);
  EXPECT_EQ(AudioClip::Load("../Sounds/Half"), nullptr) << "a key is a name, never a path";
}

TEST_F(AudioTest, ASourcePlaysForItsClipLengthOnTheVirtualClock) {
  source->SetClip("Sounds/Half");
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  platform::SetTimeScale(0);  // sound never follows the time scale
  // 14 frames are 14/30 s, one frame short of the 0.5 s clip, although the time scale is zero.
  engine->RunFrames(14);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->PlaybackTime(), 14.0 / 30, 1e-9);
  engine->RunFrames(1);
  EXPECT_FALSE(source->IsPlaying()) << "ended at exactly its length";
  source->Play();  // from the start again
  EXPECT_TRUE(source->IsPlaying());
  engine->RunFrames(15);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, LoopingMusicPlaysUntilStoppedAndCanBeLetRunOut) {
  source->SetClip("Sounds/Theme");
  source->SetLoop(true);
  source->Play();
  engine->RunFrames(150);  // 5 s of a 2 s clip
  EXPECT_TRUE(source->IsPlaying());
  // 5 s into a 2 s loop is two full passes and 1 s of the third.
  EXPECT_NEAR(source->PlaybackTime(), 1.0, 1e-6);
  source->SetLoop(false);  // the pass under way still finishes
  // One second, or 30 frames, is left of this pass: after 29 it still sounds, and the next frame
  // ends it.
  engine->RunFrames(29);
  EXPECT_TRUE(source->IsPlaying());
  engine->RunFrames(1);
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  source->Play();
  engine->RunFrames(3);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndStopEndsThemToo) {
  auto tick = AudioClip::Load("Sounds/Tick");
  ASSERT_NE(tick, nullptr);
  source->PlayOneShot(tick);
  // IsPlaying counts one-shots too; no clip has been set on the source yet.
  EXPECT_TRUE(source->IsPlaying());
  engine->RunFrames(3);
  EXPECT_FALSE(source->IsPlaying()) << "a 0.1 s shot is over after 3 frames";

  source->SetClip("Sounds/Half");
  source->Play();
  engine->RunFrames(10);
  source->PlayOneShot(tick, 0.5f);
  source->PlayOneShot(tick, 2.0f);
  engine->RunFrames(4);  // the shots are over, 14 frames into the 15-frame clip
  EXPECT_TRUE(source->IsPlaying()) << "the clip plays on under the shots";
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  // A null clip is reported in the log and otherwise ignored.
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(LogContains("without a clip"));
}

TEST_F(AudioTest, PauseHoldsTheRemainingTime) {
  source->SetClip("Sounds/Half");
  source->Play();
  engine->RunFrames(5);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  // Twice a second's worth of frames passes while paused and uses up nothing: 5 frames were played
  // before, so exactly 10 remain afterwards.
  engine->RunFrames(60);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  engine->RunFrames(9);
  EXPECT_TRUE(source->IsPlaying());
  engine->RunFrames(1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, SourcesAreIndependentAndDisabledOnesAreSilent) {
  auto* other = platform::CreateObject("Other")->AddComponent<AudioSource>();
  source->SetClip("Sounds/Theme");
  other->SetClip("Sounds/Theme");
  source->Play();
  other->Play();
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(other->IsPlaying());

  other->SetEnabled(false);
  EXPECT_FALSE(other->IsPlaying()) << "disabling stops it";
  other->Play();
  EXPECT_FALSE(other->IsPlaying());
  EXPECT_TRUE(LogContains("cannot play"));
  // Enabling the component again leaves the inactive object as the one reason for the next Play to
  // be refused.
  other->SetEnabled(true);
  other->GetGameObject()->SetActive(false);
  other->Play();
  EXPECT_FALSE(other->IsPlaying());
}

TEST_F(AudioTest, MuteKeepsTimeAndVolumeTweensFade) {
  source->SetClip("Sounds/Theme");
  source->SetMute(true);
  source->Play();
  engine->RunFrames(30);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->PlaybackTime(), 1.0, 1e-6);
  source->SetMute(false);

  source->SetVolume(0.8f);
  platform::Tweens::Volume(source, 0.2f, 0.5).SetEase(platform::Ease::LINEAR);
  // 15 frames are the tween's full 0.5 s, so the volume has arrived at its target.
  engine->RunFrames(15);
  EXPECT_NEAR(source->Volume(), 0.2f, 1e-4);
  // Volumes above 1 are clamped to 1.
  source->SetVolume(3);
  EXPECT_FLOAT_EQ(source->Volume(), 1);
}

TEST_F(AudioTest, ACopiedSourceTakesTheSettingsNotThePlayback) {
  source->SetClip("Sounds/Theme");
  source->SetVolume(0.3f);
  source->SetLoop(true);
  source->Play();
  // Instantiating while the original plays shows that clip, volume and loop flag carry over but
  // the running playback does not.
  platform::GameObject* copy = platform::Instantiate(object);
  auto* copied = copy->GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->GetClip(), source->GetClip());
  EXPECT_FLOAT_EQ(copied->Volume(), 0.3f);
  EXPECT_TRUE(copied->Loop());
  EXPECT_FALSE(copied->IsPlaying());
}

}  // namespace
