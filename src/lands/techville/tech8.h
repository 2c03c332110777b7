#pragma once

#include "lands/techville/tower_room.h"

namespace zv {

// Floor 5, the top of the tower: a techlord beside a shut locker whose key lies on the far side of the room,
// drifting back to its cradle on the right. The magnet from Relaxia, carried in, draws the key to the left,
// the harder the nearer it is; once the key passes x 376 the locker opens and the synth lies before it.
class tech8 : public TowerRoom {
 public:
  // Whatever the entry, also from a load: he always steps out of the lift here.
  static constexpr Point arrivals[] = {fromLift};
  static constexpr Point keyStart{800, 344};
  static constexpr Point cradle{856, 312};  // where the drift pushes the key
  static constexpr double drift = 2;        // points a frame
  static constexpr double pull = 1500;      // over the distance, points a frame
  static constexpr double keyOut = 376;
  static constexpr Point synthPlace{152, 192};

  tech8(zelvane& owner, Point) : TowerRoom(owner, fromLift, 5) {}

  const Clip& key() const { return Key; }
  bool keyIsOut() const { return speech3; }

  // The magnet's pull on the key this frame, the stronger the nearer, always leftwards. Nothing where the two
  // lie on each other.
  static Point pullStep(Point key, Point magnet);
  // The drift back towards the cradle: the same few points a frame however far the key has been drawn.
  static Point driftStep(Point key);

 private:
  // The way from the key towards a point, a step of one, whose sideways part always goes `across`; and how
  // far off that point is, in whole points.
  struct Bearing {
    Point way;
    int distance = 0;
  };
  static Bearing bearing(Point key, Point towards, double across);

  void sceneset() override;
  void beforeStep() override;
  void afterStep() override;
  void moveKey(Point step);
  void openLocker();
  void keyPassed();

  Clip Techlord = clip("techlord"_art, {272, 104});
  Clip Qmark = clip("qmark"_art, {224, 104});
  Clip Locker = clip("tech8spc"_art, {96, 80});
  Clip Key = clip("key"_art, keyStart);

  Clip* Walls = nullptr;
  Channel Magamp;
  bool speech3 = false;  // balloon 310, the key out, has been raised
};

}  // namespace zv
