// Deployment settings: the file layers, the environment on top, typed reads and secret masking.
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Replaces the file's content, after making missing parent folders, which ofstream does not
// create. Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
// statement, so the text is on file before a test loads it.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class ServicesSettingsTest : public ::testing::Test {
 protected:
  // Settings are shared by the whole process, so what a test changed is undone here. Clear comes
  // before Load because overrides survive a reload, and Load comes last so that it no longer sees
  // the test's variables or config folder.
  void TearDown() override {
    for (const char* name : setVariables) unsetenv(name);
    platform::SetConfigDir(std::nullopt);
    Settings::Clear();
    Settings::Load();
  }
  // Keeps the pointer, not a copy, for TearDown to unset, so name must outlive the test, as a
  // string literal does.
  void SetEnv(const char* name, const char* value) {
    setenv(name, value, 1);
    setVariables.push_back(name);
  }
  TempDir dir;
  std::vector<const char*> setVariables;
};

TEST_F(ServicesSettingsTest, LaterFileWinsAndTheEnvironmentWinsOverBoth) {
  Write(dir / "build/deploy.ini",
        "# build settings\n"
        "[server]\n"
        "base_url = http://127.0.0.1:8480/Tuvex/\n"
        "content_url = http://127.0.0.1:8480/Tuvex54/\n"
        "[cipher]\n"
        "key = build-key\n");
  // Sets one of the two server keys, so base_url must still come from the first file: layers merge
  // key by key, not section by section. The spaces around name and value must be trimmed.
  Write(dir / "user/deploy.ini",
        "; the player's own overrides\n"
        "[server]\n"
        "  content_url   =   https://content.example/Tuvex54/   \n");
  // cipher.key maps to TUVEX_CIPHER_KEY: the prefix, upper case, and an underscore for the dot.
  SetEnv("TUVEX_CIPHER_KEY", "from-environment");
  Settings::LoadFiles({dir / "build/deploy.ini", dir / "user/deploy.ini"});

  EXPECT_EQ(Settings::GetString("server.base_url"), "http://127.0.0.1:8480/Tuvex/");
  EXPECT_EQ(Settings::GetString("server.content_url"), "https://content.example/Tuvex54/");
  EXPECT_EQ(Settings::GetString("cipher.key"), "from-environment");
  EXPECT_FALSE(Settings::Get("server.missing").has_value());
  EXPECT_EQ(Settings::GetString("server.missing", "fallback"), "fallback");

  // A run-only override beats every source and survives a reload.
  Settings::Override("server.base_url", "http://127.0.0.1:9999/Tuvex/");
  Settings::LoadFiles({dir / "build/deploy.ini", dir / "user/deploy.ini"});
  EXPECT_EQ(Settings::GetString("server.base_url"), "http://127.0.0.1:9999/Tuvex/");
}

TEST_F(ServicesSettingsTest, LoadReadsTheUsersConfigFolderAndTheEnvironment) {
  platform::SetConfigDir(dir / "config");
  Write(dir / "config/deploy.ini", "[store]\npage_url = https://store.example/tuvex\n");
  // No file here names account.user_id, so a variable alone can bring in a key. The first
  // underscore after the prefix stands for the dot, while the one in USER_ID stays.
  SetEnv("TUVEX_ACCOUNT_USER_ID", "player-7");
  Settings::Load();
  EXPECT_EQ(Settings::GetString("store.page_url"), "https://store.example/tuvex");
  EXPECT_EQ(Settings::GetString("account.user_id"), "player-7");
}

TEST_F(ServicesSettingsTest, TheShippedDevelopmentFileParses) {
  Settings::LoadFiles({std::filesystem::path(TUVEX_SOURCE_DIR) / "config/deploy.ini"});
  EXPECT_TRUE(Settings::RequireKeys({"server.base_url", "server.first_sibling_url", "server.second_sibling_url",
                                     "server.content_url", "cipher.key", "cipher.iv"}));
  EXPECT_EQ(Settings::GetString("server.base_url"), "http://127.0.0.1:8480/Tuvex/");
}

