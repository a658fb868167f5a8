// Pointer enter and exit through the event system: once each way as the pointer crosses
// nested graphics, and for a finger on the press and the lift.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/EventHandlers.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

class PointerHoverTest : public UiTest {};

// Records enter and exit as "name.Enter" / "name.Exit".
class HoverRecorder : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  HoverRecorder(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  void OnPointerEnter(PointerEventData&) override { log_->push_back(name_ + ".Enter"); }
  void OnPointerExit(PointerEventData&) override { log_->push_back(name_ + ".Exit"); }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

TEST_F(PointerHoverTest, PointerEnterAndExitFollowThePointerOnceEachWay) {
  std::vector<std::string> log;
  Graphic* panel = Panel("Panel", nullptr, 300, 300, 400, 200);  // 100..500 x 200..400
  Graphic* a = Panel("A", panel->GetGameObject(), 100, 100, 100, 100);
  Graphic* b = Panel("B", panel->GetGameObject(), 300, 100, 100, 100);
  panel->GetGameObject()->AddComponent<HoverRecorder>("Panel", &log);
  a->GetGameObject()->AddComponent<HoverRecorder>("A", &log);
  b->GetGameObject()->AddComponent<HoverRecorder>("B", &log);
  Move({200, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"Panel.Enter", "A.Enter"}));
  log.clear();
  Move({205, 305});
  EXPECT_TRUE(log.empty()) << "moving within A says nothing";
  Move({400, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"A.Exit", "B.Enter"})) << "the panel holds both";
  log.clear();
  Move({800, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"B.Exit", "Panel.Exit"}));
  log.clear();
  // A finger: in on the press, out when it lifts.
  Down({200, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"Panel.Enter", "A.Enter"}));
  log.clear();
  Up({200, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"A.Exit", "Panel.Exit"}));
}

}  // namespace
