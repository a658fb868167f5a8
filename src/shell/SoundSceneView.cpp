// The sound manager's drawn parts: the song list, the settings with their six switches, the
// now-playing caption and the settings button beside the main menu's others.
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIToggle.h"
#include "shell/SoundController.h"
#include "shell/SoundScene.h"
#include "shell/UIModal.h"
#include "shell/kit/FoilFrames.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/UIFavoriteToggle.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;

// The song rows are list rows: full-size touch targets, so the list scrolls.
constexpr float ROW_HEIGHT = 120;
constexpr float ROW_STEP = 132;
constexpr platform::Vector2 CHECK_BOX{120, 120};
constexpr platform::Vector2 PLAY_BUTTON{200, 120};
constexpr float TITLE_GAP = 24;
// The now-playing caption's text is fixed with a 22-unit second line; the caption is drawn
// larger so that its smallest line reads at 33.
constexpr float CAPTION_SCALE = 1.5f;
constexpr platform::Vector2 CAPTION_SIZE{900, 130};

constexpr float SWITCH_ROW_STEP = 130;
constexpr platform::Vector2 SWITCH_SIZE{176, 88};
constexpr platform::Vector2 PREVIEW_SIZE{160, 224};

platform::UIButton* Opener(GameObject* parent, const std::string& name, const std::string& text, platform::Vector2 size,
                           GameObject* target, bool open) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, size, Look::STEEL_BLUE);
  platform::Ref<GameObject> ref(target);
  button->onClick.Add([ref, open] {
    if (GameObject* t = ref.Get()) t->SetActive(open);
  });
  return button;
}

// One switch of the settings: its caption, and a button showing the off picture with the
// on-mark over it; the switch is on exactly while the on-mark is enabled.
platform::UIImage* SwitchRow(GameObject* box, int row, const char* name, const char* caption,
                             void (SoundController::*flip)(), SoundController* sound) {
  RectTransform* rowRect = RectTransform::Create(name, box);
  ShellWidgets::TopBand(rowRect, 150 + row * SWITCH_ROW_STEP, 110, 50);
  GameObject* object = rowRect->GetGameObject();
  platform::UILabel* label = platform::UIFactory::Label(object, "Caption", caption, 44, "heading", Color::White());
  ShellWidgets::Inset(RectTransform::Of(label->GetGameObject()), 0, 0, 220, 0);
  label->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  RectTransform* switchRect = RectTransform::Create("Switch", object);
  switchRect->Place({1, 0.5f}, {0, 0}, SWITCH_SIZE);
  auto* off = switchRect->GetGameObject()->AddComponent<platform::UIImage>();
  off->SetSprite("Switches/off");
  auto* button = switchRect->GetGameObject()->AddComponent<platform::UIButton>();
  platform::Ref<SoundController> self(sound);
  button->onClick.Add([self, flip] {
    if (SoundController* s = self.Get()) (s->*flip)();
  });
  RectTransform* markRect = RectTransform::Create("On", switchRect->GetGameObject());
  markRect->Stretch();
  auto* mark = markRect->GetGameObject()->AddComponent<platform::UIImage>();
  mark->SetSprite("Switches/on");
  mark->SetRaycastTarget(false);
  return mark;
}

// One choice of the favourite display option: a framed button with its hearts (or ALL).
platform::UIButton* FavoriteChoice(GameObject* strip, const char* name, int index, bool first, bool second,
                                   std::vector<platform::Ref<platform::UIImage>>& images) {
  constexpr platform::Vector2 SIZE{120, 120};
  platform::UIImage* frame = platform::UIFactory::Panel(strip, name, Color::White(), SIZE, 20);
  RectTransform::Of(frame->GetGameObject())->Place({0, 0.5f}, {index * (SIZE.x + 12), 0}, SIZE);
  frame->SetSprite("SchemeButtons/0/0");
  images.push_back(frame);
  auto* button = frame->GetGameObject()->AddComponent<platform::UIButton>();
  if (!first && !second) {
    platform::UILabel* all = platform::UIFactory::Label(frame->GetGameObject(), "All", "ALL", 40, "heading",
                                                        Color::White());
    RectTransform::Of(all->GetGameObject())->Stretch();
    all->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    all->SetRaycastTarget(false);
    return button;
  }
  const auto heart = [&](const char* key, float x) {
    RectTransform* rect = RectTransform::Create(key, frame->GetGameObject());
    rect->Place({0.5f, 0.5f}, {x, 0}, {56, 56});
    auto* image = rect->GetGameObject()->AddComponent<platform::UIImage>();
    image->SetSprite(key);
    image->SetRaycastTarget(false);
    images.push_back(image);
  };
  const float offset = first && second ? 24 : 0;
  if (first) heart("Hearts/first", -offset);
  if (second) heart("Hearts/second", offset);
  return button;
}

