"use strict";

// Brings the game's data into its in-memory file system, from the folder "data" beside the page.
//
// First, before the game starts, the two manifests and every file of the group "start": the indexes,
// symbols and fonts, which play itself reads, packed beside each manifest. Then each file when the game asks
// for it, ahead of all else; and meanwhile, at the moments that the page has free, the rest of the land being
// played, so that its next scene is here before it is entered, then the rest of the lands asked after lately,
// and after them what every land shows. The land is the group of the largest file shown lately, which is a
// scene's ground: the hero, the balloons and the panel are small beside it. The next scene's ground, which
// the game asks for ahead, names no land in play: it may lie in the next land. Files that have not been asked
// for lately leave the file system once it holds more than the budget; the browser's own cache has them,
// should they be asked for again. Last, a land ahead is warmed: fetched into that cache and let go at once,
// so that entering it waits on no network and costs no memory before it is entered.
//
// A file that the server fails to give is asked for again after a pause that doubles at each failure, so that
// a moment's loss of the network passes unnoticed. After the last try the file counts as lost: the page says
// so, and once the player touches, every lost file is tried anew. The first files are tried so too.
class Fetcher {
  static manifests = ["art/manifest.txt", "sounds/manifest.txt"];
  static packs = ["art/start.pack", "sounds/start.pack"];
  static startGroup = "start";
  // As many as a browser fetches at once from one server over plain HTTP/1.1.
  static atOnce = 6;
  // The largest land and what every land shows come to some 45 MB; the game itself holds some 180 MB.
  static budgetBytes = 64 << 20;
  static latelyMs = 2000;
  static besideMs = 10000;
  // The longest that what is fetched ahead waits for the page to have a free moment.
  static longestWaitMs = 1000;
  // What beginning a fetch needs of a free moment: little, as the file comes in later, on its own.
  static leastFreeMs = 2;
  // The pause before each try after the first: some seven seconds in all, long enough for a phone to find its
  // network again, short enough that a child is not left looking at a picture that stands still.
  static pausesMs = [500, 1000, 2000, 4000];
  // What every land shows: the hero and what he carries, the menus, and the line-up and its card.
  static everywhere = ["shell", "menus", "music"];
  // The lands as the story meets them. Each land's scenes lead back home and, by the story, on to the next
  // land; which land a player picks from home is his own, so the order is the best guess there is.
  static storyOrder = ["story", "home", "happid", "glyphmoor", "eaternia", "partopia", "feard", "numerica",
                       "relaxia", "techville", "stages"];

  constructor(folder) {
    this.folder = folder;   // in the file system
    this.entries = new Map();  // by file: {size, groups}
    this.present = new Map();  // file: when it was last asked after, in the order of asking
    this.urgent = [];
    this.background = [];
    this.warming = [];
    this.warmed = new Set();
    this.underWay = new Set();
    this.failures = new Map();  // file: {count, at}, while the server has not given it
    this.lost = new Set();  // tried to the last, until the player asks for them again
    this.onLost = () => {};  // the page's, to say so
    this.whenFound = null;  // a promise that the player's asking again keeps
    this.found = () => {};
    this.heldBytes = 0;
    this.fetchedBytes = 0;  // since the page opened, for the figures
    this.groupInPlay = "";
    this.largestLately = { size: 0, when: 0 };
    this.landsLately = new Map();  // land: when a file of it was last asked after, the latest last
    this.clock = 0;
    this.stopped = false;
    this.waitsForFreeMoment = false;
  }

  // Once the game has stopped for good, nothing more is fetched for it.
  stop() {
    this.stopped = true;
  }

  // Resolves once the game can start. Each manifest's first files come in one pack, one after another.
  async start() {
    await Promise.all(Fetcher.manifests.map(async (list, index) => {
      const [text, pack] = await Promise.all([list, Fetcher.packs[index]].map((file) => this.downloadSurely(file)));
      const first = this.read(new TextDecoder().decode(text)).filter(([, entry]) => this.isKept(entry));
      if (first.reduce((at, [, entry]) => at + entry.size, 0) !== pack.length) throw new Error(`${list} is damaged`);
      let at = 0;
      for (const [file, entry] of first) {
        this.store(file, pack.subarray(at, at + entry.size));
        at += entry.size;
      }
      this.store(list, text);
    }));
  }

  // The game's call when it opens a file, whether or not the file is here, and also for a file of what it may
  // show next, such as the next scene.
  want(file, next = false) {
    this.present.has(file) ? this.touch(file) : this.enqueue(file);
    const entry = this.entries.get(file);
    if (entry && !entry.groups.includes(Fetcher.startGroup)) this.mayBeInPlay(entry, next);
    this.pump();
  }

