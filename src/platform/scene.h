#pragma once
// Scenes are built by code: a builder fills an empty world. An optional preparation runs on a
// worker thread before a background load activates the scene (asset generation), reporting
// its progress; it must not touch the world.
#include <atomic>
#include <functional>
#include <string>

namespace eng {

class World;

struct SceneDefinition {
  std::function<void(World&)> build;
  std::function<void(const std::function<void(float)>& progress)> prepare;  // may be empty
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
