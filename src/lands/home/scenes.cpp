/*
 * Binds scene classes of the home land to the ids under which other scenes leave for them, as when
 * the school leaves for SceneId::GameDood. The caller owns the registry, and the function only
 * adds to it. The replays of the peel toss and the jogging race have ids of their own beside their
 * story scenes.
 */
#include "lands/home/scenes.h"

#include "lands/home/castle.h"
#include "lands/home/castleinside.h"
#include "lands/home/cave.h"
#include "lands/home/drawbox.h"
#include "lands/home/duel.h"
#include "lands/home/farm.h"
#include "lands/home/farmhouse.h"
#include "lands/home/fleakscene.h"
#include "lands/home/gamedood.h"
#include "lands/home/home.h"
#include "lands/home/houseint2.h"
#include "lands/home/oracle.h"
#include "lands/home/oracleint.h"
#include "lands/home/peelin.h"
#include "lands/home/school.h"
#include "lands/home/singscreen.h"

namespace zv {

void addHomeScenes(SceneRegistry& scenes) {
  scenes.add<castle>(SceneId::Castle);
  scenes.add<castleinside>(SceneId::CastleInside);
  scenes.add<farm>(SceneId::Farm);
  scenes.add<farmhouse>(SceneId::Farmhouse);
  scenes.add<fleakscene>(SceneId::FleakScene);
  scenes.add<mfleakscene>(SceneId::MFleakScene);
  scenes.add<peelin>(SceneId::Peelin);
  scenes.add<mpeelin>(SceneId::MPeelin);
  scenes.add<home>(SceneId::Home);
  scenes.add<oracle>(SceneId::Oracle);
  scenes.add<oracleint>(SceneId::OracleInt);
  scenes.add<drawbox>(SceneId::DrawBox);
  scenes.add<mdrawbox>(SceneId::MDrawBox);
  scenes.add<cave>(SceneId::Cave);
  scenes.add<houseint2>(SceneId::HouseInt2);
  scenes.add<school>(SceneId::School);
  scenes.add<gamedood>(SceneId::GameDood);
  scenes.add<mgamedood>(SceneId::MGameDood);
  scenes.add<singscreen>(SceneId::SingScreen);
  // The race's replay is declared in singscreen.h, as mpeelin is in peelin.h, so neither has an
  // include of its own.
  scenes.add<mjogging>(SceneId::MJogging);
  scenes.add<duel>(SceneId::Duel);
  scenes.add<mduel>(SceneId::MDuel);
}

}  // namespace zv
