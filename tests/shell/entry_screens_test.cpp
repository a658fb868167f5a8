// The main menu's entry pieces in the running scene: the support panel, tappable links, the
// start-up stub, the rating prompt, the credits, and the settings with their six switches and
// the animated card background.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "data/seams/UITutorialSeam.h"
#include "data/session/TutorialState.h"
#include "online/GameController.h"
#include "online/StartupSteps.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/assets/Image.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/VideoClip.h"
#include "platform/codecs/Crypto.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/system/Account.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/MainScene.h"
#include "shell/SoundController.h"
#include "shell/kit/FoilFrames.h"
#include "shell/screens/RateUs.h"
#include "shell/screens/UILink.h"
#include "shell/screens/UIMain.h"
#include "shell/screens/UINews.h"
#include "shell/shell_fixture.h"
#include "support/pixels.h"

namespace tuvex::test {
namespace {

using platform::GameObject;

// Drives the menu's entry pieces by queued pointer samples at places computed from the laid-out
// scene, then reads the outcome from the scene tree, the log ring, the key-value store and the
// clipboard. A test opens a screen, lets frames run, taps an object by its path and looks at what
// has appeared or gone. Settings overrides and the signed-in account outlive a single scene, so
// TearDown resets them before the base fixture takes the rest down.
class EntryScreensTest : public ShellTest {
 protected:
  void SetUp() override {
    // Set ahead of the base SetUp, so that the base finds the value already in place when it runs.
    listenToSound = false;
    ShellTest::SetUp();
  }
  // Runs even when an ASSERT has ended the test early, so an override made halfway through a test
  // does not reach the next one.
  void TearDown() override {
    platform::Account::SignOut();
    platform::Settings::Override("account.user_id", "");
    platform::Settings::Override("store.page_url", "");
    platform::Settings::Override(UINews::SUPPORT_URL_SETTING, "");
    ShellTest::TearDown();
  }
  platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }
  GameObject* Find(const std::string& path) const { return engine->FindPath(path); }
  // Press and release each get frames of their own, so that the press is handled before the
  // release arrives. The effect of the tap can be checked right after the call.
  void Tap(platform::Vector2 p) {
    platform::Input::QueuePointer({platform::PointerSample::Kind::DOWN, p, {}});
    Frames();
    platform::Input::QueuePointer({platform::PointerSample::Kind::UP, p, {}});
    Frames();
  }
  // Taps the centre of an object's rect.
  void TapObject(const std::string& path) {
    // A failed ASSERT leaves only this helper; the calling test goes on without the tap.
    GameObject* object = Find(path);
    ASSERT_NE(object, nullptr) << path;
    const auto corners = platform::RectTransform::Of(object)->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 40) and (300,
    // 80) give (200, 60).
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  }
  // Counts lines, not occurrences: a line that holds the text twice adds one. It sees whatever the
  // ring still holds, so tests that expect an exact number of link lines clear the ring first.
  static size_t LogCount(const std::string& text) {
    size_t n = 0;
    for (const auto& line : platform::RecentLogLines())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }
};

// The account check hands the key to the support panel as soon as it knows it; a copy needs the
// panel's label.
TEST_F(EntryScreensTest, TheAccountCheckShowsTheKeyOnTheSupportPanel) {
  controller->Open(ScreenType::Main);
  Frames();
  TapObject("Canvas/SafeArea/Main/Support");
  auto* news = engine->FindPath("Canvas/SafeArea/Support(Clone)")->GetComponent<UINews>();
  ASSERT_NE(news, nullptr);
  // Emptied first, so that a key found below was written by ShowSupportKey and not left over from
  // opening the panel.
  news->supportKey->SetText("");
  StartupSteps::Instance().ShowSupportKey();
  EXPECT_EQ(news->supportKey->Text(), GameController::SupportKey());

  platform::Clipboard::SetText("before");
  // A bare component has no label assigned. Its copy must leave the clipboard at "before" and log
  // one line instead.
  auto* orphan = platform::CreateObject("Orphan")->AddComponent<UINews>();
  orphan->CopyToClipboard();
  EXPECT_EQ(platform::Clipboard::GetText(), "before");
  EXPECT_EQ(LogCount("No support key label to copy"), 1u);
  // A text set by hand reaches the clipboard, which shows that the copy takes what the label holds
  // and does not work out the key again.
  news->supportKey->SetText("0123456789abcdef0123456789abcdef");
  news->CopyToClipboard();
  EXPECT_EQ(platform::Clipboard::GetText(), "0123456789abcdef0123456789abcdef");
}

TEST_F(EntryScreensTest, SupportPanelShowsTheKeyAndTheVersion) {
  // The user id has to be overridden before Authenticate, and the panel is opened only after the
  // sign-in, because the key it shows is the MD5 of that id in hex.
  platform::Settings::Override("account.user_id", "player-seven");
  platform::Account::Authenticate([](bool) {});
  Frames();
  ASSERT_TRUE(platform::Account::IsAuthenticated());
  controller->Open(ScreenType::Main);
  Frames();
  TapObject("Canvas/SafeArea/Main/Support");
  Frames();
  auto* news = engine->FindPath("Canvas/SafeArea/Support(Clone)")->GetComponent<UINews>();
  ASSERT_NE(news, nullptr);
  const std::string key = platform::Crypto::Md5Hex("player-seven");
  EXPECT_EQ(news->supportKey->Text(), key);
  EXPECT_EQ(news->numberKey->Text(), platform::Application::AppVersion());
  news->CopyToClipboard();
  EXPECT_EQ(platform::Clipboard::GetText(), key);
  EXPECT_FALSE(LogContains(key)) << "the support key is shown, never logged";
  EXPECT_FALSE(LogContains("player-seven"));

  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {{"https://tuvex.example/support", true},
                        {"http://127.0.0.1:8480/help", true},
                        {"javascript:alert(1)", false},
                        {"file:///etc/passwd", false},
                        {"https://", false},
                        {"https://tuvex.example/a b", false}};
  for (const Case& c : cases) EXPECT_EQ(news->OpenURL(c.url), c.opened) << c.url;
  UIMain* menu = controller->GetScreen(ScreenType::Main)->GetComponent<UIMain>();
  EXPECT_TRUE(menu->OpenUrl("https://tuvex.example/"));
  EXPECT_FALSE(menu->OpenUrl("ftp://tuvex.example/"));

  // The back button returns to the menu and removes the copy; so does the back key.
  EXPECT_FALSE(Active("Canvas/SafeArea/Main"));
  TapObject("Canvas/SafeArea/Support(Clone)/Back");
  Frames();
  EXPECT_EQ(Current(), ScreenType::Main);
  EXPECT_TRUE(Active("Canvas/SafeArea/Main"));
  EXPECT_EQ(engine->FindPath("Canvas/SafeArea/Support(Clone)"), nullptr);
  TapObject("Canvas/SafeArea/Main/Support");
  Frames();
  controller->Back();
  Frames();
  EXPECT_EQ(Current(), ScreenType::Main);
  EXPECT_EQ(engine->FindPath("Canvas/SafeArea/Support(Clone)"), nullptr);
}

TEST_F(EntryScreensTest, TappedLinksOpenOnlyWhereALinkIs) {
  GameObject* safeArea = Find("Canvas/SafeArea");
  ASSERT_NE(safeArea, nullptr);
  platform::UILabel* label = platform::UIFactory::Label(
      safeArea, "Linked",
      "<link=\"https://tuvex.example/rules\">RULES</link> and more <link=\"file:///etc/passwd\">FILE</link>", 48,
      "body", platform::Color::White());
  label->SetRichText(true);
  // Rich text turns the link tags into links instead of visible characters, and the raycast target
  // lets the label receive the taps made below.
  label->SetRaycastTarget(true);
  platform::RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {900, 80});
  auto* link = label->GetGameObject()->AddComponent<UILink>();
  Frames();
  // The test assigns neither the label nor the canvas; the component has found both by itself
  // during the frames above.
  EXPECT_EQ(link->label.Get(), label);
  EXPECT_NE(link->canvas.Get(), nullptr);
  EXPECT_EQ(link->camera.Get(), nullptr) << "the screen canvas draws straight onto the screen";

