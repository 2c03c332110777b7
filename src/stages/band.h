#pragma once

#include <array>
#include <optional>

#include "platform/audio.h"
#include "shell/custommusic.h"
#include "stages/track_bar.h"

namespace zv {

// The music of a battle, for as long as this object lives: the rhythm loop, and for each track a part as
// loud as its score and a solo line. All seven start together and never pause, so they stay in step.
class Band {
 public:
  Band(Audio& audio, const Bank& bank, BankNames names, const Tracks& tracks);
  Band(const Band&) = delete;
  ~Band();

  // Of the rhythm loop as heard, in milliseconds.
  double position() const { return rtrack.heardPosition(); }
  double loopLength() const { return loopLength_; }

  void followScores(const Tracks& tracks);
  // Lets one track's solo line be heard, or none.
  void solo(std::optional<std::size_t> track);
  void stopSolos();

 private:
  double loopLength_;
  Channel rtrack;
  std::array<Channel, trackCount> parts_;
  std::array<Channel, trackCount> solos_;
};

}  // namespace zv
