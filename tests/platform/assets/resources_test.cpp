// Built-in resources: keys are names that can never reach outside the content folder, files
// load by key with their extension, size caps hold, and results are cached.
#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/assets/Image.h"
#include "platform/assets/Resources.h"
#include "platform/system/Paths.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Creates missing parent folders first, since opening a stream does not. Binary mode keeps byte
// counts exact, and the temporary stream closes at the end of the statement, so the file is
// complete when the next call reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

struct KeyCase {
  std::string key;
  bool safe;
};

TEST(ServicesResourcesKeyTest, OnlyPlainRelativeNamesAreSafe) {
  // Dots count only as a whole path segment: "a..b/c" passes, "Cards/.." does not. Empty segments,
  // backslashes, colons and control characters are refused wherever they stand. The key with an
  // embedded NUL is built with its length of 12, because a plain C string would end there and
  // become the acceptable "Cards/2".
  const KeyCase cases[] = {
      {"Cards/226", true},
      {"catalogue/allwrestlers.xml", true},
      {"Chars1/a b-c_d.e", true},
      {"a..b/c", true},
      {"..", false},
      {"../content", false},
      {"Cards/../../etc/passwd", false},
      {"Cards/..", false},
      {"./Cards", false},
      {"/etc/passwd", false},
      {"a\\b", false},
      {"..\\..\\x", false},
      {"c:x", false},
      {"C:/Windows", false},
      {std::string("Cards/2\0.png", 12), false},
      {"Cards/\n226", false},
      {"Cards/\t226", false},
      {"Cards/\x7f", false},
      {"", false},
      {"Cards//226", false},
      {"Cards/", false},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(Resources::IsSafeKey(c.key), c.safe) << "key: " << c.key;
}

// Points the global content folder at a fresh temporary one for each test. The second folder
// stands for everything beyond the root.
class ServicesResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before it is replaced, so that TearDown can put the old folder back.
    previous = platform::ContentDir();
    platform::SetContentDir(root.Path());
    // The cache outlives a test, so it is cleared on both sides; otherwise a key loaded from
    // another root could be answered from memory.
    Resources::ClearCache();
  }
  void TearDown() override {
    platform::SetContentDir(previous);
    Resources::ClearCache();
  }
  TempDir root;
  TempDir outside;
  std::filesystem::path previous;
};

TEST_F(ServicesResourcesTest, TextLoadsByKeyWithItsExtensionAndIsCached) {
  Write(root / "catalogue/allwrestlers.xml", "<list/>");
  Write(root / "notes", "bare");
  // A key may leave out the extension, spell it out, or name a file that has none; all three forms
  // find their file here.
  auto text = Resources::LoadText("catalogue/allwrestlers");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "<list/>");
  EXPECT_EQ(Resources::LoadText("catalogue/allwrestlers"), text);  // same cached object
  EXPECT_EQ(Resources::LoadText("catalogue/allwrestlers.xml")->text, "<list/>");
  EXPECT_EQ(Resources::LoadText("notes")->text, "bare");
  EXPECT_EQ(Resources::LoadBytes("notes")->bytes, (std::vector<uint8_t>{'b', 'a', 'r', 'e'}));
  auto resolved = Resources::ResolveFile("catalogue/allwrestlers");
  ASSERT_TRUE(resolved.has_value());
  // The resolved path comes back with links followed. The expected path is made canonical too, as
  // the temporary folder may itself be reached through a link.
  EXPECT_EQ(std::filesystem::path(*resolved), std::filesystem::canonical(root / "catalogue/allwrestlers.xml"));
}

TEST_F(ServicesResourcesTest, UnloadUnusedDropsOnlyWhatNobodyHolds) {
  Write(root / "a.txt", "a");
  Write(root / "b.txt", "b");
  auto held = Resources::LoadText("a");
  // A weak pointer does not keep the text alive, so after this line the cache is its only owner.
  // The check before unloading proves that the cache was holding it.
  std::weak_ptr<const platform::TextResource> dropped = Resources::LoadText("b");
  EXPECT_FALSE(dropped.expired());
  Resources::UnloadUnused();
  EXPECT_TRUE(dropped.expired());
  // Getting the same object back shows that the held entry stayed in the cache and was not read
  // again from disk.
  EXPECT_EQ(Resources::LoadText("a"), held);
}

TEST_F(ServicesResourcesTest, MissIsNullAndLoggedOncePerKey) {
  LogCapture log;
  EXPECT_EQ(Resources::LoadText("Cards/nothing"), nullptr);
  EXPECT_EQ(Resources::LoadText("Cards/nothing"), nullptr);
  EXPECT_EQ(Resources::LoadImage("Cards/nothing-either"), nullptr);
  // The closing quote in the pattern matters: without it, the message for "Cards/nothing-either"
  // would match as well and the count would be 2.
  EXPECT_EQ(log.Count("Cards/nothing\""), 1);
  EXPECT_EQ(log.Count("Cards/nothing-either"), 1);
  // A file added later is found: misses are not remembered as misses.
  Write(root / "Cards/nothing.txt", "now here");
  ASSERT_NE(Resources::LoadText("Cards/nothing"), nullptr);
}

