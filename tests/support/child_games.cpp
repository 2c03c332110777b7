// How a child plays each minigame and battle: only by what the screen and the balloons show. A new game is
// a new entry at the end of `childGames()`.

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>

#include "drive/thumb.h"
#include "drive/walker.h"
#include "lands/eaternia/cafe_plan.h"
#include "lands/eaternia/oven_plan.h"
#include "lands/eaternia/pit_plan.h"
#include "lands/eaternia/spice_plan.h"
#include "lands/eaternia/zants_plan.h"
#include "lands/feard/bonepick_plan.h"
#include "lands/feard/corridors_plan.h"
#include "lands/feard/ghost_maze_plan.h"
#include "lands/feard/light.h"
#include "lands/glyphmoor/alphgame.h"
#include "lands/glyphmoor/blueprint_plan.h"
#include "lands/glyphmoor/statuegame.h"
#include "lands/glyphmoor/words_plan.h"
#include "lands/glyphmoor/xtreye.h"
#include "lands/glyphmoor/xtreye_plan.h"
#include "lands/happid/worms.h"
#include "lands/home/box_launcher.h"
#include "lands/home/tone_game.h"
#include "lands/numerica/math_plan.h"
#include "lands/numerica/mcontrolscreen.h"
#include "lands/numerica/numerica3.h"
#include "lands/numerica/reflector_plan.h"
#include "lands/numerica/vats_plan.h"
#include "lands/partopia/burger_plan.h"
#include "lands/partopia/dumpster_plan.h"
#include "lands/relaxia/chamber_plan.h"
#include "lands/relaxia/mchamber.h"
#include "lands/relaxia/mmudbath.h"
#include "lands/relaxia/mrecord.h"
#include "lands/relaxia/mud_plan.h"
#include "lands/relaxia/record_plan.h"
#include "lands/techville/hd_plan.h"
#include "lands/techville/mrace.h"
#include "lands/techville/race_plan.h"
#include "music/compose.h"
#include "shell/alphabet.h"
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

