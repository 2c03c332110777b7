#include "platform/web/speaker.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/data_error.h"
#include "platform/live_mix.h"
#include "platform/sdl/mp3_stream.h"

namespace zv::web {
namespace {

constexpr std::uint32_t block = SampleRing::block;
// The mix is kept this far ahead of what the browser has taken: enough for the sound's thread to be woken a
// little late, and no more, since a frame's sound is heard after it. Where the browser finds the ring short,
// as on a busy machine, the mix keeps further ahead, a block at a time up to the longest, and comes back a
// block after each while that the ring has not run short. It starts half way, while the page is at its
// busiest.
constexpr std::uint32_t leastAhead = 2 * block;
constexpr std::uint32_t mostAhead = 6 * block;
constexpr std::uint32_t steadyBlocks = 5 * samplesPerSecond / block;
// The browser takes 128 samples at a time and wakes the sound's thread each time; this is only for when it
// takes none, as before the first touch.
constexpr double longestSleepMs = 8;

static_assert(mostAhead + block <= SampleRing::length);
// The browser's output has stopped when it has taken nothing for this long.
constexpr double outputStillMs = 500;

static_assert(offsetof(SampleRing, samples) == 4 * (5 + 2 * SampleRing::marks), "the script's layout");
static_assert(SampleRing::blocksKept * block > mostAhead + 4 * samplesPerSecond / 10,
              "a block's record lasts long after the browser plays it");

// clang-format off
EM_JS(void, zvOpenOutput, (void* ring, int length, int marks), {
  // The account that the browser's audio thread gives of how the sound went, for the tests to read.
  const kept = 20000;
  const keep = (list, entry) => {
    list.push(entry);
    if (list.length > kept) list.splice(0, kept / 2);
  };
  // Browsers hold it back until the page is touched, and the page lets it go then (page.cpp).
  // A browser without an output, as a headless one may be, has no sound, and the game plays on without.
  let context = null;
  try {
    context = new AudioContext({sampleRate: 48000, latencyHint: 'interactive'});
  } catch (error) {
    console.error('The game has no sound here:', error);
  }
  const speaker = Module.speaker = {
    context: context,
    began: new Map(),  // frame number to the page's time at its start, until it is heard
    heard: [],         // [the frame's start, when its first sound reached the output, in the page's ms; its number]
    late: [],          // [when, how many samples the ring lacked]
    silent: [],        // when a quantum of 128 samples was all silence
    quanta: [],        // [when, how many were played] at each account
    leads: [],         // [when, how far in ms the mix ran ahead of the frames] at each account
  };
  // When a sample that the output took at `time` reaches the ear, in the page's ms.
  const pageTime = (time) => {
    const stamp = context.getOutputTimestamp();
    return stamp.performanceTime + (time - stamp.contextTime) * 1000;
  };
  speaker.account = ({data}) => {
    keep(speaker.quanta, [pageTime(data.at), data.quanta]);
    keep(speaker.leads, [pageTime(data.at), data.lead / 48]);
    for (const [time, missing] of data.late) keep(speaker.late, [pageTime(time), missing]);
    for (const time of data.silent) keep(speaker.silent, pageTime(time));
    for (const [frame, time] of data.heard) {
      if (!speaker.began.has(frame)) continue;
      keep(speaker.heard, [speaker.began.get(frame), pageTime(time), frame]);
      speaker.began.delete(frame);
    }
    if (speaker.began.size > kept) speaker.began.clear();
  };
  if (!context || !context.audioWorklet) return;  // a page that is not a secure context has none
  context.audioWorklet.addModule('speaker_output.js').then(() => {
    const node = new AudioWorkletNode(context, 'zelvane-output', {
      numberOfInputs: 0, outputChannelCount: [2],
      processorOptions: {memory: HEAPU8.buffer, ring: ring, length: length, marks: marks},
    });
    node.port.onmessage = speaker.account;
    node.connect(context.destination);
  });
});

EM_JS(void, zvFrameBegan, (int frame, double began), {
  if (!Module.speaker) return;
  Module.speaker.began.set(frame, began);
  Module.speaker.lastBegan = began;
});
// clang-format on

std::shared_ptr<std::vector<std::byte>> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> text{std::istreambuf_iterator<char>(in), {}};
  if (!in && !in.eof()) throw DataError(file.string(), "cannot be read");
  auto bytes = std::make_shared<std::vector<std::byte>>(text.size());
  std::memcpy(bytes->data(), text.data(), text.size());
  return bytes;
}

}  // namespace

