// How a child plays each minigame and battle: only by what the screen and the balloons show. A new game is
// a new entry at the end of `childGames()`.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drive/thumb.h"
#include "lands/happid/worms.h"
#include "lands/home/box_launcher.h"
#include "lands/home/tone_game.h"
#include "stages/stage.h"
#include "support/battler.h"
#include "support/child.h"

namespace zv {
namespace {

// Won when the story's flag is set; lost when the scene is left without it, or the loss balloon opens.
auto byFlag(bool WorldState::*won, SceneId scene, int lossBalloon = 0) {
  return [=](const Session& session) {
    if (session.world().*won) return Verdict::Won;
    if (session.world().scene != scene || (lossBalloon != 0 && session.balloon() == lossBalloon))
      return Verdict::Lost;
    return Verdict::Undecided;
  };
}

Verdict byStage(const Session& session) {
  const auto* stage = dynamic_cast<const Stage*>(&session.scene());
  if (!stage) return Verdict::Lost;
  if (stage->phase() == Stage::Phase::Won) return Verdict::Won;
  if (stage->phase() == Stage::Phase::Lost) return Verdict::Lost;
  return Verdict::Undecided;
}

void closeOpening(Child& child) {
  child.waitToSee([](const Child& seen) { return seen.balloonSeen() != 0; });
  child.closeBalloonSeen();
}

// The child's lag and slip, with the battle player's knowledge of the stage.
void playStage(Child& child) {
  Battler battler(child.session, {.lagFrames = Child::lagFrames,
                                  .aimError = Child::aimError,
                                  .seed = static_cast<std::uint64_t>(child.dice().below(1 << 30))});
  while (child.playing() && battler.playFrame()) {
  }
}

// Watches the pads light, then taps them back.
void playToneMemory(Child& child) {
  constexpr int watching = 2;  // the little screen's frame while the pads play
  closeOpening(child);
  while (child.playing()) {
    child.waitToSee([](const Child& seen) {
      const auto screen = seen.seenOne("gamedoodscreen"_art);
      return screen && screen->frame == watching;
    });
    std::vector<int> pads;
    for (int last = ToneGame::allDark; child.playing(); child.frames()) {
      const auto screen = child.seenOne("gamedoodscreen"_art);
      if (!screen || screen->frame != watching) break;
      const int lit = child.seenOne("gamedoodobj"_art)->frame;
      if (lit != std::exchange(last, lit) && lit != ToneGame::allDark) pads.push_back(lit);
    }
    for (const int pad : pads) {
      child.tap(ToneGame::pads[pad - 1].centre());
      child.frames(3);
    }
  }
}

// Taps when the chalk mark ahead of an obstacle reaches his toes, as the race's balloon says.
void playJoggingRace(Child& child) {
  constexpr double markAhead = 80;  // of the obstacle, where the art chalks it on the path
  constexpr int jumpFrames = 21;
  closeOpening(child);
  int landing = 0;
  while (child.playing()) {
    const auto runner = child.seenOne("guy"_art);
    const double toes = runner ? runner->box.right : 0;
    bool markUnderToes = false;
    for (const ArtName kind : {"treebottom"_art, "logbottom"_art, "puddlebottom"_art, "holebottom"_art}) {
      for (const Glance& hurdle : child.seen(kind))
        markUnderToes |= hurdle.place.x - markAhead <= toes && hurdle.place.x > toes;
    }
    if (markUnderToes && landing <= 0) {
      child.tap({480, 480});
      landing = jumpFrames;
    } else {
      child.frames();
    }
    --landing;
  }
}

// Keeps the finger on the fleak nearest the comb.
void playFleaCombing(Child& child) {
  closeOpening(child);
  bool pressed = false;
  while (child.playing()) {
    const auto comb = child.seenOne("comb"_art);
    const std::vector<Glance> fleaks = child.seen("fleak"_art);
    if (!comb || fleaks.empty()) {
      child.frames();
      continue;
    }
    const Point from = comb->box.centre();
    const Glance& nearest = std::ranges::min(fleaks, {}, [&](const Glance& fleak) {
      const Point way = fleak.place - from;
      return way.x * way.x + way.y * way.y;
    });
    if (!std::exchange(pressed, true))
      child.press(nearest.place);
    else
      child.move(nearest.place);
    child.frames();
  }
  child.release();
}

// Keeps his guard up, and lets go to punch when the knight sweats, as the knight's balloon says.
void playBoxing(Child& child) {
  closeOpening(child);
  while (child.playing()) {
    if (const auto hero = child.seenOne("boxdood"_art)) child.press(hero->box.centre());
    if (!child.waitToSee([](const Child& seen) { return seen.seenOne("sweat"_art).has_value(); })) break;
    // Lets the guard down, throws one punch, and guards again before looking.
    child.release();
    child.frames(2);
    if (const auto knight = child.seenOne("boxknight"_art)) child.tap(knight->box.centre());
    child.frames(8);
  }
  child.release();
}

// A point up to the child's aim error from `aimedAt`, for where a swipe ends.
Point slipped(Child& child, Point aimedAt) {
  const double angle = child.dice().uniform() * 2 * std::numbers::pi;
  return aimedAt +
         Point{std::cos(angle), std::sin(angle)} * (Child::aimError * std::sqrt(child.dice().uniform()));
}

// Waits for a turnip at rest, then flicks up and to the right with a quick swipe, as the balloon says.
void playPeelToss(Child& child) {
  constexpr Point turnipAtRest{16, 296};
  constexpr Point onTurnip{96, 420};
  constexpr double swipe = 140, degrees = 40;
  constexpr int swipeFrames = 3;
  closeOpening(child);
  while (child.playing()) {
    if (!child.waitToSee([&](const Child& seen) {
          const auto turnip = seen.seenOne("turp"_art);
          return turnip && turnip->place == turnipAtRest && turnip->frame < 6 && !seen.seenOne("peel"_art);
        }))
      break;
    const double angle = degrees * std::numbers::pi / 180;
    child.press(onTurnip);
    child.frames(swipeFrames);
    child.session.move(slipped(child, onTurnip + Point{std::cos(angle), -std::sin(angle)} * swipe));
    child.release();
    child.frames(Child::lagFrames + 1);
  }
}

// Fires when every wall looks as if its gap will be in line by the time the box gets there. The child
// knows the walls' shapes; where they are is what he saw.
void playBoxLaunch(Child& child) {
  constexpr double boxY = 360, boxStartX = 96, boxSpeed = 8;
  constexpr ArtName wallArt[] = {"redwall1"_art,   "redwall2"_art,  "greenwall1"_art, "greenwall2"_art,
                                 "greenwall3"_art, "bluewall1"_art, "bluewall2"_art,  "bluewall3"_art};
  struct Wall {
    ArtName art;
    std::size_t which;
    const Clip* shape;
    Point seen;
    double speed;
  };
  // How far a wall seen at `y` going `speed` has slid after so many frames.
  const auto slide = [](double y, double speed, int frames) {
    const double from = y;
    for (; frames > 0; --frames) {
      y += speed;
      if (y < BoxLauncher::highest || y > BoxLauncher::lowest) speed = -speed;
    }
    return y - from;
  };
  const auto lineIsClear = [&](const Wall& wall) {
    if (wall.seen.y <= BoxLauncher::highest || wall.seen.y >= BoxLauncher::lowest) return false;
    const Point shift = wall.shape->position() - wall.seen;
    const int arrival = static_cast<int>((wall.seen.x - boxStartX) / boxSpeed) + Child::lagFrames;
    for (int frame = arrival - 4; frame <= arrival + 4; ++frame) {
      for (const double edge : {-20, 0, 20}) {
        if (wall.shape->covers(Point{wall.seen.x, boxY + edge - slide(wall.seen.y, wall.speed, frame)} +
                               shift))
          return false;
      }
    }
    return true;
  };
  closeOpening(child);
  while (child.playing()) {
    std::vector<Wall> walls;
    for (const ArtName art : wallArt) {
      const std::vector<const Clip*> shapes = child.session.findAll(art);
      const std::vector<Glance> seen = child.seen(art);
      for (std::size_t i = 0; i < shapes.size() && i < seen.size(); ++i)
        walls.push_back({art, i, shapes[i], seen[i].place, -seen[i].place.y});
    }
    child.frames();
    if (child.balloonSeen() != 0) {
      child.closeBalloonSeen();
      continue;
    }
    for (Wall& wall : walls) {
      const std::optional<Glance> now = child.seenOne(wall.art, wall.which);
      wall.speed += now ? now->place.y : wall.seen.y;
    }
    if (walls.empty() || !std::ranges::all_of(walls, lineIsClear)) continue;
    child.tap(BoxLauncher::launchArea.centre());
    child.frames(60);
  }
}

// Waits at each safe stripe for a gap in the worms, as he saw them, and dashes to the next. He knows they
// keep their pace, so he reckons with where they will have got to by the time he sees them.
void playWormCrossing(Child& child) {
  constexpr Point wormStep{-Worms::speed, 0};
  constexpr int spareFrames = 2;  // on either side of every worm
  const auto stepFrom = [](Point at, Point goal) {
    const auto limit = [](double way) { return std::clamp(way, -walkingSpeed, walkingSpeed); };
    return Point{limit(goal.x - at.x), limit(goal.y - at.y)};
  };
  const auto figure = [&] { return child.session.find("guy"_art); };
  const auto wayIsClear = [&](Point goal) {
    const Clip* me = figure();
    if (!me) return false;
    const std::vector<Glance> worms = child.seen("worm"_art);
    Point at = me->position();
    for (int frame = 1; at != goal; ++frame) {
      at = at + stepFrom(at, goal);
      const Rect body = me->bounds().moved(at - me->position());
      for (const Glance& worm : worms) {
        for (int slip = -spareFrames; slip <= spareFrames; ++slip) {
          if (worm.box.moved(wormStep * (frame + Child::lagFrames + slip)).overlaps(body)) return false;
        }
      }
    }
    return true;
  };
  for (const Point rest :
       {Point{480, 544}, {480, 432}, {344, 432}, {344, 288}, {344, 144}, {480, 144}, {480, 64}}) {
    if (!child.waitToSee([&](const Child&) { return wayIsClear(rest); })) return;
    Thumb thumb(child.session);
    for (int most = 200; child.playing() && figure() && figure()->position() != rest && most > 0; --most) {
      thumb.steer(figure()->position(), rest - figure()->position());
      child.frames();
    }
  }
  child.frames(framesPerSecond);
}

Verdict crossingVerdict(const Session& session) {
  constexpr int wellCrossed = 509, tryAgain = 135;
  if (std::ranges::count(session.world().completedquests, QuestId::CrossWorms) > 0) return Verdict::Won;
  if (session.balloon() == tryAgain) return Verdict::Lost;
  if (session.balloon() == wellCrossed) return Verdict::Won;
  return Verdict::Undecided;
}

}  // namespace

const std::vector<ChildGame>& childGames() {
  static const std::vector<ChildGame> games{
      {.name = "tutorial battle", .scene = SceneId::Test0, .verdict = byStage, .play = playStage},
      {.name = "worm crossing",
       .scene = SceneId::Happyland1,
       .hasClock = false,
       .verdict = crossingVerdict,
       .play = playWormCrossing},
      {.name = "tone memory",
       .scene = SceneId::GameDood,
       .hasClock = false,
       .verdict = byFlag(&WorldState::gamedoodwon, SceneId::GameDood),
       .play = playToneMemory},
      {.name = "jogging race",
       .scene = SceneId::SingScreen,
       .verdict = byFlag(&WorldState::jogwon, SceneId::SingScreen, 117),
       .play = playJoggingRace},
      {.name = "flea combing",
       .scene = SceneId::FleakScene,
       .verdict = byFlag(&WorldState::fleakwin, SceneId::FleakScene, 34),
       .play = playFleaCombing},
      {.name = "boxing match",
       .scene = SceneId::Duel,
       .verdict = byFlag(&WorldState::wonboxing, SceneId::Duel),
       .play = playBoxing},
      {.name = "peel toss",
       .scene = SceneId::Peelin,
       .hasClock = false,
       .verdict = byFlag(&WorldState::farmhousewon, SceneId::Peelin, 72),
       .play = playPeelToss},
      {.name = "box launch",
       .scene = SceneId::DrawBox,
       .hasClock = false,
       .verdict = byFlag(&WorldState::wonbox, SceneId::DrawBox, 434),
       .play = playBoxLaunch},
      {.name = "Happid battle", .scene = SceneId::Test1, .verdict = byStage, .play = playStage},
      {.name = "Glyphmoor battle", .scene = SceneId::Test2, .verdict = byStage, .play = playStage},
      {.name = "Eaternia battle", .scene = SceneId::Test4, .verdict = byStage, .play = playStage},
  };
  return games;
}

}  // namespace zv
