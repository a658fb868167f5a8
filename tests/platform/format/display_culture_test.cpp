// The device's culture as the POSIX locale settings give it: which variable wins, how a locale
// name maps onto the culture table, and that setting it leaves the pinned culture alone.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/format/Culture.h"
#include "platform/format/DisplayCulture.h"
#include "platform/format/Format.h"

namespace {

using namespace platform;

// Checks how locale variables become a device culture and that this culture stays apart from the
// one formatting uses by default. FromEnvironment reads variables through a function it is given,
// so each case brings its own map and the real environment plays no part. The first non-empty
// variable of LC_ALL, LC_NUMERIC and LANG decides. The second test stores a device culture with
// Set and shows that it affects a format call only when passed to it.
TEST(DisplayCulture, LocaleSettingsInPosixOrder) {
  using Env = std::map<std::string, std::string>;
  // A value that names no known language still ends the search: LC_ALL=POSIX gives en-US although
  // LANG says de_DE. An unlisted region falls back to an entry for its language, so de_AT gives
  // de-DE. "sv" shows that the region cannot be made by doubling the language, since the entry is
  // sv-SE.
  const struct {
    const char* what;
    Env env;
    const char* culture;
    const char* decimal;
  } cases[] = {
      {"German LANG", {{"LANG", "de_DE.UTF-8"}}, "de-DE", ","},
      {"US LANG", {{"LANG", "en_US.UTF-8"}}, "en-US", "."},
      {"C", {{"LANG", "C"}}, "en-US", "."},
      {"C.UTF-8", {{"LANG", "C.UTF-8"}}, "en-US", "."},
      {"POSIX", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "en-US", "."},
      {"nothing set", {}, "en-US", "."},
      {"all empty", {{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", ""}}, "en-US", "."},
      {"LC_NUMERIC over LANG", {{"LC_NUMERIC", "fr_FR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "fr-FR", ","},
      {"LC_ALL over both", {{"LC_ALL", "en_GB.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}, {"LANG", "it_IT"}}, "en-GB", "."},
      {"empty LC_ALL is unset", {{"LC_ALL", ""}, {"LC_NUMERIC", "pt_BR.UTF-8"}}, "pt-BR", ","},
      {"empty LC_NUMERIC is unset", {{"LC_NUMERIC", ""}, {"LANG", "nl_NL.UTF-8"}}, "nl-NL", ","},
      {"other categories do not count", {{"LC_MONETARY", "de_DE.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}}, "en-US", "."},
      {"modifier", {{"LANG", "de_DE@euro"}}, "de-DE", ","},
      {"codeset and modifier", {{"LANG", "ca_ES.UTF-8@valencia"}}, "en-US", "."},
      {"unknown region of a known language", {{"LANG", "de_AT.UTF-8"}}, "de-DE", ","},
      {"language only", {{"LANG", "ru"}}, "ru-RU", ","},
      {"language with no country of its name", {{"LANG", "sv"}}, "sv-SE", ","},
      {"English of another country", {{"LANG", "en_NZ.UTF-8"}}, "en-US", "."},
      {"Indian English", {{"LANG", "en_IN.UTF-8"}}, "en-IN", "."},
      {"lower-case region", {{"LANG", "es_es.utf8"}}, "es-ES", ","},
      {"unknown language", {{"LANG", "xx_YY.UTF-8"}}, "en-US", "."},
      {"not a locale name", {{"LANG", "../de_DE"}}, "en-US", "."},
      {"a path", {{"LC_ALL", "/usr/share/locale/de"}}, "en-US", "."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Returns null for an absent variable, as getenv does, which keeps "unset" distinct from "set
    // but empty". The pointer refers into the case's own map and so stays valid during the call.
    const Culture& got = DisplayCulture::FromEnvironment([&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(got.name, c.culture);
    EXPECT_EQ(got.decimalSeparator, c.decimal);
  }
}

TEST(DisplayCulture, SettingItLeavesThePinnedCultureAndUnnamedFormatsAlone) {
  // Holds only while no earlier test has left another device culture behind.
  EXPECT_EQ(DisplayCulture::Get().name, "en-US");
  DisplayCulture::Set(DisplayCulture::FromLocaleName("de_DE.UTF-8"));
  EXPECT_EQ(DisplayCulture::Get().decimalSeparator, ",");
  EXPECT_EQ(Culture::Current().name, "en-US");
  EXPECT_EQ(Format::Shortest(1.5), "1.5");
  EXPECT_EQ(Format::Number(1234567, "N0"), "1,234,567");
  // Passing the device culture by hand is what brings in its decimal comma; the calls above, which
  // name no culture, keep the point.
  EXPECT_EQ(Format::Shortest(1.5, DisplayCulture::Get()), "1,5");
  // The stored culture is shared state, so it goes back to en-US for whatever runs next.
  DisplayCulture::Set(Culture::EnUs());
}

}  // namespace
