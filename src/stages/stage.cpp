// The course of a battle. How the hero walks is in stage_walk.cpp.

#include "stages/stage.h"

#include "stages/motion.h"
#include "stages/shots/shots.h"

namespace zv {
namespace {

constexpr Point wallPlace{496, 304};
constexpr double swingTop = 128;
constexpr double swingBottom = 440;
constexpr int countInEndFrame = 61;
constexpr int countInClicks = 4;

// The gem's animation: an idle loop, and after it the flash of a hit.
constexpr int gemIdleEndFrame = 8;
// Past the end of the idle loop, so it is seen only when hitGem jumps here; loopGem sends both
// stretches back to frame 1.
constexpr int gemHitFrame = 9;
constexpr int gemHitEndFrame = 16;

// A tool may enter a stage without going through the line-up screen; the first instruments then start from
// nothing.
Tracks tracksOf(const LineUp& lineUp, const std::vector<int>& scores) {
  // If either list has the wrong length, both are ignored, so no index below can run past an end.
  Tracks tracks{{{InstrumentId::Guitar, 0}, {InstrumentId::Piano, 0}, {InstrumentId::Sax, 0}}};
  if (lineUp.size() != trackCount || scores.size() != trackCount) return tracks;
  for (std::size_t n = 0; n < trackCount; ++n) tracks[n] = {lineUp[n], scores[n]};
  return tracks;
}

}  // namespace

// Members are built in the order stage.h declares them, not the order of this list: rematch must
// stay ahead of bar, which reads it, dood ahead of Input, and song_ ahead of names_.
Stage::Stage(zelvane& owner, Point entryPoint, const StageSettings& settings)
    : Scene(owner, entryPoint),
      rematch(world.song == rematchOf(settings.song)),
      backdrop(display, settings.backdrop),
      bar(display,
          tracksOf(rematch ? world.replaystore : world.*songInfo(settings.song).choice, world.POINTS)),
      dood(display, "guy"_art, heroStart),
      Brainwall(display, settings.wall, wallPlace),
      Brainshad(display, "brainshad"_art, settings.shadow),
      Brain1(display, settings.brain.art, settings.brain.place),
      Gem1(display, settings.gem.art, settings.gem.place),
      Input(*this, dood),
      settings_(settings),
      song_(songInfo(settings.song)),
      names_{song_.bank},
      Mental(display, "mental"_art),
      fanfare_(display) {}

void Stage::sceneset() {
  add(backdrop);
  add(bar);
  for (Clip* figure : {&dood, &Brainwall, &Brainshad, &Brain1, &Gem1}) add(*figure);
  // They stand still on their first frame until startBattle plays them.
  for (Clip* figure : animated()) figure->gotoAndStop(1);
  addHazards();
  add(bar.icons);
  add(Mental);

  hold(touched.subscribe([this](Point point) { bar.changeinstrument(point); }));
  hold(world.platform.audio.loadBank(names_.bank(), [this](const Bank* bank) { onLoaded(bank); }));
}

// Without a bank the stage is left before any band exists. Otherwise bank_ is set before the phase
// moves on, so the later phases can use it unchecked.
void Stage::onLoaded(const Bank* bank) {
  if (!bank) {
    names_.reportMissing();
    return leave();
  }
  bank_ = bank;
  Input.inputstart();
  play("mentalblast"_sound, countInClicks);
  phase_ = Phase::CountIn;
}

void Stage::updateScene() {
  fanfare_.tidy();
  if (phase_ == Phase::Loading || phase_ == Phase::CountIn) return countIn();
  // Not an else to the next test: a battle that starts here plays its first frame in the same
  // update.
  if (phase_ == Phase::Ready && !balloons.open()) startBattle();
  if (phase_ == Phase::Running) playFrame();
}

// The count-in waits on its last frame for a bank that is slow to load.
void Stage::countIn() {
  if (Mental.currentFrame() != countInEndFrame) return;
  Mental.stop();
  // Mental stays on its last frame, so each later update gets here again until onLoaded changes
  // the phase.
  if (phase_ == Phase::Loading) return;
  Mental.removeFromParent();
  if (settings_.briefing) balloons.say(*settings_.briefing);
  phase_ = Phase::Ready;
}

void Stage::startBattle() {
  for (Clip* figure : animated()) figure->play();
  band_.emplace(world.platform.audio, *bank_, names_, bar.tracks());
  timer.start(settings_.tempo, band_->loopLength());
  for (std::size_t n = 0; n < trackCount; ++n) {
    // Shots are built once and launched again on later beats; index n ties each to its track,
    // which is how takeBeat finds it.
    Testshot[n] = shotOf(bar.tracks()[n].instrument, *this);
    add(*Testshot[n]);
  }
  add(fanfare_);
  fanfare_.announceVerse(0);
  phase_ = Phase::Running;
}

void Stage::playFrame() {
  // The beat comes from the band's position, so shots keep time with the music and not with a
  // count of frames. A launch comes before the advance below, so a new shot flies in its first
  // frame.
  timer.update(band_->position());
  if (timer.isOnBeat()) takeBeat();

  moveBrain();
  fanfare_.driftNote();
  backdrop.scroll();
  moveHazards();
  if (currentshot) currentshot->advance();
  loopGem();
  moveHero();
  band_->followScores(bar.tracks());
  judge();
  endFrame();
}

void Stage::takeBeat() {
  ++loopcount;
  // With 8 beats a verse, beats 8 and 16 announce verses 1 and 2, counted from 0; beat 24 gives 3,
  // announces nothing, and judge ends the battle in that frame.
  const int verse = loopcount / settings_.beatsPerVerse;
  if (loopcount % settings_.beatsPerVerse == 0 && verse < verses) fanfare_.announceVerse(verse);
  fanfare_.dropNote();
  bar.takeBeat();

  // currentshot is left alone, so a shot already out flies on.
  if (!canFire()) return band_->solo(std::nullopt);
  band_->solo(bar.current());
  currentshot = Testshot[bar.current()].get();
  currentshot->launch();
}

void Stage::shiftBrain(Point step) {
  for (Clip* part : {&Brain1, &Brainshad, &Gem1}) part->moveBy(step);
}

double Stage::swung(double speed) const { return bounced(speed, Brain1.y, swingTop, swingBottom); }

void Stage::soundHit() { world.gamefx = world.platform.audio.play(bank_->sound(names_.hit())); }

void Stage::hitGem() {
  Gem1.gotoAndPlay(gemHitFrame);
  if (bar.gain()) fanfare_.raiseNote(Gem1.position());
}

void Stage::loopGem() {
  if (Gem1.currentFrame() == gemIdleEndFrame || Gem1.currentFrame() == gemHitEndFrame) Gem1.gotoAndPlay(1);
}

// The win comes first, so the very last beat's shot can still win.
void Stage::judge() {
  if (bar.allFull()) return endBattle(true);
  if (loopcount == verses * settings_.beatsPerVerse) endBattle(false);
}

// The rhythm and the parts play on under the balloon.
void Stage::endBattle(bool won) {
  // Leaving Running stops playFrame, so a battle is ended only once.
  phase_ = won ? Phase::Won : Phase::Lost;
  band_->stopSolos();
  for (Clip* figure : animated()) figure->stop();
  for (const auto& shot : Testshot) shot->freeze();
  fanfare_.freezeNote();

  const auto verdicts = rematch ? settings_.rematchVerdicts.value_or(settings_.verdicts) : settings_.verdicts;
  balloons.say(won ? verdicts.win : verdicts.loss, [this] {
    leaving();
    leave();
  });
  // A rematch changes neither the win nor the count of tries.
  if (!rematch && won) world.Win();
  if (!rematch && !won) ++(world.*song_.tries);
  battleEnded(won);
}

void Stage::leave() {
  // Empty if the bank failed to load, and then this does nothing.
  band_.reset();
  Input.inputstop();
  leaveTo(rematch ? SceneId::RematchHall : song_.ruler, entry);
}

std::array<Clip*, 6> Stage::animated() {
  return {&backdrop.floor, &dood, &Brainwall, &Brainshad, &Brain1, &Gem1};
}

}  // namespace zv
