/*
 * Runs the game on a platform of its own and lets a caller touch the screen and read back what is
 * shown and heard. A launch builds the platform, then the game on it, then a subscription that
 * follows scene switches. Touches go through the hand, if one is set, and reach the display by
 * `reach`. The clock moves on only in `frames`, so a caller alternates touches with frames.
 */
#include "drive/session.h"

#include "shell/walk/walk_scene.h"
#include "shell/world_keys.h"

namespace zv {
namespace {

template <class T>
void collectShown(const Node& node, std::vector<const T*>& found) {
  // A hidden node hides its whole branch. Taking a parent before its children keeps the list
  // bottom to top.
  if (!node.visible) return;
  if (const auto* match = dynamic_cast<const T*>(&node)) found.push_back(match);
  for (const Node* child : node.children()) collectShown(*child, found);
}

}  // namespace

Session::Session(Setup setup) : setup_(std::move(setup)) {
  // `temporary_` is declared before the platform and the game, so the folder outlives both.
  if (!setup_.recordFolder) setup_.recordFolder = temporary_.emplace().path();
  launch();
}

Session::~Session() = default;

std::filesystem::path Session::dataFolder() { return ZELVANE_DATA; }

// A game still standing on the old platform must be gone before this replaces it. The seed goes up
// with each launch: from 1, a relaunch gets 2.
void Session::launch() {
  platform_ = std::make_unique<Platform>(Platform::Setup{setup_.data, *setup_.recordFolder, setup_.seed++});
  game_ = std::make_unique<Game>(*platform_, *setup_.scenes);
  switchCounter_ = world().sceneEnding.subscribe([this] {
    ++switches_;
    // `reset` empties the pointer before it destroys the game, so a scene that ends with the game
    // is counted but notes no way.
    if (!game_) return;  // the game closing
    noteWayTaken();
    leaving_ = world().scene;
  });
}

// For scenes A, B, C: the end of A only sets `leaving_` to A, and the end of B notes A to B and
// sets it to B. B to C waits for the next end, a close or a relaunch.
void Session::noteWayTaken() {
  if (leaving_ && game_) waysTaken_.emplace_back(*std::exchange(leaving_, std::nullopt), world().scene);
}

std::vector<std::pair<SceneId, SceneId>> Session::waysTaken() const {
  std::vector<std::pair<SceneId, SceneId>> ways = waysTaken_;
  if (leaving_ && game_) ways.emplace_back(*leaving_, world().scene);
  return ways;
}

void Session::relaunch() {
  noteWayTaken();
  game_.reset();
  launch();
}

void Session::frames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    platform_->runFrame();
    // Counted from the total and multiplied before dividing, so rounding never adds up: at 30
    // frames a second, three frames make 100 ms, not 99.
    platform_->setTime(std::int64_t{platform_->display.frameCount()} * 1000 / framesPerSecond);
  }
}

bool Session::until(const Condition& condition, int most) {
  // Asked before the first frame, so a condition that already holds runs none.
  for (int frame = 0; frame < most && !condition(); ++frame) frames();
  return condition();
}

void Session::reach(Touch kind, Point point) {
  Display& display = platform_->display;
  switch (kind) {
    case Touch::Press:
      return display.press(point);
    case Touch::Move:
      return display.move(point);
    case Touch::Release:
      return display.release();
  }
}

void Session::tap(Point point) {
  press(point);
  frames();
  release();
}

int Session::balloon() const {
  const auto& open = scene().balloons.Speech;
  return open ? open->Leftballoon.currentFrame() : 0;
}

int Session::infoBalloon() const {
  const auto& open = scene().balloons.Info;
  return open ? open->Infoballoon.currentFrame() : 0;
}

std::vector<const Clip*> Session::findAll(ArtName symbol) const {
  std::vector<const Clip*> clips;
  collectShown(platform_->display.stage, clips);
  std::erase_if(clips, [symbol](const Clip* clip) { return clip->symbol().name != symbol.text; });
  return clips;
}

const Clip* Session::find(ArtName symbol, std::size_t which) const {
  const std::vector<const Clip*> clips = findAll(symbol);
  return which < clips.size() ? clips[which] : nullptr;
}

std::vector<std::string> Session::texts() const {
  std::vector<const TextField*> fields;
  collectShown(platform_->display.stage, fields);
  std::vector<std::string> said;
  for (const TextField* field : fields) said.push_back(field->text);
  return said;
}

std::vector<std::string> Session::sounds() const {
  std::vector<std::string> names;
  for (const Playhead& channel : platform_->audio.channels()) names.push_back(channel.sound->name);
  return names;
}

void Session::enter(SceneId id, Point entry) {
  zelvane& state = world();
  resetFields(state, Life::Passing);
  state.menudown = state.loadscenekill = state.dorgfetchtime = state.introcontinue = false;
  state.Inventorybg.x = InstrumentPanel::hiddenX;
  state.scenechange(id, entry);
  platform_->display.destroyRetired();
}

void Session::carry(ItemId item, Point offset) {
  zelvane& state = world();
  if (state.carrying()) state.handOver();
  // The item must not lie in a scene and be in his hand at once.
  std::erase_if(state.inventoryremember,
                [item](const DroppedItem& dropped) { return dropped.itemnumber == item; });
  state.inventory = item;
  state.setCarryOffset(offset);
  if (auto* walkScene = dynamic_cast<WalkScene*>(&scene()); walkScene && walkScene->dood.parent()) {
    walkScene->showCarriedItem();
  }
}

}  // namespace zv
