#pragma once

#include <deque>
#include <string>

#include "shell/scene.h"

namespace zv {

// Numerica's math test: a sum of two numbers below 99 on the display, a keypad to type its answer on, and
// 160 frames to press Enter. The story's test and its replay share the screen, the keypad, the clock and
// the judging, and differ in what an answer leads to.
class MathTest : public Scene {
 public:
  static constexpr int timeAllowed = 160;  // six ticks of the clock, some six and a half seconds
  static constexpr int largestTerm = 98;

  struct Key {
    ArtName art;
    Point place;
    char typed;  // a digit, or one of the two below
  };
  static constexpr char clearKey = 'C';
  static constexpr char enterKey = '=';
  // In the order in which a press is tried on them: three columns and four rows, 128 points apart.
  static constexpr Key keys[] = {
      {"b1"_art, {280, 128}, '1'}, {"b2"_art, {408, 128}, '2'},      {"b3"_art, {536, 128}, '3'},
      {"b4"_art, {280, 256}, '4'}, {"b5"_art, {408, 256}, '5'},      {"b6"_art, {536, 256}, '6'},
      {"b7"_art, {280, 384}, '7'}, {"b8"_art, {408, 384}, '8'},      {"b9"_art, {536, 384}, '9'},
      {"b0"_art, {408, 512}, '0'}, {"cb"_art, {280, 512}, clearKey}, {"enterb"_art, {536, 512}, enterKey},
  };

  MathTest(zelvane& owner, Point entryPoint);

  int first() const { return number1; }
  int second() const { return number2; }
  const std::string& typed() const { return numberinput; }
  int framesLeft() const { return gametime; }
  // The answer is in, by Enter or by the clock.
  bool answered() const { return done; }

 protected:
  // The probe, the screen and the keys, bottom to top.
  void addScreen();
  // One frame of a sum under way: the clock runs and the display shows the sum and what is typed.
  void countDown();
  bool rightAnswer() const { return numberinput == std::to_string(number1 + number2); }
  // A fresh sum with the whole time to answer it, and a fresh tick.
  void nextSum();
  void stopTicking() { soundtimer.stop(); }
  void onPress(Point point) override;

 private:
  void drawSum();
  void writeDisplay();
  void hit(const Key& key);

  Clip dood = clip("microshadow"_art);
  Clip Numbertestbg = clip("mathtestbg"_art);
  std::deque<Clip> Keypad;

  int number1 = 0;
  int number2 = 0;
  std::string numberinput;
  int gametime = timeAllowed;
  bool done = false;
  bool starttimer = false;
  Channel soundtimer;
  Channel clicksound;
};

}  // namespace zv
