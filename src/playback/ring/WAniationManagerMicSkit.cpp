// The manager's mic spots and skits: the ring folds away, the card's backdrop shows, the
// speakers stand in front of it, the camera closes in; in a mic spot each speaker takes a lit
// turn, in a skit the scene lights up and each speaker bounces to his own crowd's reaction; then
// the stage comes down and the segment is done.
#include <algorithm>
#include <string>

#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/ShowHandOver.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OperationTable.h"
#include "platform/render/Camera.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "playback/ring/AnimSoundController.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WCharPrefab.h"
#include "shell/SoundController.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::Transform;
using platform::Vector3;

// Runs a staged scene as overlapping tweens, started together with different delays. PlayMicSpot
// and PlaySkit raise the stage, let StageIn choose a side, then dress the backdrop and hang the
// speakers under it; the camera's tween later sets off the turns, or the lights and bounces. The
// closing call is queued at the same moment, with a length worked out from the speakers placed, so
// its formula has to fit the tween times. CompleteMicSkit plays the opening backwards, and
// DoneMicSkit removes the speakers and reports the segment done. speakers and speakerCards_ run in
// parallel, one index for both.
constexpr Color DIM{0.5f, 0.5f, 0.5f, 1};
constexpr Color LIT{1, 1, 1, 1};
constexpr Color DARK{0, 0, 0, 1};
// The speakers stand on their own layer, in front of the whole arena, seen only inside the stage.
constexpr const char* SPEAKER_LAYER = "Background";
// Layout points are divided by this to become places under the backdrop: an x of 280 gives 2.
constexpr float STAGE_UNITS = 140;
// The backdrop's picture is 512 units tall and 2.28 of them make a unit of its local space.
constexpr float PICTURE = 512 * 2.28f;

platform::Camera* Camera() { return platform::Camera::MainCamera(); }

// The tween holds a Ref, not the bare camera pointer: once the camera is gone it reads 0 and
// writes nothing.
platform::Tween OrthoTo(platform::Camera* camera, float size, double duration) {
  platform::Ref<platform::Camera> ref(camera);
  return platform::Tweens::To([ref] { return ref.Get() ? ref->OrthographicSize() : 0.f; },
                              [ref](float v) {
                                if (platform::Camera* c = ref.Get()) c->SetOrthographicSize(v);
                              },
                              size, duration);
}

void Play(const std::string& key) {
  SoundController* sound = SoundController::Instance();
  if (!sound) return;
  sound->PlaySound(platform::AudioClip::Load(key));
}

// A catalogue text made into a key stays a key: a name with a path in it loads nothing.
bool SafeKeyPart(std::string_view part) {
  // Refuses two dots in a row, slashes of both kinds and colons. A single dot and an empty text
  // pass, so "Mr. X" is accepted and "a/b" is not.
  return part.find("..") == std::string_view::npos && part.find('/') == std::string_view::npos &&
         part.find('\\') == std::string_view::npos && part.find(':') == std::string_view::npos;
}

}  // namespace

// The backdrop is the curtain's first child, so it and the speakers hung under it can show just
// while the curtain's object is active. Null when the curtain, the child or its renderer is
// missing, which the callers check.
platform::SpriteRenderer* WAniationManager::Backdrop() const {
  platform::SpriteRenderer* front = curtain.Get();
  if (!front || front->GetGameObject()->ChildCount() == 0) return nullptr;
  return front->GetGameObject()->GetChild(0)->GetComponent<platform::SpriteRenderer>();
}

