#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/tour.h"

namespace zv::bench {
namespace {

constexpr int framesPerVisit = 30 * framesPerSecond;

// The time of each frame of a visit, up to the one that leaves the scene, which `sceneSwitch` measures.
std::vector<double> timeFrames(SceneId id) {
  Session session;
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

// Visits repeat exactly, so the best of a few times for the same frame leaves out what else the machine did.
void heaviestFrame(benchmark::State& state) {
  constexpr int repeats = 3;
  Worst worst;
  for (auto _ : state) {
    for (const SceneId id : everyScene()) {
      std::vector<double> best = timeFrames(id);
      for (int repeat = 1; repeat < repeats; ++repeat) {
        std::ranges::transform(best, timeFrames(id), best.begin(), std::ranges::min);
      }
      for (const double time : best) worst.consider(time, id);
    }
  }
  state.counters["us"] = worst.milliseconds * 1000;
  state.SetLabel("aim: under 200 us; " + worst.where());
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
  state.SetLabel("aim: 500 times");
}
BENCHMARK(headlessRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench
