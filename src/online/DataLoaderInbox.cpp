// The inbox fetch of start-up (online/StartupSteps); the poller that
// refreshes it runs on the loader's scene object (online/DataLoaderObject.cpp).
#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/session/GameEvents.h"
#include "online/ServerRequest.h"
#include "online/StartupSteps.h"
#include "platform/codecs/Json.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/core/StrictNumber.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {
namespace {

// Turns the answer of inbox_new.php into the loader's message list and its unread count.
// ParseInbox checks the text and drops messages that do not read, TakeInbox counts the unread ones
// against the stored read flags and replaces the list, and SetUnreadCount publishes the number.
// GetInbox runs this chain at start-up, and the inbox poller calls the same steps itself.
std::optional<int32_t> WholeNumber(const platform::Json::Value& message, std::string_view member) {
  return platform::StrictNumber::Parse<int32_t>(platform::Json::Text(message, member));
}

bool IsCardList(std::string_view cards) {
  // No cards is a valid gift; otherwise one bad part, as in "12,x", fails the whole list.
  if (cards.empty()) return true;
  for (std::string_view part : platform::AsciiText::Split(cards, ',')) {
    if (!platform::StrictNumber::Parse<int32_t>(part)) return false;
  }
  return true;
}

std::optional<Inbox> ReadMessage(const platform::Json::Value& message) {
  const auto id = WholeNumber(message, "Created");
  const auto cash = WholeNumber(message, "Cash");
  const auto token = WholeNumber(message, "Token");
  const auto gimmick = WholeNumber(message, "Gimmick");
  std::string cards = platform::Json::Text(message, "Cards");
  // All or nothing: one unreadable number rejects the message, so no gift is taken over in part.
  if (!id || !cash || !token || !gimmick || !IsCardList(cards)) return std::nullopt;
  Inbox inbox;
  inbox.id = *id;
  inbox.header = platform::Json::Text(message, "Header");
  inbox.date = platform::Json::Text(message, "Date");
  inbox.message = platform::Json::Text(message, "Message");
  for (char& c : inbox.message) {
    // A bar stands for a line break in the message text: "Hello|again" becomes two lines.
    if (c == '|') c = '\n';
  }
  inbox.cash = *cash;
  inbox.token = *token;
  inbox.gimmick = *gimmick;
  inbox.cards = std::move(cards);
  return inbox;
}

}  // namespace

// Message 42 has its read flag under "Inbox42"; changing the prefix would make read messages count
// as unread.
std::string DataLoader::InboxKey(int32_t id) { return "Inbox" + std::to_string(id); }

std::optional<std::vector<Inbox>> StartupSteps::ParseInbox(std::string_view text) {
  const auto value = platform::Json::Parse(text);
  if (!value || !value->is_array()) {
    platform::LogWarning("inbox_new.php answer is not a list of messages: ignored");
    // Nullopt means the text was no list, which differs from an empty vector, a valid list without
    // usable messages.
    return std::nullopt;
  }
  std::vector<Inbox> messages;
  for (const auto& element : *value) {
    if (auto message = ReadMessage(element)) {
      messages.push_back(std::move(*message));
    } else {
      platform::LogWarning("inbox_new.php: a message whose numbers or gift cards do not read was left out");
    }
  }
  return messages;
}

void StartupSteps::SetUnreadCount(int32_t count) {
  // Stored before the event, so a listener that looks at the loader sees the new count.
  DataLoader::Instance().unreadCount = count;
  GameEvents::Instance().inboxChanged.Invoke(count);
}

void StartupSteps::TakeInbox(std::vector<Inbox> messages) {
  const auto& store = platform::KeyValueStore::Instance();
  int32_t unread = 0;
  for (const Inbox& message : messages) {
    // A message without a stored flag counts as unread.
    if (!store.GetBool(DataLoader::InboxKey(message.id), false)) ++unread;
  }
  // The count is finished before the move empties the argument, and the new list is in place
  // before SetUnreadCount tells the listeners.
  DataLoader::Instance().inbox = std::move(messages);
  SetUnreadCount(unread);
}

bool StartupSteps::ReadInbox(std::string_view text) {
  auto messages = ParseInbox(text);
  if (!messages) return false;
  TakeInbox(std::move(*messages));
  return true;
}

platform::Routine StartupSteps::GetInbox() {
  SetUnreadCount(0);
  // Emptied before the request, which repeats until it is usable, so old messages do not linger
  // during the wait.
  DataLoader::Instance().inbox.clear();
  std::string answer;
  co_await ServerRequest::GetUntilUsable(
      ServerSite::TUVEX, "inbox_new.php", [](const ServerRequest& request) { return request.IsUsable(); }, &answer);
  // The result can be ignored: if the text is no list, the inbox stays empty with a count of 0.
  ReadInbox(answer);
}

}  // namespace tuvex
