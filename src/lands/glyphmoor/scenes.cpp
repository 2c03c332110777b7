#include "lands/glyphmoor/scenes.h"

#include "lands/glyphmoor/alph2.h"
#include "lands/glyphmoor/mstatuegame.h"
#include "lands/glyphmoor/statuegame.h"

namespace zv {

// The land of letters, west of home: the gate, the statue square, A's room, the crossroads and the rooms of
// W, X and R, with their games.
void addGlyphmoorScenes(SceneRegistry& scenes) {
  scenes.add<alph2>(SceneId::Alph2);
  scenes.add<statuegame>(SceneId::Statuegame);
  scenes.add<mstatuegame>(SceneId::MStatuegame);
}

}  // namespace zv
