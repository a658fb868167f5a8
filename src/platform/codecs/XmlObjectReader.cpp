#include "platform/codecs/XmlObjectReader.h"

#include <algorithm>
#include <cstring>

#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/core/StrictNumber.h"

// The steps of every field read, kept inline in the reads (this file is their only user).
#define TUVEX_HOT [[gnu::always_inline]] inline

namespace platform {
namespace {

constexpr std::size_t LOGGED_VALUE_CHARS = 60;

// Whitespace as XML defines it; numbers may be padded with it, as XML schema values may.
bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string Quoted(std::string_view value) {
  std::string quoted(1, '"');
  quoted.append(Clip(value, LOGGED_VALUE_CHARS));
  quoted.push_back('"');
  return quoted;
}

// A leading "+" is allowed as XML schema numbers allow it, but not before a "-".
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const auto value = StrictNumber::Parse<T>(text, StrictNumber::WITH_PLUS);
  if (value) out = *value;
  return value.has_value();
}

// The form nearly every whole number in the data files takes, read without measuring the text or
// a library call: an optional "-", one to nine digits (never out of range), then the end. Any
// other text (blanks, a "+", more digits, anything else) is left to ParseNumber, which also has
// the last word on what fails.
TUVEX_HOT bool ParsePlainWhole(const char* text, int32_t& out) {
  const bool negative = *text == '-';
  const char* p = text + (negative ? 1 : 0);
  int32_t value = 0;
  int digits = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (++digits > 9) return false;
    value = value * 10 + (*p - '0');
  }
  if (digits == 0 || *p != '\0') return false;
  out = negative ? -value : value;
  return true;
}

const char* TextOf(const pugi::xml_node& node) {
  // Documents are parsed with their text embedded in the element when it comes first, so most
  // fields have it as their value; otherwise the first character-data child: plain text or CDATA.
  const char* embedded = node.value();
  if (*embedded != '\0') return embedded;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) return child.value();
  }
  return "";
}

// Element names are short: compared in place, eight bytes at a time, without a library call and
// without a loop whose length changes from name to name (the last eight bytes overlap the ones
// before when the length is not a multiple of eight).
TUVEX_HOT uint64_t Load8(const char* p) {
  uint64_t x;
  std::memcpy(&x, p, 8);
  return x;
}

TUVEX_HOT uint32_t Load4(const char* p) {
  uint32_t x;
  std::memcpy(&x, p, 4);
  return x;
}

TUVEX_HOT bool SameName(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      if (Load8(x + i) != Load8(y + i)) return false;
    return Load8(x + n - 8) == Load8(y + n - 8);
  }
  if (n >= 4) return Load4(x) == Load4(y) && Load4(x + n - 4) == Load4(y + n - 4);
  // Up to three bytes: the first, the middle and the last cover them all.
  return n == 0 || (x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1]);
}

// Whether the zero-terminated text is exactly name; it reads no further than name's length and
// the terminator, and stops at the first difference, so a shorter text is never read past its end.
TUVEX_HOT bool IsName(const char* text, std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i)
    if (text[i] != name[i] || text[i] == '\0') return false;
  return text[name.size()] == '\0';
}

// FNV-1a over the element name.
std::size_t NameHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

std::size_t LineOf(std::string_view text, std::ptrdiff_t offset) {
  if (offset < 0) return 0;
  const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
  return 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
}

}  // namespace

namespace {

// The buffers documents are parsed in. A catalogue load parses a file after another, each while
// the cards of the ones before are being built: a buffer of its own for each file (which the
// parser otherwise makes) lands on fresh memory every time, and filling it costs the copy and the
// page faults both. Buffers handed back are kept for the next parse on the same thread, as many as
// parses run at once, those larger than KEPT_BYTES excepted.
class ParseBuffers {
 public:
  static constexpr std::size_t KEPT_BYTES = 4u * 1024u * 1024u;

  static std::string Take() {
    std::vector<std::string>& free = Free();
    if (free.empty()) return {};
    std::string buffer = std::move(free.back());
    free.pop_back();
    return buffer;
  }
  static void Give(std::string&& buffer) {
    if (buffer.capacity() > KEPT_BYTES) return;
    Free().push_back(std::move(buffer));
  }

 private:
  static std::vector<std::string>& Free() {
    thread_local std::vector<std::string> free;
    return free;
  }
};

// The text a document was parsed in place from; it outlives the document's nodes, which point
// into it, and goes back to the pool when the document goes.
struct ParsedText {
  ParsedText() : text(ParseBuffers::Take()) {}
  ~ParsedText() { ParseBuffers::Give(std::move(text)); }
  ParsedText(const ParsedText&) = delete;
  ParsedText& operator=(const ParsedText&) = delete;
  std::string text;
};

}  // namespace

