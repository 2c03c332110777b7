#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "shell/scene.h"

namespace zv {

// The lift of the Techville tower, the only way between its five floors. There is nobody to steer: the left
// of the screen is the floor the cabin stands at, seen through the open door, and the right a panel of
// sixteen numbered buttons and a lobby button. Three buttons make a code; four codes ride to floors 2 to 5
// and a fifth warps to the castle. A tap on the open door steps out again. The lift tells no code itself:
// the lords of the tower do.
class elevator : public Scene {
 public:
  static constexpr int buttons = 16;
  static constexpr int castle = 6;  // the warp's target, after the floors 1 to 5
  struct Code {
    std::array<int, 3> presses;  // button labels, in order
    int target;                  // 2 to 5, or `castle`
  };
  // In the order in which a complete code is tried.
  static constexpr Code codes[] = {
      {{12, 4, 9}, 2}, {{6, 14, 1}, 3}, {{11, 2, 13}, 4}, {{7, 5, 10}, 5}, {{3, 16, 8}, castle},
  };
  static constexpr Point lobbyPlace{480, 568};
  static constexpr Point floorArrival{136, 304};
  static constexpr Point castleArrival{800, 320};
  static constexpr Point techPlace{-176, 280};
  static constexpr int doorStep = 8;
  // Button n (1 to 16): four rows of four, 120 points apart across and 128 down.
  static constexpr Point buttonPlace(int n) { return {400 + 120 * ((n - 1) % 4), 48 + 128 * ((n - 1) / 4)}; }

  elevator(zelvane& owner, Point entryPoint);

  std::vector<SceneId> leadsTo() const override;

  // For whoever watches the panel.
  int presses() const { return presscount; }
  const std::vector<std::string>& pressed() const { return floorinput; }
  bool closing() const { return doorclose; }
  int target() const { return wingame; }
  const Clip& button(int n) const { return Buttons[n - 1]; }
  const Clip& lobbyButton() const { return Elobby; }
  const Clip& floorView() const { return Elevatorbg1; }
  const Clip& door() const { return Elevatordoor; }
  const Clip& peekingLord() const { return Elevatortech; }

 private:
  void sceneset() override;
  void updateScene() override;
  void onPress(Point point) override;

  void moveDoor();
  void peek();
  void testCode();
  bool accepts(const Code& code) const;
  void ride(int to);
  void refuse();
  void record(int reached);
  void arrive(int floor, Point at);
  Channel sound(SoundName name, int times = 1);

  Clip Microshadow = clip("microshadow"_art);  // the pointer probe, beneath everything
  Clip Elevatorbg1 = clip("elevatorbg1"_art);
  Clip Elevatortech = clip("elevatortech"_art, techPlace);
  Clip Elevatordoor = clip("elevatordoor"_art, {280, 0});
  Clip Elevatorbg2 = clip("elevatorbg2"_art, {304, 0});
  std::deque<Clip> Buttons;
  Clip Elobby = clip("elobby"_art, lobbyPlace);

  int presscount = 0;  // 3: a code to test on the next frame; 4: locked while a buzz or a ride runs
  std::vector<std::string> floorinput;
  bool doorclose = false;
  int wingame = 0;
  bool moved = false;
  bool goout = false;
  int etime = 150;
  bool edoorplay = false;
  bool esound = false;
  std::vector<int> estore;
  Channel clicksound;  // the lift's latest sound; the ride's steps hang on its end
};

}  // namespace zv
