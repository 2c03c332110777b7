#pragma once

#include <initializer_list>

#include "support/game_test.h"

// Players of the box launch and the cave, who only watch the screen and touch it.

namespace zv {

// From the opening balloon until he is back in the temple grounds.
void winBoxLaunch(Player& player);
// Waits for the gaps to be about to line up, fires, and watches the box arrive. False if it does not.
bool deliverBox(Player& player);

// From the cave's east entrance until the xylophone is his.
void pushToXylophone(Player& player);
// From there until the dynamite man has spoken and the rocks are gone.
void pushOnToDynamiteMan(Player& player);
// Steers straight at each place in turn, pushing whatever gives way. False if something does not.
bool pushAlong(Player& player, std::initializer_list<Point> places);

}  // namespace zv
