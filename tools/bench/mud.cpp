#include <benchmark/benchmark.h>

#include <algorithm>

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

  // The slowest of the frames of a stroke, in milliseconds: the logic alone, and its picture.
  std::pair<double, double> slowest() {
    double logic = 0, drawing = 0;
    for (int frame = 1; frame <= strokeFrames; ++frame) {
      session_.move(at(frame));
      logic = std::max(logic, millisecondsOf([&] { session_.frames(); }));
      drawing = std::max(drawing, millisecondsOf([&] {
                           camera_.renderer().draw(session_.platform().display.stage);
                           benchmark::DoNotOptimize(camera_.pixel(0, 0));
                         }));
    }
    return {logic, drawing};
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

void mudRubbing(benchmark::State& state) {
  double logic = 0, drawing = 0;
  for (auto _ : state) {
    Stroke stroke;
    const auto [frameLogic, frameDrawing] = stroke.slowest();
    logic = std::max(logic, frameLogic);
    drawing = std::max(drawing, frameDrawing);
  }
  state.counters["logic_us"] = logic * 1000;
  state.counters["drawing_ms"] = drawing;
  state.SetLabel("aims: logic under 200 us, drawing under 20 ms");
}
BENCHMARK(mudRubbing)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench
