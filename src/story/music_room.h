#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The room behind the school's door, which is first the music test room and then the rematch hall.
class MusicRoom : public WalkScene {
 public:
  static constexpr Point arrivals[] = {{784, 320}};

  using WalkScene::WalkScene;

 protected:
  // The frames of the heading on the blackboard.
  enum class Lesson { Test = 1, Passed, Rematches };

  static constexpr Rect doorway = rightEdge(-farOut, farOut);

  // The floor, the note with his talks, and the player.
  void furnish(Lesson lesson, std::vector<Talk> talks);
  // The walls, and the way back to the school yard.
  void enclose(Condition mayLeave = {});

 private:
  Clip Note = clip("note"_art, {112, 304});
  Clip Qmark = clip("qmark"_art, {96, 288});
};

}  // namespace zv