struct XmlObjectReader::Document {
  ParsedText buffer;  // declared first, so it is freed after the nodes
  pugi::xml_document doc;
  pugi::xml_node root;
};

// ---------------------------------------------------------------------------------------------
// XmlRecord

struct XmlRecord::Walk {
  explicit Walk(const pugi::xml_node& element) : node(element), next(element.first_child()) { SkipText(); }

  // Moves next on to the first element from where it stands. Of the nodes the parse keeps
  // (elements, text, CDATA) only elements have a name; the end of the children has none either.
  void SkipText() {
    for (nextName = next.name(); *nextName == '\0'; nextName = next.name()) {
      if (next.internal_object() == nullptr) return;
      next = next.next_sibling();
    }
  }

  pugi::xml_node node;  // the record's element
  pugi::xml_node next;  // the first child element not taken yet (null at the end)
  const char* nextName = "";
};

XmlRecord::XmlRecord(XmlObjectReader& reader, Walk& walk, const XmlRecord* parent, std::size_t number,
                     std::size_t depth, std::string_view element)
    : reader_(reader),
      parent_(parent),
      number_(number),
      element_(element),
      depth_(depth),
      index_(reader.IndexAt(depth, element)),
      walk_(walk) {}

TUVEX_HOT void XmlRecord::Step() const {
  walk_.next = walk_.next.next_sibling();
  walk_.SkipText();
}

const std::string& XmlRecord::Label() const {
  if (label_.empty()) {
    if (parent_ != nullptr)
      label_ = parent_->Label() + "/" + std::string(element_);
    else
      label_ = std::string(element_) + " " + std::to_string(number_);
  }
  return label_;
}

void XmlRecord::BuildIndex() const {
  indexed_ = true;
  std::vector<Child>& children = index_.children;
  children.clear();
  for (pugi::xml_node child = walk_.node.first_child(); child; child = child.next_sibling()) {
    const char* name = child.name();
    if (*name != '\0') children.push_back({name, child.internal_object()});
  }
  std::vector<uint32_t>& table = index_.table;
  table.clear();
  if (children.empty()) return;
  std::size_t capacity = 16;
  while (capacity < children.size() * 2) capacity <<= 1;
  table.assign(capacity, 0);
  const std::size_t mask = capacity - 1;
  for (std::size_t i = 0; i < children.size(); ++i) {
    std::size_t slot = NameHash(children[i].name) & mask;
    bool repeat = false;
    while (table[slot] != 0) {
      if (children[table[slot] - 1].name == children[i].name) {
        repeat = true;  // the first occurrence keeps the slot
        break;
      }
      slot = (slot + 1) & mask;
    }
    if (!repeat) table[slot] = static_cast<uint32_t>(i + 1);
  }
}

uint32_t XmlRecord::Search(std::string_view name) const {
  const std::vector<uint32_t>& table = index_.table;
  if (table.empty()) return NONE;
  const std::size_t mask = table.size() - 1;
  for (std::size_t slot = NameHash(name) & mask; table[slot] != 0; slot = (slot + 1) & mask) {
    const uint32_t child = table[slot] - 1;
    if (SameName(index_.children[child].name, name)) return child;
  }
  return NONE;
}

bool XmlRecord::RecordRead(std::string_view name, std::size_t n) const {
  // A record that strays from the previous records' reads keeps its own from here on.
  std::vector<Lookup>& lookups = index_.lookups;
  lookups.resize(n);
  const bool repeat = std::any_of(lookups.begin(), lookups.end(),
                                  [name](const Lookup& earlier) { return SameName(earlier.name, name); });
  lookups.push_back({std::string(name), repeat});
  return repeat;
}

TUVEX_HOT bool XmlRecord::RepeatsEarlierRead(std::string_view name) const {
  const std::vector<Lookup>& lookups = index_.lookups;
  const std::size_t n = lookupCount_++;
  if (n < lookups.size() && SameName(lookups[n].name, name)) [[likely]]
    return lookups[n].repeat;
  return RecordRead(name, n);
}

bool XmlRecord::FindAhead(std::string_view name, pugi::xml_node& found) const {
  if (*walk_.nextName == '\0') return false;  // the walk is at the end
  for (pugi::xml_node child = walk_.next.next_sibling(); child; child = child.next_sibling()) {
    if (++lookedAhead_ > LOOK_AHEAD_LIMIT) return FindIndexed(name, found);
    if (IsName(child.name(), name)) {
      found = child;
      return true;
    }
  }
  return false;
}

bool XmlRecord::FindIndexed(std::string_view name, pugi::xml_node& found) const {
  if (!indexed_) BuildIndex();
  const uint32_t child = Search(name);
  if (child == NONE) return false;
  found = pugi::xml_node(index_.children[child].node);
  return true;
}

