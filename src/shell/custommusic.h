#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"
#include "shell/songs.h"

namespace zv {

// The names in a song's sound bank.
struct BankNames {
  int number;

  std::string bank() const { return "test" + std::to_string(number); }
  std::string rhythm() const { return "testloop" + std::to_string(number); }
  std::string hit() const { return "brainhit" + std::to_string(number); }
  std::string accompaniment(InstrumentId instrument) const;
  std::string solo(InstrumentId instrument) const;

  // On standard error, for a bank that cannot be loaded.
  void reportMissing() const;
};

// A won song as the player's own line-up plays it, for as long as this object lives.
class custommusic {
 public:
  custommusic(Audio& audio, const SongInfo& song, const LineUp& lineUp);
  custommusic(const custommusic&) = delete;
  ~custommusic();

  void setVolume(double volume);

 private:
  std::vector<Channel> channels_;
  Subscription loading_;
};

}  // namespace zv
