// The game's sound on the browser's audio thread, which the browser keeps on time however busy the page and
// the machine are. It runs the game's own code on the page's memory to mix the frames' channels into a ring a
// block at a time, as it needs them (src/platform/web/speaker.h has the ring's layout), plays them from
// there, and tells the page how the sound went: when the sound of each frame reached the output, when the
// ring ran short, and how far the mix ran ahead of the game's frames.
"use strict";

// Each account to the page covers this many quanta of 128 samples: 43 ms.
const quantaPerAccount = 16;
// Where the ring says whether this thread may mix (SampleRing::Mixing).
const mixingWord = 4;
const [idle, inMix] = [0, 1];

// The game's code, as a second instance of the page's module on the page's memory, with its own stack and
// thread record. Of what the page's script gives the game, the mix needs only memory, the clock and the
// passage of a C++ exception through the calls that may throw it; whatever else it calls for is a fault.
function gameOnThisThread({ module, memory, stack: [low, high], thread }) {
  let game = null;
  let high32 = 0; // the upper half of a 64-bit result, which the module hands over apart
  const caller = (name) => {
    const signature = name.slice("invoke_".length);
    const through64 = signature.includes("j");
    return (index, ...args) => {
      const at = game.stackSave();
      try {
        return through64
          ? game[`dynCall_${signature}`](index, ...args)
          : game.__indirect_function_table.get(index)(...args);
      } catch (thrown) {
        game.stackRestore(at);
        throw thrown; // nothing on the mix's way catches, and the output stops the mix where it throws
      }
    };
  };
  const own = {
    memory,
    // Not `currentTime`, which stands still through a quantum, as a wait for a lock must not.
    emscripten_get_now: () => Date.now(),
    emscripten_memcpy_big: (to, from, count) => {
      new Uint8Array(memory.buffer).copyWithin(to, from, from + count);
    },
    emscripten_resize_heap: (size) => {
      if (size <= memory.buffer.byteLength) return 1; // another thread has grown it meanwhile
      try {
        memory.grow(Math.ceil((size - memory.buffer.byteLength) / 65536));
        return 1;
      } catch {
        return 0;
      }
    },
    emscripten_check_blocking_allowed: () => {},
    _emscripten_notify_thread_queue: () => {},
    setTempRet0: (value) => {
      high32 = value;
    },
    getTempRet0: () => high32,
    __cxa_allocate_exception: (size) => game.malloc(size + 16) + 16,
    __cxa_throw: (at, type) => {
      throw { thrown: at, type };
    },
  };
  const env = new Proxy(own, {
    get: (_, name) =>
      own[name] ??
      (name.startsWith("invoke_")
        ? (own[name] = caller(name))
        : () => {
            throw new Error(`the sound's mix called ${name}, which it has not on the audio thread`);
          }),
  });
  const calls = new Proxy({}, { get: (_, name) => env[name] });
  game = new WebAssembly.Instance(module, { env, wasi_snapshot_preview1: calls }).exports;
  game.emscripten_stack_set_limits(high, low);
  game.stackRestore(high);
  game._emscripten_thread_init(thread, 0, 0, 0, 0);
  game.emscripten_tls_init();
  return game;
}

class Output extends AudioWorkletProcessor {
  constructor({ processorOptions }) {
    super();
    const { memory, speaker, ring, length, marks, stack } = processorOptions;
    this.words = new Int32Array(memory.buffer, ring, 5 + 2 * marks);
    this.samples = new Float32Array(memory.buffer, ring + 4 * (5 + 2 * marks), 2 * length);
    this.mask = length - 1;
    this.marks = marks;
    this.seen = 0; // marks told of
    this.news = this.fresh();
    this.speaker = speaker;
    this.stackTop = stack[1];
    try {
      this.game = gameOnThisThread(processorOptions);
    } catch (error) {
      this.game = null;
      this.port.postMessage({ failed: `${error}` });
    }
  }

  fresh() {
    return { quanta: 0, late: [], silent: [], heard: [] };
  }

  // The frames handed over since the last quantum, and the ring filled to hold this one's samples.
  mix(wanted) {
    if (!this.game) return;
    if (Atomics.compareExchange(this.words, mixingWord, idle, inMix) !== idle) {
      this.game = null; // the speaker has gone
      return;
    }
    try {
      this.game.zvMixAhead(this.speaker, wanted);
    } catch (failure) {
      const game = this.game;
      this.game = null;
      game.stackRestore(this.stackTop);
      game.zvSoundFailed(this.speaker, failure.thrown ?? 0, failure.type ?? 0);
      this.port.postMessage({ failed: failure instanceof Error ? `${failure}` : "a damaged sound" });
    } finally {
      Atomics.store(this.words, mixingWord, idle);
    }
  }

  process(_, [[left, right]]) {
    this.mix(left.length);
    const [written, read] = [Atomics.load(this.words, 0), Atomics.load(this.words, 1)];
    const ready = Math.min((written - read) | 0, left.length);
    let loud = false;
    for (let i = 0; i < ready; ++i) {
      const at = ((read + i) & this.mask) * 2;
      left[i] = this.samples[at];
      right[i] = this.samples[at + 1];
      loud ||= left[i] !== 0 || right[i] !== 0;
    }
    left.fill(0, ready);
    right.fill(0, ready);
    Atomics.store(this.words, 1, (read + ready) | 0);

    // `currentTime` is when the first sample of this quantum is handed to the output.
    const time = (sample) => currentTime + ((sample - read) | 0) / sampleRate;
    if (ready < left.length) this.news.late.push([time(read + ready), left.length - ready]);
    if (!loud) this.news.silent.push(currentTime);
    this.tellHeard(read + ready, time);
    if (++this.news.quanta === quantaPerAccount) {
      this.port.postMessage({ at: currentTime, lead: Atomics.load(this.words, 3), ...this.news });
      this.news = this.fresh();
    }
    return true;
  }

  // The frames whose first samples this quantum played.
  tellHeard(end, time) {
    const marked = Atomics.load(this.words, 2);
    this.seen = Math.max(this.seen, marked - this.marks);
    for (; this.seen < marked; ++this.seen) {
      const slot = this.seen % this.marks;
      const at = this.words[5 + this.marks + slot];
      if (((at - end) | 0) >= 0) break;
      this.news.heard.push([this.words[5 + slot], time(at)]);
    }
  }
}

registerProcessor("zelvane-output", Output);