  // Along the label's middle: where each link lies, and a place with none.
  const auto corners = platform::RectTransform::Of(label->GetGameObject())->WorldCorners();
  const float y = (corners[0].y + corners[2].y) / 2;
  // Each holds the first x at which its kind of place was met, and stays empty until then.
  std::optional<float> rules, file, plain;
  // Walks from left to right in steps of 3. A place without a link counts as plain only once the
  // first link has been met and the second has not, so it lies in " and more " and not in the
  // label's margin.
  for (float x = corners[0].x + 2; x < corners[2].x; x += 3) {
    const auto at = link->LinkAt({x, y});
    if (at == "https://tuvex.example/rules" && !rules) rules = x;
    if (at == "file:///etc/passwd" && !file) file = x;
    if (!at && rules && !file && !plain) plain = x;
  }
  // The three are dereferenced below, so the test stops here if the walk missed one.
  ASSERT_TRUE(rules && file && plain);

  platform::ClearLogRing();
  Tap({*plain, y});
  EXPECT_EQ(LogCount("link"), 0u) << "a tap beside the links does nothing";
  Tap({*rules, y});
  EXPECT_EQ(LogCount("link not opened (headless): https://tuvex.example/rules"), 1u);
  Tap({*file, y});
  EXPECT_EQ(LogCount("link refused"), 1u) << "only http and https addresses open";
}