  // The land in play is that of the largest file shown lately, and those of the rest asked after a moment ago
  // are fetched after it: the next scene's ground is as large as the one shown, and a scene at a land's edge
  // shows one land and leads to another.
  mayBeInPlay(entry, next) {
    // What every land shows says nothing of which land is in play.
    const land = entry.groups.find((group) => !Fetcher.everywhere.includes(group));
    if (!land) return;
    const now = performance.now();
    const isNew = !(now - (this.landsLately.get(land) ?? -Infinity) < Fetcher.besideMs);
    this.landsLately.delete(land);
    this.landsLately.set(land, now);
    const largest = this.largestLately;
    const shownLargest = !next && !(entry.size < largest.size && now - largest.when < Fetcher.latelyMs);
    if (shownLargest) this.largestLately = { size: entry.size, when: now };
    if (shownLargest && land !== this.groupInPlay) {
      this.groupInPlay = land;
      this.plan(now);
    } else if (isNew) {
      this.plan(now);
    }
  }

  // What to fetch at the page's free moments, and to warm after that.
  plan(now) {
    const land = this.groupInPlay;
    const beside = [...this.landsLately].reverse()
      .filter(([other, when]) => other !== land && now - when < Fetcher.besideMs).map(([other]) => other);
    // Over the entries in place: a copy of every entry for each group was garbage enough to grow the page's
    // script heap.
    const inGroup = (group) => {
      const names = [];
      this.entries.forEach((other, name) => other.groups.includes(group) && names.push(name));
      return names;
    };
    this.background = [land, ...beside, ...Fetcher.everywhere].flatMap(inGroup);
    this.warming = this.lookAhead(land).flatMap(inGroup);
  }

  // The groups that a player in this land is likely to enter next, but for those already being fetched.
  lookAhead(land) {
    const next = Fetcher.storyOrder[Fetcher.storyOrder.indexOf(land) + 1];
    return [...new Set([next, "home"])].filter((group) => group && group !== land);
  }

  // The manifest's entries, in its order.
  read(text) {
    const lines = text.split("\n");
    if (lines[0] !== "zelvane files 1" || lines.at(-2) !== "end") throw new Error("a manifest is damaged");
    return lines.slice(1, -2).map((line) => {
      const [file, size, ...groups] = line.split(" ");
      const entry = { size: Number(size), groups };
      this.entries.set(file, entry);
      return [file, entry];
    });
  }

  // A file that has failed goes to the front again once its pause is over, since the game still wants it.
  enqueue(file) {
    if (this.underWay.has(file) || this.urgent.includes(file) || this.lost.has(file)) return;
    if (!this.failures.has(file)) return void this.urgent.push(file);
    const pause = this.pauseBefore(file);
    if (pause === undefined) this.lose(file);
    else if (performance.now() - this.failures.get(file).at >= pause) this.urgent.unshift(file);
  }

  failed(file, error) {
    console.error(error);
    this.failures.set(file, { count: (this.failures.get(file)?.count ?? 0) + 1, at: performance.now() });
  }

  // How long to wait after the file's last failure before asking again; nothing once it has had every try.
  pauseBefore(file) {
    return Fetcher.pausesMs[this.failures.get(file).count - 1];
  }

  // Resolves once the player has asked for what is lost again. The file's name is for whoever reads the console.
  lose(file) {
    const tries = Fetcher.pausesMs.length + 1;
    if (!this.lost.has(file)) console.error(`data/${file} did not come from the server, asked ${tries} times`);
    this.lost.add(file);
    this.whenFound ??= new Promise((resolve) => (this.found = resolve));
    this.onLost();
    return this.whenFound;
  }

  // The player's touch: each lost file is tried again from its first try, as soon as it is wanted again.
  tryAgain() {
    for (const file of this.lost) this.failures.delete(file);
    this.lost.clear();
    this.whenFound = null;
    this.found();
  }

  // What the game cannot start without, which no picture can stand in for while it is away.
  async downloadSurely(file) {
    for (;;) {
      try {
        const bytes = await this.download(file);
        this.failures.delete(file);
        return bytes;
      } catch (error) {
        this.failed(file, error);
      }
      const pause = this.pauseBefore(file);
      await (pause === undefined ? this.lose(file) : new Promise((resume) => setTimeout(resume, pause)));
    }
  }

  touch(file) {
    this.present.delete(file);
    this.present.set(file, ++this.clock);
  }

  // What the game waits for goes at once. What it will want later waits for a moment that the page has free,
  // one file at each: a slow phone draws each of the game's pictures first, and a quick one fetches as fast.
  pump() {
    while (!this.stopped && this.underWay.size < Fetcher.atOnce) {
      const file = this.nextUrgent();
      if (!file) break;
      this.fetchInto(file);
    }
    this.whenFree((free) => this.pumpBackground(free));
  }

