// The value forms a page's fields are held to, where they scan long values.
#include <gtest/gtest.h>

#include <string>

#include "server/FormChecker.h"

namespace {

using tuvex::server::FormChecker;

bool InBase64Alphabet(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Every byte at every place of a long value: the scan goes over many bytes at a time.
TEST(FormChecker, Base64TakesItsAlphabetAndNothingElseAnywhereInALongValue) {
  const std::string valid = "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlqa2xtbm9wcXJz+/09";
  ASSERT_TRUE(FormChecker::IsBase64(valid));
  for (int c = 0; c < 256; ++c) {
    for (std::size_t at = 0; at < valid.size(); ++at) {
      std::string text = valid;
      text[at] = static_cast<char>(c);
      EXPECT_EQ(FormChecker::IsBase64(text), InBase64Alphabet(c) || (c == '=' && at == valid.size() - 1))
          << "byte " << c << " at " << at;
    }
  }
}

TEST(FormChecker, Base64PaddingAndLength) {
  const std::pair<const char*, bool> cases[] = {
      {"", true},      {"QQ==", true}, {"QUI=", true},  {"QUJD", true},   {"Q===", false},
      {"====", false}, {"QUJ", false}, {"QU=I", false}, {"QUJDR", false}, {"QUJD QUJD", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(FormChecker::IsBase64(text), expected) << text;
}

}  // namespace
