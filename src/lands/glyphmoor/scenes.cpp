#include "lands/glyphmoor/scenes.h"

#include "lands/glyphmoor/alph3.h"
#include "lands/glyphmoor/xframe.h"
#include "lands/glyphmoor/xtreye.h"

namespace zv {

// The land of letters, west of home: the gate, the statue square, A's room, the crossroads and the rooms of
// W, X and R, with their games.
void addGlyphmoorScenes(SceneRegistry& scenes) {
  scenes.add<alph3>(SceneId::Alph3);
  scenes.add<xframe>(SceneId::Xframe);
  scenes.add<xtreye>(SceneId::Xtreye);
}

}  // namespace zv
