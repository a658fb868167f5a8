#pragma once
// An upload of the player's data, described rather than written out: what it waits for first,
// its requests (each a page and the fields read at the moment it goes) and what it does with
// the answers. Run is the one upload cycle they all share: wait, then for each request build the
// form, post it, await the answer, show the lost-connection screen on "disconnect" where asked
// and log the answer; at the end mark "LastUpdate" with the server time where asked.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "online/ServerForm.h"
#include "online/ServerRequest.h"
#include "platform/engine/Routine.h"

namespace tuvex {

struct ServerUpload {
  enum class FirstWait {
    NONE,          // the values are read and sent at once
    END_OF_FRAME,  // after the frame that started it, so every change of that frame goes too
    SECONDS,       // after waitSeconds of game time
  };

  struct Request {
    std::string_view page;
    // Reads the values and builds the form when the request goes. Nothing (nullopt) ends the
    // upload there: nothing more is sent and "LastUpdate" stays as it is.
    std::function<std::optional<ServerForm>()> form;
    ServerSite site = ServerSite::TUVEX;
    // The answer "disconnect" shows the lost-connection screen; the upload goes on all the same.
    bool testsDisconnect = false;
    bool logsAnswer = true;
    // Runs once the answer has been handled, whatever it was.
    std::function<void()> afterAnswer;
  };

  FirstWait firstWait = FirstWait::END_OF_FRAME;
  double waitSeconds = 0;
  std::vector<Request> requests;
  // Whatever the answers were, also after "disconnect" or a failed request.
  bool setsLastUpdate = true;

  // The upload cycle; start it on the routine owner the upload belongs to. Stopped while it
  // waits, it sends nothing more and leaves "LastUpdate" alone.
  static platform::Routine Run(ServerUpload upload);
};

}  // namespace tuvex
