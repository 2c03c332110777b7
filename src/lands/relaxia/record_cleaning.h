#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "shell/scene.h"

namespace zv {

// Record cleaning, as the record Relaxian's table and its replay share it. Records come out of their sleeves
// one after another, dusted with specks. A tap sprays air from where it lands, and every speck is blown away
// from that point, the harder the nearer it lies. Once no speck is left on a record, it goes back into its
// sleeve and the next one comes out. The bottle holds only so much air.
//
// There is no walking and no input controller: the scene takes the taps itself.
class RecordCleaning : public Scene {
 public:
  static constexpr int pictures = 10;  // records, each with its own sleeve
  static constexpr Point recordPlace{176, 32};
  static constexpr Point shadowPlace{184, 48};
  static constexpr Point speckCorner{192, 48};   // the least place of a speck
  static constexpr Point sleeveBelow{168, 664};  // out of sight under the table
  static constexpr double sleeveUp = 24;         // where it stands over the record
  static constexpr double sleeveOff = -584;      // past this it has let the record go
  static constexpr double sleeveStep = 32;       // points a frame, up, down and across
  static constexpr double chimeAt = -312;        // on its way back, where the record starts to slip in
  static constexpr int standing = 24;            // frames that the full sleeve stands, to read the dust
  static constexpr int settling = 12;            // and that the empty sleeve stands before it goes down
  static constexpr Point meterFull{832, 80};     // the top of the air in a full bottle
  static constexpr double perSpray = 32;         // how far the air sinks with each spray
  static constexpr double lastSound = 640;       // air below this still hisses
  static constexpr double emptied = 640;         // beyond this the bottle is empty
  static constexpr double enoughLeft = 608;      // above this, five records earn their reward
  static constexpr double blast = 500000;        // a spray's push, over the square of the distance
  static constexpr double drag = 0.75;           // of a speck's speed left after each frame
  static constexpr int winningRecords = 5;

  // One speck of dust: a `dust` clip in one of its four looks, and its speed, points a frame on each axis.
  struct Speck {
    Speck(const Display& display, Point place) : clip(display, "dust"_art, place) {}
    Clip clip;
    Point speed;
  };

  enum class Phase {
    Opening,   // the opening balloon is open; the sleeve waits under the table
    Rising,    // the sleeve comes up, then stands over the record so the dust can be seen
    Sliding,   // the sleeve slides off to the left
    Playing,   // taps spray
    Changing,  // the record is clean: the sleeve comes back for it and takes it down
    Over,      // won, lost or left: everything stands still
  };

  Phase phase() const { return phase_; }
  const std::deque<Speck>& specks() const { return duststore; }
  const Clip& record() const { return Records; }
  const Clip& sleeve() const { return Covers; }
  const Clip& meter() const { return Spraymeterover; }
  // Sprays since the bottle was last full.
  int sprays() const { return static_cast<int>((Spraymeterover.y - meterFull.y) / perSpray); }
  // Records cleaned since the start, or in the replay since the last refill.
  int cleaned() const { return recordcount; }
  // Whether a speck lies on the record, by the pixels of both.
  bool onRecord(const Clip& speck) const;

 protected:
  using Scene::Scene;

  // The table, the first record's `specksEach` specks under its sleeve, and the meter; `onTable` adds what
  // lies on the table under the record. The opening balloon follows, and `startRising` after it.
  void setTable(int specksEach, const std::function<void()>& onTable = {});
  void startRising() { phase_ = Phase::Rising; }
  void stopAll() { phase_ = Phase::Over; }

  // The table's frame, then the game's own rules.
  void updateScene() override;
  virtual void afterPlay() = 0;
  // A new record is ready under its sleeve.
  virtual void nextRecord() {}
  // How many specks the next record gets.
  virtual int specksEach() const = 0;

  // The waiting record's specks, replaced by this many new ones.
  void redust(int count);
  void refill() { Spraymeterover.moveTo(meterFull); }
  bool meterEmpty() const { return Spraymeterover.y > emptied; }
  bool enoughAir() const { return Spraymeterover.y < enoughLeft; }
  bool changing() const { return phase_ == Phase::Changing; }
  void countOff() { recordcount = 0; }

 private:
  void onPress(Point point) override;
  void rise();
  void slide();
  void playStep();
  bool dustMoves();
  void change();
  void finishChange();
  void blow(Point from);
  void showRecord(bool shown);
  void dust(int count);

  Clip Recordbg = clip("recordbg"_art);
  Clip Recordshad = clip("recordshad"_art, shadowPlace);
  Clip Records = clip("records"_art, recordPlace);
  Clip Covers = clip("covers"_art, sleeveBelow);
  Clip Airpuff = clip("airpuff"_art);  // where the last tap blew
  Clip Spraymeter = clip("spraymeter"_art, {800, 16});
  Clip Spraymeterover = clip("spraymeterover"_art, meterFull);
  Clip Airmetermask = clip("airmetermask"_art, {832, 616});
  std::deque<Speck> duststore;  // the speed of each rides with it

  Phase phase_ = Phase::Opening;
  int pausecount = 0;  // frames that the sleeve has stood, over the record or after taking it back
  int recordcount = 0;
  bool playrecordup = false;
  bool duston = true;  // the last look found dust on the record
  std::optional<Point> sprayed;
};

}  // namespace zv
