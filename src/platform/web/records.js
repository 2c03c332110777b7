// Before the game starts, the browser's copy of the saved games is brought into the record folder, so that the
// game finds them there as on a desktop; platform/web/storage.cpp copies them back after each write. Were the
// game to start first, a record would count as absent and the first save would be stored over it.
Module['preRun'] = [].concat(Module['preRun'] || [], () => {
  const folder = '/records';  // the host's record folder
  // Chromium would otherwise call a copy done once its own process has it, before it is on the disk.
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (stores, mode, options) {
    if (this.name == folder && mode == 'readwrite') options = Object.assign({durability: 'strict'}, options);
    return transaction.call(this, stores, mode, options);
  };
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('records');
  // Without storage (a private window may have none) the game still starts, and its saves say they failed.
  FS.syncfs(true, (error) => {
    if (error) console.error('The saved games could not be read:', error);
    removeRunDependency('records');
  });
});
