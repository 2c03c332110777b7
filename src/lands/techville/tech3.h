#pragma once

#include <array>

#include "shell/walk/walk_scene.h"

namespace zv {

// The data centre behind the street's third door, where the Data Lord keeps the town's records on rows of
// humming machines. Until somebody plays him the Techville song the room is in alarm: the machines stand
// still under red lamps, smoke rolls up off them and a siren whoops. Once the song is won the machines run,
// the player's line-up plays as the room's music, and the census data that the king wants lies on the floor.
class tech3 : public WalkScene {
 public:
  static constexpr Point fromStreet{480, 552};
  static constexpr Point arrivals[] = {fromStreet};
  static constexpr Point censusPlace{480, 448};
  static constexpr Point streetDoor{704, 472};
  static constexpr int stillFrame = 19;  // of `tech3obj`: the machines stopped, the alarm lamps lit

  tech3(zelvane& owner, Point entryPoint);

  const Clip& machines() const { return *Machines; }
  const std::array<Clip, 3>& smoke() const { return cloudstore; }

 private:
  void sceneset() override;
  void beforeStep() override;
  void afterWalk() override;
  void addLord();
  void layCensus();
  void raiseSmoke();

  Clip Tech = clip("techlord"_art, {360, 328});
  Clip Tech2 = clip("techlord"_art, {560, 384});
  std::array<Clip, 3> cloudstore;
  Clip* Machines = nullptr;
  Channel DA;               // the alarm, the room's own
  Subscription stopAlarm_;  // by whatever way he leaves
};

}  // namespace zv
