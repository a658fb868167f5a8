// The shop slot's section of the development gallery, driven by a headless script: the offered,
// sold, placeholder and empty slots and their picture against the committed reference.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cards/CardGallery.h"
#include "support/gallery_fixture.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

// Built from the source directory given at compile time, so the references are found whatever
// directory the test runs from.
const fs::path SCREENS = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
const std::string ROW = "Gallery/Scroll/Viewport/Content/ShopSlots/";

class CardGalleryTest : public GalleryFixture {
 protected:
  void SetUp() override {
    // A function-local static is initialised once per process, so the sections are added a single
    // time however many tests use this fixture, and before the gallery loads.
    static const bool added = [] {
      CardGallery::AddSections();
      return true;
    }();
    (void)added;
    LoadGallery();
  }
};

TEST_F(CardGalleryTest, TheShopSlotsShowTheirFourStates) {
  std::string script = "frames 3\n";
  // Four drags scroll down to the slots, with ten frames after each to let the scroll settle.
  for (int i = 0; i < 4; ++i) script += "drag Gallery/Scroll 0 1800 0.2\nframes 10\n";
  // Adjacent literals join before + applies, so each command needs its own closing newline. The
  // screenshot comes last, after the state checks.
  script += "assert-text " + ROW + "Offered/Name Replica Belt\n"
            "assert-text-contains " + ROW + "Offered/Buy $ 2.5k\n"
            "assert-active " + ROW + "Offered/Rarity\n"
            "assert-inactive " + ROW + "Offered/Dim\n"
            "assert-text-contains " + ROW + "Sold/Buy <color=#B2B2B2>SOLD!</color>\n"
            "assert-active " + ROW + "Sold/Dim\n"
            "assert-inactive " + ROW + "Placeholder/Buy\n"
            "assert-active " + ROW + "Placeholder/Dim\n"
            "assert-inactive " + ROW + "Empty/Buy\n"
            "assert-inactive " + ROW + "Empty/Rarity\n"
            "screenshot " + (outDir / "card_gallery_shop_slots.png").string() + "\n";
  // A failed script ends the test here, before any picture is compared, and prints its output.
  ASSERT_EQ(Run(script), 0) << output.str();
  ExpectScreenshotsMatch({"card_gallery_shop_slots"}, SCREENS, "");
}

}  // namespace
}  // namespace tuvex::test
