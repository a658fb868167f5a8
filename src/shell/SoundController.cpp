/*
 * Plays effects, voices and music, and keeps the sound and display switches in the key-value
 * store. Start wires the song list and runs StartUp, which restores the switches and starts the
 * first track; from then on Update picks another whenever the music has run out. Effects are
 * one-shots on one source, music has its own. The rotation is musicIndex, less what playedIndex
 * says was heard this round and what failedTracks_ has given up on. Starting a timed sequence
 * stops the component's other routines.
 */
#include "shell/SoundController.h"

#include <algorithm>

#include "data/cards/FlavorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/SoundControllerSeam.h"
#include "data/session/ShowHandOver.h"
#include "data/session/TutorialState.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/VideoClip.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

SoundController* instance = nullptr;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// Track 3 is kept under "MusicIndex3"; another form of key would lose the choices players have
// stored.
std::string TrackKey(int track) { return "MusicIndex" + std::to_string(track); }

void Mark(platform::UIImage* picture, bool on) {
  if (picture) picture->SetEnabled(on);
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

SoundController* SoundController::Instance() { return instance; }

// With nothing stored a track counts as on, except for the two OFF_TRACK numbers, which start off.
bool SoundController::StoredTrackOn(int track) {
  return Store().GetBool(TrackKey(track), track != OFF_TRACK_A && track != OFF_TRACK_B);
}

void SoundController::Awake() {
  instance = this;
  // The effects stay on, as the stored setting is by default, until the start-up reads it.
  IsFoilPlasma = true;
  // These handlers capture this, so OnDestroy has to take them out again.
  SoundControllerSeam::playSound.Register([this] { PlaySound(); });
  SoundControllerSeam::playMusic.Register([this] { PlayMusic(); });
  SoundControllerSeam::playCashLoop.Register([this] { PlayCashLoop(); });
  SoundControllerSeam::stopCashLoop.Register([this] { StopCashLoop(); });
}

void SoundController::OnDestroy() {
  // The seams belong to the newest instance: an older one that goes later must not unregister its
  // successor's handlers.
  if (instance != this) return;
  instance = nullptr;
  SoundControllerSeam::playSound.Unregister();
  SoundControllerSeam::playMusic.Unregister();
  SoundControllerSeam::playCashLoop.Unregister();
  SoundControllerSeam::stopCashLoop.Unregister();
}

// A row's position in mToggle serves as its track number, both for the stored key and for the clip
// under "Music/", so the order of the rows must match the tracks.
void SoundController::Start() {
  // The song list is wired here rather than on creation: the scene builder fills it in after.
  for (size_t i = 0; i < mToggle.size(); ++i) {
    if (platform::UIToggle* toggle = mToggle[i].toggle.Get()) {
      toggle->onValueChanged.Add([this, i](bool) { SwitchMusicIndex(static_cast<int>(i)); });
    }
    if (platform::UIButton* row = mToggle[i].button.Get()) {
      row->onClick.Add([this, i] { PlayMusic(static_cast<int>(i)); });
    }
  }
  StartRoutine("StartUp", StartUp(this));
}

platform::Routine SoundController::StartUp(SoundController* self) {
  self->musicIndex.clear();
  self->playedIndex.clear();
  for (size_t i = 0; i < self->mToggle.size(); ++i) {
    const int track = static_cast<int>(i);
    const bool on = StoredTrackOn(track);
    // The toggle's handler ignores this: no track has started yet.
    if (platform::UIToggle* toggle = self->mToggle[i].toggle.Get()) toggle->SetIsOn(on);
    if (on) self->musicIndex.push_back(track);
  }
  Mark(self->foilSwitcher.Get(), Store().GetBool("FoilPlasma", true));
  Mark(self->quickSwitcher.Get(), Store().GetBool("QuickSim", true));
  Mark(self->fedSwitcher.Get(), Store().GetBool("FedOverview", true));
  Mark(self->showSwitcher.Get(), Store().GetBool("SkipShow", false));
  self->IsFoilPlasma = Store().GetBool("FoilPlasma", true);
  ShowHandOver::Instance().isQuick = Store().GetBool("QuickSim", true);
  if (platform::AudioSource* effects = self->audioSource.Get()) effects->SetEnabled(Store().GetBool("Audio", true));
  // Restored before PlayMusic below, which starts the sound only on an enabled source; a player
  // who switched music off hears nothing at the start.
  if (platform::AudioSource* music = self->musicSource.Get()) music->SetEnabled(Store().GetBool("Music", true));
  Mark(self->musicSwitcher.Get(), self->musicSource.Get() && self->musicSource->IsEnabled());
  Mark(self->soundSwitcher.Get(), self->audioSource.Get() && self->audioSource->IsEnabled());
  if (TutorialState::IsRunning()) {
    self->PlayMusic(TUTORIAL_TRACK);
  } else {
    self->PlayMusic();
  }
  // Until this is set Update stays out of the way, so it cannot pick a track before the stored
  // rotation has been read.
  self->started_ = true;
  co_await platform::WaitForSeconds(VIDEO_DELAY);
  // The flag is read after the wait, so a switch thrown in the meantime counts.
  self->ApplyPlasma(self->IsFoilPlasma);
}

// Moves on to another track when the current one has ended. Silence alone does not prove that, so
// a pause, a disabled source and a running show are ruled out first. noPlayableTrack_ keeps it
// from trying again on every frame when nothing loads.
void SoundController::Update() {
  if (!started_ || paused_ || noPlayableTrack_) return;
  platform::AudioSource* music = musicSource.Get();
  if (!music || !music->IsActiveAndEnabled() || music->IsPlaying()) return;
  const UIController* screens = UIController::Instance();
  if (screens && screens->IsShow()) return;
  PlayMusic();
}

// ---- effects ----------------------------------------------------------------------------------

void SoundController::Effect(const Clip& clip) {
  platform::AudioSource* effects = audioSource.Get();
  if (!clip || !effects || !effects->IsActiveAndEnabled()) return;
  effects->PlayOneShot(clip);
}

// An empty clip stands for the button sound. The length is returned even when the effects are
// switched off, so sequences that wait for it keep their timing in silence.
double SoundController::PlaySound(const Clip& clip) {
  const Clip& played = clip ? clip : button;
  Effect(played);
  return played ? played->Length() : 0;
}

void SoundController::PlayPurchase() { Effect(purchase); }
void SoundController::PlayUpgrade() { Effect(upgrade); }
void SoundController::PlayVenue1() { Effect(venue1); }
void SoundController::PlayVenue2() { Effect(venue2); }
void SoundController::PlayClap() { Effect(clap); }
void SoundController::PlayBell() { Effect(bell); }

// Seven alignments share three clips; a value outside them makes no sound.
void SoundController::PlayAlign(WrestlerBaseCard::Align align) {
  using Align = WrestlerBaseCard::Align;
  switch (align) {
    case Align::Pure_Good:
    case Align::Heroic:
    case Align::Honorable: Effect(good); break;
    case Align::Tweener: Effect(tweener); break;
    case Align::Dirty:
    case Align::Despicable:
    case Align::Pure_Evil: Effect(bad); break;
    default: break;
  }
}

// Without a label the message is dropped, and the caller still plays its effect.
void SoundController::ShowFavourite(const char* text, const platform::Color& color) {
  platform::UILabel* label = favBonus.Get();
  if (!label) return;
  label->SetText(text);
  label->SetColor(color);
  label->GetGameObject()->SetActive(true);
}

void SoundController::PlayFav1Selected() {
  ShowFavourite("Favorite Assigned!", fav1Color);
  Effect(upgrade);
}
void SoundController::PlayFav1Unselected() {
  ShowFavourite("Favorite Unassigned!", fav1Color);
  Effect(button);
}
void SoundController::PlayFav2Selected() {
  ShowFavourite("Favorite Assigned!", fav2Color);
  Effect(upgrade);
}
void SoundController::PlayFav2Unselected() {
  ShowFavourite("Favorite Unassigned!", fav2Color);
  Effect(button);
}

// ---- sequences --------------------------------------------------------------------------------

void SoundController::StartSequence(platform::Routine routine) {
  // Ends the steps still to come of an earlier sequence, so two of them do not talk across each
  // other. A one-shot that is already sounding plays on.
  StopAllRoutines();
  StartRoutine(std::move(routine));
}

platform::Routine SoundController::Sponsor(SoundController* self) {
  const double wait = self->PlaySound(self->bell);
  co_await platform::WaitForSeconds(wait);
  self->Effect(self->bad);
}

platform::Routine SoundController::TagTeam(SoundController* self, Clip one, Clip two, bool male) {
  co_await platform::WaitForSeconds(self->PlaySound(one));
  self->Effect(male ? self->andClip : self->andFemale);
  // Both voices wait the deeper connector's length, so the second name lands on the same beat.
  co_await platform::WaitForSeconds(self->andClip ? self->andClip->Length() : 0);
  self->Effect(two);
}

platform::Routine SoundController::Unlock(SoundController* self, int32_t cardId) {
  self->Effect(self->unlock);
  co_await platform::WaitForSeconds(UNLOCK_DELAY);
  // This has to stay the last step: for a tag team it can start a sequence of its own, which stops
  // this one.
  self->PlayCardSound(cardId);
}

platform::Routine SoundController::Bonus(SoundController* self, int number) {
  co_await platform::EndOfFrame();
  // The number is a position counted from 0: with 5 jingles, 4 is the last and 5 only logs a
  // warning.
  if (number < 0 || number >= static_cast<int>(self->bonuses.size())) {
    platform::LogWarning("SoundController: no bonus jingle {} (there are {})", number, self->bonuses.size());
    co_return;
  }
  self->Effect(self->bonuses[number]);
}

void SoundController::PlaySponsor() { StartSequence(Sponsor(this)); }

void SoundController::PlayTagTeam(Clip one, Clip two, bool male) {
  StartSequence(TagTeam(this, std::move(one), std::move(two), male));
}

void SoundController::PlayUnlock(int32_t cardId) { StartSequence(Unlock(this, cardId)); }

void SoundController::PlayBonus(int number) { StartSequence(Bonus(this, number)); }

// A tag team is announced by its two members' voices if its name contains '&', both sides list a
// card and the first card of each side is a wrestler. Otherwise it uses its own clip, or tagClip
// when that does not load. Any other card without a loadable clip stays silent, as does an unknown
// id.
void SoundController::PlayCardSound(int32_t cardId) {
  const DataLoader& catalogue = DataLoader::Instance();
  std::shared_ptr<BaseCard> card = catalogue.GetCard(cardId);
  if (!card) return;
  if (card->cardType == CardType::TAG_TEAM) {
    const auto* team = dynamic_cast<const FlavorBaseCard*>(card.get());
    if (team && card->Name().find('&') != std::string::npos && !team->CardsA().empty() && !team->CardsB().empty()) {
      auto first = std::dynamic_pointer_cast<WrestlerBaseCard>(catalogue.GetCard(team->CardsA().front()));
      auto second = std::dynamic_pointer_cast<WrestlerBaseCard>(catalogue.GetCard(team->CardsB().front()));
      if (first && second) {
        // One member with the flag set is enough for andClip; andFemale is used only when neither
        // has it.
        const bool male = first->gender || second->gender;
        PlayTagTeam(platform::AudioClip::Load(first->Sound()), platform::AudioClip::Load(second->Sound()), male);
        return;
      }
    }
    Clip own = platform::AudioClip::Load(card->Sound());
    Effect(own ? own : tagClip);
    return;
  }
  if (Clip own = platform::AudioClip::Load(card->Sound())) Effect(own);
}

// ---- music ------------------------------------------------------------------------------------

std::string SoundController::Caption(const std::string& title) {
  return "<size=32>Tap for Songlist</size>\n<size=22>Now Playing: <i>" + title + "<i></size>";
}

// Gives null for a number outside the list, which covers the -1 that currentIndex holds before the
// first track. The pointer is good only as long as mToggle is not resized.
SoundController::SongRow* SoundController::Row(int track) {
  if (track < 0 || track >= static_cast<int>(mToggle.size())) return nullptr;
  return &mToggle[track];
}

std::string SoundController::TrackTitle(int track) const {
  if (track < 0 || track >= static_cast<int>(mToggle.size())) return {};
  const platform::UILabel* title = mToggle[track].title.Get();
  return title ? title->Text() : std::string();
}

// Track 3 is looked up as "Music/3". A clip that fails is remembered, so it is tried and logged
// once. A missing music source also returns false but does not count against the track.
bool SoundController::LoadTrack(int track) {
  if (failedTracks_.contains(track)) return false;
  platform::AudioSource* music = musicSource.Get();
  if (!music) return false;
  Clip clip = platform::AudioClip::Load("Music/" + std::to_string(track));
  if (!clip) {
    failedTracks_.insert(track);
    platform::LogWarning("SoundController: music track {} could not be loaded; it is skipped from now on", track);
    return false;
  }
  music->SetClip(std::move(clip));
  return true;
}

// Picks at random among the tracks not yet heard this round. With a rotation of 0, 2 and 5 and
// track 2 already played, the choice is between 0 and 5; once all three have been heard, the
// record is cleared and all three are open again.
void SoundController::PlayMusic() {
  std::vector<int> rotation = musicIndex;
  if (rotation.empty()) {
    // Every stored toggle off (a damaged store): all tracks play rather than none.
    for (size_t i = 0; i < mToggle.size(); ++i) rotation.push_back(static_cast<int>(i));
  }
  std::erase_if(rotation, [this](int track) { return failedTracks_.contains(track); });
  // Nothing is left that loads. The flag stops Update from asking again until the player switches
  // the music back on.
  if (rotation.empty()) {
    noPlayableTrack_ = true;
    return;
  }
  std::vector<int> candidates;
  for (int track : rotation)
    if (!Contains(playedIndex, track)) candidates.push_back(track);
  if (candidates.empty()) {
    candidates = rotation;
    playedIndex.clear();
  }
  const int pick = candidates[platform::RandomInt(0, static_cast<int>(candidates.size()))];
  // A failed load adds the pick to failedTracks_, so each repeat works with a smaller rotation and
  // the recursion ends with a playing track or an empty list.
  PlayMusic(pick);
  // A track that would not load is skipped for another (each fails only once).
  if (failedTracks_.contains(pick)) PlayMusic();
}

// Hands the "Playing" mark from the old row to the new one, then loads and starts the clip. The
// rows change before the load, so after a failure the new row stays marked until the next call
// moves on.
void SoundController::PlayMusic(int track) {
  if (SongRow* previous = Row(currentIndex)) {
    if (platform::UILabel* title = previous->title.Get()) title->SetColor(platform::Color::White());
    if (platform::UIButton* row = previous->button.Get()) row->SetInteractable(true);
    if (platform::UILabel* label = previous->buttonLabel.Get()) label->SetText("Play");
  }
  // Set before the toggle is touched further down, because SwitchMusicIndex ignores changes as
  // long as this is -1.
  currentIndex = track;
  if (SongRow* current = Row(track)) {
    const Look* screens = Look::Instance();
    if (platform::UILabel* title = current->title.Get())
      title->SetColor(screens ? screens->CurrentPurpleScheme(0) : platform::Color::White());
    if (platform::UIButton* row = current->button.Get()) row->SetInteractable(false);
    if (platform::UILabel* label = current->buttonLabel.Get()) label->SetText("Playing");
  }
  if (!LoadTrack(track)) return;
  if (platform::UILabel* label = musicLabel.Get()) label->SetText(Caption(TrackTitle(track)));
  platform::AudioSource* music = musicSource.Get();
  // A fade begun by TweenVolume would go on pulling the volume away from the level set next.
  platform::Tweens::KillByTarget(music);
  music->SetVolume(MUSIC_VOLUME);
  // With the music switched off the track is still set, captioned and counted as played, but makes
  // no sound.
  if (music->IsActiveAndEnabled()) music->Play();
  playedIndex.push_back(track);
  // A track started by hand while its toggle is off joins the rotation: switching the toggle on
  // runs SwitchMusicIndex, which adds the track and stores the choice.
  if (SongRow* current = Row(track)) {
    if (platform::UIToggle* toggle = current->toggle.Get(); toggle && !toggle->IsOn()) toggle->SetIsOn(true);
  }
}

// This leaves paused_ alone, so it is the IsShow test in Update that keeps the next track from
// starting at once.
void SoundController::PlayBattle() {
  if (platform::AudioSource* music = musicSource.Get()) music->Stop();
}

// One volume fade runs at a time; the latest call wins and starts from the present volume.
void SoundController::TweenVolume(float volume) {
  platform::AudioSource* music = musicSource.Get();
  if (!music) return;
  platform::Tweens::KillByTarget(music);
  platform::Tweens::Volume(music, volume, VOLUME_FADE);
}

void SoundController::PauseMusic() {
  // Without the flag Update could take the paused source for a finished track and start another.
  paused_ = true;
  if (platform::AudioSource* music = musicSource.Get()) music->Pause();
}

void SoundController::ResumeMusic() {
  paused_ = false;
  if (platform::AudioSource* music = musicSource.Get()) music->UnPause();
}

// The sound switch is read from audioSource, though the loop plays on cashSource. The source is
// enabled before the check, since StopCashLoop leaves it disabled, and a loop that is already
// playing is not started over.
void SoundController::PlayCashLoop() {
  platform::AudioSource* effects = audioSource.Get();
  platform::AudioSource* cash = cashSource.Get();
  if (!cash || !effects || !effects->IsEnabled()) return;
  cash->SetLoop(true);
  cash->SetEnabled(true);
  if (!cash->IsPlaying() && cash->IsActiveAndEnabled()) cash->Play();
}

void SoundController::StopCashLoop() {
  if (platform::AudioSource* cash = cashSource.Get()) cash->SetEnabled(false);
}

// ---- switches ---------------------------------------------------------------------------------

void SoundController::SwitchMusic() {
  platform::AudioSource* music = musicSource.Get();
  if (!music) return;
  // The source's enabled state is the setting itself; the mark and the stored value are copied
  // from it afterwards.
  music->SetEnabled(!music->IsEnabled());
  Mark(musicSwitcher.Get(), music->IsEnabled());
  Store().SetBool("Music", music->IsEnabled());
  // Switching on clears an earlier "nothing would load", so the check may try again.
  if (music->IsEnabled()) noPlayableTrack_ = false;
}

void SoundController::SwitchSound() {
  platform::AudioSource* effects = audioSource.Get();
  if (!effects) return;
  // Disabling this source silences all that goes through Effect and also keeps PlayCashLoop from
  // starting.
  effects->SetEnabled(!effects->IsEnabled());
  Mark(soundSwitcher.Get(), effects->IsEnabled());
  Store().SetBool("Audio", effects->IsEnabled());
}

void SoundController::SwitchPlasma() {
  IsFoilPlasma = !IsFoilPlasma;
  // Stored first, because CheckPlasma takes the value from the store and not from the flag.
  Store().SetBool("FoilPlasma", IsFoilPlasma);
  CheckPlasma();
}

void SoundController::CheckPlasma() {
  const bool on = Store().GetBool("FoilPlasma", true);
  Mark(foilSwitcher.Get(), on);
  ApplyPlasma(on);
}

// Works on three players, any of which may be missing. Only the first is given a clip and a target
// picture here; the other two are just started and stopped. Switching off also drops the first
// player's clip and puts the disabled sprite in the picture.
void SoundController::ApplyPlasma(bool on) {
  platform::VideoPlayer* players[] = {video.Get(), mic.Get(), tagteam.Get()};
  if (on) {
    if (players[0]) players[0]->SetClip(platform::VideoClip::Load(BACKGROUND_VIDEO));
    for (platform::VideoPlayer* player : players) {
      if (!player) continue;
      player->SetLooping(true);
      player->Play();
    }
    // The first player draws its frames into the picture itself.
    if (players[0] && image.Get()) players[0]->SetTargetImage(image.Get());
  } else {
    for (platform::VideoPlayer* player : players)
      if (player) player->Stop();
    if (players[0]) {
      // The player lets go of the picture before the still sprite is set, so no video frame is
      // drawn over it.
      players[0]->SetTargetImage(nullptr);
      players[0]->SetClip(nullptr);
    }
    if (platform::UIImage* picture = image.Get()) picture->SetSprite(disabled);
  }
}

void SoundController::SwitchQuick() {
  const bool quick = !ShowHandOver::IsQuick();
  // The running game reads this value; the stored copy is for StartUp the next time.
  ShowHandOver::Instance().isQuick = quick;
  Store().SetBool("QuickSim", quick);
  Mark(quickSwitcher.Get(), quick);
}

void SoundController::SwitchFed() {
  // The default has to match the one in StartUp: with nothing stored the mark shows on, so the
  // first press must store false.
  const bool on = !Store().GetBool("FedOverview", true);
  Store().SetBool("FedOverview", on);
  Mark(fedSwitcher.Get(), on);
}

void SoundController::SwitchShow() {
  // Here the default is false, so the first press on an empty store turns it on.
  const bool on = !Store().GetBool("SkipShow", false);
  Store().SetBool("SkipShow", on);
  Mark(showSwitcher.Get(), on);
}

// Runs when a toggle changes, whether by the player or by code. Before the first track it returns
// at once, so restoring the toggles in StartUp writes nothing back.
void SoundController::SwitchMusicIndex(int track) {
  if (currentIndex == -1) return;
  SongRow* row = Row(track);
  platform::UIToggle* toggle = row ? row->toggle.Get() : nullptr;
  if (!toggle) return;
  const bool on = toggle->IsOn();
  // The last track in the rotation cannot be switched off. Setting the toggle back runs this
  // method again with on true, and that inner call finds the track still listed and stores it as
  // on.
  if (musicIndex.size() == 1 && !on) {
    toggle->SetIsOn(true);
    return;
  }
  if (on && !Contains(musicIndex, track)) {
    musicIndex.push_back(track);
  } else if (!on && Contains(musicIndex, track)) {
    // Removed before PlayMusic is called, so switching off the track that is playing moves on to a
    // different one.
    std::erase(musicIndex, track);
    if (track == currentIndex) PlayMusic();
  }
  Store().SetBool(TrackKey(track), on);
}

// Goes through the toggle and not the list, so SwitchMusicIndex does the removal and its rule
// about the last track holds here too.
void SoundController::DisableMusicToggle(int track) {
  SongRow* row = Row(track);
  if (platform::UIToggle* toggle = row ? row->toggle.Get() : nullptr) toggle->SetIsOn(false);
}

}  // namespace tuvex