  // A free moment begins as many as it has time for, but for the place kept for a file that the game asks for:
  // begun one at each, a land's hundreds of small files came at some 20 a second, and a scene's balloon and
  // animals were still on their way when the player walked in. A page that is not kept to itself plays the
  // game without threads, whose sound is fed from the page's own thread between its refreshes: there each
  // free moment begins one, so that fetching ahead takes no more of that thread than it always has.
  pumpBackground(free) {
    const severalAtOnce = self.crossOriginIsolated === true;
    do {
      if (this.stopped || this.underWay.size >= Fetcher.atOnce - 1) return;
      const file = this.nextUrgent() ?? this.nextInBackground();
      if (!file) return this.warm();
      this.fetchInto(file);
    } while (severalAtOnce && free && !free.didTimeout && free.timeRemaining() > Fetcher.leastFreeMs);
    this.whenFree((later) => this.pumpBackground(later));
  }

  // Once the page has a free moment, or after a while if it never has one, with how long the moment lasts
  // where the browser says. One call waits at a time.
  whenFree(work) {
    if (this.stopped || this.waitsForFreeMoment) return;
    this.waitsForFreeMoment = true;
    const run = (free) => {
      this.waitsForFreeMoment = false;
      work(free);
    };
    // A browser that cannot say when the page is free (Safari) has the next turn of its tasks.
    if (typeof requestIdleCallback === "function") requestIdleCallback(run, { timeout: Fetcher.longestWaitMs });
    else setTimeout(run, 0);
  }

  fetchInto(file) {
    this.underWay.add(file);
    this.download(file)
      .then((bytes) => {
        this.failures.delete(file);
        this.store(file, bytes);
      })
      .catch((error) => this.failed(file, error))
      .finally(() => {
        this.underWay.delete(file);
        this.pump();
      });
  }

  nextUrgent() {
    const isNew = (file) => !this.present.has(file) && !this.underWay.has(file);
    this.urgent = this.urgent.filter(isNew);
    return this.urgent.shift();
  }

  // What it will soon want, so long as there is room for it.
  nextInBackground() {
    const isNew = (file) => !this.present.has(file) && !this.underWay.has(file) && !this.failures.has(file);
    // Only those in front are passed over: the list holds a whole land, and a copy of it at each file
    // fetched was most of what the page's script threw away.
    while (this.background.length > 0 && !isNew(this.background[0])) this.background.shift();
    const file = this.background[0];
    if (!file || this.heldBytes + this.entries.get(file).size > Fetcher.budgetBytes) return undefined;
    return this.background.shift();
  }

  // Only while nothing else is wanted, one file at a time, so that a file the game asks for waits on no warming.
  warm() {
    if (this.stopped || this.underWay.size > 0) return;
    const isCold = (file) => !this.present.has(file) && !this.warmed.has(file) && !this.failures.has(file);
    while (this.warming.length > 0 && !isCold(this.warming[0])) this.warming.shift();
    const file = this.warming.shift();
    if (!file) return;
    this.underWay.add(file);
    // As a blob the file stays with the browser, which caches it: nothing of it is copied into the page.
    fetch(`data/${file}`)
      .then((answer) => (answer.ok ? answer.blob() : Promise.reject(new Error(`data/${file}: ${answer.status}`))))
      .then(() => this.warmed.add(file), (error) => console.error(error))
      .finally(() => {
        this.underWay.delete(file);
        this.pump();
      });
  }

  async download(file) {
    const answer = await fetch(`data/${file}`);
    if (!answer.ok) throw new Error(`data/${file}: ${answer.status}`);
    const bytes = new Uint8Array(await answer.arrayBuffer());
    const entry = this.entries.get(file);
    if (entry && entry.size !== bytes.length) throw new Error(`data/${file} is damaged`);
    this.fetchedBytes += bytes.length;
    return bytes;
  }

  // Written whole at once, so that the game never sees a part of it.
  store(file, bytes) {
    const path = `${this.folder}/${file}`;
    FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
    FS.writeFile(path, bytes);
    this.touch(file);
    if (!this.isKept(this.entries.get(file))) {
      this.heldBytes += bytes.length;
      this.makeRoom();
    }
  }

  // What play reads is never taken out, nor the manifests.
  isKept(entry) {
    return !entry || entry.groups.includes(Fetcher.startGroup);
  }

  // An open file stays whole for its reader when its name goes, as a sound that is playing does.
  makeRoom() {
    for (const [file] of this.present) {
      if (this.heldBytes <= Fetcher.budgetBytes) return;
      const entry = this.entries.get(file);
      if (this.isKept(entry) || entry.groups.includes(this.groupInPlay)) continue;
      FS.unlink(`${this.folder}/${file}`);
      this.present.delete(file);
      this.heldBytes -= this.entries.get(file).size;
    }
  }
}

// The page sets up Module first, and loads zelvane.js after this: the game starts once the first group is in.
Module.fetcher = new Fetcher("/data");
Module.preRun = [].concat(Module.preRun ?? [], () => {
  addRunDependency("data");
  Module.fetcher.start().then(
    () => removeRunDependency("data"),
    (error) => Module.printErr(`Zelvane cannot go on. ${error.message}`),
  );
});
