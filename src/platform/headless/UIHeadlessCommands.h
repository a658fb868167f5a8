#pragma once
// The headless runner's commands that act through the UI: taps, holds, drags, typing, the back
// key, screenshots and the label checks (assert-text, assert-text-contains, wait-until text, all
// on the raw text, tags included). The runner adds them when it is created.

namespace platform {

// Adds the UI commands to the runner's table; safe to call more than once.
void RegisterUICommands();

}  // namespace platform