// Folds the arena away. stageRight_ is drawn here and read by DressBackdrop and the camera moves,
// so this has to run before them. The fades run from 1.5 to 2.5 seconds, and the ring and rails
// flatten from 2 to 3.
void WAniationManager::StageIn(bool mic) {
  for (const auto& rail : rails)
    if (rail.Get()) platform::Tweens::ScaleY(Transform::Of(rail.Get()), 0, 1).SetDelay(2);
  if (platform::SortingGroup* group = ring.Get())
    platform::Tweens::ScaleY(Transform::Of(group->GetGameObject()), 0, 1).SetDelay(2);
  stageRight_ = platform::RandomFraction() > 0.5f;
  if (background.Get()) {
    // Clear and DoneMicSkit leave this object inactive, so a fade alone would show nothing.
    background->GetGameObject()->SetActive(true);
    platform::Tweens::Fade(background.Get(), 1, 1).SetDelay(1.5);
  }
  for (platform::SpriteRenderer* piece : {curtain.Get(), curtain1.Get()})
    if (piece) platform::Tweens::Fade(piece, 0, 1).SetDelay(1.5);
  for (platform::SpriteRenderer* people : CrowdSprites()) platform::Tweens::Fade(people, 0, 1).SetDelay(1.5);
  // A mic spot's slide takes 1.5 seconds, the very delay after which PlayMicSpot's own camera move
  // sets in.
  if (platform::Camera* camera = Camera())
    platform::Tweens::MoveX(Transform::Of(camera->GetGameObject()), stageRight_ ? 230.f : -230.f, mic ? 1.5 : 2);
}

// At most the first two children count as the crowd, and one without a renderer is passed over.
std::vector<platform::SpriteRenderer*> WAniationManager::CrowdSprites() const {
  std::vector<platform::SpriteRenderer*> sprites;
  platform::GameObject* people = crowd.Get();
  if (!people) return sprites;
  for (int i = 0; i < std::min(2, people->ChildCount()); ++i)
    if (auto* sprite = people->GetChild(i)->GetComponent<platform::SpriteRenderer>()) sprites.push_back(sprite);
  return sprites;
}

// A member without a card, a place or a rig is passed over, and speakers and speakerCards_ grow
// together, so they stay in step. A place belongs to the member's index k, not to the number
// placed so far: if the second member is missing, the third still stands in the third place.
void WAniationManager::PlaceSpeakers(const Team& team, const MicSkitStage& stage, bool mic) {
  platform::SpriteRenderer* backdrop = Backdrop();
  speakers.clear();
  speakerCards_.clear();
  for (std::size_t k = 0; k < team.size(); ++k) {
    const WrestlerBaseCard* w = team[k].get();
    if (!w) continue;
    // layers gives the depths of a mic spot, so its length does not limit a skit.
    if (k >= stage.positions.size() || k >= stage.sizes.size() || (mic && k >= layers.size())) {
      platform::Log("WAniationManager: speaker {} of the stage {} has no place in its layout; he is left out", k,
                    stage.id);
      continue;
    }
    if (!backdrop) {
      platform::Log("WAniationManager: the ring has no backdrop; speaker {} is left out", k);
      continue;
    }
    platform::GameObject* figure =
        platform::Instantiate("Chars1/" + std::to_string(w->WrestlerID()), backdrop->GetGameObject());
    WCharPrefab* body = figure ? figure->GetComponent<WCharPrefab>() : nullptr;
    platform::RigRenderer* rig = body ? body->spriteRenderer.Get() : nullptr;
    // A figure without a rig cannot be masked or tinted, so the half-made object is destroyed and
    // not left under the backdrop.
    if (!rig) {
      if (figure) platform::Destroy(figure);
      platform::Log("WAniationManager: no figure for wrestler {}; he is left out", w->id);
      continue;
    }
    const platform::Vector2 at = stage.positions[k];
    const float y = at.y / STAGE_UNITS + 2.4f;
    // A layout point of (280, -140) becomes x 2 and y 1.4. In a skit y is also the depth, so a
    // figure standing lower gets the smaller z; a mic spot takes its depth from layers.
    Transform::Of(figure)->SetLocalPosition({at.x / STAGE_UNITS, y, mic ? -static_cast<float>(layers[k]) : y});
    // A size equal to PICTURE, 1167.36, gives scale 0.38, and half of it 0.19. The backdrop is the
    // parent, so its own scale multiplies this one.
    const float scale = stage.sizes[k].y / PICTURE * 0.38f;
    Transform::Of(figure)->SetLocalScale({scale, scale, scale});
    rig->SetMaskInteraction(platform::SpriteMaskInteraction::VISIBLE_INSIDE_MASK);
    rig->SetSortingLayer(SPEAKER_LAYER);
    rig->SetSortingOrder(mic ? 24 : 25);
    // A mic spot's speakers are dimmed through their material, so that the stage's own fades of
    // the figures' colour still show; a skit's are silhouettes until the scene lights up.
    if (mic) rig->SetMaterialColor(DIM);
    else rig->SetColor(DARK);
    body->SetEnabled(false);
    body->Idle();
    speakers.emplace_back(rig);
    speakerCards_.push_back(team[k]);
  }
}

