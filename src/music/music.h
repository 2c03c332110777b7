#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/balloons.h"
#include "shell/zelvane.h"

namespace zv {

// The line-up screen: a theatre that rises over the scene, on whose stage the player stands three instruments
// from the panel. The only way out is Play.
class music : public Node {
 public:
  // `closed` is called when it has sunk away, and may destroy it.
  music(zelvane& owner, SongId song, std::function<void(const LineUp&)> played, Action closed);
  ~music() override;

 private:
  void buildTheatre(SongId song);
  void rise();
  void sink();

  void Instrumentselect();
  void manageMouseOver(InstrumentId instrument);
  void addinstrument(InstrumentId instrument);
  void resetmusicset();
  void playmusicset();
  void takeButtonsAway();
  void lightPanel();

  zelvane& world;
  Display& display;
  Clip Instrumenttext;
  Clip Resetmusic;
  Clip Playmusic;
  LineUp instruments;
  std::vector<std::unique_ptr<Node>> Selected;  // what stands in the slots

  std::function<void(const LineUp&)> played_;
  Action closed_;
  Subscription slide_;
  Subscription resetPress_;
  Subscription playPress_;
  std::vector<Subscription> armedIcons_;
};

}  // namespace zv