TEST_F(ServicesResourcesTest, LinksLeavingTheRootAreRefusedAndLinksInsideWork) {
  Write(outside / "secret.txt", "private");
  Write(root / "inside/real.txt", "inside");
  // These keys look harmless as text, so the key check lets them through. Refusal has to come from
  // comparing the resolved path with the root, for links to files and to folders alike.
  std::filesystem::create_symlink(outside / "secret.txt", root / "escape.txt");
  std::filesystem::create_directory_symlink(outside.Path(), root / "escapedir");
  // Starting in inside/, two steps up lead to the folder that holds the root, and from there into
  // the outside folder. This works only because both temporary folders share a parent.
  std::filesystem::create_symlink("../../" + outside.Path().filename().string() + "/secret.txt",
                                  root / "inside/relative.txt");
  std::filesystem::create_symlink("real.txt", root / "inside/alias.txt");
  LogCapture log;

  EXPECT_EQ(Resources::LoadText("escape"), nullptr);
  EXPECT_EQ(Resources::LoadText("escapedir/secret"), nullptr);
  EXPECT_EQ(Resources::LoadText("inside/relative"), nullptr);
  EXPECT_EQ(Resources::LoadBytes("escape.txt"), nullptr);
  EXPECT_FALSE(Resources::ResolveFile("escapedir/secret.txt").has_value());
  EXPECT_GE(log.Count("outside the content folder"), 3);
  // Links as such are allowed: this one resolves to real.txt beside it, still under the root.
  ASSERT_NE(Resources::LoadText("inside/alias"), nullptr);
  EXPECT_EQ(Resources::LoadText("inside/alias")->text, "inside");
}

TEST_F(ServicesResourcesTest, UnsafeKeysNeverReachTheFileSystemOrAGenerator) {
  Write(root / "a/x.txt", "x");
  int generatorCalls = 0;
  // The generator stays in a global registry and captures a local counter by reference, so it must
  // be unregistered before this test returns.
  Resources::RegisterTextGenerator("ServicesGen/", [&](std::string_view key) -> std::optional<std::string> {
    ++generatorCalls;
    return "made for " + std::string(key);
  });
  // Normalised, this key would name a/x.txt, which exists. Null therefore means the key itself was
  // refused, not that a file was missing.
  EXPECT_EQ(Resources::LoadText("a/../a/x"), nullptr);
  // The key starts with the generator's prefix, yet the key check comes first and the call count
  // stays 0.
  EXPECT_EQ(Resources::LoadText("ServicesGen/../a/x"), nullptr);
  EXPECT_EQ(generatorCalls, 0);
  auto made = Resources::LoadText("ServicesGen/Belt1");
  ASSERT_NE(made, nullptr);
  // The generator receives the whole key, prefix included.
  EXPECT_EQ(made->text, "made for ServicesGen/Belt1");
  // Registering null under the same prefix removes the generator.
  Resources::RegisterTextGenerator("ServicesGen/", nullptr);
}

TEST_F(ServicesResourcesTest, TextOverEightMebibytesIsRefused) {
  const auto big = root / "big.txt";
  Write(big, "");
  // truncate extends the empty file with zero bytes, so no 8 MiB buffer is needed. This file is
  // one byte over the limit and the next is exactly at it, which must still load.
  ASSERT_EQ(truncate(big.c_str(), 8 * 1024 * 1024 + 1), 0);
  const auto limit = root / "limit.txt";
  Write(limit, "");
  ASSERT_EQ(truncate(limit.c_str(), 8 * 1024 * 1024), 0);
  LogCapture log;
  EXPECT_EQ(Resources::LoadText("big"), nullptr);
  // Refused again on the second try, but the message is logged only once for the key.
  EXPECT_EQ(Resources::LoadText("big"), nullptr);
  EXPECT_EQ(log.Count("over the 8 MiB limit"), 1);
  ASSERT_NE(Resources::LoadText("limit"), nullptr);
  EXPECT_EQ(Resources::LoadText("limit")->text.size(), 8u * 1024 * 1024);
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The empty braces make an end-of-stream iterator, so the range covers the whole file. A file
  // that cannot be opened gives an empty vector.
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// Fills the picture with one known colour so that a decoded pixel can be compared. It returns void
// because the ASSERT macros need that; a failed one leaves this helper, not the calling test.
void SavePicture(const std::filesystem::path& file, int w, int h, bool jpeg) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 30, 40, 255));
  ASSERT_EQ(jpeg ? IMG_SaveJPG(s, file.c_str(), 90) : IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
}

