// The game's sound on the browser's audio thread: it plays the ring of samples that the game's own sound
// thread keeps a few milliseconds ahead of it (src/platform/web/speaker.h has the ring's layout), and tells
// the page how the sound went: when the sound of each frame reached the output, when the ring ran short, and
// how far the mix ran ahead of the game's frames.
"use strict";

// Each account to the page covers this many quanta of 128 samples: 43 ms.
const quantaPerAccount = 16;

class Output extends AudioWorkletProcessor {
  constructor({ processorOptions: { memory, ring, length, marks } }) {
    super();
    this.words = new Int32Array(memory, ring, 5 + 2 * marks);
    this.samples = new Float32Array(memory, ring + 4 * (5 + 2 * marks), 2 * length);
    this.mask = length - 1;
    this.marks = marks;
    this.seen = 0; // marks told of
    this.started = false; // once the game has written any sound, the ring running short is a gap
    this.news = this.fresh();
  }

  fresh() {
    return { quanta: 0, late: [], silent: [], heard: [] };
  }

  process(_, [[left, right]]) {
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
    Atomics.notify(this.words, 1);

    // `currentTime` is when the first sample of this quantum is handed to the output.
    const time = (sample) => currentTime + ((sample - read) | 0) / sampleRate;
    this.started ||= written !== 0;
    if (this.started && ready < left.length) {
      this.news.late.push([time(read + ready), left.length - ready]);
      Atomics.add(this.words, 4, 1); // which the sound's thread takes for a sign to keep further ahead
    }
    if (this.started && !loud) this.news.silent.push(currentTime);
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
