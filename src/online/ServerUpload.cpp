#include "online/ServerUpload.h"

#include "data/catalogue/DataLoader.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/Wait.h"

namespace tuvex {
namespace {

// Logs what the server said to an upload; the answer, never the form.
void LogAnswer(const ServerRequest& request) {
  if (request.Succeeded()) {
    platform::Log("{} answered: {}", request.Page(), platform::Clip(request.Text()));
  } else {
    platform::Log("{} failed: {}", request.Page(), request.Error());
  }
}

platform::Wait FirstWaitOf(const ServerUpload& upload) {
  if (upload.firstWait == ServerUpload::FirstWait::SECONDS) return platform::WaitForSeconds(upload.waitSeconds);
  return platform::EndOfFrame();
}

}  // namespace

platform::Routine ServerUpload::Run(ServerUpload upload) {
  if (upload.firstWait != FirstWait::NONE) co_await FirstWaitOf(upload);
  for (const Request& step : upload.requests) {
    std::optional<ServerForm> form = step.form ? step.form() : ServerForm();
    if (!form) {
      platform::Log("{} not sent: its values could not be read; the upload ends here", step.page);
      co_return;
    }
    ServerRequest request = ServerRequest::Post(step.site, step.page, form->GetFields());
    co_await request;
    if (step.testsDisconnect && request.Text() == "disconnect") GameController::ShowLostConnection();
    if (step.logsAnswer) LogAnswer(request);
    if (step.afterAnswer) step.afterAnswer();
  }
  if (upload.setsLastUpdate) GameController::SetLastUpdate(DataLoader::Instance().ServerTime());
}

}  // namespace tuvex
