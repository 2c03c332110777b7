#pragma once

#include <array>

#include "platform/text_field.h"
#include "shell/scene.h"

namespace zv {

// The betting machine of the bet hall, up close: 1, 5 or 10 dacos on the toss of a coin, as often as he
// likes. A win pays twice the bet on top, a loss takes the bet. It moves on only as its sounds end, so their
// lengths are its pace, and nothing can be tapped while one plays.
class dacomachine : public Scene {
 public:
  // The frames of `dacobg`.
  enum class Phase { Idle = 1, Spinning, Won, Lost, Refused };
  struct Bet {
    int dacos;
    Point button;
  };
  static constexpr std::array<Bet, 3> bets{{{1, {640, 528}}, {5, {744, 528}}, {10, {848, 528}}}};
  static constexpr Point escapeButton{24, 528};
  // Entered from wherever he walked into it; this is beside it in the hall.
  static constexpr Point arrivals[] = {{200, 320}};

  dacomachine(zelvane& owner, Point entryPoint);

  Phase phase() const { return phase_; }

 private:
  void sceneset() override;
  void updateScene() override;
  void onPress(Point point) override;
  void onRelease(Point point) override;

  void bet(int stake);
  void playsong();
  void soundfinished();
  void soundEnded();
  void escape();
  void showPhase(Phase phase, SoundName sound = {});
  void writeCounter() { counter.text = "dacos:" + std::to_string(world.dacos); }
  Node* buttonAt(Point point);

  // Where he stood in the hall, in whole points.
  const int xpos;
  const int ypos;
  Clip Dacobg = clip("dacobg"_art);
  Clip Dacoflip = clip("dacoflip"_art, {480, 236});
  Clip Dacoescape = clip("dacoescape"_art, escapeButton);
  std::array<Clip, 3> Daco{clip("daco1"_art, bets[0].button), clip("daco5"_art, bets[1].button),
                           clip("daco10"_art, bets[2].button)};
  TextField counter{{9, 448, 969, 512}, {.size = 48, .colour = Colour::hex(0x000000)}};
  Channel dacoaudio;
  int silentFrames = 0;  // since the sound that it waits for stopped without saying so
  Phase phase_ = Phase::Idle;
  bool win = false;
  Node* pressedOn = nullptr;  // a tap is a press and a release on the same button
  bool left = false;
};

}  // namespace zv
