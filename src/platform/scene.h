#pragma once
// Scenes are built by code: a builder fills an empty world. An optional preparation (asset
// generation, in steps) runs before a background load activates the scene: on a worker thread,
// or a few steps between frames where the host has no threads. It must not touch the world.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class World;

struct SceneDefinition {
  std::function<void(World&)> build;
  std::vector<std::function<void()>> preparation;  // steps; may be empty
};

// A background scene load in flight.
struct SceneLoad {
  std::string name;
  std::atomic<float> progress{0};  // 0..1 of the preparation; 1 once the scene is active
  std::atomic<bool> prepared{false};
  bool allowActivation = true;  // when false the load waits, prepared, until set
  bool isDone = false;          // the scene is active
};

}  // namespace eng
