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
}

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
  // One lookup a record made: the name asked for and its answer (a child index, or NONE).
  struct Lookup {
    static constexpr uint32_t NONE = UINT32_MAX;
    std::string name;
    uint32_t child;
  };
  // The index of one record's children. The reader keeps one per nesting depth and element name
  // and hands it to every such record in turn, so reading a file allocates it only a few times.
  // The records of a file nearly always have the same elements in the same order and are read by
  // the same code: when a record's element names match the previous record's, the table is kept,
  // and its n-th lookup of the same name has the previous record's n-th answer.
  struct Index {
    std::vector<Child> children;  // in document order
    std::vector<Child> previous;  // the previous record's, whose names the table was built from
    // Open-addressing table from element name to 1 + the index of its first occurrence (0 = empty):
    // one hash and usually one comparison per field, however the file orders its elements.
    std::vector<uint32_t> table;
    std::vector<Lookup> lookups;  // in the order the previous records made them
  };

  // element is the record's element name, depth its nesting (0 = an item of the root). An item
  // is named by its element and number (from 1); a nested record by its parent and element.
  XmlRecord(XmlObjectReader& reader, const pugi::xml_node& node, const XmlRecord* parent, std::size_t number,
            std::size_t depth, std::string_view element);

  // The text of the first child element called name, or nullptr when there is none.
  const char* Find(std::string_view name) const;
  // The first child element called name, or nullptr.
  pugi::xml_node_struct* FindNode(std::string_view name) const;
  // The same through the table alone: the index of the child, or Lookup::NONE.
  uint32_t Search(std::string_view name) const;
  void BuildTable();
  void Fail(std::string_view element, const std::string& message);
  void FailEnum(std::string_view element, std::string_view value);
  static std::string_view Trim(std::string_view text);

  XmlObjectReader& reader_;
  const XmlRecord* parent_;
  std::size_t number_;
  std::string_view element_;
  mutable std::string label_;  // empty until Label() composes it
  std::size_t depth_;
  Index& index_;
  mutable std::size_t lookupCount_ = 0;  // lookups made so far, the position in index_.lookups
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
  bool ReadValueList(std::string_view text, std::string_view rootName, std::string_view itemName,
                     std::vector<T>& out);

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
