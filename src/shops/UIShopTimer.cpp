#include "shops/UIShopTimer.h"

#include "platform/system/KeyValueStore.h"
#include "shops/Shop.h"

namespace tuvex {

void UIShopTimer::OnEnable() {
  remainingTime = key.empty() ? 0 : platform::KeyValueStore::Instance().GetInt(key, 0);
  Show();
}

void UIShopTimer::Show() {
  const std::string text = Shop::CountdownText(remainingTime - Shop::ServerNow());
  for (platform::UILabel* label : {refreshTimer.Get(), noCardsTimer.Get()})
    if (label && label->Text() != text) label->SetText(text);
}

}  // namespace tuvex
