// The form decoder against the rules a PHP page decodes $_POST by, and the encoder against the
// game's own client encoder, so that what the game sends is what the server stores.
#include <gtest/gtest.h>

#include "platform/net/Http.h"
#include "server/UrlEncodedForm.h"

namespace {

using tuvex::server::Fields;
using tuvex::server::UrlEncodedForm;

struct DecodeCase {
  const char* body;
  Fields expected;
};

TEST(UrlEncodedForm, DecodesAsPhpDoes) {
  const DecodeCase cases[] = {
      {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
      {"v=x+y", {{"v", "x y"}}},            // "+" is a blank
      {"v=x%2By", {{"v", "x+y"}}},          // "%2B" a plus
      {"v=x%2by", {{"v", "x+y"}}},          // hex digits in either case
      {"v=a%2Fb%3D%3D", {{"v", "a/b=="}}},  // Base64's other two characters
      {"v=a/b==", {{"v", "a/b=="}}},        // "=" after the first stays in the value
      {"v=100%", {{"v", "100%"}}},          // a "%" without two hex digits stays
      {"v=%4", {{"v", "%4"}}},
      {"v=%zz1", {{"v", "%zz1"}}},
      {"v=%C3%A9", {{"v", "\xC3\xA9"}}},  // bytes, not characters
      {"flag", {{"flag", ""}}},           // no "=": an empty value
      {"v=", {{"v", ""}}},
      {"=orphan&v=1", {{"v", "1"}}},          // a pair without a name is dropped
      {"&&v=1&", {{"v", "1"}}},               // empty pairs too
      {"na%6De=1", {{"name", "1"}}},          // names are decoded like values
      {"v=1&v=2", {{"v", "1"}, {"v", "2"}}},  // both kept: the checker refuses the pair
      {"", {}},
  };
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(UrlEncodedForm::Decode(c.body), c.expected) << c.body;
  }
}

// Long values are decoded sixteen bytes at a time: every escape, a "+" and a "%" left as it
// stands, at every place in and across those blocks and with any length after it.
TEST(UrlEncodedForm, DecodesEveryEscapeWhereverItFallsInALongValue) {
  const std::pair<std::string, std::string> pieces[] = {
      {"+", " "},   {"%2B", "+"},   {"%2f", "/"},           {"%3D%3D", "=="},   {"%", "%"},
      {"%4", "%4"}, {"%zz", "%zz"}, {"%C3%A9", "\xC3\xA9"}, {"++%2B+", "  + "},
  };
  for (const auto& [piece, decoded] : pieces) {
    for (std::size_t before = 0; before <= 40; ++before) {
      for (const std::size_t after : {0, 1, 2, 3, 15, 16, 17, 40}) {
        const std::string head(before, 'x');  // not hex digits
        const std::string tail(after, 'y');
        const Fields expected = {{"v", head + decoded + tail}, {"w", "1"}};
        EXPECT_EQ(UrlEncodedForm::Decode("v=" + head + piece + tail + "&w=1"), expected)
            << piece << " after " << before << ", " << after << " behind";
      }
    }
  }
}

TEST(UrlEncodedForm, ReadsBackWhatTheGameClientEncodes) {
  const Fields fields = {
      {"PlayerID", "g:12 34"}, {"Cash", "ab+/cd=="}, {"DeviceName", "Pixel \xC3\xA9 & co"}, {"Empty", ""}};
  EXPECT_EQ(UrlEncodedForm::Decode(platform::Http::EncodeForm(fields)), fields);
}

}  // namespace
