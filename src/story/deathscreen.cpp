#include "story/deathscreen.h"

namespace zv {
namespace {

constexpr BalloonId welcome = 35_balloon;
constexpr BalloonId aboutLineUp = 318_balloon;
constexpr BalloonId aboutResultCard = 319_balloon;
constexpr BalloonId countIn = 321_balloon;
constexpr BalloonId tryAgain = 326_balloon;
constexpr BalloonId passed = 324_balloon;
constexpr BalloonId goodbye = 442_balloon;

}  // namespace

void deathscreen::sceneset() {
  dood.moveTo(arrivals[0]);
  furnish(world.musictest ? Lesson::Passed : Lesson::Test,
          {
              {.balloon = 317_balloon, .when = [this] { return firstTry(); }, .then = [this] { setTest(); }},
              {.balloon = 325_balloon, .when = [this] { return world.musictest; }},
          });
  enclose([this] { return !saidGoodbye || !balloons.open(); });
  // Once the test is passed, the way out to the school yard.
  if (world.musictest) addArrow({{896, 320}});
  // The note talks over the line-up screen and the result card, which would cover a scene's own balloons.
  hold(balloons.opened.subscribe([this] {
    if (balloons.Speech) world.top.add(*balloons.Speech);
  }));
  greet();
}

void deathscreen::greet() {
  if (world.musictest) {
    balloons.say(passed);
    world.completeQuest(QuestId::MusicTest);
    world.addQuest(QuestId::SeeKing);
  } else if (firstTry()) {
    balloons.say(welcome);
  } else {
    balloons.say(tryAgain);
    setTest();
  }
}

void deathscreen::setTest() {
  // An earlier line-up leaves these set.
  world.musicscreenready = world.tutorialreceptron = false;
  awaiting = firstTry() ? Awaiting::LineUpScreen : Awaiting::ResultCard;
  offerSong(SongId::Tutorial, countIn);
}

void deathscreen::beforeWalk() {
  if (awaiting == Awaiting::LineUpScreen && world.musicscreenready) {
    awaiting = Awaiting::ResultCard;
    balloons.say(aboutLineUp);
  } else if (awaiting == Awaiting::ResultCard && world.tutorialreceptron) {
    awaiting = Awaiting::Nothing;
    // Only in this room does the card wait for leave to be tapped away.
    const auto armCard = [this] { world.receptronup = true; };
    if (!firstTry()) return armCard();
    balloons.say(aboutResultCard, armCard);
  }
}

void deathscreen::afterStep() {
  if (world.musictest && doorway.strictlyContains(dood.position()) && !std::exchange(saidGoodbye, true))
    balloons.say(goodbye);
}

}  // namespace zv