TEST_F(EntryScreensTest, PreloaderReplacesItselfByTheMainScene) {
  // Loading the stub's scene replaces everything there is, this marker too.
  platform::CreateObject("Marker");
  engine->Scenes().LoadScene(MainScene::PRELOADER);
  Frames(3);
  EXPECT_EQ(Find("Marker"), nullptr);
  EXPECT_EQ(Find("Preloader"), nullptr);
  // Looked up anew, since the scene that the fixture's controller belonged to has been replaced.
  ASSERT_NE(UIController::Instance(), nullptr);
  EXPECT_NE(Find("Canvas/SafeArea/Main"), nullptr);
}

TEST_F(EntryScreensTest, RatingPromptAppearsOnceUnderItsCondition) {
  GameObject* safeArea = Find("Canvas/SafeArea");
  struct Case {
    int shows;
    bool feedback;
    bool shown;
  };
  // The prompt is due from 8 shows on, not at 8 alone, as 30 shows too. A set "Feedback" holds it
  // back whatever the count: 8 with feedback gives none.
  const Case cases[] = {{0, false, false}, {7, false, false}, {8, true, false}, {8, false, true}, {30, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shows << " shows, feedback " << c.feedback);
    Store().SetInt("RateUs", c.shows);
    Store().SetBool("Feedback", c.feedback);
    RateUs* prompt = RateUs::ShowIfDue(safeArea);
    EXPECT_EQ(prompt != nullptr, c.shown);
    if (!prompt) continue;
    // ShowIfDue sets the flag itself as it shows the prompt, before the player has answered, which
    // is why a second call returns null.
    EXPECT_TRUE(Store().GetBool("Feedback", false));
    EXPECT_EQ(RateUs::ShowIfDue(safeArea), nullptr) << "only once";
    prompt->Close();
    Frames();
    EXPECT_EQ(Find("Canvas/SafeArea/RateUs"), nullptr);
  }

  // Rating opens the store page and removes the prompt.
  platform::Settings::Override("store.page_url", "https://store.example/tuvex");
  // "RateUs" still holds 30 from the last case, so clearing the flag is enough to make the prompt
  // due again.
  Store().SetBool("Feedback", false);
  ASSERT_NE(RateUs::ShowIfDue(safeArea), nullptr);
  Frames();
  platform::ClearLogRing();
  TapObject("Canvas/SafeArea/RateUs/Box/Rate");
  EXPECT_EQ(LogCount("link not opened (headless): https://store.example/tuvex"), 1u);
  EXPECT_EQ(Find("Canvas/SafeArea/RateUs"), nullptr);
}

