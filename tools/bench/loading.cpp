#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/tour.h"
#include "platform/sdl/camera.h"

namespace zv::bench {
namespace {

// From the switch, with its autosave, to the new scene's first picture at 1920 x 1280, none of it decoded
// yet.
double timeSwitch(SceneId id) {
  Session session;
  sdl::Camera camera(session.platform().library, sdl::playAreaAt(pixelsPerPoint));
  return millisecondsOf([&] {
    visit(session, id);
    camera.renderer().draw(session.platform().display.stage);
    benchmark::DoNotOptimize(camera.pixel(0, 0));
  });
}

void sceneSwitch(benchmark::State& state) {
  Worst worst;
  double total = 0, scenes = 0;
  for (auto _ : state) {
    for (const SceneId id : everyScene()) {
      const double time = std::min({timeSwitch(id), timeSwitch(id), timeSwitch(id)});
      worst.consider(time, id);
      total += time;
      ++scenes;
    }
  }
  state.counters["mean_ms"] = total / scenes;
  state.counters["worst_ms"] = worst.milliseconds;
  state.SetLabel("aim: under 41 ms; " + worst.where());
}
BENCHMARK(sceneSwitch)->Iterations(1)->Unit(benchmark::kMillisecond);

struct Trial {
  double milliseconds = 0;  // until it reported
  double megabytes = 0;
};

Trial runTrial(benchmark::State& state, const std::string& name) {
  Trial trial;
  std::FILE* report = nullptr;
  bool reported = false;
  trial.milliseconds = millisecondsOf([&] {
    report = popen(("exec '" ZELVANE_TRIAL "' " + name).c_str(), "r");
    reported = report && std::fscanf(report, "%lf", &trial.megabytes) == 1;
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
  for (auto _ : state) state.counters["peak_MB"] = runTrial(state, "tour").megabytes;
  state.SetLabel("aim: under 200 MB");
}
BENCHMARK(memoryAfterEveryScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench
