#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "shell/scene.h"

namespace zv {

// The peel toss, as the story and the replay share it: each swipe from the turnip throws one peel, the
// faster the swipe the harder, and five turnips of five peels each are all there is.
class PeelToss : public Scene {
 public:
  // What the story and the replay have of their own.
  struct Rules {
    ArtName background;
    ArtName basketFront;
    Point frontPlace;
    Point openingPlace;
    Point arrowPlace;
    double snap;          // divided by the swipe's milliseconds, it adds to the speed
    double backhandPace;  // how much of its sideways speed a toss up and to the left keeps
    int spins;            // a peel turns by fewer degrees a frame than this
    double floor;         // a flight ends below this line
  };

  PeelToss(zelvane& owner, Point entryPoint, const Rules& rules);

 protected:
  void setKitchen();
  void showCount() { Peelingbg.field("peelcount").text = std::to_string(peelcount); }
  // One frame of the turnip change and the flight.
  void stepToss();
  bool flying() const { return flight_.has_value(); }
  bool outOfTurnips() const { return turpcount < 0; }
  void winTurnipBack();
  // One step of a mus's way in from the right, or out again. True once he is there.
  static bool slideIn(Clip& mus);
  static bool slideOut(Clip& mus);

  virtual bool mayToss() const { return true; }
  // Whether a peel that first meets the basket at this x drops in.
  virtual bool clearsRim(double peelX) const = 0;

  Clip Peelingspc;  // the basket's lid and mouth, which catch
  Clip Peelingobj;  // its front
  Clip Mhappy;
  Clip Mmad;
  Channel ptune;
  int peelcount = 0;

 private:
  struct Swipe {
    Point from;
    std::int64_t startedAt;
  };
  struct Flight {
    Point velocity;
    int rotationspeed;
    int gravtime = 0;
    bool hitit = false;  // only the first touch of the basket counts
  };

  void onPress(Point point) override;
  void onRelease(Point point) override;
  Point launchVelocity(const Swipe& swipe, Point to) const;
  void takePeel();
  void showReserve();
  void changeTurnip();
  void fly();
  void catchPeel();

  const Rules rules_;
  Clip Peelingbg;
  Clip Turp;
  std::array<Clip, 4> Turpicons;
  Clip Peel = clip("peel"_art);
  Clip Arrow;
  Clip dood = clip("guy2"_art);  // unseen: the fingertip
  int turpcount = static_cast<int>(Turpicons.size());
  bool changeturp = false;
  std::optional<Swipe> swipe_;
  std::optional<Flight> flight_;
};

}  // namespace zv
