#pragma once
// Reads records out of the game's XML data files: each field is a child element named after it,
// in any order; unknown elements are skipped and missing ones leave the field at its default.
// The first ill-formed document, wrong value form or unknown enumeration member fails the whole
// read with one log line naming the file, the record and the element.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
struct xml_node_struct;
}  // namespace pugi

namespace platform {

// One enumeration member as written in a data file.
template <class E>
struct XmlEnumMember {
  std::string_view name;
  E value;
};

class XmlObjectReader;

// A view of one record (an item or a nested record element). Every Read leaves the target
// untouched when the element is missing, and returns false only on a bad value (after which the
// whole read has failed and further reads do nothing).
class XmlRecord {
 public:
  bool Read(std::string_view name, int32_t& out);
  bool Read(std::string_view name, float& out);
  bool Read(std::string_view name, bool& out);
  bool Read(std::string_view name, std::string& out);

  template <class E, std::size_t N>
  bool ReadEnum(std::string_view name, E& out, const std::array<XmlEnumMember<E>, N>& table) {
    const char* text = Find(name);
    if (text == nullptr) return !Failed();
    const std::string_view value = Trim(text);
    for (const auto& member : table) {
      if (member.name == value) {
        out = member.value;
        return true;
      }
    }
    FailEnum(name, value);
    return false;
  }

  // Repeated elements, in document order; the list is replaced only when at least one is found.
  bool ReadList(std::string_view name, std::vector<int32_t>& out);
  bool ReadList(std::string_view name, std::vector<std::string>& out);

  // A nested record: fn is called with its view when the element is present.
  bool ReadRecord(std::string_view name, const std::function<void(XmlRecord&)>& fn);

  bool Failed() const;
  // The record as named in log lines, e.g. "card 12" or "card 12/StatsA". Composed when first
  // asked for: most records are never named.
  const std::string& Label() const;

 private:
  friend class XmlObjectReader;
  struct Child {
    std::string_view name;
    pugi::xml_node_struct* node;
  };
  // Where the record's walk over its children stands (the element and the first child the walk
  // has not taken); it lives beside the record, with the parsed document's types.
  struct Walk;
  // One read a record made: the name asked for, and whether an earlier read of the same record
  // asked for that name too.
  struct Lookup {
    std::string name;
    bool repeat;
  };
  // What the reader keeps per nesting depth and element name, handed to every such record in
  // turn, so that reading a file allocates it only a few times.
  //
  // Fields are nearly always read in the order the file writes them, so a record walks its
  // children in step with the reads: a read whose name is the next unmatched child's takes that
  // child. This is the first child of that name as long as every child before it was taken the
  // same way and no earlier read of the record asked for that name; whether one did is worked out
  // once and kept with the sequence of names, which the records of a file repeat. A read that
  // does not match looks further ahead; a record that strays too far from the file's order gets
  // the full index of its children, built then.
  struct Index {
    std::vector<Lookup> lookups;  // in the order the previous records made them
    std::vector<Child> children;  // the full index: in document order
    // Open-addressing table from element name to 1 + the index of its first occurrence (0 = empty).
    std::vector<uint32_t> table;
  };

  // element is the record's element name, depth its nesting (0 = an item of the root). An item
  // is named by its element and number (from 1); a nested record by its parent and element.
  XmlRecord(XmlObjectReader& reader, Walk& walk, const XmlRecord* parent, std::size_t number, std::size_t depth,
            std::string_view element);

