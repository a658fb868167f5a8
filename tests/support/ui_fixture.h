/*
 * Gives UI tests an engine, a canvas to build on and a pointer to press with. The fixture builds
 * the engine, sets the screen size and makes the canvas before each test. The element helpers hang
 * their objects under that canvas unless given another parent, and the pointer helpers feed
 * samples to the engine one frame at a time. The recorder components sit on those elements and
 * note which handlers were called, so a test builds, presses and then reads the log or count.
 */
#pragma once
// A headless engine with one overlay canvas (1080x1920 pixels, scale 1), and helpers to build
// UI elements and to press the pointer through the event system.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/EventHandlers.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRuntime.h"

namespace tuvex::test {

// A plain object with a transform (objects made by CreateObject have none).
inline platform::GameObject* PlainObject(const std::string& name, platform::GameObject* parent = nullptr) {
  platform::GameObject* object = platform::CreateObject(name, parent);
  object->AddComponent<platform::Transform>();
  return object;
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::Screen::SetSize(1080, 1920);
    canvasObject = platform::CreateObject("Canvas");
    canvasRect = canvasObject->AddComponent<platform::RectTransform>();
    canvas = canvasObject->AddComponent<platform::Canvas>();
    // No frame has run yet at this point, so the canvases are updated by hand before the test body
    // starts.
    platform::UIRuntime::Get().UpdateCanvases();
  }
  void TearDown() override {
    engine.reset();
    // The screen size is static and outlives the engine, so a test that changed it must not pass
    // its size on to the next one.
    platform::Screen::SetSize(1080, 1920);
  }

  // A rect of this size with its centre at (x, y) in canvas units from the lower-left.
  platform::RectTransform* Box(const std::string& name, platform::GameObject* parent, float x, float y, float w,
                               float h) {
    auto* rt = platform::RectTransform::Create(name, parent ? parent : canvasObject);
    rt->Place({0, 0}, {x, y}, {w, h});
    rt->SetPivot({0.5f, 0.5f});
    // Set again after the pivot moves to the middle, so that (x, y) means the centre: a 200x100
    // box at (540, 960) spans 440 to 640 across and 910 to 1010 up.
    rt->SetAnchoredPosition({x, y});
    return rt;
  }
  // A Box with a plain graphic of this colour.
  platform::Graphic* Panel(const std::string& name, platform::GameObject* parent, float x, float y, float w, float h,
                           platform::Color color = platform::Color::White()) {
    auto* rt = Box(name, parent, x, y, w, h);
    auto* g = rt->GetGameObject()->AddComponent<platform::Graphic>();
    g->SetColor(color);
    return g;
  }

  void Down(platform::Vector2 p) { Queue(platform::PointerSample::Kind::DOWN, p); }
  void Move(platform::Vector2 p) { Queue(platform::PointerSample::Kind::MOVE, p); }
  void Up(platform::Vector2 p) { Queue(platform::PointerSample::Kind::UP, p); }
  // Takes two frames, since press and release each run their own.
  void Tap(platform::Vector2 p) {
    Down(p);
    Up(p);
  }
  // Runs a whole frame before returning, so a test can check results straight after the call.
  void Queue(platform::PointerSample::Kind kind, platform::Vector2 p) {
    platform::Input::QueuePointer({kind, p, {}});
    engine->RunFrame();
  }

  std::unique_ptr<platform::Engine> engine;
  // These three are plain pointers that own nothing; SetUp assigns them anew for each test.
  platform::GameObject* canvasObject = nullptr;
  platform::RectTransform* canvasRect = nullptr;
  platform::Canvas* canvas = nullptr;
};

// Records the events it gets as "name.Event".
class EventRecorder : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler,
                      public platform::IPointerClickHandler,
                      public platform::IBeginDragHandler,
                      public platform::IDragHandler,
                      public platform::IEndDragHandler {
 public:
  // The log is borrowed and must outlive the recorder. Several recorders can share one, which then
  // shows the order of events across objects.
  EventRecorder(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  void OnPointerDown(platform::PointerEventData&) override { log_->push_back(name_ + ".Down"); }
  void OnPointerUp(platform::PointerEventData&) override { log_->push_back(name_ + ".Up"); }
  void OnPointerClick(platform::PointerEventData&) override { log_->push_back(name_ + ".Click"); }
  void OnBeginDrag(platform::PointerEventData&) override { log_->push_back(name_ + ".BeginDrag"); }
  void OnDrag(platform::PointerEventData& d) override {
    log_->push_back(name_ + ".Drag");
    // Holds the latest drag's delta alone; each drag event overwrites the one before.
    lastDelta = d.delta;
  }
  void OnEndDrag(platform::PointerEventData&) override { log_->push_back(name_ + ".EndDrag"); }
  platform::Vector2 lastDelta;

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// Only clicks.
class ClickCounter : public platform::Component, public platform::IPointerClickHandler {
 public:
  void OnPointerClick(platform::PointerEventData&) override { ++clicks; }
  int clicks = 0;
};

}  // namespace tuvex::test
