#include "lands/glyphmoor/scenes.h"

#include "lands/glyphmoor/aframe.h"
#include "lands/glyphmoor/alph1.h"
#include "lands/glyphmoor/alph2.h"
#include "lands/glyphmoor/alph3.h"
#include "lands/glyphmoor/alphgame.h"
#include "lands/glyphmoor/mstatuegame.h"
#include "lands/glyphmoor/rframe.h"
#include "lands/glyphmoor/statuegame.h"
#include "lands/glyphmoor/wframe.h"
#include "lands/glyphmoor/xframe.h"
#include "lands/glyphmoor/xtreye.h"

namespace zv {

// The land of letters, west of home: the gate, the statue square, A's room, the crossroads and the rooms of
// W, X and R, with their games.
void addGlyphmoorScenes(SceneRegistry& scenes) {
  scenes.add<alphgame>(SceneId::Alphgame);
  scenes.add<alph1>(SceneId::Alph1);
  scenes.add<malphgame>(SceneId::MAlphgame);
  scenes.add<aframe>(SceneId::Aframe);
  scenes.add<wframe>(SceneId::Wframe);
  scenes.add<rframe>(SceneId::Rframe);
  scenes.add<alph2>(SceneId::Alph2);
  scenes.add<statuegame>(SceneId::Statuegame);
  scenes.add<mstatuegame>(SceneId::MStatuegame);
  scenes.add<alph3>(SceneId::Alph3);
  scenes.add<xframe>(SceneId::Xframe);
  scenes.add<xtreye>(SceneId::Xtreye);
}

}  // namespace zv
