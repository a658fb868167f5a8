/*
 * Refreshes two countdown labels on every update from a cached rotation time, going back to the
 * key-value store once that time is reached.
 */
#include "shops/UIShopTimer.h"

#include "platform/system/KeyValueStore.h"
#include "shops/Shop.h"

namespace tuvex {

namespace {

int64_t Stored(const std::string& key) { return key.empty() ? 0 : platform::KeyValueStore::Instance().GetInt(key, 0); }

}  // namespace

void UIShopTimer::OnEnable() {
  remainingTime = Stored(key);
  Show();
}

void UIShopTimer::Update() {
  if (remainingTime <= Shop::ServerNow()) remainingTime = Stored(key);
  Show();
}

void UIShopTimer::Show() {
  const std::string text = Shop::CountdownText(remainingTime - Shop::ServerNow());
  // Unchanged text is not set again, so a label is written only when its countdown moves.
  for (platform::UILabel* label : {refreshTimer.Get(), noCardsTimer.Get()})
    if (label && label->Text() != text) label->SetText(text);
}

}  // namespace tuvex