TUVEX_HOT bool XmlRecord::FindNode(std::string_view name, pugi::xml_node& found) const {
  if (RepeatsEarlierRead(name) || indexed_) [[unlikely]]
    return FindIndexed(name, found);
  // Every child before the walk's next one was taken by an earlier read of its own name, so none
  // of them is called name: the first child called name is the next one or one after it.
  if (*walk_.nextName != '\0' && IsName(walk_.nextName, name)) [[likely]] {
    found = walk_.next;
    Step();
    return true;
  }
  return FindAhead(name, found);
}

const char* XmlRecord::Find(std::string_view name) const {
  if (reader_.Failed()) return nullptr;
  pugi::xml_node node;
  return FindNode(name, node) ? TextOf(node) : nullptr;
}

std::string_view XmlRecord::Trim(std::string_view text) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

void XmlRecord::Fail(std::string_view element, const std::string& message) { reader_.Fail(Label(), element, message); }

void XmlRecord::FailEnum(std::string_view element, std::string_view value) {
  Fail(element, Quoted(value) + " is not a member of the enumeration");
}

bool XmlRecord::Failed() const { return reader_.Failed(); }

bool XmlRecord::Read(std::string_view name, int32_t& out) {
  const char* text = Find(name);
  if (text == nullptr) return !Failed();
  if (ParsePlainWhole(text, out) || ParseNumber(Trim(text), out)) return true;
  Fail(name, Quoted(text) + " is not a 32-bit whole number");
  return false;
}

bool XmlRecord::Read(std::string_view name, float& out) {
  const char* text = Find(name);
  if (text == nullptr) return !Failed();
  if (ParseNumber(Trim(text), out)) return true;
  Fail(name, Quoted(text) + " is not a number");
  return false;
}

bool XmlRecord::Read(std::string_view name, bool& out) {
  const char* text = Find(name);
  if (text == nullptr) return !Failed();
  const std::string_view value = Trim(text);
  if (value == "true") {
    out = true;
    return true;
  }
  if (value == "false") {
    out = false;
    return true;
  }
  Fail(name, Quoted(text) + " is not \"true\" or \"false\"");
  return false;
}

bool XmlRecord::Read(std::string_view name, std::string& out) {
  const char* text = Find(name);
  if (text == nullptr) return !Failed();
  out = text;
  return true;
}

pugi::xml_node XmlRecord::ListStart(std::string_view name, bool& inStep) const {
  inStep = !RepeatsEarlierRead(name) && !indexed_;
  // As for a single field, none of the children the walk has taken is called name.
  return inStep ? walk_.next : walk_.node.first_child();
}

void XmlRecord::StepPast(std::string_view name) const {
  while (*walk_.nextName != '\0' && IsName(walk_.nextName, name)) Step();
}

bool XmlRecord::ReadList(std::string_view name, std::vector<int32_t>& out) {
  if (Failed()) return false;
  std::vector<int32_t> values;
  bool found = false;
  bool inStep = false;
  for (pugi::xml_node child = ListStart(name, inStep); child; child = child.next_sibling()) {
    if (!IsName(child.name(), name)) continue;
    found = true;
    const char* text = TextOf(child);
    int32_t value = 0;
    if (!ParsePlainWhole(text, value) && !ParseNumber(Trim(text), value)) {
      Fail(name, Quoted(text) + " is not a 32-bit whole number");
      return false;
    }
    values.push_back(value);
  }
  if (inStep) StepPast(name);
  if (found) out = std::move(values);
  return true;
}

bool XmlRecord::ReadList(std::string_view name, std::vector<std::string>& out) {
  if (Failed()) return false;
  std::vector<std::string> values;
  bool found = false;
  bool inStep = false;
  for (pugi::xml_node child = ListStart(name, inStep); child; child = child.next_sibling()) {
    if (!IsName(child.name(), name)) continue;
    found = true;
    values.emplace_back(TextOf(child));
  }
  if (inStep) StepPast(name);
  if (found) out = std::move(values);
  return true;
}

bool XmlRecord::ReadRecord(std::string_view name, const std::function<void(XmlRecord&)>& fn) {
  if (Failed()) return false;
  pugi::xml_node node;
  if (!FindNode(name, node)) return true;
  Walk walk(node);
  XmlRecord nested(reader_, walk, this, 0, depth_ + 1, name);
  fn(nested);
  return !Failed();
}

// ---------------------------------------------------------------------------------------------
// XmlObjectReader

XmlObjectReader::XmlObjectReader(std::string fileName) : fileName_(std::move(fileName)) {}

