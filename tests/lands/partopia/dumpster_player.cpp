/*
 * Plays the dumpster dress-up game through a Player and checks the story steps around it with test
 * assertions. After each frame a snapshot of the heap joins a short queue, and the Dresser is
 * shown just the oldest one, so it decides on what lay there some frames ago. Its presses go out
 * with a random slip drawn from the digger's seed. The steps lean on each other's end state: the
 * dive leaves the request balloon open, dressing reads and closes it, and the balloon of the
 * verdict is left for the caller to hear out.
 */
#include "lands/partopia/dumpster_player.h"

#include <cmath>
#include <deque>
#include <numbers>
#include <random>

#include "lands/partopia/dumpster_plan.h"

namespace zv {
namespace {

constexpr int mostFrames = 2000;

// In any scene but a DumpsterGame the cast gives null and the sight stays empty, so a snapshot can
// still be taken on the frame that leaves the game.
HeapSight look(const Player& player) {
  HeapSight sight;
  const auto* game = dynamic_cast<const DumpsterGame*>(&player.scene());
  if (!game) return sight;
  for (const auto& piece : game->pile())
    sight.push_back({piece.clip.get(), piece.clip->position(), piece.kind, piece.style});
  return sight;
}

// A verdict balloon, a scene that is neither of the two dumpster scenes, or a verdict text each
// end the game, so a verdict shown as text alone is noticed too.
bool over(const Player& player) {
  const int said = player.balloon();
  if (said == dumpWrong || said == dumpRight || said == dumpMelted) return true;
  if (player.world().scene != SceneId::Dumpgame && player.world().scene != SceneId::MDumpgame) return true;
  for (const std::string& text : player.texts()) {
    if (text == "nice clothes!" || text == "wrong clothes!" || text == "too slow!") return true;
  }
  return false;
}

// The digger's eyes, `lag` frames late, and his thumb, which slips by up to `aimError` at each press.
class DiggerHands : public DiggingHands {
 public:
  DiggerHands(Player& player, const Digger& digger) : player_(player), digger_(digger), dice_(digger.seed) {
    // One sight goes in before the first frame, so seen() has a front to return from the start.
    sights_.push_back(look(player_));
  }

  const HeapSight& seen() const override { return sights_.front(); }
  void frames(int count) override {
    for (int frame = 0; frame < count; ++frame) {
      player_.frames();
      ++frames_;
      // With a lag of 6 the queue fills to 7 sights and then drops one each frame, so front() is
      // the sight of 6 frames before. Until it is full, front() stays the first sight.
      sights_.push_back(look(player_));
      while (static_cast<int>(sights_.size()) > digger_.lag + 1) sights_.pop_front();
    }
  }
  void press(Point aimedAt) override {
    std::uniform_real_distribution<double> unit(0, 1);
    const double angle = unit(dice_) * 2 * std::numbers::pi;
    // The square root spreads the slips evenly over the disc; without it they would crowd near its
    // centre. A draw of 0.25 with an aimError of 16 lands 8 points off.
    const double off = digger_.aimError * std::sqrt(unit(dice_));
    slip_ = {off * std::cos(angle), off * std::sin(angle)};
    player_.press(aimedAt + slip_);
  }
  void move(Point aimedAt) override { player_.move(aimedAt + slip_); }
  void release() override { player_.release(); }
  // The cap ends a game that reaches no verdict. It counts the frames run through this object, not
  // those before it was made.
  bool over() const override { return zv::over(player_) || frames_ >= mostFrames; }
  // Shares the dice with press(), so each draw here also changes the slips that follow; a seed
  // repeats a game only if the calls come in the same order.
  double uniform() override { return std::uniform_real_distribution<double>(0, 1)(dice_); }

