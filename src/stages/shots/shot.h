#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "platform/clip.h"

namespace zv {

// What becomes of a piano volley when one of its three notes strikes something.
enum class PianoRule {
  SameFrame,  // the others may still score in that frame, and then fly on harmless
  EachNote,   // the others fly on and may each score
  FirstNote,  // the note vanishes at once and the others fly on harmless
  AllVanish,  // all three are gone in the next frame
};

// The few ways in which shots behave differently from stage to stage.
struct ShotRules {
  PianoRule piano = PianoRule::SameFrame;
  bool waveVanishesAtOnce = false;  // a voice wave is not seen in the frame in which it strikes
  bool tubaPassesBlockers = false;  // only the tuba's blast can be blocked, not its flight
};

// The battle as a shot knows it.
class FiringRange {
 public:
  virtual const Display& screen() const = 0;
  virtual const ShotRules& shotRules() const = 0;
  virtual Point muzzle() const = 0;  // where the hero stands
  virtual Point drift() const = 0;   // the step he was last steered by
  virtual const Clip& gem() const = 0;
  virtual const Clip& brain() const = 0;

  // The blocker that stops these pieces of a shot, if one does.
  virtual const Clip* block(std::span<const Clip> pieces) = 0;
  virtual void showPuff(Point place) = 0;
  virtual void soundHit() = 0;
  virtual void hitGem() = 0;

 protected:
  ~FiringRange() = default;
};

// `blocker`, if its picture touches any of the pieces.
const Clip* blockerMeeting(const Clip& blocker, std::span<const Clip> pieces);

// What one instrument fires on every beat. It holds its clips as children and uses them again at each launch.
class Shot : public Node {
 public:
  void launch();
  // One frame of flight, and then of striking whatever it has reached.
  void advance();
  void freeze();

 protected:
  explicit Shot(FiringRange& battle) : range(battle) {}

  virtual void restart() = 0;
  virtual void fly() = 0;
  virtual void strike() = 0;  // only while deadly

  template <std::size_t Count>
  std::array<Clip, Count> copiesOf(ArtName art) const {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
      return std::array<Clip, Count>{(static_cast<void>(Index), Clip(range.screen(), art))...};
    }
    (std::make_index_sequence<Count>{});
  }
  void addHidden(Clip& piece);
  static void start(Clip& piece, Point place);
  static void end(Clip& piece);

  static Point tipOf(const Clip& piece) { return piece.position() + Point{32, 0}; }
  const Clip* blockerOf(const Clip& piece) { return range.block({&piece, 1}); }
  bool touchesGem(const Clip& piece) const;
  void deflect(Point puff);
  void score(Point puff);

  static constexpr double usualSpeed = 16;

  FiringRange& range;
  bool deadly = false;  // it can still score or be blocked
};

}  // namespace zv
