// The scene and effect scripts: the flickering light's bursts, the scrolling texture, the
// promotion picture's download and its failures, the low-memory handler, the fan-status preview
// and the black-label diagnostic.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Tweens.h"
#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"
#include "platform/system/Settings.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRawImage.h"
#include "platform/widgets/UISlider.h"
#include "shell/FindBlackLabels.h"
#include "shell/LightFlickerController.h"
#include "shell/LoadImage.h"
#include "shell/LowMemoryTrigger.h"
#include "shell/Offset.h"
#include "shell/PariclesBack.h"
#include "support/http_test_server.h"
#include "support/png_bytes.h"
#include "support/ui_fixture.h"

namespace tuvex {
namespace {

using test::PlainObject;

using platform::Color;
using platform::GameObject;

// Attaches scripts to objects built in code, steps the engine and checks the state, texts and log
// lines that come out. The base fixture empties the log ring before a test and searches it by
// substring; the derived one adds a local HTTP server and a ready-made picture with its spinner. A
// picture loader is added first, gets its references next, and only then are frames stepped, so
// that order has to stay. The log ring, the settings and the tweens are shared by the whole
// process, so the tests clear, override or end them explicitly.
class SceneScriptsTest : public test::UiTest {
 protected:
  void SetUp() override {
    // The ring is sized and emptied before the base SetUp, so lines logged while the engine starts
    // are kept for the test and lines of the previous test are gone.
    platform::SetLogRingSize(2000);
    platform::ClearLogRing();
    test::UiTest::SetUp();
  }
  void TearDown() override {
    test::UiTest::TearDown();
    // Tests of this fixture override server.content_url in settings that outlive the fixture; they
    // are loaded again here so the next test does not start from a leftover override.
    platform::Settings::Load();
  }
  // Looks through everything still in the ring, not just the latest line. A test that checks the
  // same text twice must call ClearLogRing in between, or the older line answers for the newer
  // one.
  static bool LogContains(const std::string& text) {
    const auto lines = platform::RecentLogLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

TEST_F(SceneScriptsTest, TheLightStaysOnUntilItsFirstBurstAndEndsEachBurstDark) {
  auto* light = Box("Light", nullptr, 0, 0, 10, 10)->GetGameObject()->AddComponent<platform::UIImage>();
  light->GetGameObject()->AddComponent<LightFlickerController>();
  engine->RunFrame();
  // No burst before 4 s.
  for (int i = 0; i < 3 * 30 + 25; ++i) {
    engine->RunFrame();
    ASSERT_TRUE(light->IsEnabled()) << "frame " << i;
  }
  // The first burst comes by 9 s and leaves the light off (the longest burst lasts 0.4 s).
  bool wentOff = false;
  // The loop above covers 115 frames, about 3.83 s at 30 frames a second. These 180 frames add 6 s
  // and so reach past the 9 s limit. The loop stops at the first dark frame, which may lie in the
  // middle of a burst.
  for (int i = 0; i < 6 * 30 && !wentOff; ++i) {
    engine->RunFrame();
    wentOff = !light->IsEnabled();
  }
  ASSERT_TRUE(wentOff);
  // Half a second outlasts the longest burst of 0.4 s, so the check below sees the state a burst
  // ends in and not one of its dark moments.
  engine->Advance(0.5);
  EXPECT_FALSE(light->IsEnabled());
  // A next burst follows within 9.5 s and ends dark again.
  bool cameOn = false;
  // 300 frames are 10 s, a little more than the 9.5 s limit. The light is dark between bursts, so
  // seeing it on means that a burst is running.
  for (int i = 0; i < 10 * 30 && !cameOn; ++i) {
    engine->RunFrame();
    cameOn = light->IsEnabled();
  }
  EXPECT_TRUE(cameOn);
  engine->Advance(0.5);
  EXPECT_FALSE(light->IsEnabled());
}

TEST_F(SceneScriptsTest, FlickerPatterns) {
  // The controller stands alone here, with no object and no frames: TimingOf is asked only about a
  // pattern and flickerDelay.
  LightFlickerController light;
  light.flickerDelay = 0.3f;
  using P = LightFlickerController::Pattern;
  // CONSTANT takes both times from flickerDelay. That is a float, and 0.3f differs from the double
  // 0.3, so these two are compared as floats; the fixed times below must match as doubles.
  EXPECT_FLOAT_EQ(light.TimingOf(P::CONSTANT).on, 0.3f);
  EXPECT_FLOAT_EQ(light.TimingOf(P::CONSTANT).off, 0.3f);
  EXPECT_DOUBLE_EQ(light.TimingOf(P::INTENSE).on, 0.05);
  EXPECT_DOUBLE_EQ(light.TimingOf(P::DIM).on, 0.02);
  EXPECT_DOUBLE_EQ(light.TimingOf(P::REGULAR).on, 0.1);
  for (const P p : {P::INTENSE, P::DIM, P::REGULAR}) EXPECT_DOUBLE_EQ(light.TimingOf(p).off, 0.1);
}

TEST_F(SceneScriptsTest, TheTextureOffsetGrowsWithTimeAndIsNeverWrapped) {
  auto* picture = Box("Scroll", nullptr, 0, 0, 10, 10)->GetGameObject()->AddComponent<platform::UIRawImage>();
  picture->GetGameObject()->AddComponent<Offset>()->material = picture;
  engine->Advance(20);
  // Compared with the engine's own clock and not with 20, so frames run before Advance do not
  // matter.
  EXPECT_NEAR(picture->UvRect().y, -0.1 * platform::Time(), 1e-4);
  // About 20 s at 0.1 a second give roughly -2. An offset wrapped into one texture length would
  // stay between -1 and 1 and fail here.
  EXPECT_LT(picture->UvRect().y, -1.9f);
  EXPECT_EQ(picture->UvRect().x, 0);
  EXPECT_EQ(picture->UvRect().width, 1);
}

class LoadImageTest : public SceneScriptsTest {
 protected:
  // Builds the loader and its two parts, but runs no frame. The references are set after
  // AddComponent, so callers must set server.content_url before they step the engine, not
  // necessarily before this call.
  LoadImage* Make() {
    GameObject* root = Box("Promo", nullptr, 540, 960, 400, 300)->GetGameObject();
    auto* picture =
        platform::RectTransform::Create("Picture", root)->GetGameObject()->AddComponent<platform::UIRawImage>();
    // Starts disabled, so a later IsEnabled() proves that the loader switched the picture on.
    picture->SetEnabled(false);
    auto* spinner =
        platform::RectTransform::Create("Spinner", root)->GetGameObject()->AddComponent<platform::UIImage>();
    spinner->SetType(platform::UIImage::Type::FILLED);
    spinner->SetFillAmount(0);
    auto* load = root->AddComponent<LoadImage>();
    load->image = picture;
    load->bublik = spinner;
    return load;
  }
  bool RunUntilDone(LoadImage* load) {
    // The limit is wall-clock time because the request goes through a real socket; engine time
    // would run ahead of it. On a timeout the result is false, and the caller's ASSERT_TRUE ends
    // the test instead of hanging.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!load->IsDone()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine->RunFrame();
    }
    return true;
  }
  // Expects the fill and the rotation both to have moved after 0.3 s. Callers use it after the
  // load is done as well, so the spinner is expected to go on turning on success and on failure.
  void SpinnerRuns(LoadImage* load) {
    platform::UIImage* spinner = load->bublik.Get();
    const float fill = spinner->FillAmount();
    const float turn = platform::Transform::Of(spinner->GetGameObject())->LocalEulerAngles().z;
    engine->Advance(0.3);
    EXPECT_NE(spinner->FillAmount(), fill);
    EXPECT_NE(platform::Transform::Of(spinner->GetGameObject())->LocalEulerAngles().z, turn);
  }
  test::HttpTestServer server;
};

TEST_F(LoadImageTest, TheDownloadedPictureBecomesTheTexture) {
  // The bytes are a PNG although the name ends in .jpg, so decoding has to go by content. The size
  // of 6 by 4 makes the texture recognizable below.
  server.Serve("Tuvex54/promo.jpg", test::PngBytes(6, 4));
  platform::Settings::Override("server.content_url", server.Url("/files/Tuvex54/"));
  LoadImage* load = Make();
  ASSERT_TRUE(RunUntilDone(load));
  // Exactly one request: the setting holds only the folder, the loader adds the file name, and it
  // must not fetch the picture twice.
  EXPECT_EQ(server.Hits("/files/Tuvex54/promo.jpg"), 1);
  platform::UIRawImage* picture = load->image.Get();
  EXPECT_TRUE(picture->IsEnabled());
  ASSERT_NE(picture->GetTexture(), nullptr);
  EXPECT_EQ(picture->GetTexture()->Width(), 6);
  SpinnerRuns(load);
}

TEST_F(LoadImageTest, ANetworkErrorOrABrokenPictureIsLoggedAndLeavesThePictureEmpty) {
  // The server answers this request normally; only decoding can fail, which separates this case
  // from the missing file and the refused connection.
  server.Serve("Tuvex54/promo.jpg", "GIF89a not a picture we take");
  struct Case {
    std::string url;
    const char* why;
  };
  // A folder without the picture, a picture that cannot be decoded, a server that is not there.
  const Case cases[] = {{server.Url("/files/Empty/"), "missing"},
                        {server.Url("/files/Tuvex54/"), "undecodable"},
                        {"http://127.0.0.1:1/Tuvex54/", "refused"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // All three cases expect the same log text, so without clearing, the line of the first case
    // would satisfy the other two.
    platform::ClearLogRing();
    platform::Settings::Override("server.content_url", c.url);
    LoadImage* load = Make();
    ASSERT_TRUE(RunUntilDone(load));
    platform::UIRawImage* picture = load->image.Get();
    // A failed load still enables the picture; just the texture stays null.
    EXPECT_TRUE(picture->IsEnabled());
    EXPECT_EQ(picture->GetTexture(), nullptr);
    EXPECT_TRUE(LogContains("LoadImage: 127.0.0.1"));
    SpinnerRuns(load);
    // Removed at once, so the next case starts with a single Promo object and no older loader
    // writing to the log.
    platform::DestroyImmediate(load->GetGameObject());
  }
}

TEST_F(LoadImageTest, TheSpinnerStartsAgainWhenShownAfterItsTweensWereEnded) {
  platform::Settings::Override("server.content_url", "");
  LoadImage* load = Make();
  engine->RunFrame();
  EXPECT_TRUE(LogContains("no content store address"));
  // Ends the spinner's tweens from outside while the loader itself stays alive and enabled.
  platform::Tweens::KillAll();
  engine->RunFrame();
  platform::UIImage* spinner = load->bublik.Get();
  const float fill = spinner->FillAmount();
  engine->Advance(0.3);
  // Exact equality is meant: with its tweens ended the fill must stand still, otherwise the
  // restart below would prove nothing.
  EXPECT_EQ(spinner->FillAmount(), fill);
  // Hiding and showing the same object has to start the tweens again; no new loader is created.
  load->GetGameObject()->SetActive(false);
  load->GetGameObject()->SetActive(true);
  SpinnerRuns(load);
}

TEST_F(SceneScriptsTest, LowMemoryWarningsUnloadUnusedResourcesWhileTheTriggerLives) {
  GameObject* object = PlainObject("Memory");
  object->AddComponent<LowMemoryTrigger>();
  engine->RunFrame();
  platform::Application::RaiseLowMemory();
  EXPECT_TRUE(LogContains("low memory: unloading"));
  platform::ClearLogRing();
  // Destroying the object must also detach its handler. The ring was cleared first, so the check
  // below can only see the second warning.
  platform::DestroyImmediate(object);
  platform::Application::RaiseLowMemory();
  EXPECT_FALSE(LogContains("low memory: unloading"));
}

TEST_F(SceneScriptsTest, TheFanStatusPreviewFollowsItsSlidersWithinItsLists) {
  GameObject* root = Box("Preview", nullptr, 540, 960, 400, 400)->GetGameObject();
  auto* preview = root->AddComponent<PariclesBack>();
  preview->colors = {Color::Red(), Color::Green()};
  preview->statuses = {"Face", "Heel", "Tweener"};
  auto label = [&](const char* name) {
    return platform::RectTransform::Create(name, root)->GetGameObject()->AddComponent<platform::UILabel>();
  };
  preview->description = label("Description");
  preview->turn = label("Turn");
  preview->status = label("Status");
  platform::UISlider* slider = platform::UIFactory::Slider(root, "Slider", {300, 40});
  slider->SetMaxValue(5);

  // With 1.7 the color and the status come from entry 1, Green and Heel, so the fraction is
  // dropped; rounding would give 2, past the end of the colors. The turn label names entry 2,
  // Tweener.
  slider->SetValue(1.7f);
  preview->OnValueChanged(*slider);
  preview->OnStatusChanged(*slider);
  EXPECT_EQ(preview->description.Get()->GetColor(), Color::Green());
  EXPECT_EQ(preview->turn.Get()->GetColor(), Color::Green());
  EXPECT_EQ(preview->turn.Get()->Text(), "<color>Change FAN STATUS to:</color> Tweener");
  EXPECT_EQ(preview->status.Get()->Text(), "Change STATUS to: Heel");

  // Past the end of a list: logged, nothing changes.
  slider->SetValue(2);
  // The value 2 lies past the two colors but is the last of the three statuses, so the color stays
  // Green while the status moves on to Tweener.
  preview->OnValueChanged(*slider);
  preview->OnStatusChanged(*slider);
  EXPECT_EQ(preview->description.Get()->GetColor(), Color::Green());
  EXPECT_EQ(preview->status.Get()->Text(), "Change STATUS to: Tweener");
  slider->SetValue(4);
  preview->OnStatusChanged(*slider);
  EXPECT_EQ(preview->status.Get()->Text(), "Change STATUS to: Tweener");
  EXPECT_TRUE(LogContains("outside the 3 statuses"));

  // The logo follows the pivot after every frame.
  GameObject* pivot = PlainObject("Pivot");
  GameObject* logo = PlainObject("Logo");
  preview->pivot = platform::Transform::Of(pivot);
  preview->logo = platform::Transform::Of(logo);
  platform::Transform::Of(pivot)->SetPosition({12, 34, 5});
  // The pivot was moved before this frame, and one frame is enough: the logo takes over the exact
  // position without easing.
  engine->RunFrame();
  EXPECT_EQ(platform::Transform::Of(logo)->Position(), (platform::Vector3{12, 34, 5}));
}

TEST_F(SceneScriptsTest, BlackLabelsAreListedWithTheirParentsHiddenOnesIncluded) {
  GameObject* panel = platform::RectTransform::Create("Panel", canvasObject)->GetGameObject();
  auto add = [&](const char* name, Color color) {
    auto* l = platform::RectTransform::Create(name, panel)->GetGameObject()->AddComponent<platform::UILabel>();
    l->SetColor(color);
    return l;
  };
  add("Black", Color::Black());
  add("Hidden", Color::Black())->GetGameObject()->SetActive(false);
  add("White", Color::White());
  // Black here means exactly black and opaque. Half transparency, or a red of only 0.01, keeps a
  // label off the list.
  add("HalfBlack", Color{0, 0, 0, 0.5f});
  add("NearBlack", Color{0.01f, 0, 0, 1});
  panel->AddComponent<FindBlackLabels>();
  engine->RunFrame();
  // The whole list is compared, so the order counts too: labels appear in the order they were
  // added, and any further black label in the scene would fail the test.
  EXPECT_EQ(FindBlackLabels::Lines(),
            (std::vector<std::string>{"Black UILabel: Black Parent: Panel", "Black UILabel: Hidden Parent: Panel"}));
  EXPECT_TRUE(LogContains("Black UILabel: Hidden Parent: Panel"));
}

}  // namespace
}  // namespace tuvex
