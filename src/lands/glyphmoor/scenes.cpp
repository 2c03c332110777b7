#include "lands/glyphmoor/scenes.h"

namespace zv {

// The land of letters, west of home: the gate, the statue square, A's room, the crossroads and the rooms of
// W, X and R, with their games.
void addGlyphmoorScenes(SceneRegistry& scenes) { (void)scenes; }

}  // namespace zv
