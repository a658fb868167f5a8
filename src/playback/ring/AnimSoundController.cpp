/*
 * Plays the ring's sounds as one-shots on three sources, one for effects, one for grunts and one
 * for the crowd. LoadClips fills the clip slots, and the Play methods pass a slot and a source to
 * one helper that ignores a missing one. Awake copies the on or off state of the SoundController's
 * effects source to all three, and PlayBell reads it again for the crowd. The crowd's volume runs
 * from PlayBell, which sets it, to PlayEnd, which fades it to zero.
 */
#include "playback/ring/AnimSoundController.h"

#include <charconv>

#include "data/catalogue/DataLoader.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "playback/ring/CrowdAnimator.h"
#include "playback/ring/WAniationManager.h"
#include "shell/SoundController.h"

namespace tuvex {

// Set in Awake and cleared in OnDestroy, so it can be null outside that span.
AnimSoundController* AnimSoundController::instance = nullptr;

namespace {

constexpr int HITS = 4;
constexpr int GRUNTS = 3;

AnimSoundController::Clip Ring(const std::string& name) { return platform::AudioClip::Load("Sounds/Ring/" + name); }

}  // namespace

// A missing SoundController or effects source counts as off.
bool AnimSoundController::EffectsOn() {
  const SoundController* sound = SoundController::Instance();
  const platform::AudioSource* effects = sound ? sound->audioSource.Get() : nullptr;
  return effects && effects->IsEnabled();
}

void AnimSoundController::Awake() {
  instance = this;
  const bool on = EffectsOn();
  for (auto* source : {audioSource.Get(), additionalSource.Get(), crowdSource.Get()})
    if (source) source->SetEnabled(on);
}

void AnimSoundController::OnDestroy() {
  // The check matters if another controller has already taken over in its own Awake: destroying
  // the older one must not clear the newer one's pointer.
  if (instance == this) instance = nullptr;
}

void AnimSoundController::LoadClips() {
  bell = Ring("Bell");
  end = Ring("End");
  mat = Ring("Mat");
  floor = Ring("Floor");
  cheer = Ring("Cheer");
  fastboo = Ring("FastBoo");
  rope = Ring("Rope");
  fastGood = Ring("FastGood");
  fastBad = Ring("FastBad");
  fastMixed = Ring("FastMixed");
  finisher = Ring("Finisher");
  clap = Ring("Clap");
  // Emptied first, so a second call does not double the lists. They end up holding Hit0 to Hit3
  // and three grunts per voice, Grunt0 to Grunt2 and FemaleGrunt0 to FemaleGrunt2.
  hit.clear();
  grunt.clear();
  femalegrunt.clear();
  for (int i = 0; i < HITS; ++i) hit.push_back(Ring("Hit" + std::to_string(i)));
  for (int i = 0; i < GRUNTS; ++i) {
    grunt.push_back(Ring("Grunt" + std::to_string(i)));
    femalegrunt.push_back(Ring("FemaleGrunt" + std::to_string(i)));
  }
}

void AnimSoundController::Play(platform::AudioSource* source, const Clip& clip) {
  // An empty slot plays nothing; a disabled source stays silent.
  if (source && clip) source->PlayOneShot(clip);
}

void AnimSoundController::PlayBell() {
  Play(audioSource.Get(), bell);
  platform::AudioSource* crowd = crowdSource.Get();
  if (!crowd) return;
  // A fade started by PlayEnd may still be running; left alive, it would pull the volume set below
  // back down to zero.
  platform::Tweens::KillByTarget(crowd);
  crowd->SetEnabled(EffectsOn());
  crowd->SetVolume(CROWD_VOLUME);
}

void AnimSoundController::PlayEndBell() { Play(audioSource.Get(), end); }
void AnimSoundController::PlayFinisher() { Play(audioSource.Get(), finisher); }
void AnimSoundController::PlayCheer() { Play(audioSource.Get(), cheer); }
void AnimSoundController::PlayFCheer() { Play(audioSource.Get(), fastGood); }
void AnimSoundController::PlayFBoo() { Play(audioSource.Get(), fastBad); }
void AnimSoundController::PlayFMixed() { Play(audioSource.Get(), fastMixed); }
void AnimSoundController::PlayMat() { Play(audioSource.Get(), mat); }
void AnimSoundController::PlayFloor() { Play(audioSource.Get(), floor); }
void AnimSoundController::PlayRopes() { Play(audioSource.Get(), rope); }
void AnimSoundController::PlayClap() { Play(audioSource.Get(), clap); }

void AnimSoundController::PlayHit() {
  // With no hits loaded, index 0 is out of range too, so the other overload logs the problem and
  // plays nothing.
  if (hit.empty()) return PlayHit(0);
  Play(audioSource.Get(), hit[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int>(hit.size())))]);
}

void AnimSoundController::PlayHit(int index) {
  if (index < 0 || index >= static_cast<int>(hit.size())) {
    // Hits can come in quick succession, so only the first bad index of this controller is logged.
    if (!hitTold_) {
      hitTold_ = true;
      platform::Log("AnimSoundController.PlayHit: no hit {} among {}; nothing is played", index, hit.size());
    }
    return;
  }
  Play(audioSource.Get(), hit[static_cast<std::size_t>(index)]);
}

void AnimSoundController::PlayGrunt(std::string_view id) {
  int32_t number = 0;
  const auto [at, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  // The whole text must be a number: "12" is looked up, while "12a" stops at the letter and is
  // turned away.
  const auto* listed = error == std::errc() && at == id.data() + id.size()
                           ? DataLoader::Instance().wrestlers.Find(number)
                           : nullptr;
  if (!listed || !*listed) {
    platform::Log("AnimSoundController.PlayGrunt: \"{}\" is no wrestler; no grunt", id);
    return;
  }
  // A true gender picks the grunt list and false the femalegrunt list.
  const std::vector<Clip>& voices = (*listed)->gender ? grunt : femalegrunt;
  if (voices.empty()) return;
  Play(additionalSource.Get(), voices[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int>(voices.size())))]);
}

void AnimSoundController::PlayFastBoo() {
  Play(crowdSource.Get(), fastboo);
  WAniationManager* manager = WAniationManager::Instance();
  platform::GameObject* crowdObject = manager ? manager->crowd.Get() : nullptr;
  CrowdAnimator* crowd = crowdObject ? crowdObject->GetComponent<CrowdAnimator>() : nullptr;
  if (!crowd) return;
  platform::Tweens::KillByTarget(crowd);
  crowd->speed = BOO_SPEED;
  // The crowd may be destroyed before the two seconds are up, so the callback holds a Ref and
  // checks it rather than keeping the raw pointer.
  platform::Ref<CrowdAnimator> calm(crowd);
  // The crowd settles after its own two seconds; a later boo's tween settles it again.
  platform::Tweens::MoveZ(platform::Transform::Of(crowdObject), 0, BOO_TIME).OnComplete([calm] {
    if (CrowdAnimator* settled = calm.Get()) settled->speed = 1;
  });
}

void AnimSoundController::PlayEnd() {
  if (platform::AudioSource* crowd = crowdSource.Get()) platform::Tweens::Volume(crowd, 0, CROWD_FADE);
}

}  // namespace tuvex
