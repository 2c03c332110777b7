#include "lands/glyphmoor/alphgame.h"

#include <algorithm>

#include "shell/alphabet.h"

namespace zv {
namespace {

constexpr BalloonId howToPlay = 46_balloon;
constexpr BalloonId misspelt = 47_balloon;
constexpr BalloonId spelt = 48_balloon;

constexpr int storyField = 10;
constexpr int speedUpPerLetter = 2;
constexpr int lastCatchFrame = 9;  // of the bucket's splash, after which it stands at frame 1
constexpr double fieldBottom = 640;
constexpr int startWidth = 920;   // a letter enters at x 0 to 919
constexpr int startHeight = 256;  // and up to 255 points above the top
constexpr Point returnToGate{456, 416};

constexpr std::string_view storyWords[] = {"bolpe", "pligu", "qugza", "vionl", "kules", "hydto"};
constexpr std::string_view replayWords[] = {"bolpe", "pligu", "qugza", "vionl", "kules",
                                            "hydto", "zorgs", "lixst", "krodg", "frooj",
                                            "wherg", "dilby", "creab", "ilpet", "riolp"};

constexpr Point storyLives[] = {{384, 72}, {456, 72}, {528, 72}};
constexpr Point replayLives[] = {{408, 72}, {472, 72}, {536, 72}};

}  // namespace

WordsGame::WordsGame(zelvane& owner, Point entryPoint, std::span<const std::string_view> words)
    : Scene(owner, entryPoint), numberalph(storyField), WORDS(words) {
  for (const ArtName letter : alphabet) alphstore.emplace_back(display, letter);
  Input.allowsDrop = false;
  Input.allowsMenu = false;
}

void WordsGame::setTable(std::span<const Point, lives> lifePlaces) {
  add(Alphgamebg);
  for (std::size_t life = 0; life < Guycount.size(); ++life) {
    Guycount[life].moveTo(lifePlaces[life]);
    add(Guycount[life]);
  }
  dood.gotoAndStop(1);
  add(dood);
}

void WordsGame::playFrame() {
  if (dood.currentFrame() == lastCatchFrame) dood.gotoAndStop(1);
  if (speech1 || balloons.open()) return;

  Input.moveit();
  hideAnnouncement();
  const double startX = dood.x;
  dood.x += 2 * Input.step().x;
  fall();
  refill();
  catchLetters();
  Alphgamebg.field("word").text = wordcatch;
  if (dood.x < 0 || dood.x > playArea.right) dood.x = startX;
}

void WordsGame::startWord() {
  for (const int letter : letterstore) alphstore[letter].removeFromParent();
  letterstore.clear();
  wordcatch.clear();
  characterat = 0;
  fallspeed = firstFallSpeed;
  Alphgamebg.field("word").text = wordcatch;
}

void WordsGame::fall() {
  std::erase_if(letterstore, [this](int letter) {
    Clip& clip = alphstore[letter];
    clip.y += fallspeed;
    if (clip.y <= fieldBottom) return false;
    clip.removeFromParent();
    return true;
  });
}

// The needed letter is looked for only here, so while the field is full it can be missing for a while.
void WordsGame::refill() {
  const int needed = rndword[characterat] - 'a';
  int count = static_cast<int>(letterstore.size());
  while (count < numberalph) {
    if (!inField(needed)) enter(needed);
    const int randomselect = random.below(alphabetSize);
    if (inField(randomselect)) continue;
    enter(randomselect);
    ++count;
  }
}

void WordsGame::enter(int letter) {
  Clip& clip = alphstore[letter];
  clip.moveTo(
      {static_cast<double>(random.below(startWidth)), static_cast<double>(-random.below(startHeight))});
  add(clip);
  letterstore.push_back(letter);
}

bool WordsGame::inField(int letter) const { return std::ranges::count(letterstore, letter) > 0; }

// Newest first. A wrong letter judged before the right one costs its life all the same.
void WordsGame::catchLetters() {
  for (std::size_t index = letterstore.size(); index-- > 0;) {
    const int letter = letterstore[index];
    if (!touching(dood, alphstore[letter])) continue;
    dood.gotoAndPlay(2);
    play("splash"_sound);
    alphstore[letter].removeFromParent();
    letterstore.erase(letterstore.begin() + static_cast<std::ptrdiff_t>(index));

    if (letter != rndword[characterat] - 'a') {
      miss();
      if (done == Done::Lost) return lost();
      continue;
    }
    wordcatch += rndword[characterat];
    ++characterat;
    fallspeed += speedUpPerLetter;
    if (characterat == wordLength) {
      done = Done::Word;
      Alphgamebg.field("word").text = wordcatch;
      return wordComplete();
    }
  }
}

// The rightmost life still shown goes.
void WordsGame::miss() {
  --guys;
  Guycount[guys].removeFromParent();
  if (guys == 0) done = Done::Lost;
}

alphgame::alphgame(zelvane& owner, Point entryPoint) : WordsGame(owner, entryPoint, storyWords) {}

void alphgame::sceneset() {
  drawWord();
  setTable(storyLives);
  // The balloon's shade lies over the button, so it works in play only.
  addQuitButton({880, 0}, [this] { return !balloons.open() && !speech1; });
  Input.inputstart();
  balloons.say(howToPlay);
  showWord();
}

// A quit lets the letters fall for one frame more, then goes back to the gate as a loss does, with no balloon
// and the word game still unwon. Should that frame end the game, its balloon has the last word.
void alphgame::updateScene() {
  const bool quitting = quitPressed();
  playFrame();
  if (quitting && !speech1) leave();
}

void alphgame::wordComplete() {
  speech1 = true;
  balloons.say(spelt, [this] {
    world.wonword = true;
    leave();
  });
  play("alphwin"_sound, 2);
}

void alphgame::lost() {
  speech1 = true;
  balloons.say(misspelt, [this] { leave(); });
  play("alphlose"_sound, 2);
}

void alphgame::leave() {
  Input.inputstop();
  leaveTo(SceneId::Alph1, returnToGate);
}

malphgame::malphgame(zelvane& owner, Point entryPoint) : WordsGame(owner, entryPoint, replayWords) {
  numberalph = numbermin;
}

void malphgame::sceneset() {
  drawWord();
  setTable(replayLives);
  Input.inputstart();
  balloons.say(howToPlay, [this] { showRound(); });
  showWord();
  replay.begin();
}

void malphgame::updateScene() {
  playFrame();
  if (!speech1 && !balloons.open()) showRound();
}

// The lives are not given back, and each word falls thicker than the last.
void malphgame::wordComplete() {
  done = Done::Playing;
  balloons.say(howToPlay);
  startWord();
  drawWord();
  showWord();
  play("alphwin"_sound, 2);
  numbermin = std::min(numbermin + 1, fullestField);
  numberalph = numbermin;
  ++round;
  showRound();
}

// The run ends in the frame of the third miss, and a word finished in that frame does not count.
void malphgame::lost() {
  speech1 = true;
  replay.gameOver(play("alphlose"_sound, 2), round);
}

}  // namespace zv
