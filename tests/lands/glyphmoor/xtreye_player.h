#pragma once

#include <cmath>
#include <deque>

#include "drive/thumb.h"
#include "lands/glyphmoor/xtreye.h"
#include "lands/glyphmoor/xtreye_plan.h"
#include "support/game_test.h"

namespace zv {

// How well a player at the xtreye machine sees and aims.
struct Eyes {
  std::uint64_t seed = 1;
  int lag = 0;          // frames between what happens and what he sees
  double aimError = 0;  // points, at most, on each axis
};

// Plays one xtreye test by touches, from its first frame until it sends him back to X's room. He sweeps the
// vault in long strokes, chases the Z as soon as it shows in the light, and taps the light when he sees
// the cross on it.
class XtreyeSearcher {
 public:
  XtreyeSearcher(Player& player, Eyes eyes) : player_(player), eyes_(eyes), random_(eyes.seed) {}

  void play() {
    while (player_.world().scene == SceneId::Xtreye) {
      look();
      act(sights_.front());
      player_.frames();
    }
    thumb_.lift();
    player_.release();
  }

 private:
  const xtreye& test() const { return dynamic_cast<const xtreye&>(player_.scene()); }

  void look() {
    const xtreye& scene = test();
    sights_.push_back(xtreyeSight(scene.crosshair().position(), scene.letters().front().bounds().centre()));
    while (static_cast<int>(sights_.size()) > eyes_.lag + 1) sights_.pop_front();
  }

  void act(const XtreyeSight& seen) {
    cross_ = seen.cross;
    if (++sinceAim_ >= tapEvery) {
      sinceAim_ = 0;
      aim_ = {(random_.uniform() * 2 - 1) * eyes_.aimError, (random_.uniform() * 2 - 1) * eyes_.aimError};
    }
    const ZHunt::Touch touch = hunt_.next(seen, aim_);
    touch.tap ? tap(touch.at) : hold(touch.at);
  }

  // A finger held where the cross should go; with the pad, the thumb pushed that way from where it first
  // pressed.
  void hold(Point at) {
    if (player_.world().dpadcontrol) {
      const Point way = at - cross_;
      const auto dead = [](double part) { return std::abs(part) < 8 ? 0 : part; };
      return thumb_.steer(cross_, {dead(way.x), dead(way.y)});
    }
    if (!pressed_) {
      player_.press(at);
      pressed_ = true;
    } else {
      player_.move(at);
    }
  }

  void tap(Point at) {
    if (player_.world().dpadcontrol) {
      thumb_.lift();
      return player_.tap(at);
    }
    if (pressed_) player_.release();
    pressed_ = false;
    hold(at);
  }

  Player& player_;
  const Eyes eyes_;
  Random random_;
  std::deque<XtreyeSight> sights_;
  Thumb thumb_{player_};
  Point cross_;
  ZHunt hunt_;
  Point aim_;
  int sinceAim_ = 0;
  bool pressed_ = false;
};

inline void searchForTheZ(Player& player, const Eyes& eyes) { XtreyeSearcher(player, eyes).play(); }

// Closes the balloons that are up, one after another, as long as they keep coming.
inline void listenToAll(Player& player) {
  while (player.until([&] { return player.balloon() != 0 || player.infoBalloon() != 0; }, 3)) {
    player.closeBalloon();
    player.frames();
  }
}

// In X's room, whatever has been said: hears X out if the test is not yet set, and walks into the machine
// until the test begins.
inline void startXtreyeTest(Player& player) {
  listenToAll(player);
  if (!player.world().xtreyestest) {
    player.talkTo("_xx"_art);
    listenToAll(player);
  }
  for (int tries = 0; tries < 3 && player.world().scene == SceneId::Xframe; ++tries) {
    player.walkOnto("xframespc"_art);
    listenToAll(player);
    player.until([&] { return player.world().scene != SceneId::Xframe; }, 2);
  }
}

// From anywhere in X's room to the test won, at most `tries` times, and back in the room with the Z on the
// machine. False if every try was lost.
inline bool winXtreyeTest(Player& player, const Eyes& eyes = {}, int tries = 5) {
  for (int attempt = 0; attempt < tries && !player.world().wonxtreye; ++attempt) {
    startXtreyeTest(player);
    if (player.world().scene != SceneId::Xtreye) return false;
    searchForTheZ(player, {eyes.seed + static_cast<std::uint64_t>(attempt), eyes.lag, eyes.aimError});
  }
  return player.world().wonxtreye;
}

// Starts the test and lets the lamp run dry.
inline void loseXtreyeTest(Player& player) {
  startXtreyeTest(player);
  player.until([&] { return player.world().scene != SceneId::Xtreye; }, xtreye::fullPower + 10);
}

// After the win: X's thanks, and the heart picked up from the floor.
inline void takeTheHeart(Player& player) {
  listenToAll(player);
  player.walkOnto("heart"_art);
  listenToAll(player);
}

}  // namespace zv
