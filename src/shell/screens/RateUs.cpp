/*
 * Decides from stored values whether the rating prompt is due and shows it.
 */
#include "shell/screens/RateUs.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Links.h"

namespace tuvex {
namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

}  // namespace

bool RateUs::IsDue() {
  // The count must exceed the threshold; equalling it isn't enough.
  return Store().GetInt("RateUs", 0) > SHOWS_BEFORE_PROMPT && !Store().GetBool("Feedback", false);
}

RateUs* RateUs::ShowIfDue(platform::GameObject* parent) {
  if (!IsDue()) return nullptr;
  // Stored before the prompt is built, so closing it without rating still keeps it from coming
  // back.
  Store().SetBool("Feedback", true);
  return Build(parent);
}

void RateUs::OpenStore() {
  platform::Links::OpenStorePage();
  Close();
}

void RateUs::Close() { platform::Destroy(GetGameObject()); }

}  // namespace tuvex
