// The content loader's server exchanges: server time, the promo-code list, the sibling card list
// and the data poller (online/StartupSteps).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/session/TutorialState.h"
#include "data/util/Helper.h"
#include "online/GameController.h"
#include "online/ServerForm.h"
#include "online/ServerRequest.h"
#include "online/StartupSteps.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/core/StrictNumber.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"

namespace tuvex {
namespace {

constexpr double POLL_WAIT = 4;
constexpr double POLL_PAUSE = 126;

// The server's clock as a whole number, blanks around it allowed; nothing for anything else.
std::optional<int64_t> ReadServerTime(std::string_view text) {
  return platform::StrictNumber::Parse<int64_t>(platform::AsciiText::TrimBlanks(text),
                                                platform::StrictNumber::WITH_PLUS);
}

// The enciphered comma-separated list a server sends; nothing (logged) when it does not
// decipher, so a garbled answer keeps what the game had.
std::optional<std::vector<std::string_view>> DecipherList(std::string_view page, std::string_view body,
                                                          std::string& plain) {
  auto text = Helper::TryDecrypt(body);
  if (!text) {
    platform::LogWarning("{} answer does not decipher: ignored", page);
    return std::nullopt;
  }
  plain = std::move(*text);
  return platform::AsciiText::Split(plain, ',');
}

// Replaces the promo-code list with a usable answer's; anything else leaves it as it was.
void TakeCheatList(DataLoader& loader, const ServerRequest& request) {
  if (!request.IsUsable()) return;
  std::string plain;
  const auto parts = DecipherList(request.Page(), request.Text(), plain);
  if (!parts) return;
  loader.dynamic.assign(parts->begin(), parts->end());
}

}  // namespace

platform::Routine StartupSteps::GetTime() {
  std::string answer;
  co_await ServerRequest::GetUntilUsable(
      ServerSite::TUVEX, "time_get.php",
      [](const ServerRequest& request) { return request.IsUsable() && ReadServerTime(request.Text()).has_value(); },
      &answer);
  const int64_t now = *ReadServerTime(answer);
  DataLoader::Instance().SetServerTime(now);
}

platform::Routine StartupSteps::GetCheat() {
  std::string answer;
  co_await ServerRequest::GetUntilUsable(
      ServerSite::TUVEX, "cheat_get.php", [](const ServerRequest& request) { return request.IsUsable(); }, &answer);
  std::string plain;
  const auto parts = DecipherList("cheat_get.php", answer, plain);
  if (parts) DataLoader::Instance().dynamic.assign(parts->begin(), parts->end());
}

platform::Routine StartupSteps::Get80Cards() {
  if (GameController::AccountName().empty()) co_return;
  ServerRequest request =
      ServerRequest::Post(ServerSite::QUENBY, "player_80_cards.php", ServerForm().PlayerID().GetFields());
  co_await request;
  if (!request.IsUsable()) co_return;
  std::string plain;
  const auto parts = DecipherList(request.Page(), request.Text(), plain);
  if (!parts) co_return;
  std::vector<int32_t> ids;
  for (std::string_view part : *parts) {
    if (auto id = platform::StrictNumber::Parse<int32_t>(part)) {
      ids.push_back(*id);
    } else {
      platform::LogWarning("player_80_cards.php: a part that is no card id was skipped");
    }
  }
  DataLoader::Instance().wrestlers80 = std::move(ids);
}

platform::Routine StartupSteps::CheckForData() {
  while (true) {
    co_await platform::WaitForSeconds(POLL_WAIT);
    while (TutorialState::IsRunning()) co_await platform::WaitForSeconds(POLL_WAIT);
    ServerRequest request = ServerRequest::Get(ServerSite::TUVEX, "cheat_get.php");
    co_await request;
    TakeCheatList(DataLoader::Instance(), request);
    co_await platform::WaitForSeconds(POLL_PAUSE);
  }
}

}  // namespace tuvex