void SampleRing::keepHeads(std::uint32_t number, const std::vector<Playhead>& heads) {
  Block& kept = blocks[number % blocksKept];
  kept.number.store(noBlock, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  const auto count = std::min<std::size_t>(heads.size(), headsKept);
  for (std::size_t i = 0; i < count; ++i) {
    Head& head = kept.heads[i];
    head.channel.store(heads[i].channel, std::memory_order_relaxed);
    head.sound.store(heads[i].sound, std::memory_order_relaxed);
    head.from.store(heads[i].from, std::memory_order_relaxed);
    head.sample.store(heads[i].sample, std::memory_order_relaxed);
    head.timesLeft.store(heads[i].timesLeft, std::memory_order_relaxed);
  }
  kept.count.store(count, std::memory_order_relaxed);
  kept.number.store(number, std::memory_order_release);
}

bool SampleRing::heardAt(std::uint32_t read, std::vector<Playhead>& heads) const {
  heads.clear();
  const std::uint32_t number = read / block;
  const Block& kept = blocks[number % blocksKept];
  if (kept.number.load(std::memory_order_acquire) != number) return false;
  const std::uint32_t count = std::min(kept.count.load(std::memory_order_relaxed), headsKept);
  for (std::uint32_t i = 0; i < count; ++i) {
    const Head& head = kept.heads[i];
    heads.push_back({.channel = head.channel.load(std::memory_order_relaxed),
                     .sound = head.sound.load(std::memory_order_relaxed),
                     .from = head.from.load(std::memory_order_relaxed),
                     .sample = head.sample.load(std::memory_order_relaxed),
                     .timesLeft = head.timesLeft.load(std::memory_order_relaxed)});
  }
  std::atomic_thread_fence(std::memory_order_acquire);
  if (kept.number.load(std::memory_order_relaxed) != number) return false;
  for (Playhead& head : heads) head.advance(static_cast<int>(read - number * block));
  return true;
}

Speaker::Speaker(std::shared_ptr<const DataFiles> data) : data_(std::move(data)) {
  zvOpenOutput(ring_.get(), SampleRing::length, SampleRing::marks);
  thread_ = std::thread([this] { run(); });
}

Speaker::~Speaker() {
  stopping_ = true;
  thread_.join();
}

// The bytes of each sound that plays, kept while it plays, and read when it first plays after its file has
// arrived.
void Speaker::readFilesOf(const std::vector<Playhead>& heads, Files& files) {
  files.clear();
  for (const Playhead& head : heads) {
    const auto has = [&](const Files& among) {
      return std::ranges::find(among, head.sound, &Files::value_type::first);
    };
    if (has(files) != files.end()) continue;
    const auto known = has(files_);
    if (known != files_.end()) {
      files.push_back(*known);
    } else if (data_->here(head.sound->file)) {
      files.emplace_back(head.sound, readBytes(head.sound->file));
    }
  }
  files_ = files;
}

void Speaker::play(const Audio& audio, int frame, double began) {
  if (failed_.load(std::memory_order_acquire)) std::rethrow_exception(failure_);
  zvFrameBegan(frame, began);
  const std::uint32_t handed = handed_.load(std::memory_order_relaxed);
  // A sound's thread that has fallen so far behind is not handed more until it catches up.
  if (handed - taken_.load(std::memory_order_acquire) == slots) return;
  Frame& slot = frames_[handed % slots];
  slot.heads = audio.lastFrame();
  slot.number = frame;
  readFilesOf(slot.heads, slot.files);
  handed_.store(handed + 1, std::memory_order_release);
}

// While the output runs, each channel is where it has got to. Where it stops, as when the machine holds the
// browser's audio thread back, the channels stand still with it for a while, and then go on with the frames
// from there, so that a clock kept to them never runs back by the lead that the sound has over the frames.
const std::vector<Playhead>& Speaker::heard() {
  const std::uint32_t read = ring_->read.load(std::memory_order_acquire);
  if (read == 0) {  // the output has not started
    heard_.clear();
    return heard_;
  }
  const double now = emscripten_get_now();
  if (read != lastRead_) {
    lastRead_ = read;
    lastReadMoved_ = now;
    if (ring_->heardAt(read, reading_)) {
      std::swap(heard_, reading_);
      return heard_;
    }
  } else if (now - lastReadMoved_ <= outputStillMs) {
    return heard_;
  }
  for (Playhead& head : heard_) head.advance(samplesPerFrame);
  return heard_;
}

void Speaker::run() {
  Files files;  // of the last frame that was followed
  LiveMix mix([&files](const Sound& sound) -> std::unique_ptr<SoundStream> {
    const auto bytes = std::ranges::find(files, &sound, &Files::value_type::first);
    return bytes == files.end() ? nullptr : sdl::openMp3InMemory(sound, bytes->second);
  });
  SampleRing& ring = *ring_;
  std::uint32_t marked = 0;
  std::array<int, SampleRing::marks> unheard{};  // frames followed since the last block
  std::uint32_t unheardCount = 0;
  std::uint32_t ahead = (leastAhead + mostAhead) / 2;
  std::uint32_t ranShort = 0;
  std::uint32_t steady = 0;  // blocks since the ring last ran short
  while (!stopping_) {
    try {
      const std::uint32_t handed = handed_.load(std::memory_order_acquire);
      for (std::uint32_t taken = taken_.load(std::memory_order_relaxed); taken != handed; ++taken) {
        const Frame& frame = frames_[taken % slots];
        files = frame.files;
        mix.follow(frame.heads);
        // Before the first touch nothing is heard, and only the latest count.
        unheard[unheardCount++ % SampleRing::marks] = frame.number;
        taken_.store(taken + 1, std::memory_order_release);
      }
      if (const std::uint32_t times = ring.short_.load(std::memory_order_relaxed); times != ranShort) {
        ranShort = times;
        ahead = std::min(ahead + block, mostAhead);
        steady = 0;
      } else if (steady > steadyBlocks && ahead > leastAhead) {
        ahead -= block;
        steady = 0;
      }
      std::uint32_t written = ring.written.load(std::memory_order_relaxed);
      const std::uint32_t read = ring.read.load(std::memory_order_acquire);
      for (; written - read < ahead; written += block) {
        for (std::uint32_t i = unheardCount > SampleRing::marks ? unheardCount - SampleRing::marks : 0;
             i < unheardCount; ++i) {
          ring.markedFrame[marked % SampleRing::marks] = unheard[i % SampleRing::marks];
          ring.markedAt[marked % SampleRing::marks] = written;
          ring.marked.store(++marked, std::memory_order_release);
        }
        unheardCount = 0;
        const Wave& mixed = mix.next(block);
        ring.keepHeads(written / block, mix.heads());
        for (std::uint32_t i = 0; i < block; ++i) ring.samples[(written + i) % SampleRing::length] = mixed[i];
        ring.lead.store(mix.lead(), std::memory_order_relaxed);
        ring.written.store(written + block, std::memory_order_release);
        ++steady;
      }
      emscripten_futex_wait(&ring.read, read, longestSleepMs);
    } catch (const DataError&) {
      failure_ = std::current_exception();
      failed_.store(true, std::memory_order_release);
      return;
    }
  }
}

}  // namespace zv::web
