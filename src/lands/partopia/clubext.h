#pragma once

#include <memory>
#include <vector>

#include "shell/walk/walk_scene.h"

namespace zv {

// The street in front of the Partopia club, the first of the land. The bouncer lets in whoever brings him
// the pass; the unpopular person wants the fashion magazine and then an outfit out of the dumpster, and once
// dressed in it is kicked out of the picture all the same, leaving the flashlight behind.
class clubext : public WalkScene {
 public:
  static constexpr Point arrivals[] = {
      {80, 352},   // from the temple yard
      {608, 344},  // out of the club
      {200, 192},  // back from the dumpster
  };
  static constexpr Rect clubDoor{536, 306, 688, 338};
  static constexpr Point flashlightPlace{96, 208};
  static constexpr int passReward = 10;  // dacos that the bouncer pays for the pass
  static constexpr Point outfitPlace{544, 480};

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void addDumpster();
  void addUnpopular();
  void addBouncer();
  void addExits();
  void layFlashlight();
  void dressForKickOut();
  Clip& wearPiece(ArtName art);

  void beforeWalk() override;
  void afterStep() override;
  void pickedUp(ItemId item, const std::string& name) override;

  void giveMagazine();
  void givePass();
  void kickStep();
  void endKickOut();
  bool dumpsterOpen() const { return world.talkedunpop && !world.wondump; }

  Clip Dumpster = clip("clubextspc"_art, {32, 72});
  Clip Buck = clip("buck"_art, {584, 472});
  Clip Unpopperson = clip("unpopperson"_art, {56, 192});
  // Above the heads of the person and the bouncer as they are drawn, clear of a face and a chest.
  Clip Qmark1 = clip("qmark"_art, {40, 180});
  Clip Qmark2 = clip("qmark"_art, {650, 384});
  Clip Kickshad = clip("jogshad"_art, {552, 528});
  Clip* droparrow = nullptr;
  std::vector<std::unique_ptr<Clip>> uppkick;  // the outfit, shirt first

  bool speech1 = false;                   // the bouncer has talked this visit
  bool dumpgame = false;                  // the figure has opened the dumpster
  bool kicked = false;                    // the kick-out runs
  bool speech4 = false, speech5 = false;  // its two balloons have been shown
  bool addshad = false;                   // the kick itself has begun
};

}  // namespace zv
