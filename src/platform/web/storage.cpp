#include "platform/storage.h"

#include <emscripten.h>

#include <memory>

// The page keeps the record folder in memory and copies it into the browser's IndexedDB; records.js brings
// the copy back before the game starts, and makes each copy. One copy runs at a time: a file written while
// one runs, and a save waiting to be told, go with the next, which starts when it ends, stored or refused.
// IndexedDB stores a whole copy or nothing, so a tab closed half-way through keeps the last whole record, and
// a copy that a full storage refused is made again whole by the next.

namespace {

using Waiter = std::function<void(bool stored)>;

void* handedOver(Waiter waiter) { return std::make_unique<Waiter>(std::move(waiter)).release(); }

}  // namespace

// The page's answer to a waiter, which it is given once.
extern "C" EMSCRIPTEN_KEEPALIVE void zvStored(void* waiter, int stored) {
  const std::unique_ptr<Waiter> owned(static_cast<Waiter*>(waiter));
  (*owned)(stored != 0);
}

// clang-format off
EM_JS(void, zvCopyToStorage, (void* waiter), {
  const copies = Module.recordCopies || (Module.recordCopies = {running: false, wanted: false, waiting: []});
  copies.wanted = true;
  if (waiter) copies.waiting.push(waiter);
  const start = () => {
    const told = copies.waiting;
    copies.running = true;
    copies.wanted = false;
    copies.waiting = [];
    Module.copyRecordsOut((error) => {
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

void storeSoon() { zvCopyToStorage(nullptr); }

void whenStored(std::function<void(bool stored)> stored) { zvCopyToStorage(handedOver(std::move(stored))); }

}  // namespace zv
