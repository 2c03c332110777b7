/*
 * Runs the shooting game that its subclasses wrap in a story or a score. A tap makes fire() send a
 * shot from the chef's hands; playFrame() moves the shots and settles their hits before it
 * launches and moves the spices, so a shot is tested against the places the spices took in the
 * frame before. The recipe is held in the jars' own frames, which drawRecipe() raises and strike()
 * lowers. Subclasses lay the scene out with setKitchen(), then call playFrame() for as long as
 * playing() holds.
 */
#include "lands/eaternia/spice_invaders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {
namespace {

constexpr int spicetimego = 20;  // frames between launches
constexpr int mostWanted = 4;    // of one kind
constexpr double launchX = -80;
constexpr int launchRows = 288;
constexpr double launchTop = 24;
constexpr double goneRight = 1000;
constexpr double goneUp = -12;
constexpr int lastBoomFrame = 8;
constexpr Point boomOffset{8, 24};

// Counted from 1 because a kind is also the frame of the spice art that shows it; its jar and its
// want sit at index kind - 1.
enum Kind { Garlic = 1, Bay, Anise, Lemon, Chili, Berry, Chicken, Salt };

// Where each phase starts, and where it is set back.
constexpr int lemonStart = 12, lemonReset = -4;
constexpr int pepperStart = 15;
constexpr int berryStart = 9, berryStep = 4;
constexpr int chickenStart = 12;
constexpr int saltStart = 4, saltReset = -2;

}  // namespace

int launchKind(const std::array<int, SpiceInvaders::kinds>& wanted, Random& random) {
  if (random.below(4) == 3) {
    // With wants of 0, 0, 2, 1 and so on this finds index 2, which is kind 3. If nothing is wanted
    // it falls through to the even draw below.
    const auto first = std::ranges::find_if(wanted, [](int count) { return count > 0; });
    if (first != wanted.end()) return static_cast<int>(first - wanted.begin()) + 1;
  }
  return random.below(SpiceInvaders::kinds) + 1;
}

SpiceInvaders::SpiceInvaders(zelvane& owner, Point entryPoint)
    : Scene(owner, entryPoint), Spices{clip("spice0"_art, jarPlaces[0]), clip("spice1"_art, jarPlaces[1]),
                                       clip("spice2"_art, jarPlaces[2]), clip("spice3"_art, jarPlaces[3]),
                                       clip("spice4"_art, jarPlaces[4]), clip("spice5"_art, jarPlaces[5]),
                                       clip("spice6"_art, jarPlaces[6]), clip("spice7"_art, jarPlaces[7])} {
  // Until this call the counters hold zero, and a berryspeed of zero would stay zero at each turn,
  // so berries would fly level.
  resetPhases();
}

// The order of adding is the order of layers: the flyers go in before the chef and the jars to
// pass behind them, and the explosions before the frame art.
void SpiceInvaders::setKitchen(int draws) {
  add(Spiceinvadersbg);
  add(flyers);
  Chef.gotoAndStop(1);
  add(Chef);
  for (Clip& jar : Spices) add(jar);
  drawRecipe(draws);
  add(booms);
  show("spiceup"_art);
  Clip& bottom = show("spiceup"_art, {0, playArea.bottom});
  bottom.scaleY = -1;
}

// A jar's frame is its want plus one: frame 1 wants nothing, frame 5 wants four.
void SpiceInvaders::drawRecipe(int draws) {
  for (Clip& jar : Spices) jar.gotoAndStop(1);
  for (int draw = 0; draw < draws; ++draw) {
    Clip& jar = Spices[random.below(kinds)];
    // A draw that lands on a jar already at frame 5 is lost, so a recipe can ask for fewer spices
    // than it had draws.
    if (jar.currentFrame() <= mostWanted) jar.gotoAndStop(jar.currentFrame() + 1);
  }
}

bool SpiceInvaders::recipeDone() const {
  return std::ranges::all_of(Spices, [](const Clip& jar) { return jar.currentFrame() == 1; });
}

