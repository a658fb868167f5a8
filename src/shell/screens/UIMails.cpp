/*
 * Fills the inbox list when the screen is enabled and empties it when it is disabled, so each
 * showing reads the content loader's inbox afresh. The rows are copies of the template in mail,
 * and the container should hold nothing else, since all its children are destroyed on hiding.
 */
#include "shell/screens/UIMails.h"

#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/session/GameEvents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "shell/ListRows.h"

namespace tuvex {

using platform::GameObject;
using platform::RectTransform;

void UIMails::OnEnable() {
  RectTransform* list = content.Get();
  const UIMail* row = mail.Get();
  if (!list || !row) return;
  const auto& inbox = DataLoader::Instance().inbox;
  // Rows are named by their place from the top ("Mail0" is the newest message).
  int place = 0;
  // The inbox is walked from its end: of three messages, the one at index 2 becomes "Mail0" and
  // the one at index 0 "Mail2".
  for (auto it = inbox.rbegin(); it != inbox.rend(); ++it) {
    if (UIMail* mailRow = ListRows::Copy(*row, list->GetGameObject(), "Mail" + std::to_string(place++)))
      mailRow->Init(*it);
  }
}

void UIMails::OnDisable() {
  RectTransform* list = content.Get();
  if (!list) return;
  GameObject* holder = list->GetGameObject();
  // The children are collected first because destroying them inside the index loop would shift the
  // rest and skip rows.
  std::vector<GameObject*> rows;
  for (int i = 0; i < holder->ChildCount(); ++i) rows.push_back(holder->GetChild(i));
  for (GameObject* row : rows) platform::DestroyImmediate(row);
}

// Build adds this handler once, so it is removed on destruction and not on hiding; the count keeps
// reaching the currency bar while the inbox is closed.
void UIMails::OnDestroy() { GameEvents::Instance().inboxChanged.Remove(inboxChanged_); }

}  // namespace tuvex
