#pragma once
// The content loader's place in the scene: DataLoader holds the catalogue and the server state
// as plain data, and this component runs its timed routines (start-up and the pollers) and hands
// it the application's focus changes, which stop the pollers and start them afresh.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace tuvex {

class DataLoaderObject : public platform::Component {
 public:
  static constexpr std::string_view START = "Start";
  static constexpr std::string_view CHECK_FOR_INBOX = "CheckForInbox";

  // The data poller "CheckForData", from its first 4-s wait (a running one starts afresh).
  void StartCheckForData();
  // The inbox poller "CheckForInbox" (a running one starts afresh).
  void StartCheckForInbox();
  // The inbox poller: 57 s, then a poll (none while the tutorial runs); after a poll that was
  // read or failed 179 s more, so polls come every 236 s, and 57 s after an empty answer.
  static platform::Routine CheckForInbox();
  // Asks "gameversion.php" by the retry rule until it answers a version text, into version.
  static platform::Routine GetVersion(std::string* version);
  // Up to 16 whole numbers of up to 9 digits joined by single dots ("1.4.2"): anything else
  // (a garbled or foreign answer) is no answer at all.
  static bool IsVersionAnswer(std::string_view text);

 protected:
  // Asks the platform to sign the player in; the account check waits for the attempt to end.
  void Awake() override;
  // Runs the start-up sequence.
  void Start() override;
  // Before start-up has finished (the loading bar not yet full) focus changes do nothing.
  void OnApplicationFocus(bool focused) override;

 private:
  // Start-up to its end: the loader's sequence, then the pollers, the main menu and the finisher
  // table. A sequence stopped on the update screen (or ended early) goes no further.
  platform::Routine StartSequence();
};

}  // namespace tuvex
