// Rows copied from a template row: a copy's buttons answer for the copy (the template's handlers
// stay behind with the template), a row reused by a recycling list is wired once, and a button
// that a row's wiring forgets is named in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "shell/ListRows.h"
#include "support/ui_fixture.h"

namespace tuvex::test {
namespace {

// A row of two buttons: Open reports the row's id; Spare is wired only when the row says so.
struct TestRow : platform::Component {
  int id = 0;
  bool wireSpare = true;
  std::vector<int>* opened = nullptr;
  platform::Ref<platform::UIButton> open;
  platform::Ref<platform::UIButton> spare;

  void Wire() {
    platform::Ref<TestRow> self(this);
    open.Get()->onClick.Add([self] {
      if (TestRow* r = self.Get()) r->opened->push_back(r->id);
    });
    if (wireSpare) spare.Get()->onClick.Add([] {});
  }
  std::string TypeName() const override { return "TestRow"; }
};

class ListRowsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    platform::SetLogRingSize(200);
    platform::ClearLogRing();
    list = Box("List", nullptr, 540, 960, 1080, 1920)->GetGameObject();
    platform::GameObject* row = Box("Row", nullptr, 540, 960, 1000, 200)->GetGameObject();
    templateRow = row->AddComponent<TestRow>();
    templateRow->opened = &opened;
    templateRow->open = platform::UIFactory::Button(row, "Open", "Open");
    templateRow->spare = platform::UIFactory::Button(row, "Spare", "Spare");
    // Whatever the template itself listens to is not the copies' business.
    templateRow->open.Get()->onClick.Add([this] { ++templateClicks; });
    row->SetActive(false);
  }
  void TearDown() override {
    platform::ClearLogRing();
    UiTest::TearDown();
  }
  static int Warnings(const std::string& text) {
    int n = 0;
    for (const std::string& line : platform::RecentLogLines()) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  platform::GameObject* list = nullptr;
  TestRow* templateRow = nullptr;
  std::vector<int> opened;
  int templateClicks = 0;
};

TEST_F(ListRowsTest, ACopiedRowAnswersForItselfNamedAndShown) {
  std::vector<TestRow*> rows;
  for (int i = 0; i < 3; ++i) {
    TestRow* row = ListRows::Copy(*templateRow, list, "Row" + std::to_string(i));
    ASSERT_NE(row, nullptr);
    row->id = 10 + i;
    rows.push_back(row);
  }
  ASSERT_EQ(list->ChildCount(), 3);
  EXPECT_EQ(list->GetChild(1)->Name(), "Row1");
  EXPECT_TRUE(list->GetChild(2)->ActiveSelf());
  for (int i : {2, 0}) rows[static_cast<std::size_t>(i)]->open.Get()->Click();
  EXPECT_EQ(opened, (std::vector<int>{12, 10}));
  EXPECT_EQ(templateClicks, 0);
  EXPECT_EQ(rows[0]->open.Get()->onClick.Count(), 1u) << "the copy has its own handler only";
  EXPECT_EQ(Warnings("has no click handler"), 0);
}

TEST_F(ListRowsTest, AButtonTheWiringForgotIsLogged) {
  templateRow->wireSpare = false;
  TestRow* row = ListRows::Copy(*templateRow, list, "Forgetful");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Warnings("List/Forgetful/Spare"), 1);
  EXPECT_EQ(ListRows::CheckWired(*row->GetGameObject()), 1);
  // A button that takes no taps needs no handler.
  row->spare.Get()->SetInteractable(false);
  EXPECT_EQ(ListRows::CheckWired(*row->GetGameObject()), 0);
}

TEST_F(ListRowsTest, ARowHandedOutAgainIsWiredOnce) {
  platform::GameObject* copy = platform::Instantiate(templateRow->GetGameObject(), list);
  auto* row = copy->GetComponent<TestRow>();
  int wirings = 0;
  for (int handOut = 0; handOut < 3; ++handOut)
    ListRows::WireOnce(*copy, [&] {
      ++wirings;
      row->Wire();
    });
  EXPECT_EQ(wirings, 1);
  EXPECT_EQ(row->open.Get()->onClick.Count(), 1u);
}

}  // namespace
}  // namespace tuvex::test