TEST_F(ServicesResourcesTest, PicturesDecodeByKeyAsRgba) {
  SavePicture(root / "Cards/226.png", 5, 3, false);
  SavePicture(root / "Heads/226_head.jpg", 8, 6, true);
  auto card = Resources::LoadImage("Cards/226");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Width(), 5);
  EXPECT_EQ(card->Height(), 3);
  // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, so byte 0 of
  // the first pixel is the red value, 200.
  EXPECT_EQ(card->Surface()->format->format, static_cast<uint32_t>(SDL_PIXELFORMAT_RGBA32));
  const auto* pixel = static_cast<const uint8_t*>(card->Surface()->pixels);
  // An exact match is possible because PNG is lossless. The JPEG below is checked by size only,
  // since its compression may shift colours.
  EXPECT_EQ(pixel[0], 200);
  EXPECT_EQ(Resources::LoadImage("Cards/226"), card);
  auto head = Resources::LoadImage("Heads/226_head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->Width(), 8);
  EXPECT_EQ(head->Height(), 6);
  const auto header = Image::ReadHeader(ReadAll(root / "Heads/226_head.jpg"));
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->format, Image::Format::JPEG);
}

// A PNG signature and header chunk claiming the given size, with nothing after it.
std::vector<uint8_t> PngHeaderOnly(uint32_t w, uint32_t h) {
  std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t v : {w, h}) {
    // PNG stores sizes with the high byte first: 5000 is 0x1388 and is written as 00 00 13 88.
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
  }
  // The first five bytes complete the 13 announced above, after 8 for width and height. The last
  // four fill the place of the chunk's checksum.
  for (uint8_t x : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(x);
  return b;
}

TEST(ServicesImageTest, HeaderIsCheckedBeforeDecoding) {
  LogCapture log;
  // These inputs hold no pixel data, so the range message can only come from reading the header.
  // 5000 and 4097 are above 4096, and 0 is below 1; one bad side is enough.
  EXPECT_EQ(Image::Decode(PngHeaderOnly(5000, 10), "wide"), nullptr);
  EXPECT_EQ(Image::Decode(PngHeaderOnly(10, 4097), "tall"), nullptr);
  EXPECT_EQ(Image::Decode(PngHeaderOnly(0, 10), "empty"), nullptr);
  EXPECT_EQ(log.Count("outside 1..4096"), 3);
  // A header in the limits over a body that is not a picture fails in the decoder, without a crash.
  EXPECT_EQ(Image::Decode(PngHeaderOnly(4, 4), "cut"), nullptr);
  const std::vector<uint8_t> text = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};
  EXPECT_EQ(Image::Decode(text, "gif"), nullptr);
  EXPECT_TRUE(log.Contains("not a PNG or JPEG"));
  // One byte over the cap on encoded input, whatever the bytes contain.
  EXPECT_EQ(Image::Decode(std::vector<uint8_t>(Image::MAX_BYTES + 1, 0), "huge"), nullptr);

  // Reading the header needs no picture data after it, so a size can be learned without decoding.
  const auto header = Image::ReadHeader(PngHeaderOnly(640, 480));
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->width, 640);
  EXPECT_EQ(header->height, 480);
  // Cut or malformed JPEG marker chains give no header.
  EXPECT_FALSE(Image::ReadHeader(std::vector<uint8_t>{0xff, 0xd8, 0xff, 0xe0, 0x00}).has_value());
  // The segment claims a length of 0xffff, far past the end of the data, so the walk has to stop
  // instead of following it.
  EXPECT_FALSE(Image::ReadHeader(std::vector<uint8_t>{0xff, 0xd8, 0xff, 0xe0, 0xff, 0xff}).has_value());
  // A frame marker is found, but its length of 3 leaves no room for the height and width.
  EXPECT_FALSE(Image::ReadHeader(std::vector<uint8_t>{0xff, 0xd8, 0xff, 0xc0, 0x00, 0x03, 0x08}).has_value());
}

TEST_F(ServicesResourcesTest, OversizedOrBrokenPicturesAreRefusedOnce) {
  std::filesystem::create_directories(root / "Cards");
  {
    // The inner block closes the stream, so the header is on disk before the load below.
    std::ofstream out(root / "Cards/huge.png", std::ios::binary);
    const auto header = PngHeaderOnly(8000, 8000);
    out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
  }
  LogCapture log;
  EXPECT_EQ(Resources::LoadImage("Cards/huge"), nullptr);
  // The refusal repeats while its message does not: two loads give null, with one log line.
  EXPECT_EQ(Resources::LoadImage("Cards/huge"), nullptr);
  EXPECT_EQ(log.Count("outside 1..4096"), 1);
}

TEST_F(ServicesResourcesTest, SoundsLoadAsBytes) {
  Write(root / "sounds/click.ogg", "OggS-not-really");
  auto clip = Resources::LoadSound("sounds/click");
  ASSERT_NE(clip, nullptr);
  // Sounds are handed over as raw bytes and not decoded here, so 15 characters that are no real
  // audio still load, with their size unchanged.
  EXPECT_EQ(clip->bytes.size(), 15u);
  EXPECT_EQ(Resources::LoadSound("sounds/none"), nullptr);
}

}  // namespace