TEST_F(EntryScreensTest, CreditsCopyReturnsToTheMenu) {
  // Overridden before the credits are opened, so that their text is made with this address.
  platform::Settings::Override(UINews::SUPPORT_URL_SETTING, "https://tuvex.example/help");
  controller->Open(ScreenType::Main);
  Frames();
  TapObject("Canvas/SafeArea/Main/CreditsButton");
  GameObject* credits = Find("Canvas/SafeArea/Credits(Clone)");
  ASSERT_NE(credits, nullptr);
  EXPECT_TRUE(credits->ActiveInHierarchy());
  EXPECT_FALSE(Active("Canvas/SafeArea/Main")) << "the menu is hidden under the credits";

  // The support page's address under the credits opens when tapped.
  auto* link = Find("Canvas/SafeArea/Credits(Clone)/Card/Body")->GetComponent<UILink>();
  ASSERT_NE(link, nullptr);
  const auto corners = platform::RectTransform::Of(link->GetGameObject())->WorldCorners();
  std::optional<platform::Vector2> at;
  // The line that holds the address is not known beforehand, so the whole body is searched in
  // steps of 10. Both loops test for a found point and end at the first one.
  for (float y = corners[0].y + 4; y < corners[2].y && !at; y += 10)
    for (float x = corners[0].x + 4; x < corners[2].x && !at; x += 10)
      if (link->LinkAt({x, y}) == "https://tuvex.example/help") at = platform::Vector2{x, y};
  ASSERT_TRUE(at);
  platform::ClearLogRing();
  Tap(*at);
  EXPECT_EQ(LogCount("link not opened (headless): https://tuvex.example/help"), 1u);
  TapObject("Canvas/SafeArea/Credits(Clone)/Back");
  EXPECT_EQ(Find("Canvas/SafeArea/Credits(Clone)"), nullptr);
  EXPECT_EQ(Current(), ScreenType::Main);
  EXPECT_TRUE(Active("Canvas/SafeArea/Main"));

  UIMain* menu = controller->GetScreen(ScreenType::Main)->GetComponent<UIMain>();
  // An unknown template name is logged and leaves the menu showing, instead of hiding it under
  // nothing.
  menu->OnCredits("NoSuchCredits");
  EXPECT_TRUE(LogContains("there is no credits template NoSuchCredits"));
  EXPECT_TRUE(Active("Canvas/SafeArea/Main"));
}

TEST_F(EntryScreensTest, MenuCreationHandsOverToTheTutorial) {
  int firsts = 0;
  // The callback holds a reference to a local counter, so it must be unregistered before the test
  // returns.
  UITutorialSeam::first.Register([&firsts] { ++firsts; });
  controller->Open(ScreenType::Main);
  Frames();
  controller->Open(ScreenType::News);
  Frames();
  controller->Open(ScreenType::Main);
  Frames();
  UITutorialSeam::first.Unregister();
  // The menu was opened twice, with the news in between, yet only the first opening calls the
  // tutorial.
  EXPECT_EQ(firsts, 1);
}

