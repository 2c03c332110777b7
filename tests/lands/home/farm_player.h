#pragma once

#include "support/game_test.h"

// Touch-only players of the farm's two games. Each begins at the opening balloon or anywhere in play.

namespace zv {

// Chases fleaks until `done` holds or none is left, choosing a new one only as often as a person could.
void chaseFleaks(Player& player, const Condition& done);
// One go at the story's flea combing, back to the farm. A quick crowd can get away: true if it was won.
bool playFleaCombing(Player& player);

// A swipe from the turnip, `degrees` above level and lasting so many frames.
void flickPeel(Player& player, double degrees = 40, int frames = 3);
// Waits until the turnip can be peeled, flicks, and watches the peel out of sight.
void tossPeel(Player& player, double degrees = 40, int frames = 3);
// Wins the story's peel toss, back to the farmhouse.
void winPeelToss(Player& player);

}  // namespace zv
