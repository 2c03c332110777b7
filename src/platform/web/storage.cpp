#include "platform/web/storage.h"

#include <emscripten.h>

#include <memory>

#include "platform/storage.h"

// The page keeps the record folder in memory and copies it into the browser's IndexedDB. One copy runs at a
// time: a file written while one runs, and a save waiting to be told, go with the next, which starts when it
// ends. IndexedDB stores a whole copy or nothing, so a tab closed half-way through keeps the last whole
// record.

namespace {

using Waiter = std::function<void(bool stored)>;

void* waiting(Waiter waiter) { return std::make_unique<Waiter>(std::move(waiter)).release(); }

}  // namespace

// The page's answer to a waiter, which it is given once.
extern "C" EMSCRIPTEN_KEEPALIVE void zvStored(void* waiter, int stored) {
  const std::unique_ptr<Waiter> owned(static_cast<Waiter*>(waiter));
  (*owned)(stored != 0);
}

// clang-format off
EM_JS(void, zvMountStorage, (const char* folder, void* loaded), {
  const mountPoint = UTF8ToString(folder);
  // Chromium would otherwise call a copy done once its own process has it, before it is on the disk.
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function(stores, mode, options) {
    if (this.name == mountPoint && mode == 'readwrite') options = Object.assign({durability: 'strict'}, options);
    return transaction.call(this, stores, mode, options);
  };
  FS.mkdirTree(mountPoint);
  FS.mount(IDBFS, {}, mountPoint);
  FS.syncfs(true, (error) => {
    if (error) console.error('The saved games could not be read:', error);
    _zvStored(loaded, error ? 0 : 1);
  });
});

EM_JS(void, zvCopyToStorage, (void* waiter), {
  const copies = Module.recordCopies || (Module.recordCopies = {running: false, wanted: false, waiting: []});
  copies.wanted = true;
  if (waiter) copies.waiting.push(waiter);
  const start = () => {
    const told = copies.waiting;
    copies.running = true;
    copies.wanted = false;
    copies.waiting = [];
    FS.syncfs(false, (error) => {
      copies.running = false;
      if (error) console.error('The saved games could not be stored:', error);
      for (const each of told) _zvStored(each, error ? 0 : 1);
      if (copies.wanted) start();
    });
  };
  if (!copies.running) start();
});
// clang-format on

namespace zv {

void web::loadRecords(const std::filesystem::path& folder, std::function<void()> then) {
  zvMountStorage(folder.c_str(), waiting([then = std::move(then)](bool) { then(); }));
}

void storeSoon() { zvCopyToStorage(nullptr); }

void whenStored(std::function<void(bool stored)> stored) { zvCopyToStorage(waiting(std::move(stored))); }

}  // namespace zv
