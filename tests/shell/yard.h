#pragma once

#include "drive/thumb.h"
#include "support/game_test.h"

namespace zv {

// A bare walk scene, for trying the shell apart from any land: an open floor with a wall on the right,
// somebody who wants the wrench, a harp, a chalice, two things to walk behind, a road that leads round to
// itself and a gate whose keeper wants a flute.
class Yard : public WalkScene {
 public:
  static constexpr double wallX = 720;
  static constexpr Point keeper{200, 120};
  static constexpr Point arch{200, 400};  // the second thing he walks behind
  static constexpr BalloonId gatekeeper{52};
  static constexpr QuestId gateQuest = QuestId::WordsGame;

  using WalkScene::WalkScene;

 protected:
  void sceneset() override {
    addWalls("darkmask"_art, {wallX, 0});
    addPlayer();
    addCharacter(show("dpad"_art, keeper),
                 {{.balloon = BalloonId{1}, .takes = ItemId::Wrench}, {.balloon = BalloonId{2}}});
    if (!world.hasharp) offerInstrument(InstrumentId::Harp, {.place = {40, 400}});
    if (!world.hashapc) offerChalice(Land::Happid, {.place = {400, 40}});
    addForeground("dpad2"_art, {600, 120});
    addForeground("alphchalice"_art, arch);
    setDig({.spot = {48, 296}, .landing = {64, 304}});
    addExit({.zone = bottomEdge(400, 560), .to = SceneId::Home, .entry = {80, 80}});
    addExit({.zone = topEdge(400, 560),
             .to = SceneId::Home,
             .entry = {80, 80},
             .gate = Gate{.open = [this] { return world.hasflute; },
                          .refusal = gatekeeper,
                          .onRefusal = [this] { world.addQuest(gateQuest); }}});
  }
};

// The yard with a block in its floor, where he steps up or down before across and holds a dish as well.
class DishYard : public Yard {
 public:
  static constexpr Point blockCorner{400, 440};

  using Yard::Yard;

 private:
  void sceneset() override {
    Yard::sceneset();
    addWalls("darkmask"_art, blockCorner);
    axes = AxisOrder::UpDownFirst;
    add(Dish);
    holdInHands(&Dish);
  }

  Clip Dish = clip("emblem"_art, dood.position() + Point{24, -8});
};

class YardTest : public GameTest {
 protected:
  static const SceneRegistry& yards() {
    static const SceneRegistry registry = [] {
      SceneRegistry scenes;
      for (const SceneId id : {SceneId::Castle, SceneId::Home, SceneId::HouseInt2, SceneId::Duel,
                               SceneId::HapHouse2, SceneId::Happyland1, SceneId::MDuel}) {
        scenes.add<Yard>(id);
      }
      scenes.add<DishYard>(SceneId::Farm);
      return scenes;
    }();
    return registry;
  }

  YardTest() : GameTest({.scenes = &yards()}) { enter(SceneId::Castle, {400, 320}); }

  void push(Point direction, int count) {
    Thumb thumb(*this);
    for (int frame = 0; frame < count; ++frame) {
      thumb.steer(place(), direction);
      frames();
    }
  }

  void leaveOnFloor(ItemId item, SceneId where, Point at) {
    world().inventoryremember.push_back({where, item, at.x, at.y, "Found!"});
  }
};

}  // namespace zv
