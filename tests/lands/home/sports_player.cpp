/*
 * Plays three games from what the screen shows: each winner closes the opening balloon, reacts to
 * the clips it sees, and waits for the scene that offered the game. A failed ASSERT_TRUE in a
 * helper ends that helper alone, so its caller plays on in a test already marked as failed.
 */
#include "lands/home/sports_player.h"

#include "lands/home/tone_game.h"

namespace zv {
namespace {

void closeOpeningBalloon(Player& player) {
  ASSERT_TRUE(player.until([&] { return player.balloon() != 0; }));
  player.closeBalloon();
}

void waitForScene(Player& player, SceneId scene) {
  ASSERT_TRUE(player.until([&] { return player.world().scene == scene; }));
}

}  // namespace

std::vector<int> watchTones(Player& player) {
  constexpr int watch = 2;  // the frame of the little screen that says so
  const Clip& screen = *player.find("gamedoodscreen"_art);
  const Clip& lights = *player.find("gamedoodobj"_art);
  player.until([&] { return screen.currentFrame() == watch; });

  std::vector<int> pads;
  for (int last = ToneGame::allDark; screen.currentFrame() == watch; player.frames()) {
    const int lit = lights.currentFrame();
    // Only a change of light is recorded, so a tone held for many frames counts once. Frames dark,
    // 3, 3, dark, 3 give 3, 3; without the dark gap the repeat would be lost.
    if (lit != std::exchange(last, lit) && lit != ToneGame::allDark) pads.push_back(lit);
  }
  return pads;
}

void tapPad(Player& player, int pad) { player.tap(ToneGame::pads[pad - 1].centre()); }

void repeatTones(Player& player, int levels) {
  for (int level = 0; level < levels; ++level) {
    for (const int pad : watchTones(player)) tapPad(player, pad);
  }
}

void winToneMemory(Player& player) {
  closeOpeningBalloon(player);
  repeatTones(player, 10);
  waitForScene(player, SceneId::School);
}

void jog(Player& player, double lead) {
  const double toes = player.find("guy"_art)->bounds().right;
  for (const ArtName kind : {"treebottom"_art, "logbottom"_art, "puddlebottom"_art, "holebottom"_art}) {
    for (const Clip* hurdle : player.findAll(kind)) {
      // With toes at 200 and a lead of 48, an obstacle at 200 to 248 triggers the tap. One already
      // behind the toes is ignored.
      if (hurdle->x >= toes && hurdle->x <= toes + lead) return player.tap({480, 480});
    }
  }
  player.frames();
}

void winJoggingRace(Player& player) {
  closeOpeningBalloon(player);
  while (player.balloon() == 0) jog(player);
  player.closeBalloon();
  waitForScene(player, SceneId::Home);
}

void outboxKnight(Player& player) {
  constexpr int reactionFrames = 12;
  while (player.find("boxknight"_art) && player.find("boxdood"_art)) {
    player.press(player.find("boxdood"_art)->bounds().centre());
    // The press is held until the knight sweats. Giving up after 400 frames ends the loop if he
    // never does.
    if (!player.until([&] { return player.find("sweat"_art) != nullptr; }, 400)) break;
    player.frames(reactionFrames);
    player.release();
    player.frames(reactionFrames / 2);
    player.tapOn(*player.find("boxknight"_art));
    player.frames(reactionFrames);
  }
}

void winBoxingMatch(Player& player) {
  closeOpeningBalloon(player);
  outboxKnight(player);
  waitForScene(player, SceneId::Castle);
}

}  // namespace zv
