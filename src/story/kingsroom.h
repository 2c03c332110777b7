#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The throne room, where the story's quest is given and where it ends. The king asks for the eight chalices,
// then for the census, and then lets the player try to make him sing.
class kingsroom : public WalkScene {
 public:
  static constexpr Point arrivals[] = {{480, 560}};

  using WalkScene::WalkScene;

 private:
  void sceneset() override;
  void addKing();
  void addGuests();
  bool hasAllChalices() const;
  void askForChalices();
  void acceptChalices();
  void offerKingsSong();
  void fadeend();
  void stepFade();

  Clip King = clip("king"_art, {464, 152});
  Clip Qmark = clip("qmark"_art, King.position());
  Dark darkness{display};
  int fadedFrames = 0;
};

}  // namespace zv
