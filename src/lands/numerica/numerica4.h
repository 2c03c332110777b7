#pragma once

#include <array>

#include "shell/walk/walk_scene.h"

namespace zv {

// One's hall, at the far end of Numerica. One rules the land from a winner's podium, with an empty hatch
// where his heart should be. He takes the heart of peace from the player and offers the Numerica song; after
// a loss he offers it again, and once it is won he is glad, the hall plays the player's line-up and the
// statue piece lies on the floor for Glyphmoor.
class numerica4 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {{480, 80}};  // from the mirror hall
  static constexpr Point onesPlace{440, 408};

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void beforeStep() override;
  void addOne();
  void layStatuePiece();
  void takeHeart();

  // Embers of numerals that rise out of the hall's four braziers and go up into the dark.
  struct Ember {
    Clip clip;
    double speed;
    double lowest;  // above this y it has gone, and a new one comes out of the brazier
    double mouth;   // where it comes out
  };
  Ember ember(double x, int highestStart, double speed, double lowest, double mouth);
  void rise(Ember& ember);

  // He is a container, so that his mood can change while his outline and his talks stay.
  Node One;
  Clip Sad = clip("_1sad"_art);
  Clip Mid = clip("_1"_art);
  Clip Happy = clip("_1happy"_art);
  // The front corners' embers rise fast from the floor; those of the braziers beside the number line slowly.
  // Each comes in somewhere on its way up.
  std::array<Ember, 4> embers{
      ember(48, 49, 4, -40, 528),
      ember(232, 24, 2, -52, 232),
      ember(608, 24, 2, -52, 232),
      ember(792, 49, 4, -40, 528),
  };
};

}  // namespace zv
