// Before the game starts, the browser's copy of the saved games is brought into the record folder, so that the
// game finds them there as on a desktop; platform/web/storage.cpp copies them back after each write. Were the
// game to start first, a record would count as absent and the first save would be stored over it.
Module['preRun'] = [].concat(Module['preRun'] || [], () => {
  const folder = '/records';  // the host's record folder
  // Told of each transaction that the storage of the folder opens while a copy runs.
  let watchCopy = null;
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (stores, mode, options) {
    if (this.name != folder) return transaction.call(this, stores, mode, options);
    // Chromium would otherwise call a copy done once its own process has it, before it is on the disk.
    if (mode == 'readwrite') options = Object.assign({durability: 'strict'}, options);
    const opened = transaction.call(this, stores, mode, options);
    if (watchCopy) watchCopy(opened);
    return opened;
  };

  // Copies the folder into the storage and calls `done` once: with no error only when the storage holds the
  // whole copy. The file system's own sync is not enough alone: when the storage turns the copy down at its end,
  // as a full one does by aborting the transaction, the sync never calls back, and when a single write fails it
  // calls back as if all were stored. So the copy's transactions are watched too, and the first failure counts.
  Module.copyRecordsOut = (done) => {
    let told = false;
    const tell = (error) => {
      if (told) return;
      told = true;
      watchCopy = null;
      done(error);
    };
    watchCopy = (opened) => {
      opened.addEventListener('error', (event) => tell(event.target.error || new Error('a write failed')));
      opened.addEventListener('abort', () => tell(opened.error || new Error('the storage refused the copy')));
    };
    FS.syncfs(false, (error) => tell(error));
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
