"use strict";

// Brings the game's data into its in-memory file system, from the folder "data" beside the page.
//
// First, before the game starts, the two manifests and every file of the group "start": the indexes,
// symbols and fonts, which play itself reads, packed beside each manifest. Then each file when the game asks for it, ahead of all
// else; and meanwhile, a few at a time, the rest of the land being played, so that its next scene is here
// before it is entered, and after it what every land shows. The land is the group of the largest file asked
// for lately, which is a scene's ground: the hero, the balloons and the panel are small beside it. Files that have
// not been asked for lately leave the file system once it holds more than the budget; the browser's own
// cache has them, should they be asked for again.
class Fetcher {
  static manifests = ["art/manifest.txt", "sounds/manifest.txt"];
  static packs = ["art/start.pack", "sounds/start.pack"];
  static startGroup = "start";
  static atOnce = 4;
  // The largest land and what every land shows come to some 45 MB; the game itself holds some 180 MB.
  static budgetBytes = 64 << 20;
  static latelyMs = 2000;
  // What every land shows: the hero and what he carries, the menus, and the line-up and its card.
  static everywhere = ["shell", "menus", "music"];

  constructor(folder) {
    this.folder = folder;   // in the file system
    this.entries = new Map();  // by file: {size, groups}
    this.present = new Map();  // file: when it was last asked after, in the order of asking
    this.urgent = [];
    this.background = [];
    this.underWay = new Set();
    this.heldBytes = 0;
    this.fetchedBytes = 0;  // since the page opened, for the figures
    this.groupInPlay = "";
    this.largestLately = { size: 0, when: 0 };
    this.clock = 0;
  }

  // Resolves once the game can start. Each manifest's first files come in one pack, one after another.
  async start() {
    await Promise.all(Fetcher.manifests.map(async (list, index) => {
      const [text, pack] = await Promise.all([this.download(list), this.download(Fetcher.packs[index])]);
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

  // The game's call when it opens a file, whether or not the file is here.
  want(file) {
    this.present.has(file) ? this.touch(file) : this.enqueue(file);
    const entry = this.entries.get(file);
    if (entry && !entry.groups.includes(Fetcher.startGroup)) this.mayBeInPlay(entry);
    this.pump();
  }

  mayBeInPlay(entry) {
    const now = performance.now();
    if (entry.size < this.largestLately.size && now - this.largestLately.when < Fetcher.latelyMs) return;
    this.largestLately = { size: entry.size, when: now };
    const land = entry.groups[0];
    if (land === this.groupInPlay) return;
    this.groupInPlay = land;
    const wanted = [land, ...Fetcher.everywhere];
    const inGroup = (group) => [...this.entries].filter(([, other]) => other.groups.includes(group));
    this.background = wanted.flatMap((group) => inGroup(group).map(([name]) => name));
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

  enqueue(file) {
    if (!this.underWay.has(file) && !this.urgent.includes(file)) this.urgent.push(file);
  }

  touch(file) {
    this.present.delete(file);
    this.present.set(file, ++this.clock);
  }

  pump() {
    while (this.underWay.size < Fetcher.atOnce) {
      const file = this.next();
      if (!file) return;
      this.underWay.add(file);
      this.download(file)
        .then((bytes) => this.store(file, bytes))
        .catch((error) => console.error(error))
        .finally(() => {
          this.underWay.delete(file);
          this.pump();
        });
    }
  }

  // What the game waits for first; then what it will soon want, so long as there is room for it.
  next() {
    const isNew = (file) => !this.present.has(file) && !this.underWay.has(file);
    this.urgent = this.urgent.filter(isNew);
    if (this.urgent.length > 0) return this.urgent.shift();
    this.background = this.background.filter(isNew);
    const file = this.background[0];
    if (!file || this.heldBytes + this.entries.get(file).size > Fetcher.budgetBytes) return undefined;
    return this.background.shift();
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