void SpiceInvaders::resetPhases() {
  lemoncount = lemonStart;
  peppercount = pepperStart;
  berrytime = berryStart;
  berryspeed = berryStep;
  chickentime = chickenStart;
  salt = saltStart;
}

// Explosions are left in hitstore, so the hit that filled the recipe still plays out.
void SpiceInvaders::clearSky() {
  for (Flyer& spice : spicestore) spice.clip->removeFromParent();
  spicestore.clear();
  for (Shot& shot : shotstore) shot.clip->removeFromParent();
  shotstore.clear();
}

void SpiceInvaders::freeze(bool shotsToo) {
  if (shotsToo) {
    for (Shot& shot : shotstore) shot.clip->stop();
  }
  for (auto& boom : hitstore) boom->stop();
}

void SpiceInvaders::onPress(Point point) {
  pointerX_ = point.x;
  if (!gameover && !wingame && shotstore.size() < mostShots) fire(point);
}

// Straight up is half a turn's half; a tap below the chef's hands keeps the last shot's way.
void SpiceInvaders::fire(Point point) {
  play("spicesound"_sound);
  // Here a is the height of the tap above the hands and b its distance to the right. A tap at
  // (180, 112) gives a = 400, b = -300 and r = 500, so the angle is asin(0.6) plus a quarter turn,
  // about 127 degrees, and the shot moves 19.2 left and 25.6 up each frame.
  const double a = std::trunc(launchPoint.y - point.y);
  const double b = std::trunc(point.x - launchPoint.x);
  // As a and b are whole numbers, the truncated distance is never less than either of them, which
  // keeps the ratios below within the range of asin.
  const double r = std::trunc(std::sqrt(a * a + b * b));
  // A tap on the chef's hands shows him no way at all, not even for the next tap below them.
  if (a >= 0 && r == 0) angle_.reset();
  if (a >= 0 && r > 0) angle_ = b >= 0 ? std::asin(a / r) : std::asin(-b / r) + std::numbers::pi / 2;
  // A shot with no way to go never leaves the chef's hands.
  if (!angle_) return;
  auto shot = std::make_unique<Clip>(display, "spiceshot"_art, launchPoint);
  flyers.add(*shot);
  shotstore.push_back({std::move(shot), shotSpeed * std::cos(*angle_), shotSpeed * std::sin(*angle_)});
}

void SpiceInvaders::playFrame() {
  // True only on the first frame of play, so the music and the subclass's hook start once.
  if (!std::exchange(playmusic, true)) {
    world.playMusic("spicetune"_sound, 999);
    firstFrame();
  }
  Chef.gotoAndStop(pointerX_ > launchPoint.x ? 2 : 1);
  std::erase_if(hitstore,
                [](const std::unique_ptr<Clip>& boom) { return boom->currentFrame() == lastBoomFrame; });
  moveShots();
  ++spicetime;
  if (spicetime == spicetimego && spicestore.size() < mostSpices) launch();
  moveSpices();
  stepPhases();
}

void SpiceInvaders::moveShots() {
  // Walks from the back, so erasing a shot does not shift the ones still to be visited.
  for (std::size_t index = shotstore.size(); index-- > 0;) {
    Shot& shot = shotstore[index];
    shot.clip->x += shot.xvel;
    shot.clip->y -= shot.yvel;
    // The bottom needs no test: the angles run from 0 to half a turn, so a shot never moves down.
    // A shot that is out is dropped without being tested for a hit.
    const bool out = shot.clip->y < goneUp || shot.clip->x > playArea.right || shot.clip->x < 0;
    if (out || strike(shot)) {
      shot.clip->removeFromParent();
      shotstore.erase(shotstore.begin() + static_cast<std::ptrdiff_t>(index));
    }
  }
}

