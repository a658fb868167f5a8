#pragma once
// The headless command that watches a booked week on the card playback screen: "play-cards"
// simulates the current week's show as the board's START leaves it and hands it to UIShow::Play.
namespace tuvex {

class CardPlaybackCommands {
 public:
  // Adds the command to the headless runner's table; safe to call more than once.
  static void Register();
};

}  // namespace tuvex
