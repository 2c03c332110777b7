#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ranges>
#include <utility>
#include <vector>

#include "bench/tour.h"
#include "platform/sdl/camera.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/images.h"
#include "platform/sdl/lay.h"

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

namespace zv::bench {
namespace {

// A see-through shade over the whole play area, as behind a balloon, beside an opaque fill of the same box:
// the shade should cost about what the fill does.
void fullScreenShade(benchmark::State& state) {
  const Library library(std::vector<Symbol>{});
  sdl::Camera camera(library, sdl::playAreaAt(pixelsPerPoint));
  const auto timeOf = [&](double alpha) {
    constexpr int repeats = 20;
    std::vector<double> times;
    for (int repeat = 0; repeat < repeats; ++repeat) {
      times.push_back(millisecondsOf([&] {
        camera.renderer().wash(playArea, Colour::hex(0x2d2140), alpha);
        benchmark::DoNotOptimize(camera.pixel(0, 0));
      }));
    }
    return std::ranges::min(times);
  };
  for (auto _ : state) {
    state.counters["shade_ms"] = timeOf(0.55);
    state.counters["opaque_ms"] = timeOf(1);
  }
  state.SetLabel("aim: the shade about as quick as the opaque fill");
}
BENCHMARK(fullScreenShade)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench

namespace zv::bench {
namespace {

// A see-through picture over the whole screen made fainter, as a screen's static of scan lines over mostly
// clear pixels, laid by the game beside SDL's blend of it and an opaque copy of the same size: the laying
// should cost about what the shade does.
void faintPicture(benchmark::State& state) {
  const auto [width, height] = sdl::playAreaAt(pixelsPerPoint);
  const sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  const sdl::Surface lines(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < height; ++y) {
    const std::uint32_t pixel = y % 16 < 3 ? 0x38ffffff : 0;
    std::ranges::fill(sdl::pixelRow(*lines, y), pixel);
  }
  sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
  const sdl::Texture texture(SDL_CreateTextureFromSurface(renderer.get(), lines.get()));
  const SDL_Rect whole{0, 0, width, height};
  const auto timeOf = [&](const auto& draw) {
    std::vector<double> times;
    for (int repeat = 0; repeat < 20; ++repeat) {
      times.push_back(millisecondsOf([&] {
        draw();
        SDL_RenderFlush(renderer.get());
      }));
    }
    return std::ranges::min(times);
  };
  const auto bySdl = [&](SDL_BlendMode mode, Uint8 opacity) {
    return [&, mode, opacity] {
      SDL_SetTextureBlendMode(texture.get(), mode);
      SDL_SetTextureAlphaMod(texture.get(), opacity);
      SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    };
  };
  constexpr Uint8 faintness = 89;
  for (auto _ : state) {
    state.counters["laid_ms"] = timeOf([&] { sdl::lay(*screen, *lines, {0, 0}, whole, faintness); });
    state.counters["sdl_blend_ms"] = timeOf(bySdl(SDL_BLENDMODE_BLEND, faintness));
    state.counters["opaque_ms"] = timeOf(bySdl(SDL_BLENDMODE_NONE, SDL_ALPHA_OPAQUE));
  }
  state.SetLabel("aim: laid about as quick as a shade of the screen");
}
BENCHMARK(faintPicture)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::bench
