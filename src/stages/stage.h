#pragma once

#include <array>
#include <memory>
#include <optional>

#include "shell/input.h"
#include "shell/scene.h"
#include "shell/songs.h"
#include "stages/backdrop.h"
#include "stages/band.h"
#include "stages/beat_timer.h"
#include "stages/fanfare.h"
#include "stages/shots/shot.h"
#include "stages/track_bar.h"

namespace zv {

// What sets one stage apart from the others, short of its hazards.
struct StageSettings {
  struct Placed {
    ArtName art;
    Point place;
  };
  struct Verdicts {
    BalloonId win;
    BalloonId loss;
  };

  SongId song;
  double tempo;  // beats a minute; a beat is one bar of the music
  int beatsPerVerse = 8;
  Backdrop::Art backdrop;
  Placed brain;
  Point shadow;
  Placed gem;
  ArtName wall = "brainwall"_art;
  std::optional<BalloonId> briefing;  // between the count-in and the music
  Verdicts verdicts;
  std::optional<Verdicts> rematchVerdicts;  // if they differ
  ShotRules shots;
};

// A rhythm battle. On every beat the current track's instrument fires from the hero, and each hit on the
// gem adds a fifth to that track. Three full tracks win; the end of the third verse loses.
//
// A stage gives its settings, moves its brain, and adds its hazards through the hooks (docs/stages.md).
class Stage : public Scene, protected FiringRange {
 public:
  enum class Phase { Loading, CountIn, Ready, Running, Won, Lost };

  static constexpr int verses = 3;
  static constexpr Point heroStart{32, 400};
  // Where the hero may stand, but for the wall.
  static constexpr Rect floorBounds{16, 296, playArea.right, 616};

  Phase phase() const { return phase_; }
  int beatsTaken() const { return loopcount; }
  const BeatTimer& beatClock() const { return timer; }
  const TrackBar& trackBar() const { return bar; }
  const Clip& hero() const { return dood; }
  const Clip& gem() const final { return Gem1; }

 protected:
  Stage(zelvane& owner, Point entryPoint, const StageSettings& settings);

  // The hooks. Hazards go among the clips below with `add`, `addBelow` and `addAbove`.
  virtual void addHazards() {}
  // In each frame of play, in this order: these two, the shot's flight, `moveHero`, the verdict, `endFrame`.
  virtual void moveBrain() = 0;
  virtual void moveHazards() {}
  virtual void moveHero();
  virtual void endFrame() {}
  // Asked on every beat. A hero who cannot fire has no solo either.
  virtual bool canFire() const { return true; }
  const Clip* block(std::span<const Clip>) override { return nullptr; }
  Point drift() const override { return Input.step(); }
  // The end balloon has opened, and the world has been told.
  virtual void battleEnded(bool /*won*/) {}
  // The end balloon has been closed.
  virtual void leaving() {}

  // Moves the brain with its shadow and its gem.
  void shiftBrain(Point step);
  // A brain's downward `speed`, reversed beyond the top and the bottom of the swing that most brains keep to.
  double swung(double speed) const;

  // The usual `moveHero` is `readInput` and then `walk`, which is the four steps after it.
  void readInput();
  void walk();
  void stepAcross(double dx);
  void stepDown(double dy);
  void keepOnFloor();
  void standIfIconHeld();

  const bool rematch;
  Backdrop backdrop;
  TrackBar bar;
  Clip dood;
  Clip Brainwall;
  Clip Brainshad;
  Clip Brain1;
  Clip Gem1;
  input Input;
  Point stoodAt = heroStart;  // before this frame's walk

 private:
  void sceneset() final;
  void updateScene() final;
  // Any release, even one off the play area: a finger that slid off the screen must not leave him frozen.
  void onRelease(Point) final { bar.doodstop(); }

  void onLoaded(const Bank* bank);
  void countIn();
  void startBattle();
  void playFrame();
  void takeBeat();
  void loopGem();
  void judge();
  void endBattle(bool won);
  void leave();
  std::array<Clip*, 6> animated();

  const Display& screen() const final { return display; }
  const ShotRules& shotRules() const final { return settings_.shots; }
  Point muzzle() const final { return dood.position(); }
  const Clip& brain() const final { return Brain1; }
  void showPuff(Point place) final { fanfare_.puff(place); }
  void soundHit() final;
  void hitGem() final;

  const StageSettings settings_;
  const SongInfo& song_;
  const BankNames names_;
  Phase phase_ = Phase::Loading;
  Clip Mental;
  Fanfare fanfare_;
  const Bank* bank_ = nullptr;
  std::optional<Band> band_;
  BeatTimer timer;
  int loopcount = 0;
  std::array<std::unique_ptr<Shot>, trackCount> Testshot;
  Shot* currentshot = nullptr;
};

}  // namespace zv
