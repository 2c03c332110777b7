#pragma once

#include <memory>

#include "menus/sliding_screen.h"
#include "shell/scene.h"

namespace zv {

// The title: a pan across the kingdom to the intro song, the logo, and the ways into a game. The buttons come
// when the song ends, or at the first tap.
class introscreen : public Scene {
 public:
  using Scene::Scene;

 private:
  enum class Phase { Pan, Logo, Resting };

  struct RisingNote {
    Clip clip;
    Point start;  // it sets out from here, or somewhere to the right
    Point step;
  };

  void sceneset() override;
  void updateScene() override;
  void onPress(Point) override;

  void pan();
  void skipPan();
  void beginLogo();
  void fadeInLogo();
  void rest();
  void raiseNotes();
  void restart(RisingNote& note);
  void throwInstrument();
  void flyInstrument();

  void endsound();
  void addButton(ArtName art, Point place, Action action);
  template <class Menu>
  void open();
  void newgame();

  Phase phase = Phase::Pan;
  bool introPlays = true;
  int dudFrame = 0;

  Clip Cloud1 = clip("happy5cloud"_art, {960, 64});
  Clip Cloud2 = clip("happy5cloud"_art, {1080, 168});
  Clip Cloud3 = clip("happy5cloud"_art, {480, 128});
  Clip Staff = clip("staff"_art, {1257, 8});
  Clip Intromountains = clip("intromountains"_art, {-53, 352});
  Clip Introhills = clip("introhills"_art, {-52, 400});
  Clip Castle = clip("introcastle"_art, {-52, 344});
  Clip Dud = clip("dud"_art, {1138, 352});
  Clip Logo = clip("logo"_art);
  RisingNote b1{clip("brainnote"_art), {40, 640}, {-1, -4}};
  RisingNote b2{clip("brainnote"_art), {120, 720}, {-2, -6}};
  RisingNote b3{clip("brainnote"_art), {200, 800}, {-2, -8}};
  RisingNote b4{clip("brainnote"_art), {256, 880}, {-2, -6}};

  std::unique_ptr<Clip> thrown;
  Point velocity;
  std::unique_ptr<SlidingScreen> menu;  // while one is up, the buttons do not answer
};

}  // namespace zv
