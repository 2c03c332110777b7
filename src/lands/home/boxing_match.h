#pragma once

#include <optional>

#include "lands/home/boxer.h"

namespace zv {

// The hero against a knight. A tap on the knight throws a punch, and a finger on the hero holds up his guard.
class BoxingMatch : public Scene {
 public:
  BoxingMatch(zelvane& owner, Point entryPoint);

 protected:
  void addRing();
  // After each frame of the fight. It is for each kind of match to say who wins when both are out.
  virtual void checkKnockOut() = 0;
  // Stops the fight. Gives the jingle that it starts.
  Channel knockOut(Boxer& loser);
  // A fresh knight, against a hero who keeps his bruises.
  void nextBout();

  void updateScene() override;
  void onMove(Point point) override;
  void onRelease(Point) override { finger.reset(); }

  Boxer dood;
  Boxer Knight;
  bool fighting = false;
  bool firstmove = false;  // the knight's next decision is to guard

 private:
  static constexpr int thinkingTime = 18;  // frames that the knight stands before he decides

  void press(Point point);
  bool fingerOnBoxer() const { return finger && dood.body.covers(*finger); }
  void guardIfTouched();

  void movePlayer();
  void hitKnight();
  void decide();
  void startWindUp();
  void windUp();
  void moveKnight();
  void knightPunches();
  void hit(Boxer& target, int damage);

  Clip Sweat = clip("sweat"_art, {536, 88});
  Channel sweatfx;
  std::optional<Point> finger;
  int ktimer = 0;  // frames since the bout or the last wind-up began
  int kstandtime = thinkingTime;
  int kblocktime = 0;
  int playsweat = 0;  // drops of sweat still to fall before the super punch
};

}  // namespace zv
