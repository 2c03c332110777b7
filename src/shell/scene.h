#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/pixel_perfect.h"
#include "shell/balloons.h"
#include "shell/zelvane.h"

namespace zv {

inline bool touching(const Node& a, const Node& b) { return PixelPerfect::test(a, b); }
inline bool touching(const PixelPerfect::Placed& a, const Node& b) { return a.touches(b); }

// The play area, less its bottom edge: where a press counts.
constexpr bool onPlayArea(Point point) { return playArea.contains(point) && point.y < playArea.bottom; }

// One screen of the game, from the switch that makes it to the switch that replaces it.
//
// A scene builds itself in `sceneset` and advances in `updateScene`. It stands still while the menu is open,
// carries out the menu's loads by itself, and when it leaves, its handlers and looping sounds stop with it.
class Scene : public Node {
 public:
  // A scene that the player walks into lists the places instead.
  static constexpr Point arrivals[] = {{0, 0}};

  Scene(zelvane& owner, Point entryPoint);

  zelvane& world;
  Node overlays;  // always just above the scene: the pad, the balloons, the floating text
  Balloons balloons{world, overlays};
  // A press on the play area while the menu is closed, before the balloons have seen it.
  Signal<Point> touched;

  // For the scene switch.
  void begin();
  void end();

  // The result card has been tapped away: the battle may begin.
  virtual void getgoing() {}
  // A panel of the scene's own is up, such as a shop's, which the player closes himself.
  virtual bool panelOpen() const { return false; }
  // The scenes that its ways out lead to, once it has begun, the likeliest first; here those that its talks,
  // games and lifts lead to.
  virtual std::vector<SceneId> leadsTo() const;

  // Shows a floating text in place of the one that runs: over everything, or at the top of `layer` so far,
  // where what the scene adds later lies over it.
  void announce(const std::string& text, double offsetY = 0, Node* layer = nullptr);
  // A floating text is still on show.
  bool announcing() const { return Textblast && Textblast->parent(); }
  // Takes the floating text that runs, if any, out of sight before its time.
  void hideAnnouncement() {
    if (Textblast) Textblast->visible = false;
  }

 protected:
  virtual void sceneset() = 0;
  // Once a frame while the menu is closed, whether or not a balloon is open.
  virtual void updateScene() {}
  // Once a frame before that, also while the menu is open.
  virtual void updateAlways() {}

  // A press on the play area while no balloon and no menu is open, and any move or release.
  virtual void onPress(Point) {}
  virtual void onMove(Point) {}
  virtual void onRelease(Point) {}

  // A clip to hold as a member, not yet on the display.
  Clip clip(ArtName name, Point place = {}) const { return {display, name, place}; }
  // A clip on top of the scene that the scene need not hold.
  Clip& show(ArtName name, Point place = {}) { return make<Clip>(display, name, place); }

  Channel play(SoundName name, int times = 1) { return world.playEffect(name, times); }
  // A sound that stops when the scene ends.
  Channel playWhileHere(SoundName name, int times = 1);
  void afterSound(Channel channel, Action action) { hold(channel.onEnd(std::move(action))); }
  void whenPressed(Node& button, Action action);
  // Keeps a subscription until the scene ends.
  void hold(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

  // A story minigame's way out. The scene asks `quitPressed` in its next frame, and leaves as it sees fit.
  // It answers only while `armed`, if that is given, and not at a point where `coveredAt` says that something
  // of the scene drawn over the button takes the press.
  void addQuitButton(Point place, Condition armed = {}, std::function<bool(Point)> coveredAt = {});
  bool quitPressed() const { return XITGO; }

  // Announces it, the first time only, as `announce` does.
  void unlockMinigame(MinigameId minigame, double offsetY = 200, Node* layer = nullptr);

  void leaveTo(SceneId next, Point nextEntry) { world.scenechange(next, nextEntry); }
  // True once the scene has been replaced. It stays whole until the end of the frame, but must do no more.
  bool gone() const { return gone_; }

  Display& display;
  Random& random;
  const Point entry;

 private:
  void runFrame();
  void routePress(Point point);

  std::unique_ptr<textblast> Textblast;
  std::vector<Subscription> subscriptions_;
  std::vector<Channel> sounds_;
  bool XITGO = false;
  bool gone_ = false;
};

}  // namespace zv
