#pragma once

#include "shell/walk/walk_scene.h"

namespace zv {

// The singer's hall: a micro world under the cafe's floor, which the hero walks small. Its ruler, the
// singer, wants the Eaternia song; once it is won he throws his chalice into the pit at his feet, whose edge
// lets the hero jump after it when the oven upstairs works again.
class eaternia4 : public WalkScene {
 public:
  static constexpr Point arrivals[] = {{480, 336}};  // from the cafe; he always walks in at the top
  static constexpr Point start{480, 84};

  eaternia4(zelvane& owner, Point entryPoint);

 private:
  void sceneset() override;
  void beforeWalk() override;
  void beforeStep() override;
  void buildHall();
  void addSinger();
  void addPitEdge();
  void shrink();
  void rise();
  void beginWalking();
  void throwChalice();

  // How he comes in: shrinking from the cafe, or lifted back up out of the pit.
  enum class Entry { Shrink, Rise };
  const Entry entryKind;
  bool scaling = true;
  int scaletime;
  bool throwsound = false;

  Clip Singer = clip("microeat"_art, {532, 84});
  Clip Microchalice = clip("microchalice"_art, {532, 84});
  Clip Qmark = clip("qmark"_art, {464, 400});
  Clip Bg1 = clip("eaternia4bg1"_art);
  Clip Bg2 = clip("eaternia4bg2"_art);
  Clip Bigguy = clip("guy"_art, {480, 336});
  Clip Guy2 = clip("guy2"_art, {480, 168});
  Clip Microguy = clip("microguy"_art, {480, 364});
  Clip Microshadow = clip("microshadow"_art, {480, 528});
};

}  // namespace zv