// Needs stageRight_ from StageIn. Without a backdrop it returns false and changes nothing. zoom
// counts for mic spots alone, as a skit has a fixed scale.
bool WAniationManager::DressBackdrop(bool mic, int id, float zoom) {
  platform::SpriteRenderer* backdrop = Backdrop();
  if (!backdrop) return false;
  const auto micSpot = [](int k) -> const BaseCard* {
    const auto* found = DataLoader::Instance().micSpots.Find(k);
    return found ? found->get() : nullptr;
  };
  const auto* skit = DataLoader::Instance().skits.Find(id);
  const BaseCard* card = mic ? micSpot(id) : (skit ? skit->get() : nullptr);
  // A mic spot that is unknown or has no name borrows card 297; a skit has no such substitute and
  // goes without a picture.
  if (mic && (!card || card->stringID.empty())) card = micSpot(297);
  std::shared_ptr<const platform::Sprite> picture;
  if (card && SafeKeyPart(card->stringID)) picture = platform::Sprite::Load(card->BattleAnimation());
  else if (card) platform::Log("WAniationManager: the backdrop name of card {} is no picture's name; none shows", card->id);
  // picture is still null when there is no card or its name was refused, so the last stage's
  // picture does not linger.
  backdrop->SetSprite(picture);
  Transform* at = Transform::Of(backdrop->GetGameObject());
  // A colour tween left from the last stage would go on writing over the colour set below.
  platform::Tweens::KillByTarget(backdrop);
  if (mic) {
    backdrop->SetColor(LIT);
    at->SetLocalScale({zoom, zoom, zoom});
    at->SetLocalPosition({stageRight_ ? 140.f : 0.f, -17, 0});
  } else {
    // A skit starts black, and LightSkit brings the backdrop up.
    backdrop->SetColor(DARK);
    at->SetLocalScale({1.723f, 1.723f, 1.723f});
    at->SetLocalPosition({stageRight_ ? 118.1f : 20.3f, -0.19f, 0});
  }
  return true;
}

// Clear and DoneMicSkit switch these objects off, and the backdrop with them, so a stage has to
// begin here. Without a curtain nothing is switched on, not even curtain1.
void WAniationManager::ShowStage() {
  if (platform::SpriteRenderer* front = curtain.Get()) {
    front->GetGameObject()->SetActive(true);
    for (platform::SpriteRenderer* piece : {curtain.Get(), curtain1.Get()})
      if (piece) piece->GetGameObject()->SetActive(true);
  }
}

// The order matters: the stage is switched on, StageIn draws the side, DressBackdrop uses it, and
// PlaceSpeakers fills the list whose length sets the timing.
void WAniationManager::PlayMicSpot(const Team& team, const MicSkitStage& stage) {
  ShowStage();
  StageIn(true);
  const float first = stage.sizes.empty() ? PICTURE : stage.sizes[0].y;
  // The first speaker's size sets the zoom, and a smaller one is brought closer: PICTURE gives
  // 2.9, half of it 5.8, and a quarter 11.6, which is held at 7. A size of 0 or less takes 7
  // without dividing.
  const float zoom = first <= 0 ? 7.f : std::min(7.f, 2.9f / (first / PICTURE));
  stageZoom_ = zoom;
  DressBackdrop(true, stage.id, zoom);
  PlaceSpeakers(team, stage, true);
  const bool quick = ShowHandOver::IsQuick();
  // d is the time from one turn to the next and s the length of the marker's move; d is twice s at
  // both speeds.
  const double d = quick ? 1 : 2, s = quick ? 0.5 : 1;
  const int id = stage.id;
  if (platform::Camera* camera = Camera()) {
    // Camera height and view size follow the zoom together: 7 gives y 73 and size 90, 2.9 gives y
    // 27.9 and size 44.9.
    platform::Tweens::Move(Transform::Of(camera->GetGameObject()),
                           {stageRight_ ? 340.f : -340.f, 73 - (7 - zoom) * 11, -190}, 1.5)
        .SetDelay(1.5);
    platform::Ref<WAniationManager> self(this);
    // The turns begin when this tween ends, at 3 seconds. Through the Ref the callback can tell
    // whether the manager has gone meanwhile.
    OrthoTo(camera, 90 - (7 - zoom) * 11, 1.5).SetDelay(1.5).OnComplete([self, id, d, s, quick] {
      if (WAniationManager* manager = self.Get()) manager->MicSpotTurns(id, d, s, quick);
    });
  }
  const int n = static_cast<int>(speakers.size());
  // Three speakers give 1 * 3 * 2 + 3 = 9 seconds: 3 until the turns begin and 2 for each turn; a
  // quick view takes 6. The count is of speakers placed, not of the team. This is queued outside
  // the camera's block, so the stage closes even with no camera.
  CallLater(COMPLETE_MIC_SKIT, id == 782 ? 8 : id == 783 ? 6 : s * n * 2 + 3);
}

