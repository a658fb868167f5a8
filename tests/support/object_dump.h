#pragma once
// The object tree as the headless game's `dump-tree PATH` prints it, read back by a test that
// drives the game executable: which objects exist under a screen, which are active, and the
// script path of each (namesakes told apart by index, as the script's paths name them). A test
// plans its next run's taps from what the last run showed, as a player reads the screen.
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tuvex::test {

class ObjectDump {
 public:
  // Every tree dumped from rootPath in output (one per `dump-tree rootPath` line of the script),
  // in the order they were printed. Other output lines (the log, failures) are skipped.
  static std::vector<ObjectDump> All(const std::string& output, const std::string& rootPath) {
    const std::string rootName = rootPath.substr(rootPath.find_last_of('/') + 1);
    std::vector<ObjectDump> dumps;
    std::istringstream in(output);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::size_t indent = line.find_first_not_of(' ');
      if (indent == std::string::npos) continue;
      if (indent == 0) {
        inside = NameOf(line) == rootName && line.find(" {") != std::string::npos;
        if (inside)
          dumps.push_back(ObjectDump(rootPath));
        else
          continue;
      } else if (!inside || indent % 2 != 0) {
        inside = false;
        continue;
      }
      if (!dumps.back().Add(line.substr(indent), static_cast<int>(indent / 2))) inside = false;
    }
    return dumps;
  }

  bool Empty() const { return nodes_.empty(); }
  // The number of objects dumped, the root's index being 0.
  int Size() const { return static_cast<int>(nodes_.size()); }

  // The object at a path below the root ("List/Viewport/Content/Tile0"; "" is the root itself),
  // or -1.
  int Find(std::string_view relative) const {
    if (nodes_.empty()) return -1;
    int at = 0;
    while (!relative.empty() && at >= 0) {
      const std::size_t slash = relative.find('/');
      at = Child(at, relative.substr(0, slash));
      relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
    }
    return at;
  }
  // The first object named name anywhere below the root, or -1.
  int FindNamed(std::string_view name) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
      if (nodes_[i].name == name) return static_cast<int>(i);
    return -1;
  }

  const std::string& Name(int i) const { return nodes_[static_cast<std::size_t>(i)].name; }
  // Active in the hierarchy: it and every object above it.
  bool Active(int i) const {
    for (; i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent)
      if (!nodes_[static_cast<std::size_t>(i)].activeSelf) return false;
    return true;
  }
  bool Has(int i, std::string_view component) const {
    return nodes_[static_cast<std::size_t>(i)].components.find(std::string(component)) != std::string::npos;
  }
  std::vector<int> ActiveChildren(int i) const {
    std::vector<int> active;
    for (const int c : nodes_[static_cast<std::size_t>(i)].children)
      if (nodes_[static_cast<std::size_t>(c)].activeSelf) active.push_back(c);
    return active;
  }

  // The script path of an object: the root's own path, then the names down to it.
  std::string Path(int i) const {
    std::string path;
    for (; i > 0; i = nodes_[static_cast<std::size_t>(i)].parent) {
      const Node& node = nodes_[static_cast<std::size_t>(i)];
      int before = 0;
      for (const int sibling : nodes_[static_cast<std::size_t>(node.parent)].children) {
        if (sibling == i) break;
        if (nodes_[static_cast<std::size_t>(sibling)].name == node.name) ++before;
      }
      std::string part = node.name + (before > 0 ? "[" + std::to_string(before) + "]" : "");
      path = path.empty() ? part : part + "/" + path;
    }
    return path.empty() ? rootPath_ : rootPath_ + "/" + path;
  }

 private:
  struct Node {
    std::string name;
    std::string components;
    bool activeSelf = true;
    int parent = -1;
    std::vector<int> children;
  };

  explicit ObjectDump(std::string rootPath) : rootPath_(std::move(rootPath)) {}

  // "Name [inactive] {A, B}" without its indentation: the name, whether it is off, its components.
  static std::string NameOf(const std::string& text) {
    std::string name = text.substr(0, text.find(" {"));
    constexpr std::string_view OFF = " [inactive]";
    if (name.size() >= OFF.size() && name.compare(name.size() - OFF.size(), OFF.size(), OFF) == 0)
      name.resize(name.size() - OFF.size());
    return name;
  }

  bool Add(const std::string& text, int depth) {
    if (depth > static_cast<int>(stack_.size())) return false;
    stack_.resize(static_cast<std::size_t>(depth));
    Node node;
    node.name = NameOf(text);
    const std::size_t brace = text.find(" {");
    node.components = brace == std::string::npos ? "" : text.substr(brace);
    node.activeSelf = text.substr(0, brace).find(" [inactive]") == std::string::npos;
    node.parent = stack_.empty() ? -1 : stack_.back();
    const int index = static_cast<int>(nodes_.size());
    if (node.parent >= 0) nodes_[static_cast<std::size_t>(node.parent)].children.push_back(index);
    nodes_.push_back(std::move(node));
    stack_.push_back(index);
    return true;
  }

  // The child of at named by one path part ("Row", "Row[2]"), or -1.
  int Child(int at, std::string_view part) const {
    int skip = 0;
    if (const std::size_t open = part.find('['); open != std::string_view::npos && part.back() == ']') {
      skip = std::stoi(std::string(part.substr(open + 1, part.size() - open - 2)));
      part = part.substr(0, open);
    }
    for (const int c : nodes_[static_cast<std::size_t>(at)].children)
      if (nodes_[static_cast<std::size_t>(c)].name == part && skip-- == 0) return c;
    return -1;
  }

  std::string rootPath_;
  std::vector<Node> nodes_;
  std::vector<int> stack_;
};

}  // namespace tuvex::test
