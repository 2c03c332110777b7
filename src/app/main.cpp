/*
 * Runs the game in its window and returns the exit status.
 */
#include "app/launch.h"

int main() { return zv::launchInWindow(); }
