#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/tour.h"
#include "platform/sdl/camera.h"

namespace zv::bench {
namespace {

constexpr int strokeFrames = 120;  // a whole stroke of the finger, a rub on each frame
constexpr double strokeStep = 40;  // points a frame, as quick a finger as the mud is rubbed with

// The mud bath in play: the finger crosses the bath in a zigzag, a rub on every frame, so each frame erases
// a square of the mud, tests it against the chalice and draws it all at 1920 x 1280.
class Stroke {
 public:
  Stroke() {
    session_.enter(SceneId::Mudbath, {480, 320});
    session_.closeBalloon();
    session_.frames();
    session_.press(at(0));
    camera_.renderer().draw(session_.platform().display.stage);  // decodes the pictures once
  }

  // The time of each frame of a stroke, in milliseconds: the logic alone, and its picture.
  struct Times {
    std::vector<double> logic, drawing;
  };
  Times run() {
    Times times;
    for (int frame = 1; frame <= strokeFrames; ++frame) {
      session_.move(at(frame));
      times.logic.push_back(millisecondsOf([&] { session_.frames(); }));
      times.drawing.push_back(millisecondsOf([&] {
        camera_.renderer().draw(session_.platform().display.stage);
        benchmark::DoNotOptimize(camera_.pixel(0, 0));
      }));
    }
    return times;
  }

 private:
  // Back and forth across the bath, a row lower each time.
  static Point at(int frame) {
    constexpr int perRow = 20;
    const int row = frame / perRow, along = frame % perRow;
    const double x = 80 + strokeStep * (row % 2 == 0 ? along : perRow - along);
    return {x, 120 + 48.0 * (row % 8)};
  }

  Session session_;
  sdl::Camera camera_{session_.platform().library, sdl::playAreaAt(pixelsPerPoint)};
};

// A stroke runs the same every time, so the best of a few times for each frame leaves out what else the
// machine did; the figure is the slowest frame.
void mudRubbing(benchmark::State& state) {
  constexpr int repeats = 3;
  std::vector<double> logic(strokeFrames, 1e9), drawing(strokeFrames, 1e9);
  for (auto _ : state) {
    for (int repeat = 0; repeat < repeats; ++repeat) {
      const Stroke::Times times = Stroke().run();
      std::ranges::transform(times.logic, logic, logic.begin(), std::ranges::min);
      std::ranges::transform(times.drawing, drawing, drawing.begin(), std::ranges::min);
    }
  }
  state.counters["logic_us"] = std::ranges::max(logic) * 1000;
  state.counters["drawing_ms"] = std::ranges::max(drawing);
  state.SetLabel("aims: logic under 50 us, drawing under 20 ms");
}
BENCHMARK(mudRubbing)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench
