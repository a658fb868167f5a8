#pragma once
// The game's one sound service: the short effects of every screen on one source, the spoken and
// jingled sequences (one at a time), the music player with its song list and its rotation that
// plays every switched-on track once before any repeats, the cash-count loop, the card sounds
// after an unlock, the settings screen's six on/off switches, and the three looping card
// backgrounds that the animated-effects setting starts and stops. Every setting lives in the
// key-value store. Without an audio device everything runs silent on the virtual clock, and the
// clips' lengths still come from the files.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/session/EffectsSetting.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"

namespace tuvex {

class SoundController : public platform::Component {
 public:
  using Clip = std::shared_ptr<const platform::AudioClip>;

  // The tracks that a first start leaves out of the rotation, and the tutorial's track.
  static constexpr int OFF_TRACK_A = 15;
  static constexpr int OFF_TRACK_B = 16;
  static constexpr int TUTORIAL_TRACK = 13;
  static constexpr float MUSIC_VOLUME = 0.7f;
  static constexpr double VOLUME_FADE = 0.5;
  static constexpr double UNLOCK_DELAY = 1;
  static constexpr double VIDEO_DELAY = 1;
  // The background video's resource key.
  static constexpr const char* BACKGROUND_VIDEO = "WBG";

  // One row of the song list: the toggle that keeps the track in the rotation, its title, and
  // the row's button (labelled "Play" or "Playing") that starts the track.
  struct SongRow {
    platform::Ref<platform::UIToggle> toggle;
    platform::Ref<platform::UILabel> title;
    platform::Ref<platform::UIButton> button;
    platform::Ref<platform::UILabel> buttonLabel;
  };

  SoundController() = default;
  SoundController(const SoundController&) = default;

  // The game's one sound manager while it lives (the game root's SoundController).
  static SoundController* Instance();
  // The stored state of track i's toggle: on, except the two tracks a first start leaves out.
  static bool StoredTrackOn(int track);

  platform::Ref<platform::UILabel> musicLabel;
  platform::Ref<platform::UIImage> musicSwitcher, soundSwitcher, foilSwitcher, quickSwitcher, fedSwitcher, showSwitcher;
  platform::Ref<platform::AudioSource> audioSource;
  platform::Ref<platform::AudioSource> musicSource;
  platform::Ref<platform::AudioSource> cashSource;
  Clip tagClip, sponsorClip, feudClip;
  // What a turned card of those kinds says as its back comes into view.
  Clip matchClip, micSpotClip, skitClip, venueClip;
  // The spoken connector between two tag partners' names ("and" itself is a C++ keyword).
  Clip andClip, andFemale;
  Clip purchase, good, tweener, bad, bell, upgrade, venue1, venue2, button, clap, unlock;
  // The blow a blood feud card lands as it enters.
  Clip hit;
  std::vector<Clip> bonuses;
  std::vector<SongRow> mToggle;
  platform::Ref<platform::UILabel> favBonus;
  platform::Color fav1Color{1, 0.84f, 0.2f, 1};
  platform::Color fav2Color{0.55f, 0.8f, 1, 1};
  // The still picture the card backgrounds show while the animation is off; while it is on the
  // first video player draws its frames into `image`.
  std::shared_ptr<const platform::Sprite> disabled;
  platform::Ref<platform::UIImage> image;
  platform::Ref<platform::VideoPlayer> video, mic, tagteam;

  // The animated-effects setting, which the screens that animate read from the session.
  bool& IsFoilPlasma = EffectsSetting::Instance().isFoilPlasma;
  int currentIndex = -1;
  std::vector<int> musicIndex;
  std::vector<int> playedIndex;

  // Effects, each once on the effects source over whatever plays.
  double PlaySound(const Clip& clip = nullptr);
  void PlayPurchase();
  void PlayUpgrade();
  void PlayVenue1();
  void PlayVenue2();
  void PlayAlign(WrestlerBaseCard::Align align);
  void PlayClap();
  void PlayBell();
  void PlayFav1Selected();
  void PlayFav1Unselected();
  void PlayFav2Selected();
  void PlayFav2Unselected();

  // Sequences: each ends every timed routine of the sound manager first.
  void PlaySponsor();
  void PlayTagTeam(Clip one, Clip two, bool male);
  void PlayUnlock(int32_t cardId);
  void PlayBonus(int number);

  // Music and loops.
  void PlayMusic();
  void PlayMusic(int track);
  void PlayBattle();
  void TweenVolume(float volume);
  void PauseMusic();
  void ResumeMusic();
  void PlayCashLoop();
  void StopCashLoop();

  // The settings screen's switches.
  void SwitchMusic();
  void SwitchSound();
  void SwitchPlasma();
  void CheckPlasma();
  void SwitchQuick();
  void SwitchFed();
  void SwitchShow();
  void SwitchMusicIndex(int track);
  void DisableMusicToggle(int track);

  // The caption the now-playing label shows for a track title.
  static std::string Caption(const std::string& title);
  // The card's own sound after an unlock, as a sequence or a single clip (public for the card
  // views that play it without the unlock jingle).
  void PlayCardSound(int32_t cardId);

  std::string TypeName() const override { return "SoundController"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Effect(const Clip& clip);
  void StartSequence(platform::Routine routine);
  void ApplyPlasma(bool on);
  void ShowFavourite(const char* text, const platform::Color& color);
  std::string TrackTitle(int track) const;
  SongRow* Row(int track);
  // Tracks whose clip did not load: skipped from then on, each logged once.
  bool LoadTrack(int track);

  static platform::Routine StartUp(SoundController* self);
  static platform::Routine VideosAfterDelay(SoundController* self);
  static platform::Routine Sponsor(SoundController* self);
  static platform::Routine TagTeam(SoundController* self, Clip one, Clip two, bool male);
  static platform::Routine Unlock(SoundController* self, int32_t cardId);
  static platform::Routine Bonus(SoundController* self, int number);

  bool started_ = false;
  bool paused_ = false;
  // Set when no track of the rotation could be loaded: the per-frame check stops asking.
  bool noPlayableTrack_ = false;
  std::set<int> failedTracks_;
};

}  // namespace tuvex
