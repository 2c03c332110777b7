#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "platform/temporary_folder.h"
#include "shell/scene.h"

namespace zv {

// The real game with no window and no audio device. A seed and a list of touches give the same run every
// time.
class Session {
 public:
  struct Setup {
    std::optional<std::filesystem::path> recordFolder;  // by default a fresh, temporary one
    std::uint64_t seed = 1;
    const SceneRegistry* scenes = &allScenes();
    std::filesystem::path data = dataFolder();
  };

  Session() : Session(Setup{}) {}
  explicit Session(Setup setup);
  ~Session();

  static std::filesystem::path dataFolder();

  Platform& platform() const { return *platform_; }
  Game& game() const { return *game_; }
  zelvane& world() const { return game_->world; }
  Scene& scene() const { return world().currentScene(); }
  // Grows at every scene switch, also one into the same scene.
  int switches() const { return switches_; }
  // Every scene switch so far, from where to where, in order; relaunches included.
  std::vector<std::pair<SceneId, SceneId>> waysTaken() const;

  // Kills the game where it stands and launches it again on the same records.
  void relaunch();
  // Closes the game, as a player does, once its records are written. Only `relaunch` may follow.
  void close() {
    noteWayTaken();
    game_.reset();
  }

  // Playing.
  void frames(int count = 1);
  // Runs frames until the condition holds. False if it has not after `most`.
  bool until(const Condition& condition, int most = 2000);
  void press(Point point) { touch(Touch::Press, point); }
  void move(Point point) { touch(Touch::Move, point); }
  void release() { touch(Touch::Release, {}); }
  void tap(Point point);
  void tapOn(const Node& node) { tap(node.bounds().centre()); }
  void closeBalloon() { tap(Balloon::closeArea.centre()); }

  // Looking.
  int balloon() const;      // the number of the open dialogue balloon, or 0
  int infoBalloon() const;  // the same for the info balloon
  // The clips of a symbol that are on the display and not hidden, bottom to top.
  std::vector<const Clip*> findAll(ArtName symbol) const;
  const Clip* find(ArtName symbol, std::size_t which = 0) const;
  // What the text fields on the display say, bottom to top.
  std::vector<std::string> texts() const;
  // The names of the sounds that play, oldest first.
  std::vector<std::string> sounds() const;

  // What a hand does to the screen. A release has no point of its own: it lifts where the pointer is.
  enum class Touch { Press, Move, Release };
  using Hand = std::function<void(Touch, Point)>;
  // Puts a hand between the player's touches and the game, for as long as the session lasts, relaunches
  // included: a recording sees each touch and passes it on, as a browser would, with `reach`.
  void touchThrough(Hand hand) { hand_ = std::move(hand); }
  void reach(Touch kind, Point point);

  // Arranging a test. A playthrough uses neither.
  void enter(SceneId id, Point entry);
  void carry(ItemId item, Point offset);

 private:
  void launch();
  void touch(Touch kind, Point point) { hand_ ? hand_(kind, point) : reach(kind, point); }
  // Notes the last switch, from the scene it left to the one the game is in now.
  void noteWayTaken();

  Setup setup_;
  std::optional<TemporaryFolder> temporary_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Game> game_;

  Subscription switchCounter_;
  int switches_ = 0;
  // The scene of the last switch is known only at the next one, or when asked.
  std::optional<SceneId> leaving_;
  std::vector<std::pair<SceneId, SceneId>> waysTaken_;
  Hand hand_;
};

}  // namespace zv
