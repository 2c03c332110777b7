#pragma once

#include <vector>

#include "shell/scene.h"

namespace zv {

// The teenager's video game: it plays a tune that grows by a note each time, and the player taps it back.
class ToneGame : public Scene {
 public:
  // Clockwise from the left, edges excluded. Pad n lights frame n of the lights.
  static constexpr Rect pads[] = {{160, 256, 320, 416}, {320, 176, 480, 336}, {480, 176, 640, 336},
                                  {640, 256, 800, 416}, {480, 336, 640, 498}, {320, 336, 480, 498}};
  static constexpr int allDark = 7;

 protected:
  ToneGame(zelvane& owner, Point entryPoint, int notes);

  void addMachine();
  void beginPlayback();
  // At a wrong tap, or at the last note of the whole tune. The lights have begun to chase each other.
  virtual void finish(bool won) = 0;

  void updateScene() override;
  void onPress(Point point) override;

  Clip lights = clip("gamedoodobj"_art);
  int playcount = 1;  // how many notes are played and asked for

 private:
  // In the order of the screen's frames and of the hero's moods.
  enum class Phase { Waiting, Playback, Turn, Lost, Won };

  void enterPhase(Phase next);
  void playBack();
  void judgeTurn();
  void endWith(Phase outcome);
  void sound(int pad);

  Clip screen = clip("gamedoodscreen"_art, {480, 112});
  Clip hero = clip("gamedoodhero"_art, {868, 524});
  Phase phase = Phase::Waiting;
  std::vector<int> tonestore;
  std::vector<int> tonepick;
  int notelength = 0;  // frames since the playback began, or since the last tap
};

}  // namespace zv