XmlRecord::Index& XmlObjectReader::IndexAt(std::size_t depth, std::string_view element) {
  if (indexes_.size() <= depth) indexes_.resize(depth + 1);
  std::vector<NamedIndex>& named = indexes_[depth];
  for (NamedIndex& entry : named)
    if (SameName(entry.element, element)) return *entry.index;
  named.push_back({std::string(element), std::make_unique<XmlRecord::Index>()});
  named.back().index->lookups.reserve(64);  // more reads than most records make
  return *named.back().index;
}

void XmlObjectReader::ResetIndexes() { indexes_.clear(); }

void XmlObjectReader::Fail(std::string_view record, std::string_view element, const std::string& message) {
  if (failed_) return;
  failed_ = true;
  error_ = "XML load failed: file " + fileName_;
  if (!record.empty()) error_ += ", record " + std::string(record);
  if (!element.empty()) error_ += ", element " + std::string(element);
  error_ += ": " + message;
  LogError(error_);
}

bool XmlObjectReader::Parse(std::string_view text, std::string_view rootName, Document& doc) {
  if (failed_) return false;
  ResetIndexes();
  if (text.size() > MAX_BYTES) {
    Fail("", "",
         "document of " + std::to_string(text.size()) + " bytes is over the limit of " + std::to_string(MAX_BYTES));
    return false;
  }
  // Document type declarations are parsed only so that they can be refused: the data files
  // never need one, and entity definitions are a way to blow up or smuggle content.
  // A field's text is embedded in its element (when it is the element's first child), which saves
  // a node per field and a step per read.
  const unsigned options = pugi::parse_default | pugi::parse_doctype | pugi::parse_embed_pcdata;
  // Parsed in a copy of its own, which the nodes then point into: the caller's text stays as it is.
  doc.buffer.text.assign(text);
  const pugi::xml_parse_result result =
      doc.doc.load_buffer_inplace(doc.buffer.text.data(), doc.buffer.text.size(), options, pugi::encoding_utf8);
  if (!result) {
    Fail("", "",
         std::string("not well-formed XML (") + result.description() + ") at line " +
             std::to_string(LineOf(text, result.offset)));
    return false;
  }
  for (pugi::xml_node child = doc.doc.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_doctype) {
      Fail("", "", "document type declarations are not accepted");
      return false;
    }
  }
  doc.root = doc.doc.document_element();
  if (!doc.root || std::string_view(doc.root.name()) != rootName) {
    Fail("", doc.root ? doc.root.name() : "", "the root element must be \"" + std::string(rootName) + "\"");
    return false;
  }
  return true;
}

bool XmlObjectReader::ReadItems(std::string_view text, std::string_view rootName, std::string_view itemName,
                                const std::function<void(XmlRecord&)>& fn) {
  Document doc;
  if (!Parse(text, rootName, doc)) return false;
  // Only elements have names (text and CDATA nodes have none), and no element has an empty one.
  const auto isItem = [itemName](const pugi::xml_node& item) {
    return !itemName.empty() && IsName(item.name(), itemName);
  };
  itemCount_ = 0;
  for (pugi::xml_node item = doc.root.first_child(); item; item = item.next_sibling())
    if (isItem(item)) ++itemCount_;
  std::size_t index = 0;
  for (pugi::xml_node item = doc.root.first_child(); item && !failed_; item = item.next_sibling()) {
    if (!isItem(item)) continue;
    ++index;
    XmlRecord::Walk walk(item);
    XmlRecord record(*this, walk, nullptr, index, 0, itemName);
    fn(record);
  }
  itemCount_ = 0;
  return !failed_;
}

template <class T>
bool XmlObjectReader::ReadValueList(std::string_view text, std::string_view rootName, std::string_view itemName,
                                    std::vector<T>& out) {
  Document doc;
  if (!Parse(text, rootName, doc)) return false;
  std::size_t index = 0;
  for (pugi::xml_node item = doc.root.first_child(); item; item = item.next_sibling()) {
    if (itemName.empty() || !IsName(item.name(), itemName)) continue;  // as in ReadItems
    ++index;
    const char* value = TextOf(item);
    if constexpr (std::is_same_v<T, int32_t>) {
      int32_t number = 0;
      if (!ParsePlainWhole(value, number) && !ParseNumber(XmlRecord::Trim(value), number)) {
        Fail(std::string(itemName) + " " + std::to_string(index), itemName,
             Quoted(value) + " is not a 32-bit whole number");
        return false;
      }
      out.push_back(number);
    } else {
      out.emplace_back(value);
    }
  }
  return true;
}

bool XmlObjectReader::ReadValues(std::string_view text, std::string_view rootName, std::string_view itemName,
                                 std::vector<std::string>& out) {
  return ReadValueList(text, rootName, itemName, out);
}

bool XmlObjectReader::ReadValues(std::string_view text, std::string_view rootName, std::string_view itemName,
                                 std::vector<int32_t>& out) {
  return ReadValueList(text, rootName, itemName, out);
}

}  // namespace platform
