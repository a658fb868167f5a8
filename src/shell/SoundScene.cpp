#include "shell/SoundScene.h"

#include <array>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "shell/ShellWidgets.h"
#include "shell/SoundController.h"

namespace tuvex {
namespace {

using platform::AudioClip;
using platform::Color;
using platform::GameObject;
using platform::RectTransform;

constexpr std::array<const char*, SoundScene::TRACKS> TITLES{
    "Opening Bell",    "Main Event",       "Cage Side",       "Title Picture",   "Hot Tag",
    "Ring Rope Blues", "Back Stage Pass",  "Heel Turn",       "Face in the Crowd", "Pay-Per-View",
    "Top Rope",        "Turnbuckle Twist", "Promo Night",     "First Draft",     "Territory Days",
    "House Show",      "Dark Match",       "Finisher",        "Championship Gold", "Last Man Standing"};

constexpr float ROW_HEIGHT = 60;
constexpr float ROW_STEP = 64;

}  // namespace

const char* SoundScene::TrackTitle(int track) {
  return track >= 0 && track < TRACKS ? TITLES[static_cast<size_t>(track)] : "";
}

SoundController* SoundScene::Build(GameObject* root, GameObject* overlay, GameObject* captionParent) {
  GameObject* sources = platform::CreateObject("Sound", root);
  auto source = [&](const char* name) { return platform::CreateObject(name, sources)->AddComponent<platform::AudioSource>(); };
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
  auto clip = [](const char* name) { return AudioClip::Load(std::string("Sounds/") + name); };
  sound->tagClip = clip("Tag");
  sound->sponsorClip = clip("Sponsor");
  sound->feudClip = clip("Feud");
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
  for (int i = 0; i < 8; ++i) sound->bonuses.push_back(AudioClip::Load("Sounds/Bonus" + std::to_string(i)));

  // The song list: a modal over the screens, one row per track.
  RectTransform* listRect = RectTransform::Create("SongList", overlay);
  listRect->Stretch();
  GameObject* list = listRect->GetGameObject();
  ShellWidgets::Dimmer(list, "Dim");
  platform::UIImage* box = ShellWidgets::Box(list, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 60, 160, 60, 200);
  platform::UILabel* heading = ShellWidgets::Title(box->GetGameObject(), "Heading", "SONGS", 64);
  ShellWidgets::TopBand(RectTransform::Of(heading->GetGameObject()), 20, 90, 30);
  for (int i = 0; i < TRACKS; ++i) {
    RectTransform* rowRect = RectTransform::Create("Song" + std::to_string(i), box->GetGameObject());
    ShellWidgets::TopBand(rowRect, 120 + i * ROW_STEP, ROW_HEIGHT, 30);
    GameObject* row = rowRect->GetGameObject();
    SoundController::SongRow song;
    song.toggle = platform::UIFactory::Toggle(row, "Toggle", "", {70, 60});
    RectTransform::Of(song.toggle->GetGameObject())->Place({0, 0.5f}, {45, 0}, {70, 60});
    song.title = platform::UIFactory::Label(row, "Title", TITLES[static_cast<size_t>(i)], 40, "body", Color::White());
    ShellWidgets::Inset(RectTransform::Of(song.title->GetGameObject()), 100, 0, 220, 0);
    song.title->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
    song.button = platform::UIFactory::Button(row, "Play", "Play", {190, 60});
    RectTransform::Of(song.button->GetGameObject())->Place({1, 0.5f}, {-100, 0}, {190, 60});
    song.buttonLabel = song.button->GetGameObject()->GetComponentInChildren<platform::UILabel>();
    sound->mToggle.push_back(song);
  }
  platform::UIButton* close = ShellWidgets::Button(list, "Close", "CLOSE", {420, 120}, Color::FromHex(0x4682B4));
  RectTransform::Of(close->GetGameObject())->Place({0.5f, 0}, {0, 20}, {420, 120});
  platform::Ref<GameObject> listRef(list);
  close->onClick.Add([listRef] {
    if (GameObject* l = listRef.Get()) l->SetActive(false);
  });
  list->SetActive(false);

  // The now-playing caption at the foot of the screens: tapping it shows the song list.
  RectTransform* captionRect = RectTransform::Create("NowPlaying", captionParent ? captionParent : overlay);
  captionRect->Place({0.5f, 0}, {0, 60}, {900, 110});
  platform::UILabel* caption = platform::UIFactory::Label(captionRect->GetGameObject(), "Caption", "", 32, "body",
                                                          ShellWidgets::DimText());
  caption->SetRichText(true);
  caption->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  ShellWidgets::Inset(RectTransform::Of(caption->GetGameObject()), 0, 0, 0, 0);
  auto* tap = captionRect->GetGameObject()->AddComponent<platform::UIButton>();
  tap->onClick.Add([listRef] {
    if (GameObject* l = listRef.Get()) l->SetActive(true);
  });
  sound->musicLabel = caption;
  return sound;
}

}  // namespace tuvex