// The marker's staggered moves serve as the clock: the start of move i hands the light on to
// speaker i. Cards 782 and 783 play one sound and have no turns.
void WAniationManager::MicSpotTurns(int id, double d, double s, bool quick) {
  if (id == 782) return Play("sound2.0/528");
  if (id == 783) return Play("sound2.0/410");
  if ((id == 1203 || id == 1205) && sophite.Get()) {
    sophite->GetGameObject()->SetActive(true);
    sophite->SetEnabled(true);
    platform::Tweens::Fade(sophite.Get(), 1, 2);
  }
  // Without the marker there is nothing to time the turns by, so the speakers stay dim until the
  // stage closes.
  Transform* marker = temp.Get();
  if (!marker) return;
  platform::Ref<WAniationManager> self(this);
  for (std::size_t i = 0; i < speakers.size(); ++i) {
    platform::RigRenderer* speaker = speakers[i].Get();
    if (!speaker) continue;
    // With d at 2, three speakers start at 0, 2 and 4 seconds. Their positions are read now, not
    // when the move starts.
    platform::Tweens::Move(marker, Transform::Of(speaker->GetGameObject())->Position(), s)
        .SetDelay(d * static_cast<double>(i))
        .OnStart([self, i, quick] {
          WAniationManager* manager = self.Get();
          // The stage may have been cleared between the scheduling and this start, leaving the
          // list shorter.
          if (!manager || i >= manager->speakers.size()) return;
          // The first speaker has nobody before him and dims himself, so the dimming must come
          // before the lighting, or he would stay dim in his own turn.
          if (platform::RigRenderer* before = manager->speakers[i == 0 ? 0 : i - 1].Get()) before->SetMaterialColor(DIM);
          if (platform::RigRenderer* now = manager->speakers[i].Get()) now->SetMaterialColor(LIT);
          // A quick view passes the light on without the voices.
          if (!quick && i < manager->speakerCards_.size() && manager->speakerCards_[i]) {
            const std::string name = manager->speakerCards_[i]->Name();
            if (SafeKeyPart(name)) Play(manager->speakerCards_[i]->Sound());
            else platform::Log("WAniationManager: the wrestler name \"{}\" is no sound's name; he speaks silently", name);
          }
        });
  }
}

// Follows the order of PlayMicSpot, but the scene starts dark and the camera's tween carries two
// steps: the lights as it starts at 1.5 seconds, the bounces as it ends at 3.
void WAniationManager::PlaySkit(const Team& team, const MicSkitStage& stage) {
  ShowStage();
  StageIn(false);
  DressBackdrop(false, stage.id, 1);
  PlaceSpeakers(team, stage, false);
  const bool quick = ShowHandOver::IsQuick();
  const double s = quick ? 0.5 : 1;
  const int id = stage.id;
  // The callback below captures this shared pointer by value, so the card is still alive when the
  // lights come up.
  const std::shared_ptr<WrestlerBaseCard> first = team.empty() ? nullptr : team[0];
  if (platform::Camera* camera = Camera()) {
    platform::Tweens::Move(Transform::Of(camera->GetGameObject()), {stageRight_ ? 232.5f : -241.f, 92.8f, -190}, 1.5)
        .SetDelay(1.5);
    platform::Ref<WAniationManager> self(this);
    OrthoTo(camera, 23, 1.5)
        .SetDelay(1.5)
        .OnStart([self, id, first] {
          if (WAniationManager* manager = self.Get()) manager->LightSkit(id, first.get());
        })
        .OnComplete([self, id, s] {
          if (WAniationManager* manager = self.Get()) manager->SkitBounces(id, s);
        });
  }
  const int n = static_cast<int>(speakers.size());
  // Three speakers give 1 * 3 + 4 = 7 seconds. Their bounces start at 3, 4 and 5 and last half a
  // second, so 1.5 seconds remain after the last.
  CallLater(COMPLETE_MIC_SKIT, id == 782 ? 9 : id == 783 ? 7 : s * n + 4);
}

