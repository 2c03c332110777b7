#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/clip.h"
#include "shell/ids.h"

namespace zv {

// What floats up when an item that the player dropped is picked up again.
std::string_view droppedName(ItemId item);

// The one clip and the one shadow that each item has for the whole run. Scenes borrow them.
class ItemClips {
 public:
  explicit ItemClips(const Display& display);

  Clip& clip(ItemId item) const { return *entry(item).clip; }
  // What shows of the item behind a foreground. The dorg food never gets behind one, and has none.
  Clip* shadow(ItemId item) const { return entry(item).shadow.get(); }

  void takeOffDisplay(ItemId item) const;

 private:
  struct Entry {
    std::unique_ptr<Clip> clip;
    std::unique_ptr<Clip> shadow;
  };
  const Entry& entry(ItemId item) const { return entries_[static_cast<std::size_t>(item) - 1]; }

  std::vector<Entry> entries_;
};

}  // namespace zv
