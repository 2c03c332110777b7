#pragma once

#include <initializer_list>

#include "support/game_test.h"

namespace zv {

// Somebody playing the game from its launch. He may read the display and the world to decide what to do,
// but all that he does is touch the screen.
class Journey : public Player {
 public:
  struct Manner {
    bool pad = false;
    // The game is killed in every scene that he comes to, and he goes on from its autosave.
    bool unlucky = false;
  };

  explicit Journey(Manner how) : manner(how) {}

  const Manner manner;

  // Sits through the loading screen, taps the opening away and presses one of the title's buttons.
  void fromTheTitle(ArtName button);
  // Closes balloons and waits out cut-scenes until he can walk, or is in a scene or screen of another kind.
  void settle();
  // Along these exits, one after the other.
  void go(std::initializer_list<SceneId> way);
  // Walks into somebody, who may be walking too, and hears him out.
  void meet(ArtName who, std::size_t which = 0);
  // Walks onto something, and lets what follows run its course.
  void touch(ArtName what);
  void putDownItem();
  // Takes up a ruler's offer with that band, and again after a loss, until the song is won.
  void winSong(ArtName ruler, const LineUp& band, std::size_t which = 0);
  // He has just come to this walk scene, by an exit or from a minigame.
  void arriveIn(SceneId expected);
  // Saves the game from the menu, and loads it straight back: he stands where he stood, nothing of the story
  // is lost, and he goes on from there. His hands must be empty, since a touch beside what he carries sets it
  // down, and the scene one that puts a loaded game where it was saved (a tower floor puts it by the lift).
  void saveAndLoad();

  bool completed(QuestId quest) const { return std::ranges::count(world().completedquests, quest) > 0; }
};

// A step that fails ends its leg, since every later one would fail with it.
#define STEP(step) ASSERT_NO_FATAL_FAILURE(step)

// The legs of the playthrough. Each begins where the one before it ends; a new land adds its own.
void takeTheFirstRoad(Journey& journey);
void helpTheHomeKingdom(Journey& journey);
void crossHappid(Journey& journey);
void crossGlyphmoor(Journey& journey);
void crossEaternia(Journey& journey);
void crossPartopia(Journey& journey);
void crossFeard(Journey& journey);
void crossRelaxia(Journey& journey);
void crossNumerica(Journey& journey);
void crossTechville(Journey& journey);
void playTheEnding(Journey& journey);

}  // namespace zv