// Fades the arena's signs out, brings on the extra piece that some cards call for, and raises
// speakers and backdrop from black over two seconds. first may be null, and then card 1208 shows
// no merch.
void WAniationManager::LightSkit(int id, const WrestlerBaseCard* first) {
  for (const Renderers* signs : {&showA, &showB, &showC})
    for (const auto& sign : *signs)
      if (sign.Get()) platform::Tweens::Fade(sign.Get(), 0, 1);
  // Switches on both the object and its renderer, since Clear turns off both while DimStage turns
  // off just the renderer.
  const auto show = [](platform::SpriteRenderer* piece, bool fade) {
    if (!piece) return;
    piece->GetGameObject()->SetActive(true);
    piece->SetEnabled(true);
    if (fade) platform::Tweens::Fade(piece, 1, 2);
  };
  if (id == 289 || id == 548) show(sophite.Get(), true);
  if (id == 292 || id == 293) show(crowde.Get(), false);
  if (id == 1208 && first && merch.Get()) {
    merch->SetSprite(platform::Sprite::Load(first->FrontImage()));
    show(merch.Get(), true);
  }
  for (const auto& speaker : speakers)
    if (platform::RigRenderer* rig = speaker.Get()) RigColorTo(rig, LIT, 2);
  if (platform::SpriteRenderer* backdrop = Backdrop()) platform::Tweens::ColorTo(backdrop, LIT, 2);
}

// Once the rig is destroyed the tween reads a default colour and writes nothing. The rig is set as
// the target because a tween built from a getter and a setter does not know what it belongs to.
void WAniationManager::RigColorTo(platform::RigRenderer* rig, Color color, double duration) {
  platform::Ref<platform::RigRenderer> ref(rig);
  platform::Tweens::To([ref] { return ref.Get() ? ref->GetColor() : Color{}; },
                       [ref](Color c) {
                         if (platform::RigRenderer* r = ref.Get()) r->SetColor(c);
                       },
                       color, duration)
      .SetTarget(rig);
}

void WAniationManager::SkitBounces(int id, double s) {
  if (id == 782) return Play("sound2.0/528");
  if (id == 783) return Play("sound2.0/410");
  platform::Ref<WAniationManager> self(this);
  for (std::size_t i = 0; i < speakers.size(); ++i) {
    platform::RigRenderer* speaker = speakers[i].Get();
    if (!speaker) continue;
    Transform* at = Transform::Of(speaker->GetGameObject());
    // Two yoyo loops are one swell and one return, so the figure ends at the scale it had: 0.38
    // goes to 0.399 and back in half a second. Speaker i starts i * s seconds after the first.
    platform::Tweens::Scale(at, at->LocalScale().x * 1.05f, 0.25)
        .SetLoops(2, platform::LoopType::YOYO)
        .SetDelay(s * static_cast<double>(i))
        .OnStart([self, i] {
          if (WAniationManager* manager = self.Get()) manager->CrowdReaction(i);
        });
  }
}

