#pragma once

#include <map>
#include <memory>
#include <span>
#include <type_traits>

#include "platform/geometry.h"
#include "shell/scene_id.h"

namespace zv {

class Scene;
class WalkScene;
class zelvane;

// The classes of the scenes. Each land adds its own, so the shell includes none of them.
class SceneRegistry {
 public:
  struct Entry {
    std::unique_ptr<Scene> (*make)(zelvane& world, Point entry);
    // Every fixed place at which the player comes in. The tests and benchmarks start from these.
    std::span<const Point> arrivals;
    bool walkable;
  };

  template <class T>
  void add(SceneId id) {
    entries_[id] = {[](zelvane& world, Point entry) -> std::unique_ptr<Scene> {
                      return std::make_unique<T>(world, entry);
                    },
                    T::arrivals, std::is_base_of_v<WalkScene, T>};
  }

  const Entry* find(SceneId id) const {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
  }
  const std::map<SceneId, Entry>& all() const { return entries_; }

 private:
  std::map<SceneId, Entry> entries_;
};

}  // namespace zv
