#pragma once

#include "drive/session.h"

// Finding a way through the current walk scene and steering along it by touches alone.

namespace zv {

// Why a walk ended.
enum class Stopped { Arrived, Scene, Balloon, NoWay };

// Until the figure is strictly inside the box.
Stopped walkInto(Session& session, const Rect& box);
// Up to a character, item, reward or switch, and one step onto it.
Stopped walkOnto(Session& session, const Node& target);
// Into the exit that leads to `next`.
Stopped walkOut(Session& session, SceneId next);

}  // namespace zv