// The line-up as the line-up screen leaves it, with the scores that the stage starts from.
void bandFor(zelvane& world, SongId song, const LineUp& band) {
  world.song = song;
  runit(world, band);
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
                                  .aimError = child.aim,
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
  return aimedAt + Point{std::cos(angle), std::sin(angle)} * (child.aim * std::sqrt(child.dice().uniform()));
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

// Walks up to the one who offers a game, marked by the question mark over him. Walking there is no part of
// the game, so it goes by the driver's own steering.
void walkUpTo(Child& child, ArtName who, std::size_t which = 0) {
  if (const Clip* target = child.session.find(who, which)) walkOnto(child.session, *target);
}

WordsSight wordsSeen(const Child& child) {
  WordsSight seen;
  for (std::size_t index = 0; index < std::size(alphabet); ++index) {
    if (const auto letter = child.seenOne(alphabet[index]))
      seen.letters.push_back({static_cast<char>('a' + index), letter->place});
  }
  if (!child.textsSeen().empty()) seen.caught = child.textsSeen().front();
  if (const auto bucket = child.seenOne("bucket"_art)) seen.bucket = bucket->place.x;
  return seen;
}

// Reads the word over the opening balloon, then holds a finger where the bucket should go, and puts it down
// afresh for each letter that comes into sight. Where he sees the bucket stand short of where he wants it,
// long after his finger came to rest, the finger slides on by what it lacks.
void playWordsGame(Child& child) {
  constexpr double nearEnough = 12;  // of the bucket's middle under the letter's
  constexpr int settled = Child::lagFrames + 2;
  if (!child.waitToSee([](const Child& seen) { return seen.balloonSeen() == wordsOpening; })) return;
  const std::string word = wordShown(child.textsSeen());
  child.closeBalloonSeen();
  char aimedFor = 0;
  double correction = 0;
  double bucketBefore = -1, wantedBefore = -1;
  int still = 0;  // frames that both the bucket as he saw it and where he wants it have kept their place
  while (child.playing()) {
    const WordsSight seen = wordsSeen(child);
    const char needed = neededLetter(seen, word);
    const bool inSight = std::ranges::find(seen.letters, needed, &FallingLetter::name) != seen.letters.end();
    const double wanted = bucketGoal(seen, word, 0);
    const bool steady = std::exchange(bucketBefore, seen.bucket) == seen.bucket &&
                        std::abs(std::exchange(wantedBefore, wanted) - wanted) < 1;
    still = steady ? still + 1 : 0;
    if (still >= settled && std::abs(wanted - seen.bucket) > nearEnough) {
      correction += wanted - seen.bucket;
      still = 0;
    }
    if (child.balloonSeen() != 0) {
      child.release();
      child.closeBalloonSeen();
    } else if (inSight && std::exchange(aimedFor, needed) != needed) {
      child.release();
      correction = 0;
      still = 0;
      child.press({wanted, WordsGame::bucketStart.y});
    } else {
      child.move({wanted + correction, WordsGame::bucketStart.y});
    }
    child.frames();
  }
  child.release();
}

// Asks the cook for the game, then throws each bun where the zants crowd, as he saw them.
void playZants(Child& child) {
  walkUpTo(child, zantsCook);
  closeOpening(child);
  BunThrower plan;
  while (child.playing()) {
    const std::vector<Glance> buns = child.seen("food"_art);
    const auto onPile = std::ranges::count_if(buns, [](const Glance& bun) { return isPileBun(bun.place); });
    if (child.balloonSeen() != 0 || std::ssize(buns) > onPile || onPile == 0) {
      plan.wait();
      child.closeBalloonSeen();
      child.frames();
      continue;
    }
    std::vector<Point> zants;
    for (const Glance& zant : child.seen("zant"_art)) zants.push_back(zant.place);
    if (const std::optional<Point> target = plan.target(zants, static_cast<int>(onPile))) {
      child.tap(*target);
      child.frames(Child::lagFrames);  // until the bun is in sight
    } else {
      child.frames();
    }
  }
}

// The spices as the child saw them, each going the way it went since the glance before.
SpiceSight spicesSeen(const Child& child, const std::vector<Glance>& before) {
  constexpr double farthestStep = 48;
  SpiceSight seen;
  for (const Glance& spice : child.seen("spiceattack"_art)) {
    Point step, nearest{farthestStep, farthestStep};
    for (const Glance& was : before) {
      const Point way = spice.place - was.place;
      if (was.frame == spice.frame && std::hypot(way.x, way.y) < std::hypot(nearest.x, nearest.y))
        nearest = step = way;
    }
    seen.spices.push_back({spice.place, step, spice.frame});
  }
  for (std::size_t kind = 0; kind < spiceJars.size(); ++kind) {
    if (const auto jar = child.seenOne(spiceJars[kind])) seen.wanted[kind] = jar->frame - 1;
  }
  return seen;
}

// Shoots, one shot at a time, at a spice that a jar wants where no unwanted one is in the way.
void playSpiceInvaders(Child& child) {
  closeOpening(child);
  std::vector<Glance> before;
  int sinceShot = Child::lagFrames;
  while (child.playing()) {
    const SpiceSight seen = spicesSeen(child, before);
    before = child.seen("spiceattack"_art);
    const bool ready = ++sinceShot > Child::lagFrames && child.seen("spiceshot"_art).empty();
    const std::optional<Point> tap = ready ? spiceTap(seen, Child::lagFrames, true) : std::nullopt;
    if (child.balloonSeen() != 0) {
      child.closeBalloonSeen();
    } else if (tap) {
      child.tap(*tap);
      sinceShot = 0;
      continue;
    }
    child.frames();
  }
}

// What the waiter sees. A dish off the belt and beside him is in his hands, and so is the one waiting at
// the belt's end while he stands at it, since it is his at a touch. Each diner wants what his balloon
// last showed.
CafeSight cafeSeen(const Child& child, CafeSight& remembered) {
  constexpr double orderRows = 188;                   // the order balloons stand at y 0, 184 and 376
  constexpr Rect carried{-64, -72, 24, 24};           // where a dish in his hands is, from him
  constexpr Rect atBeltEnd{-48, -32, 48, 32};         // where he stands to take one, from the taking place
  constexpr Point waiting{208, CafeGame::sentOut.y};  // the dish that is ready to take
  for (int which = 0; which < CafeGame::customers; ++which) remembered.fed[which] = true;
  for (const Glance& order : child.seen("eaternia5bal"_art)) {
    const auto which = std::clamp<int>(std::lround(order.place.y / orderRows), 0, CafeGame::customers - 1);
    remembered.orders[which] = "f" + std::to_string(order.frame);
    remembered.fed[which] = false;
  }
  CafeSight seen = remembered;
  const auto figure = child.seenOne("guy"_art);
  if (!figure) return seen;
  const bool atTheBelt = atBeltEnd.contains(figure->place - takingPlace);
  for (int kind = 1; kind <= CafeGame::numberoffood; ++kind) {
    for (const Glance& dish : child.seen(dishPictures[kind - 1])) {
      const bool onBelt = dish.place.y == waiting.y && dish.place.x <= waiting.x;
      if (dish.place == waiting ? !atTheBelt : onBelt || !carried.contains(dish.place - figure->place))
        continue;
      seen.heldKind = "f" + std::to_string(kind);
      seen.heldBelow = dish.place.y - figure->place.y;
      if (dish.place != waiting) return seen;
    }
  }
  return seen;
}

// Asks the host for a game, then keeps a finger where he should walk, and lifts it once he is there. A new
// place to go is a new touch, and so is one that leaves him standing with nothing happening; the same
// place, as the dish shifts in his hands, is the same touch.
void playServing(Child& child) {
  constexpr double there = 12, samePlace = 24;
  constexpr int patience = 12;  // frames of standing before he tries another touch
  constexpr Point nowhere{-100, -100};
  walkUpTo(child, cafeHost);
  closeOpening(child);
  CafeSight remembered;
  Point heading = nowhere, stood;
  for (int standing = 0; child.playing(); child.frames()) {
    const Point goal = waiterGoal(cafeSeen(child, remembered));
    // Where his own figure is, and his finger, he knows from his own touches.
    const Point at = child.session.find("guy"_art)->position();
    const Point finger = child.session.platform().display.pointer() - at;
    standing = std::exchange(stood, at) == at ? standing + 1 : 0;
    if (child.balloonSeen() != 0) {
      child.release();
      child.closeBalloonSeen();
      heading = nowhere;
    } else if (std::abs(heading.x - goal.x) > samePlace || std::abs(heading.y - goal.y) > samePlace ||
               standing > patience) {
      child.release();
      child.press(goal);
      heading = goal;
      standing = 0;
    } else if (std::abs(finger.x) < there && std::abs(finger.y) < there) {
      child.release();
    } else if (heading != goal) {
      child.move(goal);
      heading = goal;
    }
  }
  child.release();
}

// Knocks the valve when he reckons it is under the crosshair, and else taps the bolt that pulls the
// crosshair after it.
void playOvenFix(Child& child) {
  closeOpening(child);
  std::optional<OvenSight> before;
  for (int sinceTap = tapGap; child.playing();) {
    const auto valve = child.seenOne("pressure"_art);
    const auto crosshair = child.seenOne("crosshair2"_art);
    std::optional<OvenSight> now;
    if (valve && crosshair) now = OvenSight{valve->place, crosshair->place};
    const bool ready = before && now && ++sinceTap >= tapGap;
    const std::optional<Point> aim = ready ? ovenTap(*before, *now, Child::lagFrames) : std::nullopt;
    before = now;
    if (!aim) {
      child.frames();
      continue;
    }
    child.tap(*aim);
    sinceTap = 0;
  }
}

// The junk as the child saw it, each piece going the way it went since the glance before.
PitSight pitSeen(const Glance& figure, const std::vector<Glance>& junk, const std::vector<Glance>& before,
                 const std::optional<Glance>& chalice) {
  constexpr double farthestStep = 64;
  PitSight seen{figure.place, {}, chalice ? std::optional(chalice->box.centre()) : std::nullopt};
  for (const Glance& piece : junk) {
    std::optional<Point> step;
    for (const Glance& was : before) {
      const Point way = piece.box.centre() - was.box.centre();
      if (was.symbol == piece.symbol && std::hypot(way.x, way.y) < farthestStep &&
          (!step || std::hypot(way.x, way.y) < std::hypot(step->x, step->y)))
        step = way;
    }
    seen.junk.push_back({piece.box.centre(), step});
  }
  return seen;
}

// Keeps a finger down above the figure, and drags it across to where the junk he sees coming will not be.
void playPitFall(Child& child) {
  closeOpening(child);
  std::vector<Glance> before;
  for (bool pressed = false; child.playing(); child.frames()) {
    std::vector<Glance> junk;
    for (const ArtName art : pitJunk) {
      for (const Glance& piece : child.seen(art))
        if (inView(piece.place.y)) junk.push_back(piece);
    }
    const auto figure = child.seenOne("fallguy"_art);
    if (child.balloonSeen() != 0) {
      child.release();
      pressed = false;
      child.closeBalloonSeen();
    } else if (figure) {
      const Point finger{dodgingX(pitSeen(*figure, junk, before, child.seenOne("eatchalice"_art))),
                         cruisingY};
      std::exchange(pressed, true) ? child.move(finger) : child.press(finger);
    }
    before = std::move(junk);
  }
  child.release();
}

// Lost at a bump, or back up at the pit's edge; won once he has gone out at the bottom, which leads on to the
// land below or, while that is not there, into a fresh fall. Each try's copy counts the switches from its
// first look.
auto pitVerdict() {
  return [start = -1](const Session& session) mutable {
    if (start < 0) start = session.switches();
    if (session.world().scene == SceneId::Eaternia4 || session.balloon() == pitBumped) return Verdict::Lost;
    return session.switches() != start ? Verdict::Won : Verdict::Undecided;
  };
}

// Drags one fragment, from a point well inside it, until it lies on its place as near as his finger goes.
void dragFragment(Child& child, int number) {
  constexpr double dragStep = 24;  // points a frame: a brisk finger
  if (!child.playing()) return;
  const std::optional<Point> handle = handleOf(child.session, number);
  if (!handle) return;
  const Point to = slipped(child, Blueprint::slots[number - 1]) +
                   (*handle - blueprintPiece(child.session, number).position());
  child.press(*handle);
  child.frames();
  for (Point at = *handle; at != to && child.playing(); child.frames()) {
    const Point way = to - at;
    const double length = std::hypot(way.x, way.y);
    at = length <= dragStep ? to : at + way * (dragStep / length);
    child.move(at);
  }
  child.frames(Child::lagFrames);
  child.release();
  child.frames();
}

// Fragment by fragment from the top of the heap: takes hold of it, stands it upright with the buttons, and
// drags it onto its place, looking before each touch. The puzzle keeps still, so a look is a wait.
void playBlueprint(Child& child) {
  constexpr int mostPresses = 8;
  closeOpening(child);
  for (int number = Blueprint::pieceCount; number >= 1; --number) {
    while (child.playing() && !pieceSits(child.session, number)) {
      child.frames(Child::lagFrames);
      // A finger that slipped onto the way out has left the puzzle.
      if (!child.playing()) return;
      const std::optional<Point> handle = handleOf(child.session, number);
      if (!handle) return;
      child.tap(*handle);
      for (int presses = 0; presses < mostPresses && child.playing(); ++presses) {
        const std::optional<Point> button = straighteningButton(blueprintPiece(child.session, number));
        if (!button) break;
        child.frames(Child::lagFrames);
        child.tap(*button);
      }
      child.frames(Child::lagFrames);
      dragFragment(child, number);
    }
  }
  // The chalice flashes and grows before the statue stands.
  while (child.playing()) child.frames();
}

// Sweeps the vault with a finger held where the light should go, and puts it down afresh on the light
// when he sees the cross on the Z.
void playXtreye(Child& child) {
  ZHunt hunt;
  for (bool pressed = false; child.playing(); child.frames()) {
    const auto cross = child.seenOne("crosshair"_art);
    const auto z = child.seenOne(zappableLetters[0]);
    if (!cross || !z) continue;
    const ZHunt::Touch touch = hunt.next(xtreyeSight(cross->place, z->box.centre()), {});
    if (touch.tap || !std::exchange(pressed, true)) {
      child.release();
      child.press(touch.at);
    } else {
      child.move(touch.at);
    }
  }
  child.release();
}

Verdict zantsVerdict(const Session& session) {
  if (!session.world().zants) return Verdict::Won;
  if (session.world().scene != SceneId::Eaternia1 || session.balloon() == zantsTryAgain) return Verdict::Lost;
  return Verdict::Undecided;
}

// Won as the last burger lands; lost when a customer starves or is overfed, or the stand is left.
Verdict burgerVerdict(const Session& session) {
  if (session.world().talkedchappy) return Verdict::Won;
  const int said = session.balloon();
  if (session.world().scene != SceneId::Burgerz || said == burgerOverfed || said == burgerStarved)
    return Verdict::Lost;
  return Verdict::Undecided;
}

// Feeds the hungriest customer who is not full, by the meters as he saw them, and holds an arrow to walk
// along the counter to one whose mouth is off the screen.
void playBurgerToss(Child& child) {
  closeOpening(child);
  BurgerFeeder feeder;
  while (child.playing()) {
    BurgerSight seen;
    for (int index = 0; index < BurgerToss::customers; ++index) {
      if (const auto meter = child.seenOne(hungerMeters[index])) seen.meter[index] = meter->frame;
      if (const auto mouth = child.seenOne(customerMouths[index])) seen.mouth[index] = mouth->place;
    }
    const auto burger = child.seenOne("rainburg"_art);
    seen.burgerInHand = burger && burger->frame == 1 && burger->place.x == BurgerToss::hand.x;
    const BurgerFeeder::Touch touch = feeder.next(seen);
    using enum BurgerFeeder::Touch::Kind;
    switch (touch.kind) {
      case Wait:
        child.frames();
        break;
      case LetGo:
        child.release();
        child.frames();
        break;
      case Walk:
        child.press(touch.at);
        child.frames();
        break;
      case Throw:
        child.tap(touch.at);
        child.frames(2);
        break;
    }
  }
  child.release();
}

// The child's eyes on the heap, and his finger. What each picture is, and its shape, he knows by looking at
// it; where the pieces lie, and which is on top, is what he saw.
class ChildDigging : public DiggingHands {
 public:
  explicit ChildDigging(Child& child) : child_(child) {
    if (const auto* game = dynamic_cast<const DumpsterGame*>(&child.session.scene())) {
      for (const auto& piece : game->pile())
        pictures_.try_emplace(piece.clip->symbol().name,
                              HeapPiece{piece.clip.get(), {}, piece.kind, piece.style});
    }
    look();
  }

  const HeapSight& seen() const override { return sight_; }
  void frames(int count) override {
    child_.frames(count);
    look();
  }
  void press(Point aimedAt) override { child_.press(aimedAt); }
  void move(Point aimedAt) override { child_.move(aimedAt); }
  void release() override { child_.release(); }
  bool over() const override { return !child_.playing() || child_.balloonSeen() != 0; }
  double uniform() override { return child_.dice().uniform(); }

 private:
  void look() {
    sight_.clear();
    for (const Glance& glance : child_.seenAll()) {
      const auto picture = pictures_.find(glance.symbol);
      if (picture == pictures_.end()) continue;
      sight_.push_back(picture->second);
      sight_.back().at = glance.place;
    }
  }

  Child& child_;
  std::map<std::string, HeapPiece> pictures_;
  HeapSight sight_;
};

// Reads the page's request in the opening balloon, closes it and dresses the form.
void playDumpster(Child& child) {
  if (!child.waitToSee([](const Child& seen) { return seen.balloonSeen() != 0; })) return;
  const int request = child.balloonSeen() - dumpStoryRequests;
  child.closeBalloonSeen();
  child.frames(Child::lagFrames + 1);
  ChildDigging hands(child);
  Dresser(hands, Child::lagFrames, request, false).play();
}

Verdict dumpsterVerdict(const Session& session) {
  if (session.world().wondump) return Verdict::Won;
  const int said = session.balloon();
  if (session.world().scene != SceneId::Dumpgame || said == dumpWrong || said == dumpMelted)
    return Verdict::Lost;
  return Verdict::Undecided;
}

// The pieces on the king's table that he saw on the screen, bottom to top, each with how far it had moved
// since the look before.
std::vector<MeatSight> tableSeen(const Child& child, const std::vector<MeatSight>& before) {
  std::vector<MeatSight> table;
  for (const Glance& glance : child.seenAll()) {
    const bool rotten = glance.symbol == "rottenflesh";
    if ((!rotten && glance.symbol != "flesh") || !glance.box.overlaps(playArea)) continue;
    MeatSight piece{.rotten = rotten, .frame = glance.frame, .at = glance.place, .rotation = glance.rotation};
    if (table.size() < before.size()) piece.drift = piece.at - before[table.size()].at;
    table.push_back(piece);
  }
  return table;
}

// Taps each fresh piece as often as it needs, where it is gliding to, then looks to see what came of it.
void playBonePicking(Child& child) {
  constexpr int lateBy = Child::lagFrames + 1;
  constexpr int tapGap = 4;  // frames from one tap to the next: six a second
  closeOpening(child);
  const MeatPicker picker(lateBy, child.aim);
  std::vector<MeatSight> table;
  std::vector<MeatSight> before;
  const auto look = [&](int frames) {
    for (; frames > 0 && child.playing(); --frames) {
      child.frames();
      before = std::exchange(table, tableSeen(child, table));
    }
  };
  while (child.playing()) {
    look(1);
    const std::optional<MeatPicker::Tap> tap = picker.next(table);
    if (!tap) continue;
    const MeatSight piece = table[tap->piece];
    for (int tapped = 0; tapped < tap->taps && child.playing(); ++tapped) {
      const int later = tapGap * tapped;
      child.tap(tap->at + (MeatPicker::ahead(piece, lateBy + later) - MeatPicker::ahead(piece, lateBy)));
      before = std::exchange(table, tableSeen(child, table));
      look(tapGap - 1);
    }
    look(Child::lagFrames);
  }
}

// Flicks the worry with the shortest way off the field, one after another, moving his finger over to each,
// and leaving alone for a moment those that he has just flicked, which he still sees where they were.
void playThoughtChamber(Child& child) {
  constexpr int remembered = Child::lagFrames + WorryFlicker::slideFrames + 2;
  closeOpening(child);
  const WorryFlicker flicker;
  std::deque<std::pair<Point, int>> flicked;  // where he grabbed, and how many frames ago
  Point finger = playArea.centre();
  while (child.playing()) {
    std::vector<Rect> worries;
    for (const Glance& glance : child.seenAll()) {
      if (std::ranges::count(worrySymbols, glance.symbol) > 0) worries.push_back(glance.box);
    }
    std::vector<Point> leftAlone;
    for (const auto& [at, age] : flicked) leftAlone.push_back(at);
    const std::optional<Flick> flick = flicker.next(worries, leftAlone);
    int spent = 1;
    if (flick) {
      // His finger has to get there first: a frame for every fifth of the screen, and two to aim.
      const int reach =
          2 + static_cast<int>(std::hypot(flick->grab.x - finger.x, flick->grab.y - finger.y) / 192);
      child.frames(reach);
      Point at = flick->grab;
      child.press(at);
      for (int step = 0; step < flick->steps; ++step) {
        child.frames();
        at = at + flick->step;
        child.move(at);
      }
      child.release();
      finger = at;
      spent = reach + flick->steps;
      flicked.emplace_back(flick->grab, 0);
    } else {
      child.frames();
    }
    for (auto& [at, age] : flicked) age += spent;
    while (!flicked.empty() && flicked.front().second > remembered) flicked.pop_front();
  }
}

// Won once the first session ends clear; lost when a worry is left at a session's end.
Verdict mchamberVerdict(const Session& session) {
  const auto* game = dynamic_cast<const mchamber*>(&session.scene());
  if (!game || game->over()) return Verdict::Lost;
  return game->session() > 1 ? Verdict::Won : Verdict::Undecided;
}

// Won when the king's flag is set; lost at either tip, or when the table is left.
Verdict bonepickVerdict(const Session& session) {
  if (session.world().wonmeat) return Verdict::Won;
  const int said = session.balloon();
  if (session.world().scene != SceneId::Bonepick || said == bonepickRottenTip || said == bonepickMeatLeft)
    return Verdict::Lost;
  return Verdict::Undecided;
}

// The angle that the console's label gave for the pad, as the child saw it.
std::optional<double> padAngleSeen(const Child& child, int pad) {
  for (const std::string& text : child.textsSeen()) {
    if (const auto angle = shownAngle(text, pad)) return angle;
  }
  return std::nullopt;
}

// Holds a turn button while the label is far off, letting go a quarter of a second early since he sees it
// late, then taps to the half degree.
void turnPadTo(Child& child, int pad, double wanted) {
  for (int looks = 0; looks < 40 && child.playing(); ++looks) {
    if (!child.waitToSee([pad](const Child& seen) { return padAngleSeen(seen, pad).has_value(); })) return;
    const PadTurn turn = padTurn(*padAngleSeen(child, pad), wanted);
    if (turn.frames == 0) return;
    if (turn.frames > Child::lagFrames) {
      child.press(turn.button);
      child.waitToSee([&](const Child& seen) {
        const auto angle = padAngleSeen(seen, pad);
        return angle && padTurn(*angle, wanted).frames <= Child::lagFrames;
      });
      child.release();
    } else {
      child.tap(turn.button);
    }
    child.frames(Child::lagFrames + 1);
  }
}

// Walks into the console as its arrow shows, sets each pad to the angle pencilled beside its mirror, and
// fires; then watches the particle.
void playMirrorPuzzle(Child& child) {
  const auto onConsole = [](const Child& seen) { return seen.seenOne("controlscreenbg"_art).has_value(); };
  if (const auto console = child.seenOne("numerica3spc"_art)) child.press(console->box.centre());
  if (!child.waitToSee(onConsole)) return;
  child.release();
  closeOpening(child);
  for (int pad = 1; pad <= 4 && child.playing(); ++pad) {
    child.tap(padCentres[pad - 1]);
    turnPadTo(child, pad, pencilledAngles[pad - 1]);
  }
  child.tap(fireButton);
  while (child.playing()) child.frames();
}

// Won when the particle hits the target; lost when a shot in the hall is over without that.
Verdict mirrorVerdict(const Session& session) {
  if (session.world().wonparticle) return Verdict::Won;
  if (session.world().scene == SceneId::Controlscreen) return Verdict::Undecided;
  const auto* hall = dynamic_cast<const numerica3*>(&session.scene());
  if (!hall) return Verdict::Lost;
  return hall->shotOver() ? Verdict::Lost : Verdict::Undecided;
}

// One drag, the finger keeping its slip, so that the mirror lands where it was aimed.
void dragMirror(Child& child, Point from, Point to) {
  child.press(from);
  child.frames(2);
  child.move((from + to) * 0.5);
  child.frames(2);
  child.move(to);
  child.frames(2);
  child.release();
  child.frames(2);
}

// Round after round: reads where the target is, takes the first mirror out of the particle's way, lays the
// other three round the target and the first above the well last, and waits for the round to end.
void playDecimals(Child& child) {
  closeOpening(child);
  std::array<Point, 4> mirrors = decimalsStarts;  // where he left them
  for (int round = 1; child.playing(); ++round) {
    if (!child.waitToSee([](const Child& seen) { return seen.seenOne("numerica3spc2"_art).has_value(); }))
      return;
    const std::array<Point, 4> places = decimalsLayout(child.seenOne("numerica3spc2"_art)->place);
    if (round > 1) {
      dragMirror(child, mirrors[0], decimalsParking);
      mirrors[0] = decimalsParking;
    }
    for (const int index : {3, 2, 1, 0}) {
      dragMirror(child, mirrors[index], places[index]);
      mirrors[index] = places[index];
    }
    const std::string next = "round " + std::to_string(round + 1);
    child.waitToSee([&](const Child& seen) { return std::ranges::count(seen.textsSeen(), next) > 0; });
  }
}

Verdict decimalsVerdict(const Session& session) {
  const auto* game = dynamic_cast<const mcontrolscreen*>(&session.scene());
  if (!game) return Verdict::Lost;
  if (game->rounds() > 0) return Verdict::Won;
  return game->decimals() <= 0 || (!game->playing() && !session.balloon()) ? Verdict::Lost
                                                                           : Verdict::Undecided;
}

// Won when the number gate opens; lost at six's "not quite", or when the test is left without a verdict.
Verdict mathVerdict(const Session& session) {
  if (!session.world().numbergate) return Verdict::Won;
  if (session.world().scene != SceneId::Mathtest || session.balloon() == mathWrong) return Verdict::Lost;
  return Verdict::Undecided;
}

// Reads the sum once he sees it on the calculator, works it out and types it in, a key at a time.
void playMathTest(Child& child) {
  closeOpening(child);
  std::optional<std::string> sum;
  if (!child.waitToSee([&](const Child& seen) { return (sum = sumShown(seen.textsSeen())).has_value(); }))
    return;
  for (const Point key : answerKeys(*sum)) {
    child.tap(key);
    child.frames(keyGap);
  }
  while (child.playing()) child.frames();
}

// Swims from switch to switch and out by the door, as the opening balloon says, and keeps clear of the
// babies as he saw them drift.
void playSwimVat(Child& child) {
  VatCourse course(static_cast<int>(child.session.world().scene) - static_cast<int>(SceneId::Vat1) + 1);
  std::vector<Glance> before;
  for (bool pressed = false; child.playing(); child.frames()) {
    if (child.balloonSeen() != 0) {
      child.release();
      pressed = false;
      child.closeBalloonSeen();
      continue;
    }
    const auto swimmer = child.seenOne("guy"_art);
    const std::vector<Glance> babies = child.seen("numbab"_art);
    const std::vector<Glance> switches = child.seen("vatswitch"_art);
    if (!swimmer || switches.size() < 3) continue;
    VatSight seen{swimmer->place, {}, {}};
    for (std::size_t index = 0; index < 3; ++index) seen.switchOn[index] = switches[index].frame == 1;
    for (std::size_t index = 0; index < babies.size(); ++index) {
      const Point middle = babies[index].box.centre();
      std::optional<Point> step;
      if (before.size() == babies.size()) step = middle - before[index].box.centre();
      seen.babies.push_back({middle, step});
    }
    before = babies;
    const std::optional<Point> finger = course.next(seen);
    if (!finger) {
      if (std::exchange(pressed, false)) child.release();
    } else {
      std::exchange(pressed, true) ? child.move(*finger) : child.press(*finger);
    }
  }
  child.release();
}

// Walks the way through the maze that he has learnt, a point at a time, by where he saw his own figure. Each
// new point is a new touch.
void playGhostMaze(Child& child) {
  closeOpening(child);
  MazeGuide guide(Child::lagFrames);
  std::optional<Point> held;
  for (; child.playing(); child.frames()) {
    if (child.balloonSeen() != 0) {
      child.release();
      held.reset();
      child.closeBalloonSeen();
      continue;
    }
    const auto figure = child.seenOne("guy"_art);
    const std::optional<Point> goal = figure ? guide.next(figure->place) : held;
    if (goal == held) continue;
    child.release();
    if (goal) child.press(*goal);
    held = goal;
  }
  child.release();
}

// A newcomer to the maze, who knows only what the ghost's words tell him: the gems lie by the outer walls,
// and he must go all the way round the tomb without turning back. He keeps the tomb's walls at his left hand,
// sees the walls only as far as his light reaches, holds his finger in the middle of the walk a little way
// ahead of him, and makes for any gem that the light shows.
class MazeNewcomer {
 public:
  explicit MazeNewcomer(Child& child) : child_(child), walls_(child.session.find("feard7obj"_art)) {}

  void play() {
    closeOpening(child_);
    bool pressed = false;
    for (; child_.playing(); child_.frames()) {
      if (child_.balloonSeen() != 0) {
        if (std::exchange(pressed, false)) child_.release();
        child_.closeBalloonSeen();
        continue;
      }
      const auto figure = child_.seenOne("guy"_art);
      const auto lamp = child_.seenOne("flashlight"_art);
      if (!figure || !lamp || !walls_) continue;
      lamp_ = lamp->box.centre();
      const Point aim = aimFrom(figure->place);
      if (!std::exchange(pressed, true))
        child_.press(aim);
      else if (std::hypot(aim.x - held_.x, aim.y - held_.y) > 8)
        child_.move(aim);
      else
        continue;
      held_ = aim;
    }
    if (pressed) child_.release();
  }

 private:
  static constexpr double ahead = 96;        // where the finger goes, before him along the walk
  static constexpr double lightReach = 140;  // the clear part of the light, round the lamp
  // He walks this far into a new walk before he looks for the next turn, so as not to turn back.
  static constexpr double turnAfter = 140;
  static constexpr double bodyHalf = 28;  // half his width with the light held out, about his middle

  static Point leftOf(Point way) { return {way.y, -way.x}; }

  // Seen and in the way: only what the light shows counts.
  bool wall(Point at) const {
    return std::hypot(at.x - lamp_.x, at.y - lamp_.y) <= lightReach && walls_->covers(at);
  }
  bool dark(Point at) const { return std::hypot(at.x - lamp_.x, at.y - lamp_.y) > lightReach; }
  // Room for his body at `at`, across the way he goes.
  bool room(Point at) const {
    const Point side = leftOf(way_);
    for (const double across : {-bodyHalf, 0.0, bodyHalf}) {
      if (wall(at + side * across)) return false;
    }
    return true;
  }

  Point aimFrom(Point figure) {
    const Point middle = figure + Point{-12, 0};  // the middle of him and the light he holds out
    if (const std::optional<Point> gem = gemInSight(middle)) return *gem;
    const double walked = std::abs((middle - turnedAt_).x * way_.x + (middle - turnedAt_).y * way_.y);
    const Point left = leftOf(way_);
    const bool leftOpens =
        room(middle + left * 80) && room(middle + left * 110) && !dark(middle + left * 110);
    if (walked > turnAfter && leftOpens) {
      turn(left, middle);
    } else if (wall(middle + way_ * 56)) {
      turn(room(middle - left * 80) ? left * -1 : left, middle);
    }
    return centred(middle + way_ * ahead) + Point{12, 0};
  }

  void turn(Point way, Point at) {
    way_ = way;
    turnedAt_ = at;
  }

  // The middle of the walk across `at`, as far as he can see its sides.
  Point centred(Point at) const {
    const Point side = leftOf(way_);
    double toLeft = 0, toRight = 0;
    while (toLeft < 100 && !wall(at + side * (toLeft + 4))) toLeft += 4;
    while (toRight < 100 && !wall(at - side * (toRight + 4))) toRight += 4;
    return at + side * ((toLeft - toRight) / 2);
  }

  // A gem in the light and not behind him, where his finger would bring him onto it.
  std::optional<Point> gemInSight(Point middle) const {
    for (const Glance& gem : child_.seen("gem"_art)) {
      const Point at = gem.box.centre();
      const Point to = at - middle;
      if (std::hypot(at.x - lamp_.x, at.y - lamp_.y) <= lightReach && to.x * way_.x + to.y * way_.y > -40)
        return at;
    }
    return std::nullopt;
  }

  Child& child_;
  const Clip* walls_;
  Point lamp_;
  Point way_{0, -1};  // up the east walk, from the corridor's doorway
  Point turnedAt_{880, 264};
  Point held_;
};

void playGhostMazeNewcomer(Child& child) { MazeNewcomer(child).play(); }

// The record and its dust as the child saw them, while the record is out of its sleeve.
std::optional<RecordSight> recordSeen(const Child& child) {
  const std::optional<Glance> record = child.seenOne("records"_art);
  const std::optional<Glance> sleeve = child.seenOne("covers"_art);
  if (!record || !sleeve || sleeve->place.x > RecordCleaning::sleeveOff) return std::nullopt;
  RecordSight sight{.centre = record->box.centre(), .radius = record->box.width() / 2};
  for (const Glance& speck : child.seen("dust"_art)) sight.specks.push_back(speck.place);
  return sight;
}

// Once the record is out and its dust has lain still for a look, sprays where the plan says, then waits to
// see what came of it.
void playRecordCleaning(Child& child) {
  closeOpening(child);
  const Duster duster(child.aim);
  std::vector<Point> before;
  while (child.playing()) {
    child.frames();
    const std::optional<RecordSight> seen = recordSeen(child);
    if (!seen || std::exchange(before, seen->specks) != seen->specks) continue;
    if (const std::optional<Point> spray = duster.next(*seen)) {
      child.tap(*spray);
      child.frames(Child::lagFrames);
      before.clear();
    }
  }
}

// Won at the first refill of the bottle, five records on; lost when it runs dry first.
Verdict recordReplayVerdict(const Session& session) {
  const auto* game = dynamic_cast<const mrecord*>(&session.scene());
  if (!game || game->phase() == RecordCleaning::Phase::Over) return Verdict::Lost;
  const bool refilled = game->reached() > RecordCleaning::winningRecords && game->sprays() <= 16;
  return refilled ? Verdict::Won : Verdict::Undecided;
}

// Rubs by what showed through the mud a quarter of a second ago, and counts what he has rubbed since as gone.
void rubMud(Child& child, const MudSearch& search, bool pressRubs) {
  closeOpening(child);
  const MudRubber rubber(search);
  MudFinger finger;
  std::deque<MudSight> sights;            // the newest last; he acts on the oldest
  std::deque<std::optional<Point>> rubs;  // one to a frame, as the sights
  while (child.playing()) {
    const auto* bath = dynamic_cast<const MudRubbing*>(&child.session.scene());
    if (!bath) return;
    sights.push_back(sightOf(*bath));
    if (sights.size() > Child::lagFrames + 1) sights.pop_front(), rubs.pop_front();
    std::vector<Point> since;
    for (const std::optional<Point>& rub : rubs) {
      if (rub) since.push_back(*rub);
    }
    const MudFinger::Step step = finger.toward(rubber.next(sights.front(), since, finger.at()));
    std::optional<Point> rubbed;
    switch (step.touch) {
      case MudFinger::Touch::Hold:
        break;
      case MudFinger::Touch::Move:
        child.move(step.at);
        rubbed = step.at;
        break;
      case MudFinger::Touch::Lift:
        child.release();
        break;
      case MudFinger::Touch::Press:
        child.press(step.at);
        if (pressRubs) rubbed = step.at;
        break;
    }
    rubs.push_back(rubbed);
    child.frames();
  }
  child.release();
}

// In the story a press rubs at once; in the replay only a moving finger does.
void playMudBath(Child& child) { rubMud(child, chaliceSearch, true); }
void playMudReplay(Child& child) { rubMud(child, thingSearch, false); }

// The replay is won at its first find, and lost when the battery dies before one.
Verdict mudReplayVerdict(const Session& session) {
  const auto* game = dynamic_cast<const mmudbath*>(&session.scene());
  if (!game) return Verdict::Lost;
  if (game->finds() > 0) return Verdict::Won;
  return game->batteryIsDead() ? Verdict::Lost : Verdict::Undecided;
}

// Pedal down on the long straights; from each amber stripe to the green mark past the bends, he eases off and
// on to keep the gauge in its upper band, the amber, as the race's balloon says.
void driveRace(Child& child, const RaceDriver& driver) {
  constexpr Point onPedal = RaceTrack::pedalPlace + Point{64, 68};
  closeOpening(child);
  bool held = false;
  while (child.playing()) {
    child.frames();
    const std::optional<Glance> car = child.seenOne("racecar2"_art);
    const std::optional<Glance> cover = child.seenOne("speedcover"_art);
    if (!car || !cover) continue;
    const int gauge = static_cast<int>((cover->place.x - RaceTrack::coverPlace.x) / RaceTrack::coverStep);
    const bool down = driver.pedalDown({car->place, gauge});
    if (down && !held) child.press(onPedal);
    if (!down && held) child.release();
    held = down;
  }
  if (held) child.release();
}

// He aims for the middle of the amber, so that what he sees late neither falls into the green nor reaches
// the red.
constexpr int bendGauge = (amberFrom + redFrom) / 2;

void playRace(Child& child) { driveRace(child, RaceDriver(bendGauge)); }

// In the replay the top of the gauge drinks fuel, so he keeps out of the red on the straights too.
void playRaceReplay(Child& child) { driveRace(child, RaceDriver(bendGauge, bendGauge + 1)); }

// Won at five laps, as many as the story race asks; lost when the run ends first.
Verdict raceReplayVerdict(const Session& session) {
  constexpr int laps = 5;
  const auto* game = dynamic_cast<const mrace*>(&session.scene());
  if (!game) return Verdict::Lost;
  if (game->blueLaps() >= laps) return Verdict::Won;
  return game->phase() == RaceTrack::Phase::Over ? Verdict::Lost : Verdict::Undecided;
}

// Runs all five corridors in one go, west along the trail that the light shows, and past each skeleton on the
// side it is walking away from; a catch puts him back at the start.
class ChildInTheCorridors {
 public:
  explicit ChildInTheCorridors(Child& child) : child_(child), plan_(Child::lagFrames) {}

  void run() {
    while (child_.playing()) {
      if (child_.balloonSeen() != 0) {
        letGo();
        child_.closeBalloonSeen();
        child_.frames();
        continue;
      }
      const std::optional<SceneId> corridor = corridorSeen();
      if (corridor != shownCorridor_) {
        // A new corridor wants a new touch.
        letGo();
        shownCorridor_ = corridor;
        moves_.clear();
      }
      const auto figure = child_.seenOne("guy"_art);
      std::optional<Point> aim;
      if (corridor && figure)
        aim = plan_.aim(*corridor, reckonedNow(figure->place), sweepersSeen(figure->place));
      if (!aim) {
        letGo();
      } else if (!pressed_) {
        child_.press(*aim);
        pressed_ = true;
      } else {
        child_.move(*aim);
      }
      moves_.push_back(pressed_);
      if (moves_.size() > Child::lagFrames) moves_.pop_front();
      child_.frames();
    }
    letGo();
  }

 private:
  std::optional<SceneId> corridorSeen() const {
    constexpr std::pair<ArtName, SceneId> walls[] = {{"feard2obj"_art, SceneId::Feard2},
                                                     {"feard3obj"_art, SceneId::Feard3},
                                                     {"feard4obj"_art, SceneId::Feard4},
                                                     {"feard5obj"_art, SceneId::Feard5},
                                                     {"feard6obj"_art, SceneId::Feard6}};
    for (const auto& [art, corridor] : walls) {
      if (child_.seenOne(art)) return corridor;
    }
    return std::nullopt;
  }

  // Where the figure must be by now: as far west of where he saw it as he has since been steering.
  Point reckonedNow(Point seen) const {
    return seen - Point{walkingSpeed * static_cast<double>(std::ranges::count(moves_, true)), 0};
  }

  std::vector<Sweeper> sweepersSeen(Point figure) {
    std::vector<Point> skeletons;
    for (const Glance& skeleton : child_.seen("skelly"_art)) skeletons.push_back(skeleton.place);
    return watch_.look(figure, skeletons);
  }

  void letGo() {
    if (std::exchange(pressed_, false)) child_.release();
  }

  Child& child_;
  const CorridorRun plan_;
  std::optional<SceneId> shownCorridor_;
  std::deque<bool> moves_;  // whether he steered, in each of the frames he has not yet seen
  SweeperWatch watch_;
  bool pressed_ = false;
};

void playGorgCorridors(Child& child) { ChildInTheCorridors(child).run(); }

// Won at the maze beyond the last corridor; lost at a catch, which sends him back to the hall.
Verdict corridorsVerdict(const Session& session) {
  constexpr int caught = 231;
  if (session.world().scene == SceneId::Feard7) return Verdict::Won;
  if (session.world().scene == SceneId::Feard1 || session.balloon() == caught) return Verdict::Lost;
  return Verdict::Undecided;
}

// Walks the way that the path and G show him, never stopping, with the finger held well ahead of him.
void playWarZone(Child& child) {
  constexpr Point legs[] = {{800, 80}, {800, 160}, {128, 160}, {128, 336}, {832, 336}, {832, 640}};
  constexpr double aheadOfHim = 240;
  bool pressed = false;
  for (std::size_t leg = 1; leg < std::size(legs) && child.playing();) {
    if (child.balloonSeen() != 0) {
      child.closeBalloonSeen();
      child.frames();
      pressed = false;
      continue;
    }
    const auto me = child.seenOne("guy"_art);
    if (!me) return child.frames();
    const Point from = legs[leg - 1];
    const Point to = legs[leg];
    const Point way{(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)};
    const Point past = me->place - to;
    if (past.x * way.x + past.y * way.y >= 0 && leg + 1 < std::size(legs)) {
      ++leg;
      continue;
    }
    // Ahead of him along the leg, but on the screen, slip and all.
    const Point ahead = to + way * aheadOfHim;
    const Point aim{std::clamp(ahead.x, 24.0, 936.0), std::clamp(ahead.y, 24.0, 616.0)};
    if (!std::exchange(pressed, true)) {
      child.press(aim);
    } else {
      child.move(aim);
    }
    child.frames();
  }
  child.release();
}

// Across when he reaches the square; a blast sends him back to the crossroads.
Verdict warZoneVerdict(const Session& session) {
  if (session.world().scene == SceneId::Numerica1) return Verdict::Won;
  if (session.world().scene != SceneId::Warzone) return Verdict::Lost;
  return Verdict::Undecided;
}

constexpr int vipPurse = 200;  // what a child brings to the table

// Bets his purse with a tap whenever he sees the coin man back in his place and wearing no face.
void playCoinToss(Child& child) {
  const auto stillTable = [](const Child& seen) {
    const auto coinman = seen.seenOne("coinman"_art);
    return coinman && coinman->place.x == 0 && !seen.seenOne("coinmanhappy"_art) &&
           !seen.seenOne("coinmanmad"_art);
  };
  while (child.waitToSee(stillTable)) {
    const auto bet = child.seenOne("vipbet"_art);
    if (!bet) return;
    child.tap(bet->box.centre());
    child.frames(Child::lagFrames + 1);
  }
}

// A toss is won when the purse grows, and lost when it is gone.
Verdict coinTossVerdict(const Session& session) {
  if (session.world().dacos > vipPurse) return Verdict::Won;
  if (session.world().dacos <= 0 || session.world().scene != SceneId::Vipgame) return Verdict::Lost;
  return Verdict::Undecided;
}

}  // namespace