TEST_F(EntryScreensTest, SettingsShowAndFlipTheSixSwitches) {
  controller->Open(ScreenType::Main);
  Frames();
  SoundController* sound = SoundController::Instance();
  ASSERT_NE(sound, nullptr);
  EXPECT_FALSE(Active("Canvas/SafeArea/Songs/Settings"));
  TapObject("Canvas/SafeArea/Main/SettingsButton");
  ASSERT_TRUE(Active("Canvas/SafeArea/Songs/Settings"));
  const std::string box = "Canvas/SafeArea/Songs/Settings/Box/";
  struct Case {
    const char* row;
    const char* key;
    bool initial;
    platform::UIImage* mark;
  };
  // A row's name and its stored key can differ: the "Sound" row is kept under "Audio". Five
  // switches start on and "SkipShow" starts off, so the loop covers flips in both directions.
  const Case cases[] = {{"Music", "Music", true, sound->musicSwitcher.Get()},
                        {"Sound", "Audio", true, sound->soundSwitcher.Get()},
                        {"FoilPlasma", "FoilPlasma", true, sound->foilSwitcher.Get()},
                        {"QuickSim", "QuickSim", true, sound->quickSwitcher.Get()},
                        {"FedOverview", "FedOverview", true, sound->fedSwitcher.Get()},
                        {"SkipShow", "SkipShow", false, sound->showSwitcher.Get()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ASSERT_NE(c.mark, nullptr);
    // Ties the controller's mark to the object inside this very row, so two marks wired to each
    // other's rows would fail.
    EXPECT_EQ(c.mark->GetGameObject(), Find(box + c.row + "/Switch/On"));
    EXPECT_EQ(c.mark->IsEnabled(), c.initial) << "a first start shows the defaults";
    TapObject(box + c.row + "/Switch");
    EXPECT_EQ(c.mark->IsEnabled(), !c.initial);
    // The default passed is the initial value, so a tap that stored nothing would read back as
    // unchanged and fail.
    EXPECT_EQ(Store().GetBool(c.key, c.initial), !c.initial);
  }
  // The loop has turned music and sound from on to off, and the two sources must have followed.
  EXPECT_FALSE(sound->musicSource->IsEnabled());
  EXPECT_FALSE(sound->audioSource->IsEnabled());
  // The song list opens over the settings, and each closes by its own button.
  TapObject(box + "Songs");
  EXPECT_TRUE(Active("Canvas/SafeArea/Songs/SongList"));
  TapObject("Canvas/SafeArea/Songs/SongList/Close");
  EXPECT_FALSE(Active("Canvas/SafeArea/Songs/SongList"));
  TapObject("Canvas/SafeArea/Songs/Settings/Close");
  EXPECT_FALSE(Active("Canvas/SafeArea/Songs/Settings"));
}

TEST_F(EntryScreensTest, AnimatedCardBackgroundFollowsTheFoilSwitch) {
  SoundController* sound = SoundController::Instance();
  ASSERT_NE(sound, nullptr);
  engine->Advance(1.2);
  platform::VideoPlayer* video = sound->video.Get();
  ASSERT_NE(video, nullptr);
  ASSERT_NE(video->Clip(), nullptr) << "the frames of \"WBG\" are drawn by the game";
  EXPECT_EQ(video->Clip()->FrameCount(), FoilFrames::FRAMES);
  EXPECT_TRUE(video->IsPlaying());
  EXPECT_TRUE(video->IsLooping());
  EXPECT_TRUE(sound->mic->IsLooping());
  EXPECT_TRUE(sound->tagteam->IsLooping());
  // The player draws into the same image that shows the still picture once the foil is off.
  EXPECT_EQ(video->TargetImage(), sound->image.Get());
  // The call toggles. The foil is on at the start, so this first one stops the player, drops its
  // clip and puts the still picture up; the second starts it again.
  sound->SwitchPlasma();
  EXPECT_FALSE(video->IsPlaying());
  EXPECT_EQ(video->Clip(), nullptr);
  // Checked for null first, since an image without a sprite would otherwise equal a missing
  // picture.
  ASSERT_NE(sound->disabled, nullptr);
  EXPECT_EQ(sound->image->GetSprite(), sound->disabled);
  sound->SwitchPlasma();
  EXPECT_TRUE(video->IsPlaying());
}

TEST_F(EntryScreensTest, FoilFramesAreDrawnByKey) {
  // A key must be a plain frame number in range or "Off". A leading zero, a sign or a trailing
  // letter is refused outright, so "3a" is not read as 3.
  for (const char* bad : {"24", "-1", "07", "x", "", "3a"}) EXPECT_EQ(FoilFrames::ForKey(bad), nullptr) << bad;
  const auto first = FoilFrames::ForKey("0");
  // Painted directly by number, to compare with the frame fetched by key.
  const auto again = FoilFrames::Paint(0);
  const auto middle = FoilFrames::ForKey("12");
  const auto still = FoilFrames::ForKey("Off");
  ASSERT_TRUE(first && again && middle && still);
  EXPECT_EQ(first->Width(), FoilFrames::WIDTH);
  EXPECT_EQ(first->Height(), FoilFrames::HEIGHT);
  EXPECT_EQ(ComparePictures(first->Surface(), again->Surface(), 0).badShare, 0) << "the same frame, the same pixels";
  // More than a fifth of the picture must differ, both between two frames far apart and between a
  // frame and the still one, so a few stray pixels do not pass as movement.
  EXPECT_GT(ComparePictures(first->Surface(), middle->Surface(), 8).badShare, 0.2) << "the sheen moves";
  EXPECT_GT(ComparePictures(first->Surface(), still->Surface(), 8).badShare, 0.2);
}

}  // namespace
}  // namespace tuvex::test
