#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/tour.h"

namespace zv::bench {
namespace {

constexpr int framesPerVisit = 30 * framesPerSecond;

// The time of each frame of a visit, up to the one that leaves the scene, which `sceneSwitch` measures.
std::vector<double> timeFrames(Session& session, SceneId id) {
  visit(session, id);
  const int switches = session.switches();
  Random random(1);
  std::vector<double> times;
  for (int frame = 0; frame < framesPerVisit; ++frame) {
    fidget(session, random, frame);
    const double time = millisecondsOf([&] { session.frames(); });
    if (session.switches() != switches) break;
    times.push_back(time);
  }
  return times;
}

// Runs repeat exactly, so the best of a few times for the same frame leaves out what else the machine did.
double heaviestOfVisit(SceneId id, int earlierVisits) {
  constexpr int repeats = 3;
  std::vector<double> best;
  for (int repeat = 0; repeat < repeats; ++repeat) {
    Session session;
    for (int earlier = 0; earlier < earlierVisits; ++earlier) timeFrames(session, id);
    std::vector<double> times = timeFrames(session, id);
    std::ranges::transform(times, best, times.begin(), std::ranges::min);
    best = std::move(times);
  }
  return best.empty() ? 0 : std::ranges::max(best);
}

// A scene's first visit also reads its sound bank and symbols from the disk; the second is logic alone.
void heaviestFrame(benchmark::State& state) {
  Worst logic, withReading;
  for (auto _ : state) {
    for (const SceneId id : everyScene()) {
      withReading.consider(heaviestOfVisit(id, 0), id);
      logic.consider(heaviestOfVisit(id, 1), id);
    }
  }
  state.counters["logic_us"] = logic.milliseconds * 1000;
  state.counters["with_reading_us"] = withReading.milliseconds * 1000;
  state.SetLabel("aim: logic under 50 us; " + logic.where());
}
BENCHMARK(heaviestFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Everything counts here: touches, frames, switches and their autosaves.
void headlessRun(benchmark::State& state) {
  double frames = 0, milliseconds = 0;
  for (auto _ : state) {
    for (const SceneId id : everyScene()) {
      Session session;
      Random random(1);
      milliseconds += millisecondsOf([&] {
        visit(session, id);
        for (int frame = 0; frame < framesPerVisit; ++frame, session.frames()) fidget(session, random, frame);
      });
      frames += framesPerVisit;
    }
  }
  state.counters["times_real_time"] = frames / framesPerSecond / (milliseconds / 1000);
  state.SetLabel("aim: 10000 times");
}
BENCHMARK(headlessRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench
