/*
 * Assembles the sound manager and hands it its sources, clips and widgets. Build creates one
 * "Sound" object under the root, lets BuildSources put the sources and the SoundController there,
 * then passes that controller to the view builders, which store their widgets in its fields. The
 * controller is thus the shared state, so it must exist before any view is built. The track titles
 * live here too, for the song rows.
 */
#include "shell/SoundScene.h"

#include <array>
#include <string>

#include "platform/anim/VideoPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "shell/SoundController.h"

namespace tuvex {
namespace {

using platform::AudioClip;
using platform::GameObject;

// A title's position is its track number: index 13 is "First Draft", the controller's
// TUTORIAL_TRACK, and 15 and 16 are the two tracks a first start leaves out. Reordering the titles
// would mislabel the music; a missing one would leave a null pointer at the end.
constexpr std::array<const char*, SoundScene::TRACKS> TITLES{
    "Opening Bell",    "Main Event",       "Cage Side",   "Title Picture",     "Hot Tag",
    "Ring Rope Blues", "Back Stage Pass",  "Heel Turn",   "Face in the Crowd", "Pay-Per-View",
    "Top Rope",        "Turnbuckle Twist", "Promo Night", "First Draft",       "Territory Days",
    "House Show",      "Dark Match",       "Finisher",    "Championship Gold", "Last Man Standing"};

}  // namespace

const char* SoundScene::TrackTitle(int track) {
  // The range check comes before the cast, since a negative track such as -1 would turn into a
  // huge index. Out of range gives an empty string, never null.
  return track >= 0 && track < TRACKS ? TITLES[static_cast<size_t>(track)] : "";
}

SoundController* SoundScene::BuildSources(GameObject* sources) {
  auto source = [&](const char* name) {
    return platform::CreateObject(name, sources)->AddComponent<platform::AudioSource>();
  };
  platform::AudioSource* effects = source("Effects");
  platform::AudioSource* music = source("Music");
  platform::AudioSource* cash = source("Cash");
  cash->SetClip("Sounds/CashLoop");
  cash->SetLoop(true);
  cash->SetEnabled(false);

  auto* sound = sources->AddComponent<SoundController>();
  sound->audioSource = effects;
  sound->musicSource = music;
  sound->cashSource = cash;
  // The name may hold a subfolder: "Ring/Hit0" loads "Sounds/Ring/Hit0".
  auto clip = [](const char* name) { return AudioClip::Load(std::string("Sounds/") + name); };
  sound->tagClip = clip("Tag");
  sound->sponsorClip = clip("Sponsor");
  sound->feudClip = clip("Feud");
  sound->matchClip = clip("Match");
  sound->micSpotClip = clip("MicSpot");
  sound->skitClip = clip("Skit");
  sound->venueClip = clip("Venue");
  sound->andClip = clip("And");
  sound->andFemale = clip("AndFemale");
  sound->purchase = clip("Purchase");
  sound->good = clip("Good");
  sound->tweener = clip("Tweener");
  sound->bad = clip("Bad");
  sound->bell = clip("Bell");
  sound->upgrade = clip("Upgrade");
  sound->venue1 = clip("Venue1");
  sound->venue2 = clip("Venue2");
  sound->button = clip("Button");
  sound->clap = clip("Clap");
  sound->unlock = clip("Unlock");
  sound->hit = clip("Ring/Hit0");
  // Pushed in file order, so bonuses[3] holds "Sounds/Bonus3".
  for (int i = 0; i < 8; ++i) sound->bonuses.push_back(AudioClip::Load("Sounds/Bonus" + std::to_string(i)));
  return sound;
}

SoundController* SoundScene::Build(GameObject* root, GameObject* overlay, GameObject* captionParent) {
  GameObject* sources = platform::CreateObject("Sound", root);
  SoundController* sound = BuildSources(sources);
  // Built before the settings, whose SONGS button needs the list as its target.
  GameObject* list = BuildSongList(overlay, sound);

  // The three animated card backgrounds; the first draws into the settings' preview.
  sound->video = platform::CreateObject("Video", sources)->AddComponent<platform::VideoPlayer>();
  sound->mic = platform::CreateObject("Mic", sources)->AddComponent<platform::VideoPlayer>();
  sound->tagteam = platform::CreateObject("TagTeam", sources)->AddComponent<platform::VideoPlayer>();
  GameObject* settings = BuildSettings(overlay, sound, list);
  // The song list opens over the settings too.
  list->SetAsLastSibling();
  BuildCaption(captionParent ? captionParent : overlay, sound, list);
  // With no captionParent the settings panel is still built, but it stays inactive and gets no
  // opening button here.
  if (captionParent) BuildSettingsButton(captionParent, settings);
  return sound;
}

}  // namespace tuvex
