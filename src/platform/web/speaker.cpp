#include "platform/web/speaker.h"

#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/data_error.h"
#include "platform/sdl/mp3_stream.h"

namespace zv::web {
namespace {

constexpr std::uint32_t block = SampleRing::block;
// The browser's output, given the game's code to run, mixes a block at a time as it needs samples, and
// never more than a block ahead of them: that much and no more is between a frame and its sound.
static_assert(3 * block <= SampleRing::length);
// The browser's output has stopped when it has taken nothing for this long.
constexpr double outputStillMs = 500;
// For the game's code on the browser's audio thread, which decodes MP3 frames and mixes: ample.
constexpr std::size_t outputStackBytes = 256 * 1024;
// The C library's record of a thread is smaller than this. Of its fields the mix needs only its own address,
// in the first word, and a thread number unlike any other thread's, in the fifth, by which a mutex knows
// its owner; the rest start at zero, as for a thread just made.
constexpr std::size_t outputThreadBytes = 512;
constexpr std::size_t threadNumberAt = 4 * sizeof(std::uintptr_t);
constexpr int outputThreadNumber = 0x3fff0000;

static_assert(offsetof(SampleRing, samples) == 4 * (5 + 2 * SampleRing::marks), "the script's layout");
static_assert(SampleRing::blocksKept * block > 2 * block + 4 * samplesPerSecond / 10,
              "a block's record lasts long after the browser plays it");

// clang-format off
EM_JS(void, zvOpenOutput,
      (void* game, void* ring, int length, int marks, void* stack, int stackBytes, void* thread), {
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
    if (data.failed) {
      console.error('The game has no more sound:', data.failed);
      return;
    }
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
      processorOptions: {
        module: wasmModule, memory: wasmMemory, speaker: game, ring: ring, length: length, marks: marks,
        stack: [stack, stack + stackBytes], thread: thread,
      },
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

Speaker::Speaker(std::shared_ptr<const DataFiles> data)
    : data_(std::move(data)),
      mix_([this](const Sound& sound) -> std::unique_ptr<SoundStream> {
        const auto bytes = std::ranges::find(mixedFiles_, &sound, &Files::value_type::first);
        return bytes == mixedFiles_.end() ? nullptr : sdl::openMp3InMemory(sound, bytes->second);
      }),
      outputStack_(std::make_unique<std::byte[]>(outputStackBytes)),
      outputThread_(std::make_unique<std::byte[]>(outputThreadBytes)) {
  auto* const thread = reinterpret_cast<std::uintptr_t*>(outputThread_.get());
  thread[0] = reinterpret_cast<std::uintptr_t>(thread);  // self
  std::memcpy(outputThread_.get() + threadNumberAt, &outputThreadNumber, sizeof outputThreadNumber);
  zvOpenOutput(this, ring_.get(), SampleRing::length, SampleRing::marks, outputStack_.get(),
               static_cast<int>(outputStackBytes), outputThread_.get());
}

// The browser's audio thread may be in the middle of a mix: it is waited for, and then mixes no more. It goes
// on playing the ring until the page is gone, so the ring stays.
Speaker::~Speaker() {
  for (std::int32_t was = SampleRing::idle; !ring_->mixing.compare_exchange_weak(was, SampleRing::closed);) {
    was = SampleRing::idle;
  }
  static_cast<void>(ring_.release());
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
    } else if (data_->here(head.sound->file, DataFiles::Wanted::Now)) {
      files.emplace_back(head.sound, readBytes(head.sound->file));
    }
  }
  files_ = files;
}

void Speaker::play(const Audio& audio, int frame, double began) {
  if (failed_.load(std::memory_order_acquire)) throw *failure_;
  zvFrameBegan(frame, began);
  const std::uint32_t handed = handed_.load(std::memory_order_relaxed);
  // A mix that has fallen so far behind, as before the output starts, is not handed more until it catches up.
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

void Speaker::followFrames() {
  const std::uint32_t handed = handed_.load(std::memory_order_acquire);
  for (std::uint32_t taken = taken_.load(std::memory_order_relaxed); taken != handed; ++taken) {
    const Frame& frame = frames_[taken % slots];
    mixedFiles_ = frame.files;
    mix_.follow(frame.heads);
    // Before the first touch nothing is heard, and only the latest count.
    unheard_[unheardCount_++ % SampleRing::marks] = frame.number;
    taken_.store(taken + 1, std::memory_order_release);
  }
}

void Speaker::mixAhead(std::uint32_t wanted) {
  followFrames();
  SampleRing& ring = *ring_;
  std::uint32_t written = ring.written.load(std::memory_order_relaxed);
  // Only this thread moves it.
  const std::uint32_t read = ring.read.load(std::memory_order_relaxed);
  // And a sample beyond them, so that where the output stands after them is always a block mixed, whose
  // record tells the page where each channel is heard.
  for (; written - read <= wanted; written += block) {
    for (std::uint32_t i = unheardCount_ > SampleRing::marks ? unheardCount_ - SampleRing::marks : 0;
         i < unheardCount_; ++i) {
      ring.markedFrame[marked_ % SampleRing::marks] = unheard_[i % SampleRing::marks];
      ring.markedAt[marked_ % SampleRing::marks] = written;
      ring.marked.store(++marked_, std::memory_order_release);
    }
    unheardCount_ = 0;
    const Wave& mixed = mix_.next(block);
    ring.keepHeads(written / block, mix_.heads());
    for (std::uint32_t i = 0; i < block; ++i) ring.samples[(written + i) % SampleRing::length] = mixed[i];
    ring.lead.store(mix_.lead(), std::memory_order_relaxed);
    ring.written.store(written + block, std::memory_order_release);
  }
}

void Speaker::failed(const void* thrown, const std::type_info* type) {
  if (type && *type == typeid(DataError)) {
    failure_.emplace(*static_cast<const DataError*>(thrown));
  } else {
    failure_.emplace("the sound", "could not be mixed");
  }
  failed_.store(true, std::memory_order_release);
}

}  // namespace zv::web

// The browser's audio thread calls the game's code by these names (web/speaker_output.js).
extern "C" {
EMSCRIPTEN_KEEPALIVE void zvMixAhead(zv::web::Speaker* speaker, std::uint32_t wanted) {
  speaker->mixAhead(wanted);
}
EMSCRIPTEN_KEEPALIVE void zvSoundFailed(zv::web::Speaker* speaker, const void* thrown,
                                        const std::type_info* type) {
  speaker->failed(thrown, type);
}
}
