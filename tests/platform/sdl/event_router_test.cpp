#include "platform/sdl/event_router.h"

#include <gmock/gmock.h>

#include <string>

#include "platform/sdl/host.h"
#include "platform/temporary_folder.h"

namespace zv::sdl {
namespace {

using testing::ElementsAre;

SDL_Event mouse(Uint32 type, int x, int y, Uint32 time = 0, Uint8 button = SDL_BUTTON_LEFT) {
  if (type == SDL_MOUSEMOTION) return {.motion = {.type = type, .timestamp = time, .x = x, .y = y}};
  return {.button = {.type = type, .timestamp = time, .button = button, .x = x, .y = y}};
}

SDL_Event key(SDL_Keycode code, bool repeat = false) {
  return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}

class EventRouterTest : public testing::Test {
 protected:
  // What the game hears of these events, in a window of twice the scale with 100 to spare on either side.
  std::vector<std::string> heard(std::initializer_list<SDL_Event> events) {
    std::vector<std::string> log;
    const auto pointer = [&](std::string what) {
      return [&, what](Point at) {
        log.push_back(what + " " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + " at " +
                      std::to_string(platform.now()));
      };
    };
    const Subscription subscriptions[] = {
        platform.display.pressed.subscribe(pointer("press")),
        platform.display.moved.subscribe(pointer("move")),
        platform.display.released.subscribe(pointer("release")),
        platform.backKey.subscribe([&] { log.push_back("back"); }),
        platform.deactivated.subscribe([&] { log.push_back("deactivated"); }),
    };
    for (const SDL_Event& event : events) router.route(event, Viewport({2120, 1280}));
    return log;
  }

  TemporaryFolder records;
  Platform platform{{.dataFolder = dataFolder(), .recordFolder = records.path()}};
  EventRouter router{platform};
};

TEST_F(EventRouterTest, AFingerArrivesOnceInPointsOfThePlayAreaWithItsTime) {
  EXPECT_THAT(heard({
                  {.type = SDL_FINGERDOWN},
                  mouse(SDL_MOUSEBUTTONDOWN, 1060, 640, 1000),
                  mouse(SDL_MOUSEMOTION, 0, 1280, 1007),
                  {.type = SDL_FINGERUP},
                  mouse(SDL_MOUSEBUTTONUP, 0, 1280, 1019),
              }),
              ElementsAre("press 480,320 at 1000", "move -50,640 at 1007", "release -50,640 at 1019"));
}

TEST_F(EventRouterTest, OtherButtonsAndAReleaseWithoutAPressAreNotHeard) {
  EXPECT_THAT(heard({mouse(SDL_MOUSEBUTTONUP, 1, 1), mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)}),
              ElementsAre());
}

TEST_F(EventRouterTest, EscapeAndAPhonesBackKeyAreTheBackKey) {
  EXPECT_THAT(heard({key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), key(SDLK_SPACE), key(SDLK_AC_BACK)}),
              ElementsAre("back", "back"));
}

TEST_F(EventRouterTest, TheBackgroundAndClosingDeactivateButLosingFocusDoesNot) {
  EXPECT_THAT(heard({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}}),
              ElementsAre());
  EXPECT_THAT(heard({{.type = SDL_APP_WILLENTERBACKGROUND}}), ElementsAre("deactivated"));
  EXPECT_FALSE(platform.quitting());
  EXPECT_THAT(heard({{.type = SDL_QUIT}}), ElementsAre("deactivated"));
  EXPECT_TRUE(platform.quitting());
}

}  // namespace
}  // namespace zv::sdl
