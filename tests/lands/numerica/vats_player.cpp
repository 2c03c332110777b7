/*
 * Plays a vat with a delayed eye and an unsteady finger. On each frame look takes a glance, a
 * short queue holds it back by the lag, sightOf turns two neighbouring glances into the babies'
 * movements, and the course answers with a finger position for the touch or the pad.
 */
#include "lands/numerica/vats_player.h"

#include <deque>
#include <map>

#include "drive/thumb.h"
#include "lands/numerica/vats_plan.h"
#include "platform/random.h"

namespace zv {
namespace {

constexpr int longestSwim = 2000;

struct Sight {
  Point swimmer;
  // Keyed by clip, so that a baby can be matched with itself in the next glance.
  std::map<const Clip*, Point> babies;  // middles
  std::array<bool, 3> switchOn{};
};

Sight look(const Player& player) {
  Sight seen{player.find("guy"_art)->position(), {}, {}};
  for (const Clip* baby : player.findAll("numbab"_art)) seen.babies[baby] = baby->bounds().centre();
  const std::vector<const Clip*> switches = player.findAll("vatswitch"_art);
  for (std::size_t index = 0; index < switches.size() && index < 3; ++index)
    seen.switchOn[index] = switches[index]->currentFrame() == 1;
  return seen;
}

// The later glance, with each baby going the way it went since the earlier.
VatSight sightOf(const Sight& before, const Sight& now) {
  VatSight seen{now.swimmer, {}, now.switchOn};
  for (const auto& [baby, at] : now.babies) {
    const auto was = before.babies.find(baby);
    seen.babies.push_back({at, was == before.babies.end() ? std::nullopt : std::optional(at - was->second)});
  }
  return seen;
}

// Holds only while Vat1, Vat2 and Vat3 follow one another in SceneId.
int vatNumber(SceneId scene) { return static_cast<int>(scene) - static_cast<int>(SceneId::Vat1) + 1; }

}  // namespace

bool swimTheVat(Player& player, const Reflexes& reflexes) {
  const SceneId vat = player.world().scene;
  const int switches = player.switches();
  VatCourse course(vatNumber(vat));
  Random random(reflexes.seed);
  std::deque<Sight> seen;
  bool pressed = false;
  Point slip;
  Thumb thumb(player);
  if (player.balloon() == vatHowToSwim) player.closeBalloon();
  for (int frame = 0; frame < longestSwim && player.switches() == switches; ++frame) {
    if (player.balloon() == vatCaught) {
      player.release();
      player.closeBalloon();
      continue;
    }
    seen.push_back(look(player));
    // With a lag of 3, five glances are kept, and seen[1], the later one the plan gets, is three
    // frames old.
    if (seen.size() > static_cast<std::size_t>(reflexes.lag) + 2) seen.pop_front();
    const std::optional<Point> finger =
        seen.size() >= 2 ? course.next(sightOf(seen[0], seen[1])) : std::nullopt;
    if (player.world().dpadcontrol) {
      finger ? thumb.steerAsHeldAt(seen.back().swimmer, *finger) : thumb.lift();
      player.frames();
      continue;
    }
    if (!finger) {
      if (std::exchange(pressed, false)) player.release();
    } else if (!pressed) {
      // Drawn once a press and kept while the finger stays down, so the aim is off by a steady
      // amount.
      slip = Point{random.uniform() * 2 - 1, random.uniform() * 2 - 1} * reflexes.aimError;
      player.press(*finger + slip);
      pressed = true;
    } else {
      player.move(*finger + slip);
    }
    player.frames();
  }
  player.release();
  thumb.lift();
  // True at once if the loop ended on a change; otherwise up to 120 more frames are allowed for
  // one.
  player.until([&] { return player.switches() != switches; }, 120);
  // Chosen by the vat noted at the start, as he may be in another scene by now.
  const auto fixes = vat == SceneId::Vat1   ? &WorldState::vat1fix
                     : vat == SceneId::Vat2 ? &WorldState::vat2fix
                                            : &WorldState::vat3fix;
  return player.world().*fixes;
}

}  // namespace zv
