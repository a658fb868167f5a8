// The shipped catalogue loads to the same cards whatever the order of each record's elements: the
// files as shipped (the fields in the order the loaders read them), with every record's elements
// shuffled (same-named ones keeping their order), and with every record's elements reversed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Random.h"
#include "support/catalogue_fingerprint.h"
#include "support/catalogue_fixture.h"

namespace {

using namespace tuvex;
namespace fs = std::filesystem;

enum class Layout { SHUFFLED, REVERSED };

// Reorders the element children of node (and of theirs, down to the fields), keeping text
// children where they are and same-named elements in their order among themselves.
void Reorder(pugi::xml_node node, Layout layout) {
  std::vector<pugi::xml_node> elements;
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element) elements.push_back(child);
  for (pugi::xml_node element : elements) Reorder(element, layout);
  if (elements.size() < 2) return;

  std::vector<std::size_t> order(elements.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (layout == Layout::REVERSED) {
    std::reverse(order.begin(), order.end());
  } else {
    for (std::size_t i = order.size() - 1; i > 0; --i)
      std::swap(order[i], order[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(i) + 1))]);
  }
  // Same-named elements take the places the new order gives their name, in their old order.
  std::map<std::string, std::vector<pugi::xml_node>> byName;
  for (pugi::xml_node element : elements) byName[element.name()].push_back(element);
  std::map<std::string, std::size_t> taken;
  std::vector<pugi::xml_node> placed;
  for (std::size_t i : order) {
    const std::string name = elements[i].name();
    placed.push_back(byName[name][taken[name]++]);
  }
  for (pugi::xml_node element : placed) node.append_move(element);
}

std::string Relaid(const std::string& text, Layout layout) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_buffer(text.data(), text.size()));
  for (pugi::xml_node item : doc.document_element().children()) Reorder(item, layout);
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw);
  return out.str();
}

class CatalogueLayoutTest : public test::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    for (const auto& entry : fs::directory_iterator(fs::path(TUVEX_SOURCE_DIR) / "content" / "catalogue")) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      shipped[entry.path().filename().string()] = text.str();
    }
  }

  std::string LoadedFingerprint() {
    DataLoader::Instance() = DataLoader{};
    EXPECT_TRUE(DataLoader::Instance().LoadCatalogue());
    return test::CatalogueFingerprint(DataLoader::Instance());
  }

  std::map<std::string, std::string> shipped;
};

TEST_F(CatalogueLayoutTest, EveryCardReadsTheSameWhateverTheOrderOfItsElements) {
  ASSERT_GE(shipped.size(), 19u);
  for (const auto& [name, text] : shipped) files[name] = text;
  const std::string asShipped = LoadedFingerprint();
  ASSERT_GT(DataLoader::Instance().wrestlers.size(), 100u);
  ASSERT_GT(DataLoader::Instance().flavors.size(), 100u);

  platform::SeedRandom(26);
  for (const Layout layout : {Layout::SHUFFLED, Layout::REVERSED}) {
    SCOPED_TRACE(layout == Layout::SHUFFLED ? "shuffled" : "reversed");
    for (const auto& [name, text] : shipped) files[name] = Relaid(text, layout);
    const std::string relaid = LoadedFingerprint();
    EXPECT_EQ(relaid.size(), asShipped.size());
    EXPECT_TRUE(relaid == asShipped)
        << "the first difference is at byte "
        << std::mismatch(relaid.begin(), relaid.end(), asShipped.begin(), asShipped.end()).first - relaid.begin();
  }
}

}  // namespace
