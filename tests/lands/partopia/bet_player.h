#pragma once

#include <cstdint>

#include "support/game_test.h"

// Touch-only steps through the hub, the bet hall and its betting machine, as the story's playthrough takes
// them. They read only what the screen shows: where the figure is, the balloons, the machine's picture and
// its counter.

namespace zv {

enum class BetOutcome { Won, Lost, Refused };

// The game's scenes, with an empty room wherever a road from the hub or the hall leads to a scene that is not
// theirs, so that a test sees where it arrives.
const SceneRegistry& hubWithNeighbours();

// From anywhere in the hub, out along the road to `next`: the club's outside, the bet hall, the burger stand
// or the dance club.
void walkHubTo(Player& player, SceneId next);

// In the bet hall: walks into the machine, and leaves it again by its escape button.
void openBettingMachine(Player& player);
void leaveBettingMachine(Player& player);

// At the machine: taps the button of that bet and watches until the machine waits again. A player who sees
// the screen `lagFrames` late taps that much later.
BetOutcome bet(Player& player, int stake, int lagFrames = 0);
// Bets 1 until a bet goes that way; false if none does in `most` bets.
bool betUntil(Player& player, BetOutcome wanted, int most = 40);

// The balance as the machine's counter shows it.
int counterShows(const Player& player);

// Bets from whatever he has until he holds `goal`: 1 while short, 5 from 25 and 10 from 60, which is what the
// hall's regulars advise. Gives the frames it took, or -1 if he went broke on the way.
int betUpTo(Player& player, int goal, int lagFrames = 6);

// Walks from the bet hall into the dacos door, which lets him through or refuses him with a balloon.
Stopped walkIntoDacosDoor(Player& player);

}  // namespace zv
