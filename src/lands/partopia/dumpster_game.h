#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/scene.h"

namespace zv {

// The dumpster fashion game, as the story and the replay share it: a heap of 36 pieces, clothes and junk,
// from which a shirt, pants and two shoes are dragged onto the dress form at the right, under a row of melt
// cubes that fills up. Each keeps its own pace, request balloons and ends.
class DumpsterGame : public Scene {
 public:
  enum class Kind { Shirt, Pants, LeftShoe, RightShoe, Junk };
  static constexpr int garmentKinds = 4;
  static constexpr int pieceCount = 36;
  static constexpr int requestCount = 5;
  static constexpr int mixedRequest = 3;       // four pieces of four different styles
  static constexpr double dressingEdge = 776;  // a piece whose x is this or more is on the dress form
  // Where each garment sits when it is worn, by kind.
  static constexpr std::array<Point, garmentKinds> wearSpots{
      {{808, 272}, {824, 400}, {808, 560}, {888, 560}}};
  static constexpr Point firstCube{136, 24};
  static constexpr double cubeStep = 24;
  static constexpr int cubeCount = 26;

  struct Piece {
    std::unique_ptr<Clip> clip;
    Kind kind;
    std::string style;
  };
  using Outfit = std::array<std::string, garmentKinds>;  // the worn styles, by kind

  // Whether the worn styles answer that request.
  static bool rightOutfit(int request, const Outfit& worn);
  // The colour code of a worn style, as the kick-out dresses the unpopular person in it.
  static std::string colourOf(Kind kind, const std::string& style);

  DumpsterGame(zelvane& owner, Point entryPoint, int cubeFrames);

  // The heap, first drawn lowest.
  const std::vector<Piece>& pile() const { return clothesin; }
  const Outfit& worn() const { return wearing; }
  // All four spots hold a garment.
  bool dressed() const;

 protected:
  // In `sceneset`: the background, the heap, scattered, and the magazine's page with the look it asks for.
  void setUpPile(int request);
  // One frame of the melt: true in the frame of the last cube.
  bool meltStep();
  // Whether a press may pick a piece up and a release may put it down.
  virtual bool handsFree() const = 0;

 private:
  void onPress(Point point) override;
  void onMove(Point point) override;
  void onRelease(Point point) override;
  void shuffle();
  void scatter(Piece& piece);
  void throwBack(Piece& piece, bool keepHeight);
  void wear(Piece& piece);
  static int spotOf(Kind kind) { return static_cast<int>(kind); }

  const int cubeFrames_;
  Clip Pointdood = clip("pointdood"_art);  // the fingertip that picks, under the background
  Clip Dumpgamebg = clip("dumpgamebg"_art);
  Node cubes;  // above the background, below every piece
  Node heap;
  std::vector<std::unique_ptr<Clip>> cubestore;
  std::vector<Piece> clothesin;
  std::array<bool, garmentKinds> filled{};
  Outfit wearing;
  std::optional<Point> grab_;  // the press point less the held piece's place
  int meltcount = 0;
  double meltcubex = firstCube.x;
};

}  // namespace zv
