#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "bench/tour.h"
#include "menus/minigamemenu.h"
#include "platform/sdl/camera.h"
#include "shell/walk/walk_scene.h"

namespace zv::bench {
namespace {

struct Switch {
  double milliseconds = 0;  // from the switch, with its autosave, to the first picture
  double drawing = 0;       // of that, drawing the picture once all is decoded
};

// Where the player stands just before he takes a way into a scene: in a scene with an exit that leads
// there, at the place of coming in that lies nearest that exit; else in a scene whose talk, game or lift
// leads there, in the middle of the play area, away from its exits, as where its talks are held.
struct WayIn {
  SceneId from;
  Point standing;
};

double distance(Point point, const Rect& box) {
  return std::hypot(std::max({box.left - point.x, 0.0, point.x - box.right}),
                    std::max({box.top - point.y, 0.0, point.y - box.bottom}));
}

std::map<SceneId, WayIn> waysIn() {
  std::map<SceneId, WayIn> ways;
  std::vector<std::pair<SceneId, WayIn>> beyondExits;
  Session session;
  for (const SceneId id : everyScene()) {
    visit(session, id);
    const auto arrivals = allScenes().find(id)->arrivals;
    for (const SceneId to : session.scene().leadsTo())
      beyondExits.emplace_back(to, WayIn{id, arrivals.front()});
    const auto* scene = dynamic_cast<const WalkScene*>(&session.scene());
    if (!scene) continue;
    for (const Exit& exit : scene->exits()) {
      const Point nearest =
          *std::ranges::min_element(arrivals, {}, [&](Point at) { return distance(at, exit.zone); });
      ways.try_emplace(exit.to, WayIn{id, nearest});
    }
  }
  for (const auto& [to, way] : beyondExits) ways.try_emplace(to, way);
  return ways;
}

// From the switch, with its autosave, to the new scene's first picture at 1920 x 1280, after a second of
// frames at the way into it, each drawn and followed by what the host decodes ahead while it waits. The
// picture is drawn by the processor, as no graphics card is at hand, which costs much more than a card would
// for a full-screen layer seen through or a shade over the screen: so the same picture is drawn again, and
// that second drawing's time is given too.
Switch timeSwitch(SceneId id, std::optional<WayIn> way) {
  Session session;
  sdl::Camera camera(session.platform().library, sdl::playAreaAt(pixelsPerPoint));
  const auto draw = [&] {
    camera.renderer().draw(session.platform().display.stage);
    benchmark::DoNotOptimize(camera.pixel(0, 0));
  };
  if (way) {
    pickStartingLineUps(session.world());
    session.enter(way->from, way->standing);
    for (int frame = 0; frame < framesPerSecond; ++frame) {
      session.frames();
      draw();
      camera.renderer().foresee(session.platform().foreseen, session.platform().foreseenComing);
    }
  }
  Switch timed;
  timed.milliseconds = millisecondsOf([&] {
    visit(session, id);
    draw();
  });
  timed.drawing = millisecondsOf(draw);
  return timed;
}

// A replay, as the player begins it from the title: its button pressed in the menu of minigames, which
// slides away, each frame drawn and followed by what the host decodes ahead, until the frame that switches.
Switch timeReplay(SceneId id) {
  Session session;
  session.world().unlock(minigameOf(id));
  session.relaunch();
  sdl::Camera camera(session.platform().library, sdl::playAreaAt(pixelsPerPoint));
  const auto draw = [&] {
    camera.renderer().draw(session.platform().display.stage);
    benchmark::DoNotOptimize(camera.pixel(0, 0));
  };
  constexpr int openingFrames = 145, slideFrames = 16;
  session.frames(openingFrames);
  session.tap({480, 80});  // past the logo, to the buttons
  session.until([&] { return session.find("mmplay"_art) != nullptr; });
  if (const Clip* play = session.find("mmplay"_art)) session.tapOn(*play);
  session.frames(slideFrames);
  const Clip* menu = session.find("mgmenu"_art);
  Switch timed{.milliseconds = std::numeric_limits<double>::infinity()};  // should it never begin
  if (!menu) return timed;
  const auto tapOn = [&](const Rect& area) { session.tap(area.centre() + menu->position()); };
  if (static_cast<int>(minigameOf(id)) >= minigamemenu::buttonsPerPage) tapOn(minigamemenu::nextArea);
  tapOn(minigamemenu::buttonArea(minigameOf(id)));
  for (int frame = 0; frame < 4 * slideFrames && session.world().scene != id; ++frame) {
    timed.milliseconds = millisecondsOf([&] {
      session.frames();
      draw();
    });
    camera.renderer().foresee(session.platform().foreseen, session.platform().foreseenComing);
  }
  timed.drawing = millisecondsOf(draw);
  return timed;
}

Switch fastest(SceneId id, std::optional<WayIn> way) {
  if (!way && isReplay(id))
    return std::ranges::min({timeReplay(id), timeReplay(id)}, {}, &Switch::milliseconds);
  const Switch times[] = {timeSwitch(id, way), timeSwitch(id, way)};
  return *std::ranges::min_element(times, {}, &Switch::milliseconds);
}

void sceneSwitch(benchmark::State& state) {
  std::vector<std::pair<double, SceneId>> times, withoutDrawing;
  const std::map<SceneId, WayIn> from = waysIn();
  int replays = 0;
  std::string cold;
  for (auto _ : state) {
    for (const SceneId id : everyScene()) {
      const auto way = from.find(id);
      if (way == from.end() && isReplay(id)) ++replays;
      if (way == from.end() && !isReplay(id)) cold += " " + std::to_string(static_cast<int>(id));
      const Switch timed = fastest(id, way == from.end() ? std::nullopt : std::optional(way->second));
      times.emplace_back(timed.milliseconds, id);
      withoutDrawing.emplace_back(timed.milliseconds - timed.drawing, id);
    }
  }
  double total = 0;
  for (const auto& [time, id] : times) total += time;
  state.counters["mean_ms"] = total / static_cast<double>(times.size());
  state.counters["worst_ms"] = std::ranges::max(times).first;
  state.counters["worst_but_drawing_ms"] = std::ranges::max(withoutDrawing).first;
  state.SetLabel("aims: worst under 41 ms, mean under 20 ms; " + std::to_string(replays) +
                 " replays picked in the title's menu; entered from the title, with no way leading in:" +
                 (cold.empty() ? " none" : cold) + "; slowest in scenes " + slowest(times, 8) +
                 "; but for drawing, " + slowest(withoutDrawing, 3));
}
BENCHMARK(sceneSwitch)->Iterations(1)->Unit(benchmark::kMillisecond);

struct Trial {
  double milliseconds = 0;  // until it reported
  double mebibytes = 0;
};

Trial runTrial(benchmark::State& state, const std::string& name) {
  Trial trial;
  std::FILE* report = nullptr;
  bool reported = false;
  trial.milliseconds = millisecondsOf([&] {
    report = popen(("exec '" ZELVANE_TRIAL "' " + name).c_str(), "r");
    reported = report && std::fscanf(report, "%lf", &trial.mebibytes) == 1;
  });
  if (report) pclose(report);
  if (!reported) state.SkipWithError("the trial failed");
  return trial;
}

void launchToFirstPicture(benchmark::State& state) {
  double total = 0;
  for (auto _ : state) total += runTrial(state, "launch").milliseconds;
  state.counters["ms"] = {total, benchmark::Counter::kAvgIterations};
  state.SetLabel("aim: under 300 ms");
}
BENCHMARK(launchToFirstPicture)->Iterations(5)->Unit(benchmark::kMillisecond);

void memoryAfterEveryScene(benchmark::State& state) {
  for (auto _ : state) state.counters["peak_MiB"] = runTrial(state, "tour").mebibytes;
  state.SetLabel("aim: under 190 MiB, which is 200 MB");
}
BENCHMARK(memoryAfterEveryScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench
