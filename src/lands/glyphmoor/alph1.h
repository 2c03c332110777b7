#pragma once

#include <array>

#include "shell/walk/walk_scene.h"

namespace zv {

// The Glyphmoor gate, west of home. N sends the player to the word tree, whose game wins the flute; P and
// E only talk, and the tree lets its leaves fall all the while.
class alph1 : public WalkScene {
 public:
  static constexpr Point fromHome{880, 320};
  static constexpr Point fromSquare{80, 320};
  static constexpr Point fromWordsGame{456, 416};
  static constexpr Point arrivals[] = {fromHome, fromSquare, fromWordsGame};

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeStep() override;
  void afterStep() override;
  void addTree();
  void addLetters();
  void addN();
  void layFlute();
  void dropZant(Clip& zant);

  Clip Alph1spc = clip("alph1spc"_art);
  Clip _N = clip("_n"_art, {800, 512});
  Clip _P = clip("p"_art, {760, 128});
  Clip _E = clip("e"_art, {288, 400});
  Clip Qmark = clip("qmark"_art, {832, 512});
  std::array<Clip, 4> zants{clip("letterleaf"_art), clip("letterleaf"_art), clip("letterleaf"_art),
                            clip("letterleaf"_art)};
  Clip* treeArrow = nullptr;
  bool playgame = false;  // the tree was touched while it starts the game
};

}  // namespace zv