// The hd room as the child goes about it: once the cover is gone, the shade, then the switch until the screen
// is seen lit, then each rod into its slot until it is seen seated there. A miss is seen and tried again.
void playHdRoom(Child& child) {
  child.closeBalloonSeen();
  if (!child.waitToSee([](const Child& c) { return !c.seenOne("sd"_art) && c.balloonSeen() == 0; })) return;
  const auto look = [&child] {
    child.frames(Child::lagFrames + 2);
    return child.playing();
  };
  while (child.playing()) {
    const std::optional<Glance> shade = child.seenOne("hdshade"_art);
    if (!shade || shade->place.y > -200) break;
    child.tap(hdplan::shadeTap(shade->box));
    if (!look()) return;
  }
  while (child.playing()) {
    const std::optional<Glance> screen = child.seenOne("hdscreen"_art);
    if (!screen || screen->frame > 1) break;
    child.tap(hdplan::switchTap);
    if (!look()) return;
  }
  for (const hdplan::RodGoal& goal : hdplan::rodGoals) {
    while (child.playing()) {
      const std::optional<Glance> rod = child.seenOne(goal.symbol);
      if (!rod) return;
      if (rod->place.x == 124 && std::abs(rod->place.y - goal.target.y) <= 2) break;  // seated
      const hdplan::Drag drag = hdplan::dragFor(rod->place, rod->box, goal.target);
      child.press(drag.from);
      child.frames(2);
      child.move((drag.from + drag.to) * 0.5);
      child.frames(2);
      child.move(drag.to);
      child.frames(2);
      child.release();
      if (!look()) return;
    }
  }
  child.frames(60);
}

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
      // By the Eaternian song he has won the tuba in the spice hall, and the line-up's card tells him that
      // it suits the song; a child picks the band that the card praises.
      {.name = "Eaternia battle",
       .scene = SceneId::Test4,
       .arrange =
           [](zelvane& world) {
             bandFor(world, SongId::Eaternia, {InstrumentId::Sax, InstrumentId::Tuba, InstrumentId::Guitar});
           },
       .verdict = byStage,
       .play = playStage},
      // By the Partopian song he owns the voice and the video game as well as his guitar, and the card
      // praises the three of them for the song.
      {.name = "Partopia battle",
       .scene = SceneId::Test3,
       .arrange =
           [](zelvane& world) {
             bandFor(world, SongId::Partopia,
                     {InstrumentId::Voice, InstrumentId::Guitar, InstrumentId::VideoGame});
           },
       .verdict = byStage,
       .play = playStage},
      // By the Feard song he has found the harp, the flute and the voice on the way, and the singer's second
      // offer names the three of them.
      {.name = "Feard battle",
       .scene = SceneId::Test5,
       .arrange =
           [](zelvane& world) {
             bandFor(world, SongId::Feard, {InstrumentId::Flute, InstrumentId::Harp, InstrumentId::Voice});
           },
       .verdict = byStage,
       .play = playStage},
      {.name = "words game",
       .scene = SceneId::Alphgame,
       .verdict = byFlag(&WorldState::wonword, SceneId::Alphgame, wordsMisspelt),
       .play = playWordsGame},
      {.name = "zants",
       .scene = SceneId::Eaternia1,
       .hasClock = false,
       .arrange = [](zelvane& world) { world.zants = true; },
       .verdict = zantsVerdict,
       .play = playZants},
      {.name = "spice invaders",
       .scene = SceneId::Spiceinvader,
       .hasClock = false,
       .verdict = byFlag(&WorldState::wonspice, SceneId::Spiceinvader, spiceSpilt),
       .play = playSpiceInvaders},
      {.name = "cafe serving",
       .scene = SceneId::Eaternia5,
       .hasClock = false,
       .verdict = byFlag(&WorldState::woncafe, SceneId::Eaternia5, cafeOverflowed),
       .play = playServing},
      {.name = "oven fix",
       .scene = SceneId::Ovenfix,
       .verdict = byFlag(&WorldState::fixedoven, SceneId::Ovenfix, ovenBlewUp),
       .play = playOvenFix},
      {.name = "bottomless pit", .scene = SceneId::Tbp, .verdict = pitVerdict(), .play = playPitFall},
      {.name = "blueprint puzzle",
       .scene = SceneId::Statuegame,
       .hasClock = false,
       .verdict = byFlag(&WorldState::wonstatue, SceneId::Statuegame),
       .play = playBlueprint},
      {.name = "xtreye test",
       .scene = SceneId::Xtreye,
       .verdict = byFlag(&WorldState::wonxtreye, SceneId::Xtreye),
       .play = playXtreye},
      {.name = "burger toss", .scene = SceneId::Burgerz, .verdict = burgerVerdict, .play = playBurgerToss},
      {.name = "dumpster fashion",
       .scene = SceneId::Dumpgame,
       .verdict = dumpsterVerdict,
       .play = playDumpster},
      {.name = "bone picking",
       .scene = SceneId::Bonepick,
       .verdict = bonepickVerdict,
       .play = playBonePicking},
      // By Numerica he has had the voice since home, and One's retry offer names the band that the card
      // praises for his song: guitar, piano and voice.
      {.name = "Numerica battle",
       .scene = SceneId::Test6,
       .arrange =
           [](zelvane& world) {
             bandFor(world, SongId::Numerica,
                     {InstrumentId::Guitar, InstrumentId::Piano, InstrumentId::Voice});
           },
       .verdict = byStage,
       .play = playStage},
      {.name = "mirror puzzle",
       .scene = SceneId::Numerica3,
       .hasClock = false,
       .arrange = [](zelvane& world) { world.talked9 = true; },
       .verdict = mirrorVerdict,
       .play = playMirrorPuzzle},
      {.name = "decimals",
       .scene = SceneId::MControlscreen,
       .verdict = decimalsVerdict,
       .play = playDecimals},
      {.name = "number gate sum",
       .scene = SceneId::Mathtest,
       .arrange = [](zelvane& world) { world.numbergate = true; },
       .verdict = mathVerdict,
       .play = playMathTest},
      {.name = "swim vat 1",
       .scene = SceneId::Vat1,
       .verdict = byFlag(&WorldState::vat1fix, SceneId::Vat1, vatCaught),
       .play = playSwimVat},
      {.name = "swim vat 2",
       .scene = SceneId::Vat2,
       .verdict = byFlag(&WorldState::vat2fix, SceneId::Vat2, vatCaught),
       .play = playSwimVat},
      {.name = "swim vat 3",
       .scene = SceneId::Vat3,
       .verdict = byFlag(&WorldState::vat3fix, SceneId::Vat3, vatCaught),
       .play = playSwimVat},
      // Nobody comes down into Feard without the flashlight in his hand.
      {.name = "ghost maze",
       .scene = SceneId::Feard7,
       .hasClock = false,
       .arrange = [](zelvane& world) { world.inventory = ItemId::Flashlight; },
       .verdict = byFlag(&WorldState::wonmaze, SceneId::Feard7, ghostCaught),
       .play = playGhostMaze},
      // One who has never seen the maze, and goes by the ghost's words and his light alone.
      {.name = "ghost maze newcomer",
       .scene = SceneId::Feard7,
       .hasClock = false,
       .arrange = [](zelvane& world) { world.inventory = ItemId::Flashlight; },
       .verdict = byFlag(&WorldState::wonmaze, SceneId::Feard7, ghostCaught),
       .play = playGhostMazeNewcomer},
      // By Relaxia he has the harp from the castle hall, the violin from the Feard maze and the xylophone
      // from the cave, and the Supreme Relaxian's retry offer names all three.
      {.name = "Relaxia battle",
       .scene = SceneId::Test8,
       .arrange =
           [](zelvane& world) {
             bandFor(world, SongId::Relaxia,
                     {InstrumentId::Harp, InstrumentId::Violin, InstrumentId::Xylophone});
           },
       .verdict = byStage,
       .play = playStage},
      {.name = "thought chamber",
       .scene = SceneId::Chamber,
       .verdict = byFlag(&WorldState::wondeptank, SceneId::Chamber, chamberLost),
       .play = playThoughtChamber},
      {.name = "thought chamber replay",
       .scene = SceneId::MChamber,
       .verdict = mchamberVerdict,
       .play = playThoughtChamber},
      // The bottle never empties by itself.
      {.name = "record cleaning",
       .scene = SceneId::Record,
       .hasClock = false,
       .verdict = byFlag(&WorldState::wonrecord, SceneId::Record, recordOutOfAir),
       .play = playRecordCleaning},
      {.name = "record replay",
       .scene = SceneId::MRecord,
       .hasClock = false,
       .verdict = recordReplayVerdict,
       .play = playRecordCleaning},
      // The battery drains only while the finger rubs, so one who does nothing never ends it.
      {.name = "mud bath",
       .scene = SceneId::Mudbath,
       .hasClock = false,
       .verdict = byFlag(&WorldState::wonmud, SceneId::Mudbath, mudLost),
       .play = playMudBath},
      {.name = "mud bath replay",
       .scene = SceneId::MMudbath,
       .hasClock = false,
       .verdict = mudReplayVerdict,
       .play = playMudReplay},
      // Nothing is lost in the room by waiting.
      {.name = "hd room",
       .scene = SceneId::Hd,
       .hasClock = false,
       .verdict = byFlag(&WorldState::wonhd, SceneId::Hd),
       .play = playHdRoom},
      {.name = "race",
       .scene = SceneId::Race,
       .verdict = byFlag(&WorldState::wontechrace, SceneId::Race, raceLost),
       .play = playRace},
      {.name = "race replay", .scene = SceneId::MRace, .verdict = raceReplayVerdict, .play = playRaceReplay},
      // The gorg waits until he sets off west, and he comes down with the flashlight in his hand.
      {.name = "gorg corridors",
       .scene = SceneId::Feard2,
       .hasClock = false,
       .arrange =
           [](zelvane& world) {
             world.inventory = ItemId::Flashlight;
             world.setCarryOffset(flashlightHeld);
           },
       .verdict = corridorsVerdict,
       .play = playGorgCorridors},
      {.name = "war zone",
       .scene = SceneId::Warzone,
       .arrange = [](zelvane& world) { world.alphroadopen = true; },
       .verdict = warZoneVerdict,
       .play = playWarZone},
      // The coin man waits for the bet.
      {.name = "coin toss",
       .scene = SceneId::Vipgame,
       .hasClock = false,
       .arrange = [](zelvane& world) { world.dacos = vipPurse; },
       .verdict = coinTossVerdict,
       .play = playCoinToss},
      // By Techville the video game and the banjo have joined his guitar: the card rates the first two as
      // best for the song and the banjo nearly so.
      {.name = "Techville battle",
       .scene = SceneId::Test7,
       .arrange =
           [](zelvane& world) {
             bandFor(world, SongId::Techville,
                     {InstrumentId::Guitar, InstrumentId::VideoGame, InstrumentId::Banjo});
           },
       .verdict = byStage,
       .play = playStage},
      // The card rates the trombone, the tuba and the video game as best for the king's song.
      {.name = "king's song",
       .scene = SceneId::Test9,
       .arrange =
           [](zelvane& world) {
             bandFor(world, SongId::King,
                     {InstrumentId::Trombone, InstrumentId::Tuba, InstrumentId::VideoGame});
           },
       .verdict = byStage,
       .play = playStage},
  };
  return games;
}

}  // namespace zv