 private:
  Player& player_;
  Digger digger_;
  std::mt19937_64 dice_;
  std::deque<HeapSight> sights_;
  Point slip_;
  int frames_ = 0;
};

// Takes the start of the run off the balloon number, which leaves 0 to 4 for the balloons that
// dressTheForm() accepts. It relies on the replay run starting above the story run.
int requestOf(int balloon) {
  return balloon >= dumpReplayRequests ? balloon - dumpReplayRequests : balloon - dumpStoryRequests;
}

}  // namespace

bool dressTheForm(Player& player, const Digger& digger, bool wrongly) {
  // Read before the balloon is closed, since the open balloon is what tells the request.
  const int asked = player.balloon();
  EXPECT_TRUE((asked >= dumpStoryRequests && asked < dumpStoryRequests + 5) ||
              (asked >= dumpReplayRequests && asked < dumpReplayRequests + 5))
      << "no request balloon but " << asked;
  player.closeBalloon();
  DiggerHands hands(player, digger);
  Dresser(hands, digger.lag, requestOf(asked), wrongly).play();
  return player.balloon() == dumpRight || std::ranges::count(player.texts(), "nice clothes!") > 0;
}

bool dragPiece(Player& player, const Clip& piece, Point to) {
  // No lag and no aimError make these hands exact: the queue keeps just the current sight and each
  // slip is zero.
  DiggerHands hands(player, {.lag = 0, .aimError = 0});
  return Dresser(hands, 0, 0, false).bring(piece, to);
}

void handOverMagazine(Player& player) {
  ASSERT_EQ(player.world().inventory, ItemId::FashionMagazine);
  EXPECT_EQ(player.talkTo("unpopperson"_art), 127);
  EXPECT_TRUE(player.world().talkedunpop);
}

// Whoever talks to him on the way is heard out, and he goes on.
void diveIntoDumpster(Player& player) {
  constexpr int mostTalks = 4;
  Stopped stopped = player.walkOnto("clubextspc"_art);
  // Up to four talks are heard out, each followed by a new walk. A balloon after the fourth fails
  // the check for Stopped::Scene below.
  for (int talk = 0; talk < mostTalks && stopped == Stopped::Balloon; ++talk) {
    player.listen();
    stopped = player.walkOnto("clubextspc"_art);
  }
  ASSERT_EQ(stopped, Stopped::Scene);
  ASSERT_EQ(player.world().scene, SceneId::Dumpgame);
  ASSERT_TRUE(player.until([&] { return player.balloon() != 0; }, 4));
}

void loseDumpsterGame(Player& player) {
  ASSERT_NO_FATAL_FAILURE(diveIntoDumpster(player));
  EXPECT_FALSE(dressTheForm(player, {.lag = 0, .aimError = 0}, true));
  EXPECT_EQ(player.listen(), dumpWrong);
  ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Clubext; }, 4));
  EXPECT_FALSE(player.world().wondump);
}

void winDumpsterGame(Player& player) {
  // Each dive gets a new seed and so other slips, or a lost game could repeat itself. Seeds 1 to 9
  // may play; at 10 the assertion ends the loop. If wondump is already set, nothing is played.
  for (std::uint64_t seed = 1; !player.world().wondump; ++seed) {
    ASSERT_LT(seed, 10U) << "the outfit is never right";
    ASSERT_NO_FATAL_FAILURE(diveIntoDumpster(player));
    dressTheForm(player, {.seed = seed});
    player.listen();
    ASSERT_TRUE(player.until([&] { return player.world().scene == SceneId::Clubext; }, 4));
  }
}

void watchKickOut(Player& player) {
  ASSERT_TRUE(player.until([&] { return player.balloon() == 138; }, 4));
  player.listen();
  ASSERT_TRUE(player.until([&] { return player.balloon() == 139; }, 4));
  player.listen();
  ASSERT_TRUE(player.until([&] { return player.world().gotkicked; }, 60));
}

void takeFlashlight(Player& player) {
  ASSERT_NE(player.walkOnto("flashlight"_art), Stopped::NoWay);
  EXPECT_EQ(player.world().inventory, ItemId::Flashlight);
  if (player.infoBalloon() != 0) player.closeBalloon();
}

void handOverPass(Player& player) {
  ASSERT_EQ(player.world().inventory, ItemId::Pass);
  EXPECT_EQ(player.talkTo("buck"_art), 364);
  EXPECT_TRUE(player.world().haspass);
}

}  // namespace zv
