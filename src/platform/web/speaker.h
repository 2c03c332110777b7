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
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/data_error.h"
#include "platform/data_files.h"
#include "platform/live_mix.h"
#include "platform/stereo.h"

namespace zv::web {

// The memory that the page shares with the browser's audio thread: a ring of samples that the mix writes a
// block ahead of where the output reads. web/speaker_output.js reads it by this layout.
struct SampleRing {
  static constexpr std::uint32_t length = 8192;  // samples; a power of two, since the counts wrap
  static constexpr std::uint32_t marks = 64;
  std::atomic<std::uint32_t> written{0};  // samples since the start, by the mix
  std::atomic<std::uint32_t> read{0};     // by the output
  // Where the first samples mixed after each frame lie, so that the page can tell how soon a frame is heard.
  std::atomic<std::uint32_t> marked{0};
  std::atomic<std::int32_t> lead{0};  // of the mix over the frames (LiveMix::lead), for the page's account
  // Whether the output may mix, is mixing, or mixes no more, as once the speaker has gone.
  enum Mixing : std::int32_t { idle, inMix, closed };
  std::atomic<std::int32_t> mixing{idle};  // by the output, until the speaker closes it
  std::uint32_t markedFrame[marks]{};
  std::uint32_t markedAt[marks]{};
  Stereo samples[length];

  // Where the channels stood at the start of each of the last blocks mixed, so that the page can tell where
  // the browser has got to in each (Audio::hear). The mix rewrites a block's record only long after the
  // browser has played it; the page checks that it did not while it read.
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

// The page's sound. The game hands each frame's channels over as it runs the frame, and the browser's audio
// thread, the one thread that the browser keeps on time however busy the machine, mixes them (LiveMix) into
// the ring a block at a time, as its output needs them, and plays them from there. That thread runs the
// game's own code on the page's memory (web/speaker_output.js), so the page's work holds up neither the sound
// already mixed nor the mix of what the frames before it said, and no thread has to be woken in time for it.
// The two share no lock but the allocator's, which the mix takes only as a sound starts or ends. The audio
// thread reads no files: the page reads those of the channels that play, and hands their bytes over with the
// frames.
class Speaker {
 public:
  explicit Speaker(std::shared_ptr<const DataFiles> data);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  // Once after every frame: `frame`'s number, and the page's time in ms at which it began. Throws the
  // DataError of a damaged sound that the mix met.
  void play(const Audio& audio, int frame, double began);
  // Where the browser's output has got to in each channel that it plays, for `Audio::hear` before a frame;
  // none until the output runs, as before the first touch or in a browser without one.
  const std::vector<Playhead>& heard();

  // On the browser's audio thread, before it takes `wanted` samples from the ring: the frames handed over
  // since, followed, and the ring filled to hold more than that many.
  void mixAhead(std::uint32_t wanted);
  // On the browser's audio thread, once the mix has thrown `thrown`, of type `type` if the output knew it;
  // the mix stops there, and the page says why at its next frame.
  void failed(const void* thrown, const std::type_info* type);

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
  void followFrames();

  std::shared_ptr<const DataFiles> data_;
  // On the page's thread.
  Files files_;  // of the last frame
  std::vector<Playhead> heard_;
  std::vector<Playhead> reading_;
  std::uint32_t lastRead_ = 0;
  double lastReadMoved_ = 0;  // in the page's ms
  std::unique_ptr<SampleRing> ring_ = std::make_unique<SampleRing>();
  // The page fills the slot after the last one handed and then moves `handed_` on; the mix follows a slot
  // and then moves `taken_` on. Each slot keeps its memory from one use to the next.
  std::array<Frame, slots> frames_;
  std::atomic<std::uint32_t> handed_{0};
  std::atomic<std::uint32_t> taken_{0};
  std::optional<DataError> failure_;  // by the audio thread, before it sets `failed_`
  std::atomic<bool> failed_{false};

  // On the browser's audio thread.
  Files mixedFiles_;  // of the last frame followed
  LiveMix mix_;
  std::uint32_t marked_ = 0;
  std::array<int, SampleRing::marks> unheard_{};  // frames followed since the last block
  std::uint32_t unheardCount_ = 0;
  // What that thread runs the game's code with, as any thread of the game's has: a stack, and a record of
  // the thread for the C library.
  std::unique_ptr<std::byte[]> outputStack_;
  std::unique_ptr<std::byte[]> outputThread_;
};

}  // namespace zv::web

#endif
