#pragma once

#include <deque>

#include "shell/scene.h"

namespace zv {

// Bone picking, as the Feard king's table and its replay share it. Pieces of meat on the bone slide in one
// after the other from beyond the edges of the screen toward its middle, slowing down until they lie still
// on the table. Three taps pick a fresh piece clean; a tap on a piece of rotten flesh spoils the meal.
//
// There is no walking and no input controller: the scene takes the taps itself.
class BonePicking : public Scene {
 public:
  static constexpr Point middle{480, 320};  // where every piece heads for
  static constexpr double entrySpeed = 20;  // points a frame as a piece comes in
  static constexpr int cleanBone = 4;       // the last frame of `flesh`
  static constexpr int lingering = 96;      // frames from the last piece to the check: four seconds to finish

  // One piece on the table: `flesh` or `rottenflesh`, and its speed on each axis.
  struct Piece {
    Piece(const Display& display, ArtName art, Point place, bool isRotten, Point velocity)
        : clip(display, art, place), rotten(isRotten), speed(velocity) {}
    Clip clip;
    bool rotten;
    Point speed;
  };

  // In the order they came in, so the newest lies on top.
  const std::deque<Piece>& pieces() const { return fleshstore; }

 protected:
  using Scene::Scene;

  enum class Phase {
    Opening,  // the opening balloon is open
    Picking,  // the pieces come in and glide, and taps pick them
    Spoilt,   // rotten flesh was tapped; the scene says so on its next frame
    Over,     // the end is shown; the scene waits to be left
  };

  // The probe under all, then the table. The opening balloon comes next, and `startPicking` after it.
  void setTable();
  void startPicking() { phase = Phase::Picking; }

  // The frame of each phase.
  void updateScene() override;
  // A playing frame of the scene's own.
  virtual void pickingFrame() = 0;
  // The frame after a rotten tap.
  virtual void spoilt() = 0;

  // One playing frame of the pieces: the count-down to the check once all `pieces` are out, a new piece when
  // one is due (then `wait` frames to the next), the glide. True once the check is due.
  bool advance(int pieces, int wait);
  // Some fresh piece still has meat on it.
  bool meatLeft() const;
  // Takes every piece off the table.
  void clearTable() { fleshstore.clear(); }
  // A tap there would find a piece.
  bool pieceUnder(Point point) { return pieceAt(point) != nullptr; }

  // Starts the end sound, which holds every tap and balloon until it has played out; then `endsound` runs.
  Channel barf();
  virtual void endsound() {}
  bool barfplay = false;

  // A tap took meat off a piece, before the piece shows it.
  virtual void pickedMeat() {}
  // A tap found rotten flesh, and the end sound has started.
  virtual void tappedRotten(Channel endSound) = 0;

  Phase phase = Phase::Opening;
  int bonewait = 0;          // frames until the next piece may come in
  int endcount = lingering;  // frames left, once all are out, before the check

 private:
  void onPress(Point point) override;
  void bringPiece();
  void glide();
  Piece* pieceAt(Point point);

  Clip Microshadow = clip("microshadow"_art);  // the pointer probe, never seen
  Clip Bonepickbg = clip("bonepickbg"_art);
  std::deque<Piece> fleshstore;
};

}  // namespace zv
