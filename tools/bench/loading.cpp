#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "bench/tour.h"
#include "platform/sdl/camera.h"

namespace zv::bench {
namespace {

struct Switch {
  double milliseconds = 0;  // from the switch, with its autosave, to the first picture
  double drawing = 0;       // of that, drawing the picture once all is decoded
};

// From the switch, with its autosave, to the new scene's first picture at 1920 x 1280, none of it decoded
// yet. The picture is drawn by the processor, as no graphics card is at hand, which costs much more than a
// card would for a full-screen layer seen through or a shade over the screen: so the same picture is drawn
// again, and that second drawing's time is given too.
Switch timeSwitch(SceneId id) {
  Session session;
  sdl::Camera camera(session.platform().library, sdl::playAreaAt(pixelsPerPoint));
  const auto draw = [&] {
    camera.renderer().draw(session.platform().display.stage);
    benchmark::DoNotOptimize(camera.pixel(0, 0));
  };
  Switch timed;
  timed.milliseconds = millisecondsOf([&] {
    visit(session, id);
    draw();
  });
  timed.drawing = millisecondsOf(draw);
  return timed;
}

Switch fastest(SceneId id) {
  const Switch times[] = {timeSwitch(id), timeSwitch(id), timeSwitch(id)};
  return *std::ranges::min_element(times, {}, &Switch::milliseconds);
}

void sceneSwitch(benchmark::State& state) {
  std::vector<std::pair<double, SceneId>> times, withoutDrawing;
  for (auto _ : state) {
    for (const SceneId id : everyScene()) {
      const Switch timed = fastest(id);
      times.emplace_back(timed.milliseconds, id);
      withoutDrawing.emplace_back(timed.milliseconds - timed.drawing, id);
    }
  }
  double total = 0;
  for (const auto& [time, id] : times) total += time;
  state.counters["mean_ms"] = total / static_cast<double>(times.size());
  state.counters["worst_ms"] = std::ranges::max(times).first;
  state.counters["worst_but_drawing_ms"] = std::ranges::max(withoutDrawing).first;
  state.SetLabel("aim: under 41 ms; slowest in scenes " + slowest(times, 8) + "; but for drawing, " +
                 slowest(withoutDrawing, 3));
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