void WAniationManager::CrowdReaction(std::size_t speaker) {
  // This runs from a delayed tween, so the index is checked against the list as it stands now.
  if (speaker >= speakerCards_.size() || !speakerCards_[speaker]) return;
  AnimSoundController* sounds = AnimSoundController::instance;
  SoundController* sound = SoundController::Instance();
  if (!sounds || !sound) return;
  using Align = WrestlerBaseCard::Align;
  // Alignments not named here fall to the default and draw the bad reaction.
  switch (speakerCards_[speaker]->currentCharacterAllignment) {
    case Align::Pure_Good:
    case Align::Heroic:
    case Align::Honorable: sound->PlaySound(sounds->fastGood); break;
    case Align::Tweener: sound->PlaySound(sounds->fastMixed); break;
    default: sound->PlaySound(sounds->fastBad); break;
  }
}

// Plays StageIn and the zoom backwards: ring, rails, curtains and crowd come back between 0.5 and
// 1.5 seconds, while the camera pulls out until 2 and then slides to the middle.
void WAniationManager::CompleteMicSkit() {
  for (const auto& rail : rails)
    if (rail.Get()) platform::Tweens::ScaleY(Transform::Of(rail.Get()), 1, 1).SetDelay(0.5);
  if (platform::SortingGroup* group = ring.Get())
    platform::Tweens::ScaleY(Transform::Of(group->GetGameObject()), 1, 1).SetDelay(0.5);
  for (platform::SpriteRenderer* piece : {curtain.Get(), curtain1.Get()})
    if (piece) platform::Tweens::Fade(piece, 1, 1).SetDelay(0.5);
  if (background.Get()) platform::Tweens::Fade(background.Get(), 0, 1).SetDelay(0.5);
  for (platform::SpriteRenderer* people : CrowdSprites()) platform::Tweens::Fade(people, 1, 1).SetDelay(0.5);
  if (platform::Camera* camera = Camera()) {
    Transform* at = Transform::Of(camera->GetGameObject());
    platform::Ref<WAniationManager> self(this);
    // The side is read from where the camera stands, not from stageRight_; x 0 counts as left.
    platform::Tweens::Move(at, {at->Position().x > 0 ? 230.f : -230.f, 51, -190}, 1.5).SetDelay(0.5).OnStart([self] {
      if (WAniationManager* manager = self.Get()) manager->DimStage();
    });
    OrthoTo(camera, 110, 1.5).SetDelay(0.5);
    // The delay of 2 is the 0.5 and 1.5 of the move before it, so the two do not steer x at the
    // same time.
    platform::Tweens::MoveX(at, 0, 1).SetDelay(2);
  }
  StartRoutine("DoneMicSkit", DoneMicSkit(this));
}

// Starts half a second into the closing, so speakers and backdrop are black by 1.5 seconds, a
// second before DoneMicSkit destroys the figures.
void WAniationManager::DimStage() {
  for (const Renderers* signs : {&showA, &showB, &showC})
    for (const auto& sign : *signs)
      if (sign.Get()) platform::Tweens::Fade(sign.Get(), 1, 1).SetDelay(1);
  if (merch.Get()) platform::Tweens::Fade(merch.Get(), 0, 1);
  for (const auto& speaker : speakers)
    if (platform::RigRenderer* rig = speaker.Get()) RigColorTo(rig, DARK, 1);
  if (platform::SpriteRenderer* backdrop = Backdrop()) platform::Tweens::ColorTo(backdrop, DARK, 1);
  // These two vanish at once, while merch fades and is switched off later in DoneMicSkit.
  for (platform::SpriteRenderer* off : {sophite.Get(), crowde.Get()})
    if (off) off->SetEnabled(false);
}

// Waits out the dimming, then empties the speaker lists and puts the stage away before
// SegmentDone, so that whatever follows finds them cleared.
platform::Routine WAniationManager::DoneMicSkit(WAniationManager* self) {
  co_await platform::WaitForSeconds(2.5);
  for (const auto& speaker : self->speakers)
    if (speaker.Get()) platform::Destroy(speaker->GetGameObject());
  self->speakers.clear();
  self->speakerCards_.clear();
  if (platform::SpriteRenderer* m = self->merch.Get()) m->SetEnabled(false);
  // The stage pieces are put away as the arena was built, until the next stage.
  for (platform::SpriteRenderer* piece : {self->curtain.Get(), self->curtain1.Get(), self->background.Get()})
    if (piece) piece->GetGameObject()->SetActive(false);
  self->SegmentDone();
}

}  // namespace tuvex
