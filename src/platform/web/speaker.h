#pragma once

// The page's sound, of the one kind that the build has: on a thread of its own, as below, where the game has
// threads; otherwise in turn on the page's one thread.
#if !ZELVANE_HOST_THREADS
#include "platform/web/speaker_in_turn.h"
#else

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/data_files.h"
#include "platform/stereo.h"

namespace zv::web {

// The memory that the sound's thread shares with the browser's audio thread: a ring of samples that the one
// writes a little ahead of where the other reads. web/speaker_output.js reads it by this layout.
struct SampleRing {
  static constexpr std::uint32_t length = 8192;  // samples; a power of two, since the counts wrap
  static constexpr std::uint32_t marks = 64;
  std::atomic<std::uint32_t> written{0};  // samples since the start, by the sound's thread
  std::atomic<std::uint32_t> read{0};     // by the browser's, which wakes the sound's thread at each read
  // Where the first samples mixed after each frame lie, so that the page can tell how soon a frame is heard.
  std::atomic<std::uint32_t> marked{0};
  std::atomic<std::int32_t> lead{0};     // of the mix over the frames (LiveMix::lead), for the page's account
  std::atomic<std::uint32_t> short_{0};  // how many times the browser found less than it took, by the browser
  std::uint32_t markedFrame[marks]{};
  std::uint32_t markedAt[marks]{};
  Stereo samples[length];

  // Where the channels stood at the start of each of the last blocks mixed, so that the page can tell where
  // the browser has got to in each (Audio::hear). The sound's thread rewrites a block's record only long
  // after the browser has played it; the page checks that it did not while it read.
  static constexpr std::uint32_t block = 384;  // samples mixed at a time: 8 ms, as short as a fade allows
  static constexpr std::uint32_t blocksKept = 64;
  static constexpr std::uint32_t headsKept = 32;  // the oldest channels, which a battle's music is among
  static constexpr std::uint32_t noBlock = ~0u;
  struct Head {
    std::atomic<int> channel;
    std::atomic<const Sound*> sound;
    std::atomic<int> from;
    std::atomic<int> sample;
    std::atomic<int> timesLeft;
  };
  struct Block {
    std::atomic<std::uint32_t> number{noBlock};
    std::atomic<std::uint32_t> count{0};
    Head heads[headsKept];
  };
  Block blocks[blocksKept];

  void keepHeads(std::uint32_t number, const std::vector<Playhead>& heads);
  // The channels where the browser has got to in them, into `heads`; false if the record was rewritten
  // while it was read.
  bool heardAt(std::uint32_t read, std::vector<Playhead>& heads) const;
};

// The page's sound. The game hands each frame's channels over as it runs the frame, and a thread of the
// sound's own mixes them at the output's pace (LiveMix), a few milliseconds ahead of the browser's audio
// thread, which plays them from the ring. Neither waits for the page: a long refresh holds up neither the
// sound already mixed nor the mix of what the frames before it said, and the two threads share no lock. The
// sound's thread reads no files, which only the page's thread can: the page reads those of the channels that
// play, and hands their bytes over with the frames.
class Speaker {
 public:
  explicit Speaker(std::shared_ptr<const DataFiles> data);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  // Once after every frame: `frame`'s number, and the page's time in ms at which it began. Throws the
  // DataError of a damaged sound that the sound's thread met.
  void play(const Audio& audio, int frame, double began);
  // Where the browser's output has got to in each channel that it plays, for `Audio::hear` before a frame;
  // none until the output runs, as before the first touch or in a browser without one.
  const std::vector<Playhead>& heard();

 private:
  using Bytes = std::shared_ptr<const std::vector<std::byte>>;
  using Files = std::vector<std::pair<const Sound*, Bytes>>;
  struct Frame {
    std::vector<Playhead> heads;
    int number = 0;
    Files files;
  };
  // Frames handed over and not yet followed, at most: two seconds and more.
  static constexpr std::uint32_t slots = 64;

  void readFilesOf(const std::vector<Playhead>& heads, Files& files);
  void run();

  std::shared_ptr<const DataFiles> data_;
  Files files_;  // of the last frame, on the page's thread
  std::vector<Playhead> heard_;
  std::vector<Playhead> reading_;
  std::uint32_t lastRead_ = 0;
  double lastReadMoved_ = 0;  // in the page's ms
  std::unique_ptr<SampleRing> ring_ = std::make_unique<SampleRing>();
  // The page fills the slot after the last one handed and then moves `handed_` on; the sound's thread
  // follows a slot and then moves `taken_` on. Each slot keeps its memory from one use to the next.
  std::array<Frame, slots> frames_;
  std::atomic<std::uint32_t> handed_{0};
  std::atomic<std::uint32_t> taken_{0};
  std::exception_ptr failure_;  // written before `failed_` is set
  std::atomic<bool> failed_{false};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace zv::web

#endif
