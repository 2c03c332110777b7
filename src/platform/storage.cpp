#include "platform/storage.h"

namespace zv {

// A replaced file has been synced already.
void storeSoon() {}

void whenStored(std::function<void(bool stored)> stored) { stored(true); }

}  // namespace zv
