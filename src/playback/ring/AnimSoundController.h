#pragma once
// The ring's sound-effect player: the bells, bodies landing on the mat and the floor, hits, rope
// bounces, grunts, the finisher sting and the crowd's reactions, each on one of three sources (the
// effects, the grunts, the crowd). Every piece of the ring plays its sounds through it by name;
// the sources follow the player's sound-effects switch as the ring opens.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tuvex {

class AnimSoundController : public platform::Component {
 public:
  using Clip = std::shared_ptr<const platform::AudioClip>;

  static constexpr float CROWD_VOLUME = 0.75f;
  static constexpr double BOO_TIME = 2;
  static constexpr float BOO_SPEED = 5;
  static constexpr double CROWD_FADE = 2;

  AnimSoundController() = default;
  AnimSoundController(const AnimSoundController&) = default;

  // The controller of the open ring scene.
  static AnimSoundController* instance;

  platform::Ref<platform::AudioSource> audioSource;
  platform::Ref<platform::AudioSource> additionalSource;
  platform::Ref<platform::AudioSource> crowdSource;

  Clip bell, end, mat, floor, cheer, fastboo, rope, fastGood, fastBad, fastMixed, finisher, clap;
  std::vector<Clip> hit;
  std::vector<Clip> grunt;
  std::vector<Clip> femalegrunt;

  // Fills the clip slots with the ring's own sounds ("Sounds/Ring/...").
  void LoadClips();

  void PlayBell();
  void PlayEndBell();
  void PlayFinisher();
  void PlayCheer();
  void PlayFCheer();
  void PlayFBoo();
  void PlayFMixed();
  void PlayMat();
  void PlayFloor();
  void PlayRopes();
  void PlayClap();
  void PlayHit();
  void PlayHit(int index);
  // A grunt in the wrestler's voice; nothing for a name that is no wrestler of the catalogue.
  void PlayGrunt(std::string_view id);
  void PlayFastBoo();
  // Fades the crowd out.
  void PlayEnd();

  std::string TypeName() const override { return "AnimSoundController"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void Play(platform::AudioSource* source, const Clip& clip);
  static bool EffectsOn();
  bool hitTold_ = false;
};

}  // namespace tuvex