// The newest spice that the shot has reached is taken.
bool SpiceInvaders::strike(Shot& shot) {
  for (std::size_t index = spicestore.size(); index-- > 0;) {
    Clip& spice = *spicestore[index].clip;
    if (!shot.clip->boxMeets(spice) || !touching(*shot.clip, spice)) continue;
    Clip& jar = Spices[spicestore[index].kind - 1];
    const bool wanted = jar.currentFrame() > 1;
    if (wanted) {
      jar.gotoAndStop(jar.currentFrame() - 1);
    } else {
      gameover = true;
    }
    // The explosion takes its place and turn from the spice, so it must be made before the spice
    // is erased. The shot itself is left for moveShots() to remove.
    auto& boom = hitstore.emplace_back(
        std::make_unique<Clip>(display, "spiceboom"_art, spice.position() + boomOffset));
    if (spicestore[index].kind == Anise) boom->rotation = spice.rotation;
    boom->gotoAndPlay(1);
    booms.add(*boom);
    play("spicehitsound"_sound);
    spice.removeFromParent();
    spicestore.erase(spicestore.begin() + static_cast<std::ptrdiff_t>(index));
    // Called last, so the subclass already sees the lowered jar or the gameover flag.
    hit(wanted);
    return true;
  }
  return false;
}

void SpiceInvaders::launch() {
  spicetime = 0;
  std::array<int, kinds> wants{};
  for (int kind = 1; kind <= kinds; ++kind) wants[kind - 1] = wanted(kind);
  const int kind = launchKind(wants, random);
  auto spice = std::make_unique<Clip>(display, "spiceattack"_art,
                                      Point{launchX, launchTop + random.below(launchRows)});
  spice->gotoAndStop(kind);
  flyers.add(*spice);
  spicestore.push_back({std::move(spice), kind});
}

void SpiceInvaders::moveSpices() {
  for (std::size_t index = spicestore.size(); index-- > 0;) {
    Clip& spice = *spicestore[index].clip;
    const int kind = spicestore[index].kind;
    switch (kind) {
      case Garlic:
        spice.x += 16;
        break;
      // Climbs a point a frame up to the middle of the screen and sinks a point a frame after it.
      case Bay:
        spice.x += 8;
        spice.y += spice.x < 480 ? -1 : 1;
        break;
      case Anise:
        spice.x += 8;
        spice.rotation += 5;
        break;
      // Hangs still while the count is above zero, then darts 24 points a frame for five frames,
      // from 0 down to -4.
      case Lemon:
        if (lemoncount <= 0) spice.x += 24;
        break;
      case Chili:
        spice.x += 16;
        if (peppercount == 0) spice.rotation += 90;
        break;
      case Berry:
        spice.x += 12;
        spice.y += berryspeed;
        break;
      case Chicken:
        spice.x += 12;
        if (chickentime == 0) spice.scaleX = -spice.scaleX;
        break;
      default:
        break;
    }
    if (spice.x >= goneRight) {
      spice.removeFromParent();
      spicestore.erase(spicestore.begin() + static_cast<std::ptrdiff_t>(index));
      continue;
    }
    // In a full cycle salt runs 3, 2, 1, 0, -1, -2, so the steps are 32, 24, 16, 8, 0 and -8: a
    // surge, a halt and a small slip back.
    if (kind == Salt) spice.x += 8 + 8 * salt;
  }
}

// The counters belong to the scene and not to a spice, so all spices of a kind turn or dart
// together. Each reset is followed by a decrement in the same call, so only the first cycle sees
// the start value: the berries' first leg lasts ten frames, from 9 to 0, and later ones nine, from
// 8 to 0.
void SpiceInvaders::stepPhases() {
  if (berrytime == 0) {
    berrytime = berryStart;
    berryspeed = -berryspeed;
  }
  if (chickentime == 0) chickentime = chickenStart;
  if (peppercount == 0) peppercount = pepperStart;
  if (lemoncount == lemonReset) lemoncount = lemonStart;
  if (salt == saltReset) salt = saltStart;
  --berrytime;
  --chickentime;
  --peppercount;
  --lemoncount;
  --salt;
}

}  // namespace zv
