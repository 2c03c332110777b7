#pragma once

namespace zv {

// Where a song stands in beats. It is read off the rhythm loop's play position and never counted in
// frames, so that slow frames cannot pull the shots away from the music.
class BeatTimer {
 public:
  // The loop is `loopLength` milliseconds long and has just been started.
  void start(double bpm, double loopLength);
  // `position` is the loop's play position in milliseconds.
  void update(double position);

  double bpm() const { return bpm_; }
  // The loop's play position that the last update read, in milliseconds.
  double position() const { return position_; }
  double phase() const;
  // Whether the last update crossed into another beat.
  bool isOnBeat() const { return isOnBeat_; }

 private:
  double bpm_ = 0;
  double loopLength_ = 0;
  double position_ = 0;
  double beatPosition_ = 0;
  bool isOnBeat_ = false;
};

}  // namespace zv
