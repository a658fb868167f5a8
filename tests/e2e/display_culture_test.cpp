// The device's number conventions as a player on a German desktop meets them: the game executable,
// headless against a tuvex-server of the test's own, started with a German locale setting. A cash
// gift on the calendar floats with the comma the device uses, while the cash the game stores is
// the same en-US whole number it stores anywhere. Started again with a US setting in LC_ALL over
// the German LANG, the stored cash reads back unchanged and the same gain floats with a point.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "platform/codecs/Base64.h"
#include "platform/codecs/Rijndael256.h"
#include "support/local_game.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* MENU = "Canvas/SafeArea/Main";
constexpr const char* FLOATING_AMOUNT = "Canvas/SafeArea/CashArea/CashAmount";
constexpr const char* POPUP_OK = "Canvas/SafeArea/PopUp/Box/OK";

bool IsWholeNumber(const std::string& text) {
  return !text.empty() && text.size() < 11 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class DisplayCultureTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Up()) << "tuvex-server did not come up\n" << server.Log(); }

  ChildResult RunGame(const std::string& script, const std::string& name, const std::vector<std::string>& env) const {
    return server.RunGame(home.Path() / "game", script, name, {"--fail-on-exception", "--seed", "5"}, env);
  }

  // The stored cash of the n-th dump-store listing ("CryptoCash string <ciphertext>" lines) in a
  // run's output, deciphered with the server's pair as the game deciphers it.
  std::optional<std::string> StoredCash(const std::string& output, std::size_t listing) const {
    std::istringstream lines(output);
    std::string line;
    std::size_t seen = 0;
    std::optional<std::string> cipherText;
    while (std::getline(lines, line)) {
      static constexpr std::string_view PREFIX = "CryptoCash string ";
      if (!line.starts_with(PREFIX)) continue;
      if (seen++ == listing) cipherText = line.substr(PREFIX.size());
    }
    if (!cipherText) return std::nullopt;
    const auto key = platform::Base64::Decode(server.Key());
    const auto iv = platform::Base64::Decode(server.Iv());
    const auto bytes = platform::Base64::Decode(*cipherText);
    if (!key || !iv || !bytes || key->size() != 32 || iv->size() != 32) return std::nullopt;
    const platform::Rijndael256 cipher(std::span<const uint8_t, 32>(key->data(), 32));
    const auto plain = cipher.DecryptCbc(std::span<const uint8_t, 32>(iv->data(), 32), *bytes);
    if (!plain) return std::nullopt;
    std::string text(plain->begin(), plain->end());
    text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
    return text;
  }

  // The culture the game took, then from the stored career's CONTINUE to the calendar, a cash
  // gift of 1500 shown there, the floating amount's text checked, and the store listed before
  // and after.
  static std::string GiftOnTheCalendar(const std::string& culture, const std::string& floating) {
    return std::string("frames 1\n") + "assert-log display culture " + culture + "\n" + "wait-until active " + MENU +
           " 60\n" + "tap " + MENU +
           "/Continue\n"
           "frames 2\n"
           "assert-screen MainCalendar\n"
           "advance 1\n"
           "dump-store CryptoCash\n"
           "set-gift cash 1500\n"
           "show-message A bonus from the office.\n"
           "advance 0.2\n"
           "assert-text " +
           FLOATING_AMOUNT + " " + floating +
           "\n"
           "tap " +
           POPUP_OK +
           "\n"
           "advance 2\n"
           "dump-store CryptoCash\n";
  }

  TempDir home;
  LocalServer server{home.Path(), false};
};

TEST_F(DisplayCultureTest, AGainFloatsWithTheDevicesSeparatorWhileTheStoredCashStaysEnUs) {
  // A career that got as far as its two championships, so that CONTINUE leads to the calendar.
  const std::string career = std::string("frames 1\n") + "wait-until active " + MENU + " 60\n" + STORED_CAREER;
  const ChildResult setUp = RunGame(career, "career", {});
  ASSERT_EQ(setUp.exitCode, 0) << setUp.output;

  const ChildResult german = RunGame(GiftOnTheCalendar("de-DE", "+$ 1,5k"), "german", {"LANG=de_DE.UTF-8"});
  ASSERT_EQ(german.exitCode, 0) << german.output;
  const auto before = StoredCash(german.output, 0);
  const auto after = StoredCash(german.output, 1);
  ASSERT_TRUE(before && after) << german.output;
  ASSERT_TRUE(IsWholeNumber(*before)) << *before;
  EXPECT_EQ(*after, std::to_string(std::stoll(*before) + 1500)) << "the stored cash is a plain en-US whole number";

  // LC_ALL comes first: a US setting there overrides the German LANG.
  const ChildResult american =
      RunGame(GiftOnTheCalendar("en-US", "+$ 1.5k"), "american", {"LC_ALL=en_US.UTF-8", "LANG=de_DE.UTF-8"});
  ASSERT_EQ(american.exitCode, 0) << american.output;
  EXPECT_EQ(StoredCash(american.output, 0), after) << "the cash stored under the German setting reads back unchanged";
  EXPECT_EQ(StoredCash(american.output, 1), std::to_string(std::stoll(*after) + 1500));
}

}  // namespace
}  // namespace tuvex::test
