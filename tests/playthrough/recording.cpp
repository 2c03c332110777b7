/*
 * Records a run as touches and checkpoints stamped with frame counts, writes it out as JSON, and
 * plays it back in another session. A touch passes through onPage and inWindow, is kept in the
 * recording, and only then reaches the session. Playback sends the kept pixels through the same
 * inWindow, so both runs get identical points. Both also depend on the same seed, starting records
 * and frame numbers.
 */
#include "playthrough/recording.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/record_format.h"
#include "platform/sdl/viewport.h"
#include "shell/walk/walk_scene.h"

namespace zv {
namespace {

constexpr sdl::PixelSize page{static_cast<int>(playArea.width()), static_cast<int>(playArea.height())};

// SDL's own arithmetic, float for float: the touch's place as a share of the canvas, then of the window.
int sdlPixel(int cssPixel, int size) {
  // The narrowing to float matters: the product can fall just under a whole number, and the cast
  // then cuts it to the pixel before, as when 63 across a width of 960 gives 62.
  const auto share = static_cast<float>(static_cast<double>(cssPixel) / size);
  return std::clamp(static_cast<int>(share * static_cast<float>(size)), 0, size - 1);
}

std::string number(double value) {
  char text[32];
  // Seventeen significant digits bring a double back exactly, so a hero's place can be compared
  // without tolerance.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string json(const std::map<std::string, std::string>& files) {
  std::string text = "{";
  for (const auto& [name, contents] : files) {
    if (text.size() > 1) text += ",";
    text += encodeValue(name) + ":" + encodeValue(contents);
  }
  return text + "}";
}

std::string json(const Recording::Touch& touch) {
  // Gives the inside of an array, such as "start",100,201,2; Recording::json puts the frame and
  // the brackets around it. An end carries no place.
  std::string text = "\"" + touch.kind + "\"";
  if (touch.kind != "end") text += "," + std::to_string(touch.x) + "," + std::to_string(touch.y);
  return text + "," + std::to_string(touch.routed);
}

std::string json(const Recording::Checkpoint& checkpoint) {
  std::string text = "\"scene\"," + std::to_string(checkpoint.scene);
  if (checkpoint.hero) text += "," + number(checkpoint.hero->x) + "," + number(checkpoint.hero->y);
  return text;
}

}  // namespace

std::string Recording::json() const {
  std::string text =
      "{\"seed\":" + std::to_string(seed) + ",\n\"records\":" + zv::json(records) + ",\n\"steps\":[";
  for (const Step& step : steps) {
    text += (&step == &steps.front() ? "\n[" : ",\n[") + std::to_string(step.frame) + ",";
    text += std::visit([](const auto& what) { return zv::json(what); }, step.what) + "]";
  }
  return text + "],\n\"recordsAtTheEnd\":" + zv::json(recordsAtTheEnd) + "}\n";
}

std::map<std::string, std::string> recordsIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ostringstream contents;
    // An empty file sets the stream's fail bit here, but its text is still empty, and each file
    // has its own stream.
    contents << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[entry.path().filename().string()] = contents.str();
  }
  return files;
}

Recording::Checkpoint checkpoint(const Session& session) {
  Recording::Checkpoint here{.scene = static_cast<int>(session.world().scene)};
  if (const auto* walking = dynamic_cast<const WalkScene*>(&session.scene()))
    here.hero = walking->dood.position();
  return here;
}

Point BrowserHand::onPage(Point point) {
  const auto whole = [](double at, int size) {
    return std::clamp(static_cast<int>(std::lround(at)), 0, size - 1);
  };
  return {whole(point.x, page.width), whole(point.y, page.height)};
}

Point BrowserHand::inWindow(Point cssPixel) {
  const Point pixel{sdlPixel(static_cast<int>(cssPixel.x), page.width),
                    sdlPixel(static_cast<int>(cssPixel.y), page.height)};
  // The event router's map from the window's pixels to the play area's points.
  return sdl::Viewport(page).toPixels.inverse()(pixel);
}

void BrowserHand::operator()(Session::Touch kind, Point point) {
  using enum Session::Touch;
  // The lift leaves pointer_ alone, so the new press is still compared with the finger's last
  // place.
  if (kind == Press && down_) (*this)(Release, {});
  const Point css = onPage(point);
  const Point place = inWindow(css);
  Recording::Touch touch{.kind = kind == Press  ? "start"
                                 : kind == Move ? "move"
                                                : "end",
                         .x = static_cast<int>(css.x),
                         .y = static_cast<int>(css.y)};
  // Before the first press pointer_ is empty and differs from any place, so that press counts 2.
  if (kind == Press) touch.routed = pointer_ != place ? 2 : 1;
  // A press always passes; a move needs a finger down and a new place, a release only a finger
  // down.
  if (kind == Move ? !down_ || pointer_ == place : kind == Release && !down_) return;
  // Kept before the session is reached, so that a checkpoint shows the state the touch found.
  keep(touch);
  if (touch.routed == 2 || kind == Move) session_.reach(Move, place);
  if (kind != Move) session_.reach(kind, place);
  if (kind != Release) pointer_ = place;
  down_ = kind != Release;
}

// With a checkpoint of the moment before the touch, if the scene has changed since the last.
void BrowserHand::keep(const Recording::Touch& touch) {
  const int frame = session_.platform().display.frameCount();
  std::vector<Recording::Step>& steps = recording_.steps;
  const auto lastCheckpoint = std::find_if(steps.rbegin(), steps.rend(), [](const Recording::Step& step) {
    return std::holds_alternative<Recording::Checkpoint>(step.what);
  });
  const Recording::Checkpoint now = checkpoint(session_);
  if (lastCheckpoint == steps.rend() ||
      std::get<Recording::Checkpoint>(lastCheckpoint->what).scene != now.scene) {
    // Shares the touch's frame and goes in ahead of it, the order in which playBack reads them.
    steps.push_back({frame, now});
  }
  steps.push_back({frame, touch});
}

std::vector<Recording::Checkpoint> playBack(Session& session, const Recording& recording) {
  using enum Session::Touch;
  session.platform().random = Random(recording.seed);
  std::vector<Recording::Checkpoint> found;
  for (const Recording::Step& step : recording.steps) {
    // Step frames count from the launch, so only the difference is run: 0 for a second step in one
    // frame. The steps must be in frame order.
    session.frames(step.frame - session.platform().display.frameCount());
    if (std::holds_alternative<Recording::Checkpoint>(step.what)) {
      found.push_back(checkpoint(session));
      continue;
    }
    const auto& touch = std::get<Recording::Touch>(step.what);
    const Point place = BrowserHand::inWindow({static_cast<double>(touch.x), static_cast<double>(touch.y)});
    if (touch.kind == "start") {
      if (touch.routed == 2) session.reach(Move, place);
      session.reach(Press, place);
    } else {
      session.reach(touch.kind == "move" ? Move : Release, place);
    }
  }
  return found;
}

}  // namespace zv
