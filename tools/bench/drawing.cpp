#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>
#include <vector>

#include "bench/tour.h"
#include "platform/sdl/camera.h"

namespace zv::bench {
namespace {

constexpr int framesPerVisit = 2 * framesPerSecond;

// Each frame of a visit as the desktop plays it without a graphics card, its logic and its picture at 1920 x
// 1280, from the frame after the switch's picture up to the one that leaves the scene.
std::vector<double> timeFrames(SceneId id) {
  Session session;
  sdl::Camera camera(session.platform().library, sdl::playAreaAt(pixelsPerPoint));
  const auto draw = [&] {
    camera.renderer().draw(session.platform().display.stage);
    benchmark::DoNotOptimize(camera.pixel(0, 0));
  };
  visit(session, id);
  draw();
  const int switches = session.switches();
  Random random(1);
  std::vector<double> times;
  for (int frame = 0; frame < framesPerVisit; ++frame) {
    fidget(session, random, frame);
    const double time = millisecondsOf([&] {
      session.frames();
      draw();
    });
    if (session.switches() != switches) break;
    times.push_back(time);
  }
  return times;
}

// A visit runs the same every time, so the best of two times for each frame leaves out what else the
// machine did. Only the slowest scenes are run twice, as every scene's frames take some minutes.
void ordinaryFrame(benchmark::State& state) {
  constexpr std::size_t runAgain = 8;
  std::vector<std::pair<std::vector<double>, SceneId>> visits;
  for (auto _ : state) {
    for (const SceneId id : everyScene()) visits.emplace_back(timeFrames(id), id);
  }
  const auto slowestFrame = [](const auto& visit) {
    return visit.first.empty() ? 0 : std::ranges::max(visit.first);
  };
  std::ranges::sort(visits, std::greater{}, slowestFrame);
  for (auto& [times, id] : visits | std::views::take(runAgain)) {
    std::ranges::transform(times, timeFrames(id), times.begin(), std::ranges::min);
  }
  std::vector<std::pair<double, SceneId>> times;
  for (const auto& visit : visits) times.emplace_back(slowestFrame(visit), visit.second);
  state.counters["slowest_frame_ms"] = std::ranges::max(times).first;
  state.SetLabel("aim: under 41 ms; slowest in scenes " + slowest(times, runAgain));
}
BENCHMARK(ordinaryFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench
