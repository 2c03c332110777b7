#pragma once

#include <array>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "menus/replay.h"
#include "shell/input.h"
#include "shell/scene.h"

namespace zv {

// The words game, as the story and the replay share it: a word is shown once, then letters rain down and
// the bucket along the bottom catches the word's letters in order. A wrong letter costs one of three lives.
class WordsGame : public Scene {
 public:
  static constexpr Point bucketStart{440, 504};
  static constexpr int firstFallSpeed = 8;
  static constexpr int wordLength = 5;
  static constexpr int lives = 3;

  WordsGame(zelvane& owner, Point entryPoint, std::span<const std::string_view> words);

 protected:
  enum class Done { Playing, Word, Lost };

  // The background, the lives, the bucket and the opening balloon with the word over it.
  void setTable(std::span<const Point, lives> lifePlaces);
  void drawWord() { rndword = std::string(WORDS[random.below(static_cast<int>(WORDS.size()))]); }
  void showWord() { announce(rndword, wordOverBalloon); }
  // One frame of play: the bucket, the fall, the refill and the catch.
  void playFrame();
  // Empties the field and the caught letters, and starts the word at its first letter and speed.
  void startWord();

  virtual void wordComplete() = 0;
  virtual void lost() = 0;

  int numberalph;  // the field's target size
  int guys = lives;
  Done done = Done::Playing;
  bool speech1 = false;  // play has stopped for good

 private:
  static constexpr double wordOverBalloon = -64;
  static constexpr int alphabetSize = 26;

  void moveBucket();
  void fall();
  void refill();
  void enter(int letter);
  bool inField(int letter) const;
  void catchLetters();
  void miss();

  const std::span<const std::string_view> WORDS;
  std::string rndword;
  std::deque<Clip> alphstore;    // one clip a letter, a to z
  std::vector<int> letterstore;  // the field, in the order the letters entered it
  std::string wordcatch;         // the letters caught in order so far
  int characterat = 0;
  int fallspeed = firstFallSpeed;

  Clip Alphgamebg = clip("alphgamebg"_art);
  std::array<Clip, lives> Guycount{clip("guycount"_art), clip("guycount"_art), clip("guycount"_art)};

 protected:
  Clip dood = clip("bucket"_art, bucketStart);
  input Input{*this, dood};
};

// The story's words game at the Glyphmoor gate: one word from six, and the flute for spelling it.
class alphgame : public WordsGame {
 public:
  alphgame(zelvane& owner, Point entryPoint);

 private:
  void sceneset() override;
  void updateScene() override;
  void wordComplete() override;
  void lost() override;
  void leave();
};

// The replay: word after word, each with a fuller sky, until the three lives are gone.
class malphgame : public WordsGame {
 public:
  malphgame(zelvane& owner, Point entryPoint);

 private:
  static constexpr int firstField = 5;
  static constexpr int fullestField = 10;

  void sceneset() override;
  void updateScene() override;
  void wordComplete() override;
  void lost() override;
  void showRound() { replay.show("Words = " + std::to_string(round)); }

  Replay replay{*this, "malphtext"_art, {480, 562}};
  int numbermin = firstField;
  int round = 0;  // words completed: the score
};

}  // namespace zv
