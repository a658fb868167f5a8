#pragma once
// Reads the tags of a label's text into a RichText. Tags nest as a stack per kind; a tag it does
// not understand (unknown, malformed, a bare "<color>") stays in the text as written; an
// unclosed tag runs to the end; a close with nothing open is dropped. Any input, however broken,
// gives a result in time linear in its length.
#include <string_view>

#include "platform/text/RichText.h"

namespace platform {

class RichTextParser {
 public:
  // richText false takes every character literally (only line breaks and tabs are read).
  static RichText Parse(std::string_view text, bool richText = true);
  // The text with every tag that Parse understands removed.
  static std::string StripTags(std::string_view text);
};

}  // namespace platform
