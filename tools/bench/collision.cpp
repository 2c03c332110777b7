/*
 * Times the game's pixel-perfect hit test beside a reference one over the same grid of figure
 * places, and reports the nanoseconds per test and the ratio of the two.
 */
#include <benchmark/benchmark.h>

#include "bench/tour.h"
#include "support/reference_collision.h"

namespace zv::bench {
namespace {

// The figure on every place of the walking grid, against the courtyard's walls.
class Courtyard {
 public:
  // Makes 9600 places, from {0, 0} to {952, 632}.
  static constexpr int step = 8, columns = 120, rows = 80;

  double nanosecondsPerTest(auto test) {
    const double milliseconds = millisecondsOf([&] {
      for (int place = 0; place < columns * rows; ++place) {
        // Places run along the rows: 121 is column 1 of row 1, at {8, 8}.
        figure_.moveTo({place % columns * step, place / columns * step});
        benchmark::DoNotOptimize(test(figure_, walls_));
      }
    });
    return milliseconds * 1e6 / (columns * rows);
  }

 private:
  // Must stay ahead of the clips, which are made in its world as the members are initialised in
  // order.
  Session session_;
  Clip& walls_ = session_.world().top.make<Clip>(session_.platform().display, "castlescreen"_art);
  Clip& figure_ = session_.world().top.make<Clip>(session_.platform().display, "guy"_art);
};

void pixelTest(benchmark::State& state) {
  Courtyard courtyard;
  double ours = 0, reference = 0;
  for (auto _ : state) {
    ours += courtyard.nanosecondsPerTest(PixelPerfect::test);
    reference += courtyard.nanosecondsPerTest(referenceHitRect);
  }
  // The sum is divided by the iterations here; the ratio below needs no such division, as both
  // sums cover the same ones.
  state.counters["ns"] = {ours, benchmark::Counter::kAvgIterations};
  state.counters["times_faster_than_reference"] = reference / ours;
  state.SetLabel("aims: under 1000 ns, 50 times");
}
BENCHMARK(pixelTest)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench
