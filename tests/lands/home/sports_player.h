#pragma once

#include <vector>

#include "support/game_test.h"

// Players of tone memory, the jogging race and the boxing match, who only watch the screen and touch it.

namespace zv {

// Each of these starts before the game's opening balloon is closed, and ends back in the scene that offered
// it.
void winToneMemory(Player& player);
void winJoggingRace(Player& player);
void winBoxingMatch(Player& player);

// Watches one playback to its end, and gives the pads that lit.
std::vector<int> watchTones(Player& player);
void tapPad(Player& player, int pad);
// Watches and repeats so many levels.
void repeatTones(Player& player, int levels);

// One frame of running, with a jump if an obstacle is at most `lead` points from the runner's toes.
void jog(Player& player, double lead = 48);

// Hides behind the guard and punches only when the knight sweats, until somebody falls.
void outboxKnight(Player& player);

}  // namespace zv
