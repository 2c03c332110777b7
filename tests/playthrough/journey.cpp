/*
 * Plays by looking at the world, touching the screen and looking again, with every loop bounded so
 * that a stuck game fails instead of hanging. Most actions end in settle(), which leaves him ready
 * for the next one, and changes of scene go through arriveIn(), where an unlucky journey restarts
 * from the autosave.
 */
#include "playthrough/journey.h"

#include "shell/world_keys.h"

#include "support/battler.h"
#include "support/line_up_touches.h"
#include "support/menu_touches.h"

namespace zv {
namespace {

// A balloon on the way, or somebody stepping into it, is worth another try; this many are not.
constexpr int tries = 40;
constexpr int battlesToWinOne = 3;

// The names of the saved keys whose values differ.
std::string differences(const WorldState& one, const WorldState& other) {
  // Each name is added with a space before it, so an empty result means that nothing differs.
  // Unsaved keys are skipped, and inventoryremember is compared by itself.
  std::string names;
  for (const WorldKey& key : worldKeys()) {
    if (key.saved() && key.read(one) != key.read(other)) names += " " + std::string(key.name);
  }
  if (one.inventoryremember != other.inventoryremember) names += " inventoryremember";
  return names;
}

}  // namespace

void Journey::fromTheTitle(ArtName button) {
  ASSERT_TRUE(until([this] { return find("introbg"_art) != nullptr; }));
  tap({480, 80});
  frames();
  const Clip* shown = find(button);
  ASSERT_TRUE(shown) << button.text << " is not offered";
  press(shown->bounds().centre());
  release();
}

// An open song screen counts as settled even under a balloon, which leaves the offer for winSong()
// to take up. Running out of time is not a fatal failure, so STEP does not stop on it.
void Journey::settle() {
  const auto settled = [this] {
    const auto* walking = dynamic_cast<WalkScene*>(&scene());
    if (!walking || world().songscreenup) return true;
    if (!scene().balloons.open()) return walking->walking();
    closeBalloon();
    return false;
  };
  frames();
  EXPECT_TRUE(until(settled)) << "he never gets to walk in " << world().scene;
}

void Journey::go(std::initializer_list<SceneId> way) {
  for (const SceneId next : way) {
    for (int attempt = 0; attempt < tries && world().scene != next; ++attempt) {
      settle();
      // Settling can itself carry him into the next scene, so the scene is checked again before he
      // walks.
      if (world().scene != next) walkOut(next);
    }
    STEP(arriveIn(next));
  }
}

void Journey::arriveIn(SceneId expected) {
  ASSERT_EQ(world().scene, expected);
  if (manner.unlucky) {
    relaunch();
    STEP(fromTheTitle("_autosave"_art));
    ASSERT_EQ(world().scene, expected) << "after going on from the autosave";
  }
  settle();
}

void Journey::saveAndLoad() {
  const SceneId here = world().scene;
  const Point spot = place();
  useMenu(*this, "_save"_art);
  // A copy, taken after the save and before the load, since the load changes the world it is
  // compared with.
  const WorldState saved = world();
  ASSERT_EQ(world().SAVEGAME.get<int>("scene"), static_cast<int>(here)) << "the game is not saved";
  useMenu(*this, "_load"_art);
  ASSERT_EQ(world().scene, here) << "the load takes him elsewhere";
  EXPECT_EQ(place(), spot) << "in " << here;
  EXPECT_EQ(differences(world(), saved), "") << "the load changes the story in " << here;
  settle();
}

// Only a balloon counts as meeting somebody. The frames between attempts let a walker move on or
// clear the way.
void Journey::meet(ArtName who, std::size_t which) {
  Stopped stopped = Stopped::NoWay;
  for (int attempt = 0; attempt < tries && stopped != Stopped::Balloon; ++attempt) {
    frames(4);
    stopped = walkOnto(who, which);
  }
  ASSERT_EQ(stopped, Stopped::Balloon) << who.text << " says nothing";
  settle();
}

void Journey::touch(ArtName what) {
  ASSERT_NE(walkOnto(what), Stopped::NoWay) << what.text;
  settle();
}

// He must be carrying something, since the tap goes to the carried clip.
void Journey::putDownItem() {
  tapOn(*world().carriedClip());
  ASSERT_FALSE(world().carrying());
}

void Journey::winSong(ArtName ruler, const LineUp& band, std::size_t which) {
  const SceneId room = world().scene;
  for (int attempt = 0; attempt < battlesToWinOne; ++attempt) {
    // The offer may already be on screen, and then there is nobody to walk to.
    if (!world().songscreenup) {
      STEP(meet(ruler, which));
    }
    STEP(lineUpAndStart(*this, band));
    const bool won = playBattle(*this);
    STEP(arriveIn(room));
    if (won) return;
  }
  FAIL() << "he cannot win against " << ruler.text;
}

}  // namespace zv