// The favourite display option's row: its caption and the four choices.
void FavoriteRow(GameObject* box, int row) {
  RectTransform* rowRect = RectTransform::Create("Favorites", box);
  ShellWidgets::TopBand(rowRect, 150 + row * SWITCH_ROW_STEP, 120, 50);
  GameObject* object = rowRect->GetGameObject();
  platform::UILabel* label =
      platform::UIFactory::Label(object, "Caption", "Favorites", 44, "heading", Color::White());
  ShellWidgets::Inset(RectTransform::Of(label->GetGameObject()), 0, 0, 520, 0);
  label->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  label->SetRaycastTarget(false);
  RectTransform* strip = RectTransform::Create("Choices", object);
  ShellWidgets::Inset(strip, 340, 0, 0, 0);
  auto* toggle = object->AddComponent<UIFavoriteToggle>();
  toggle->disable = Look::FAVORITE_DISABLE;
  GameObject* s = strip->GetGameObject();
  toggle->buttonALL = FavoriteChoice(s, "All", 0, false, false, toggle->imageALL);
  toggle->buttonF1 = FavoriteChoice(s, "First", 1, true, false, toggle->imageF1);
  toggle->buttonF2 = FavoriteChoice(s, "Second", 2, false, true, toggle->imageF2);
  toggle->buttonFF = FavoriteChoice(s, "Both", 3, true, true, toggle->imageFF);
  platform::Ref<UIFavoriteToggle> self(toggle);
  toggle->buttonALL->onClick.Add([self] {
    if (UIFavoriteToggle* t = self.Get()) t->PressALL();
  });
  toggle->buttonF1->onClick.Add([self] {
    if (UIFavoriteToggle* t = self.Get()) t->PressF1();
  });
  toggle->buttonF2->onClick.Add([self] {
    if (UIFavoriteToggle* t = self.Get()) t->PressF2();
  });
  toggle->buttonFF->onClick.Add([self] {
    if (UIFavoriteToggle* t = self.Get()) t->PressFF();
  });
}

// One row of the song list: the check box that keeps the track in the rotation, its title and
// the button that plays it now.
SoundController::SongRow SongRow(GameObject* rows, int i) {
  RectTransform* rowRect = RectTransform::Create("Song" + std::to_string(i), rows);
  ShellWidgets::TopBand(rowRect, (ROW_STEP - ROW_HEIGHT) + i * ROW_STEP, ROW_HEIGHT, 12);
  GameObject* row = rowRect->GetGameObject();
  SoundController::SongRow song;
  // The whole square is the check box's target; the box drawn in it keeps clear of the title.
  song.toggle = platform::UIFactory::Toggle(row, "Toggle", "", CHECK_BOX);
  RectTransform::Of(song.toggle->GetGameObject())->Place({0, 0.5f}, {0, 0}, CHECK_BOX);
  song.toggle->GetGameObject()->AddComponent<platform::UIImage>()->SetColor(Color(0, 0, 0, 0));
  if (GameObject* drawn = song.toggle->GetGameObject()->FindChild("Background")) {
    RectTransform* square = RectTransform::Of(drawn);
    square->Place({0.5f, 0.5f}, {0, 0}, square->SizeDelta());
  }
  song.title = platform::UIFactory::Label(row, "Title", SoundScene::TrackTitle(i), 40, "body", Color::White());
  ShellWidgets::Inset(RectTransform::Of(song.title->GetGameObject()), CHECK_BOX.x + TITLE_GAP, 0,
                      PLAY_BUTTON.x + TITLE_GAP, 0);
  song.title->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  song.title->SetOverflow(platform::TextOverflow::ELLIPSIS);
  song.button = platform::UIFactory::Button(row, "Play", "Play", PLAY_BUTTON);
  RectTransform::Of(song.button->GetGameObject())->Place({1, 0.5f}, {0, 0}, PLAY_BUTTON);
  song.buttonLabel = song.button->GetGameObject()->GetComponentInChildren<platform::UILabel>();
  return song;
}

}  // namespace