  // The text of the first child element called name, or nullptr when there is none.
  const char* Find(std::string_view name) const;
  // The first child element called name, into found; false when there is none.
  bool FindNode(std::string_view name, pugi::xml_node& found) const;
  // Whether an earlier read of this record asked for name; records the read.
  bool RepeatsEarlierRead(std::string_view name) const;
  // The same for a read the previous records did not make as the n-th.
  bool RecordRead(std::string_view name, std::size_t n) const;
  // The first child called name after the walk's next one (none of them taken), or, when the
  // record strays too far from the file's order, from the full index.
  bool FindAhead(std::string_view name, pugi::xml_node& found) const;
  // The first child called name from the full index, built when first needed.
  bool FindIndexed(std::string_view name, pugi::xml_node& found) const;
  // Moves the walk on to the next child element.
  void Step() const;
  // Where a list of the children called name starts: the walk's next child when inStep (the
  // walk vouches for the ones before it), else the first child.
  pugi::xml_node ListStart(std::string_view name, bool& inStep) const;
  // Moves the walk past the children called name it stands at (a list just read).
  void StepPast(std::string_view name) const;
  // Builds the full index of the children and answers from it from now on.
  void BuildIndex() const;
  // The index of the first child called name in the full index, or NONE.
  uint32_t Search(std::string_view name) const;
  void Fail(std::string_view element, const std::string& message);
  void FailEnum(std::string_view element, std::string_view value);
  static std::string_view Trim(std::string_view text);

  static constexpr uint32_t NONE = UINT32_MAX;
  // Children a record may look at ahead of its walk before it builds the full index instead.
  static constexpr std::size_t LOOK_AHEAD_LIMIT = 128;

  XmlObjectReader& reader_;
  const XmlRecord* parent_;
  std::size_t number_;
  std::string_view element_;
  mutable std::string label_;  // empty until Label() composes it
  std::size_t depth_;
  Index& index_;
  Walk& walk_;
  mutable std::size_t lookupCount_ = 0;  // reads made so far, the position in index_.lookups
  mutable std::size_t lookedAhead_ = 0;  // children looked at ahead of the walk
  mutable bool indexed_ = false;         // whether index_.children and table are this record's
};

class XmlObjectReader {
 public:
  // Largest document accepted, in bytes.
  static constexpr std::size_t MAX_BYTES = 8u * 1024u * 1024u;

  // fileName is only used to name the file in log lines.
  explicit XmlObjectReader(std::string fileName);

  // Parses text, checks that the root element is rootName and calls fn for each child element of
  // the root called itemName, in document order. False on the first error, which is logged.
  bool ReadItems(std::string_view text, std::string_view rootName, std::string_view itemName,
                 const std::function<void(XmlRecord&)>& fn);
  // While ReadItems runs: how many items it visits at most (the root's children called itemName),
  // so that a caller can make room for them at once.
  std::size_t ItemCount() const { return itemCount_; }
  // Reads the value of every child element of the root called itemName (lists of plain values).
  // out is filled in document order; on failure it holds the values before the bad one.
  bool ReadValues(std::string_view text, std::string_view rootName, std::string_view itemName,
                  std::vector<std::string>& out);
  bool ReadValues(std::string_view text, std::string_view rootName, std::string_view itemName,
                  std::vector<int32_t>& out);

  // Fails the read for a reason found by the caller (a repeated id, say), in the same one-line
  // form as the reader's own errors. Only the first failure is logged.
  void Fail(std::string_view record, std::string_view element, const std::string& message);

  bool Failed() const { return failed_; }
  // The logged message of the first error, empty while none.
  const std::string& Error() const { return error_; }
  const std::string& FileName() const { return fileName_; }

 private:
  friend class XmlRecord;
  struct Document;

  bool Parse(std::string_view text, std::string_view rootName, Document& doc);
  template <class T>
  bool ReadValueList(std::string_view text, std::string_view rootName, std::string_view itemName, std::vector<T>& out);

  // The index for the records called element at depth, kept from record to record.
  XmlRecord::Index& IndexAt(std::size_t depth, std::string_view element);
  // Forgets every index: the names they point at belong to the document being replaced.
  void ResetIndexes();

  std::string fileName_;
  bool failed_ = false;
  std::string error_;
  std::size_t itemCount_ = 0;
  struct NamedIndex {
    std::string element;
    std::unique_ptr<XmlRecord::Index> index;
  };
  std::vector<std::vector<NamedIndex>> indexes_;  // by depth, then in the order first met
};

}  // namespace platform
