#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "shell/scene.h"

namespace zv {

// The blueprint of the statue and its seven fragments, which the story's puzzle and its replay share. A
// fragment is dragged into its outline, turned and mirrored with the three buttons until it shows upright,
// and seats itself when it is let go there.
class Blueprint {
 public:
  static constexpr int pieceCount = 7;
  static constexpr std::size_t none = 99;  // of `thisone`
  // The fragments, and the stencils beneath the blueprint that take each one in.
  static constexpr std::array<ArtName, pieceCount> pieceArt{
      "stat1"_art, "stat2"_art, "stat3"_art, "stat4"_art, "stat5"_art, "stat6"_art, "stat7"_art};
  static constexpr std::array<ArtName, pieceCount> holeArt{"hole1"_art, "hole2"_art, "hole3"_art, "hole4"_art,
                                                           "hole5"_art, "hole6"_art, "hole7"_art};
  // Where each fragment's origin sits in the finished statue.
  static constexpr std::array<Point, pieceCount> slots{
      {{300, 156}, {372, 368}, {696, 92}, {652, 276}, {532, 412}, {372, 568}, {560, 596}}};
  static constexpr Point flipAcrossPlace{880, 80};  // mirrors left to right
  static constexpr Point flipUpPlace{80, 560};      // mirrors top to bottom
  static constexpr Point turnPlace{880, 560};       // a quarter turn clockwise
  static constexpr Point exitPlace{80, 80};

  struct Piece {
    Clip* clip;
    int number;    // 1 to 7
    int turn = 0;  // 0, 90, 180 or -90
  };

  explicit Blueprint(Scene& scene);

  // Lays out the stencils, the blueprint and the buttons, and strews the fragments.
  void build();
  // From the closing of the opening balloon until every fragment sits or the exit is pressed.
  bool running = false;
  Action onExit;  // the exit button, which also ends the run

  void press(Point point);
  void drag(Point point);
  void release();

  bool solved() const { return statstore.empty(); }
  static bool upright(const Clip& piece, int turn);

  // The chalice of the win, above the fragments: the first call shows it, and each flashes and grows it.
  // Gives its width, in times its own.
  double flashChalice();
  void hideChalice() { Mega->visible = false; }

 private:
  void strew(Clip& piece);
  bool meetsButton(const Node& node) const;
  void mirror(bool onScreenUpDown);
  void turn();
  void seat();

  Scene& scene_;
  Display& display_;
  Random& random_;
  Clip* POINT = nullptr;
  std::array<Clip*, pieceCount> holes_{};
  Clip* Statuebg = nullptr;
  Clip* La = nullptr;
  Clip* Ua = nullptr;
  Clip* Ra = nullptr;
  Clip* Ea = nullptr;
  Clip* Mega = nullptr;
  std::vector<Piece> statstore;  // the loose fragments, in the order of their numbers
  std::size_t thisone = 0;
  bool donescan = false;
  bool held_ = false;
  Point grab_;  // xtemp, ytemp
  double alphhold = 1;
};

// The story's puzzle, begun by handing H the statue piece. It returns to the square where the player stood.
class statuegame : public Scene {
 public:
  using Scene::Scene;

 private:
  void sceneset() override;
  void updateScene() override;
  void onPress(Point point) override { puzzle.press(point); }
  void onMove(Point point) override { puzzle.drag(point); }
  void onRelease(Point) override { puzzle.release(); }
  void goBack() { leaveTo(SceneId::Alph2, entry); }

  enum class Phase { Intro, Puzzle, Won, Left };
  Blueprint puzzle{*this};
  Phase phase = Phase::Intro;
};

}  // namespace zv