// The settings: the six switches, a look at the animated card background the foil switch turns
// on, and the way to the song list.
GameObject* SoundScene::BuildSettings(GameObject* overlay, SoundController* sound, GameObject* songList) {
  RectTransform* rect = RectTransform::Create("Settings", overlay);
  rect->Stretch();
  GameObject* panel = rect->GetGameObject();
  platform::UIImage* dim = ShellWidgets::Dimmer(panel, "Dim");
  platform::UIImage* box = ShellWidgets::Box(panel, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 60, 420, 60, 100);
  GameObject* inner = box->GetGameObject();
  platform::UILabel* heading = ShellWidgets::Title(inner, "Heading", "SETTINGS", 72);
  ShellWidgets::TopBand(RectTransform::Of(heading->GetGameObject()), 30, 100, 30);
  sound->musicSwitcher = SwitchRow(inner, 0, "Music", "Music", &SoundController::SwitchMusic, sound);
  sound->soundSwitcher = SwitchRow(inner, 1, "Sound", "Sound effects", &SoundController::SwitchSound, sound);
  sound->foilSwitcher = SwitchRow(inner, 2, "FoilPlasma", "Animated effects", &SoundController::SwitchPlasma, sound);
  sound->quickSwitcher = SwitchRow(inner, 3, "QuickSim", "Quick simulation", &SoundController::SwitchQuick, sound);
  sound->fedSwitcher = SwitchRow(inner, 4, "FedOverview", "Federation overview", &SoundController::SwitchFed, sound);
  sound->showSwitcher = SwitchRow(inner, 5, "SkipShow", "Skip show animation", &SoundController::SwitchShow, sound);
  FavoriteRow(inner, 6);

  // The card background as the card views show it: the video while the animation is on.
  RectTransform* previewRect = RectTransform::Create("FoilPreview", inner);
  previewRect->Place({0, 0}, {50, 60}, PREVIEW_SIZE);
  auto* preview = previewRect->GetGameObject()->AddComponent<platform::UIImage>();
  preview->SetRaycastTarget(false);
  sound->image = preview;
  sound->disabled = platform::Sprite::Load(FoilFrames::STILL);
  preview->SetSprite(sound->disabled);
  platform::UILabel* note = ShellWidgets::Body(inner, "FoilCaption", "Animated card\nbackgrounds", 36);
  RectTransform::Of(note->GetGameObject())->Place({0, 0}, {240, 120}, {300, 110});
  note->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  note->SetColor(ShellWidgets::DimText());
  platform::UIButton* songs = Opener(inner, "Songs", "SONGS", {320, 130}, songList, true);
  RectTransform::Of(songs->GetGameObject())->Place({1, 0}, {-50, 60}, {320, 130});
  platform::UIButton* close = Opener(panel, "Close", "CLOSE", {420, 120}, panel, false);
  RectTransform::Of(close->GetGameObject())->Place({0.5f, 0}, {0, 260}, {420, 120});
  // The back key and a tap beside the box close the settings as Close does.
  UIModal::Make(panel, close, dim);
  panel->SetActive(false);
  return panel;
}

// The song list: a modal over the screens, one row per track.
GameObject* SoundScene::BuildSongList(GameObject* overlay, SoundController* sound) {
  RectTransform* listRect = RectTransform::Create("SongList", overlay);
  listRect->Stretch();
  GameObject* list = listRect->GetGameObject();
  platform::UIImage* listDim = ShellWidgets::Dimmer(list, "Dim");
  platform::UIImage* box = ShellWidgets::Box(list, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 60, 160, 60, 200);
  platform::UILabel* heading = ShellWidgets::Title(box->GetGameObject(), "Heading", "SONGS", 64);
  ShellWidgets::TopBand(RectTransform::Of(heading->GetGameObject()), 20, 90, 30);
  platform::UIScrollView* songArea = platform::UIFactory::ScrollView(box->GetGameObject(), "List", {1000, 1000});
  ShellWidgets::Inset(RectTransform::Of(songArea->GetGameObject()), 20, 20, 20, 130);
  if (auto* image = songArea->GetGameObject()->GetComponent<platform::UIImage>())
    image->SetColor(Color(0, 0, 0, 0.25f));
  songArea->SetMovementType(platform::UIScrollView::MovementType::CLAMPED);
  RectTransform* songRows = songArea->Content();
  songRows->SetSizeDelta({0, TRACKS * ROW_STEP + ROW_STEP - ROW_HEIGHT});
  for (int i = 0; i < TRACKS; ++i) sound->mToggle.push_back(SongRow(songRows->GetGameObject(), i));
  platform::UIButton* close = Opener(list, "Close", "CLOSE", {420, 120}, list, false);
  RectTransform::Of(close->GetGameObject())->Place({0.5f, 0}, {0, 20}, {420, 120});
  UIModal::Make(list, close, listDim);
  list->SetActive(false);
  return list;
}

// The now-playing caption at the foot of the screens: tapping it shows the song list.
void SoundScene::BuildCaption(GameObject* parent, SoundController* sound, GameObject* songList) {
  RectTransform* captionRect = RectTransform::Create("NowPlaying", parent);
  captionRect->Place({0.5f, 0}, {0, 60}, CAPTION_SIZE);
  platform::UILabel* caption =
      platform::UIFactory::Label(captionRect->GetGameObject(), "Caption", "", 32, "body", ShellWidgets::DimText());
  caption->SetRichText(true);
  caption->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  RectTransform* captionText = RectTransform::Of(caption->GetGameObject());
  captionText->Place({0.5f, 0.5f}, {0, 0}, CAPTION_SIZE * (1 / CAPTION_SCALE));
  captionText->SetLocalScale({CAPTION_SCALE, CAPTION_SCALE, 1});
  auto* tap = captionRect->GetGameObject()->AddComponent<platform::UIButton>();
  tap->onClick.Add([listRef = platform::Ref<GameObject>(songList)] {
    if (GameObject* l = listRef.Get()) l->SetActive(true);
  });
  sound->musicLabel = caption;
}

// Beside the caption, the way to the settings.
void SoundScene::BuildSettingsButton(GameObject* captionParent, GameObject* settings) {
  platform::UIButton* open = Opener(captionParent, "SettingsButton", "SETTINGS", SETTINGS_BUTTON, settings, true);
  RectTransform::Of(open->GetGameObject())->Place({0.5f, 0}, {-SETTINGS_BUTTON.x - 30, SETTINGS_ROW}, SETTINGS_BUTTON);
}

}  // namespace tuvex
