// A page that keeps one record in the browser's storage, for the harness to save, close and reopen.

#include <emscripten.h>

#include <memory>
#include <optional>

#include "platform/record.h"

namespace {

constexpr const char* folder = "/records";

struct Probe {
  zv::Record record{folder, "savedata"};
  zv::Subscription stored;
};

std::unique_ptr<Probe> probe;

}  // namespace

// The page's `told` becomes "stored" or "failed". With `Module.freezeAtReport` the page then stops dead, as a
// tab being closed would, so that nothing it had not finished by the report can finish later.
// clang-format off
EM_JS(void, tell, (bool stored), {
  Module.told = stored ? "stored" : "failed";
  while (Module.freezeAtReport) {}
});
// clang-format on

// Sets the key and flushes, and tells when the record says it is kept.
extern "C" EMSCRIPTEN_KEEPALIVE void probeSave(int value) {
  probe->record.set("value", value);
  EM_ASM(Module.told = "");
  if (!probe->record.flush()) return tell(false);
  probe->stored = probe->record.whenStored(tell);
}

// The value read when the page opened, or -1 when the record was absent or set aside.
extern "C" EMSCRIPTEN_KEEPALIVE int probeLoaded() { return probe->record.get<int>("value").value_or(-1); }

// The page has brought the browser's copy of the folder in by now, as for the game.
int main() {
  probe = std::make_unique<Probe>();
  EM_ASM(Module.ready = true);
  emscripten_exit_with_live_runtime();
}