TEST_F(ServicesSettingsTest, OddLinesAreSkippedWithoutLoggingTheirText) {
  // The first name stands before the sections, so its key has no prefix, and the byte order mark
  // must not become part of it. The \xBF escape ends there because t is not a hex digit; a name
  // starting with a to f would be swallowed by it. Count follows the unclosed [broken yet still
  // belongs to [Game], so a bad header leaves the section unchanged.
  Write(dir / "odd.ini",
        "\xEF\xBB\xBFtop = level\n"
        "[Game]\n"
        "Quoted = \"spaced value \"\n"
        "this line has the password hunter2 and no equals sign\n"
        "= no name\n"
        "[broken\n"
        "Count = 12\n"
        "empty =\n");
  LogCapture log;
  Settings::LoadFiles({dir / "odd.ini"});
  EXPECT_EQ(Settings::GetString("top"), "level");
  EXPECT_EQ(Settings::GetString("game.quoted"), "spaced value ");
  EXPECT_EQ(Settings::GetString("GAME.COUNT"), "12");  // names are not case-sensitive
  // An empty value counts as present; a missing key would give no value at all.
  EXPECT_EQ(Settings::Get("game.empty"), std::optional<std::string>(""));
  // Lines count from 1: 4 lacks an equals sign, 5 a name and 6 the closing bracket.
  EXPECT_EQ(log.Count("line 4"), 1);
  EXPECT_EQ(log.Count("line 5"), 1);
  EXPECT_EQ(log.Count("line 6"), 1);
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

struct TypedCase {
  const char* value;
  int expectedInt;
  int expectedBool;  // -1: not a truth value, the fallback is used
};

TEST_F(ServicesSettingsTest, TypedReadsFallBackOnText) {
  // Ints may have spaces around them, but " -7 " passes where "12abc" fails as a whole instead of
  // giving 12. 99999999999 is above the 32-bit maximum of 2147483647, so it gives the fallback 99
  // too.
  const TypedCase cases[] = {{"42", 42, -1},          {" -7 ", -7, -1}, {"1", 1, 1},       {"0", 0, 0},
                             {"true", 99, 1},         {"Off", 99, 0},   {"12abc", 99, -1}, {"", 99, -1},
                             {"99999999999", 99, -1}, {"yes", 99, 1}};
  Settings::Clear();
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.value);
    Settings::Override("t.v", c.value);
    EXPECT_EQ(Settings::GetInt("t.v", 99), c.expectedInt);
    // Reading with both fallbacks tells a parsed value from a fallback: "yes" gives true twice,
    // while "42" gives true and then false.
    EXPECT_EQ(Settings::GetBool("t.v", true), c.expectedBool == -1 ? true : c.expectedBool == 1);
    EXPECT_EQ(Settings::GetBool("t.v", false), c.expectedBool == -1 ? false : c.expectedBool == 1);
  }
  EXPECT_EQ(Settings::GetInt("t.absent", 5), 5);
}

TEST_F(ServicesSettingsTest, MissingRequiredKeysAreReportedOnce) {
  Settings::Clear();
  Settings::Override("server.base_url", "http://127.0.0.1/");
  // Set but blank, which RequireKeys treats as missing.
  Settings::Override("server.blank", "   ");
  LogCapture log;
  EXPECT_FALSE(Settings::RequireKeys({"server.base_url", "server.content_url", "server.blank"}));
  // Still fails, but must not log the key again, so the count below stays at 1.
  EXPECT_FALSE(Settings::RequireKeys({"server.content_url"}));
  EXPECT_TRUE(Settings::RequireKeys({"server.base_url"}));
  EXPECT_EQ(log.Count("server.content_url"), 1);
  EXPECT_EQ(log.Count("server.blank"), 1);
  EXPECT_TRUE(log.Contains("TUVEX_SERVER_CONTENT_URL"));
}

TEST_F(ServicesSettingsTest, SecretsAreMaskedInTheListing) {
  Settings::Clear();
  Settings::Override("cipher.key", "KEY-MATERIAL");
  Settings::Override("cipher.iv", "IV-MATERIAL");
  Settings::Override("store.secret_salt", "SALT-MATERIAL");
  Settings::Override("account.user_id", "PLAYER-ID");
  Settings::Override("server.base_url", "http://127.0.0.1:8480/Tuvex/");
  const auto listing = Settings::Listing();
  // Compares the whole list, sorted by key, which is why the test starts with Clear: a setting
  // left from loading would add a line.
  EXPECT_EQ(listing,
            (std::vector<std::string>{"account.user_id = ***", "cipher.iv = ***", "cipher.key = ***",
                                      "server.base_url = http://127.0.0.1:8480/Tuvex/", "store.secret_salt = ***"}));
  // ads.api_key and store.secret have no value here, so the answer comes from the name alone.
  for (const char* key : {"cipher.key", "cipher.iv", "ads.api_key", "store.secret"})
    EXPECT_TRUE(Settings::IsSecret(key)) << key;
  for (const char* key : {"server.base_url", "store.page_url", "device.model"})
    EXPECT_FALSE(Settings::IsSecret(key)) << key;
}

}  // namespace

TEST_F(ServicesSettingsTest, SourceOfTellsTheBuildDefaultsFromTheUsersChoices) {
  Write(dir / "build/deploy.ini",
        "[server]\n"
        "base_url = http://127.0.0.1:8480/Tuvex/\n"
        "content_url = http://127.0.0.1:8480/Tuvex54/\n"
        "first_sibling_url = http://127.0.0.1:8480/Pellor/\n");
  // Gives content_url a second layer, as the variable below does for first_sibling_url, so
  // SourceOf has to name the layer that won, not the first one holding the key.
  Write(dir / "user/deploy.ini", "[server]\ncontent_url = https://content.example/Tuvex54/\n");
  SetEnv("TUVEX_SERVER_FIRST_SIBLING_URL", "https://pellor.example/Pellor/");
  Settings::LoadFiles({dir / "build/deploy.ini", dir / "user/deploy.ini"});

  EXPECT_EQ(Settings::SourceOf("server.base_url"), Settings::Source::FIRST_FILE);
  EXPECT_EQ(Settings::SourceOf("SERVER.Content_Url"), Settings::Source::LATER_FILE);
  EXPECT_EQ(Settings::SourceOf("server.first_sibling_url"), Settings::Source::ENVIRONMENT);
  EXPECT_EQ(Settings::SourceOf("server.second_sibling_url"), Settings::Source::NONE);
  Settings::Override("server.base_url", "http://127.0.0.1:9999/Tuvex/");
  EXPECT_EQ(Settings::SourceOf("server.base_url"), Settings::Source::OVERRIDE);
}
