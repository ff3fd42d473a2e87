#pragma once
// The world: every scene object, the frame loop and the facilities behaviours reach.
// Handles carry their world; World::current() is only the engine's own note of the world whose
// frame runs, for the debug log.
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/kept_list.h"
#include "platform/random.h"
#include "platform/renderer_boxes.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace eng {

struct Bounds;
class Camera;
struct Frustum;
class Device;
class PhysicsWorld;
class Renderer;
class SettingsStore;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  static World* current();  // the world whose frame runs (or the newest), for the debug log
  void makeCurrent();       // for hosts running several worlds in turn
  // The live world of that number (handles carry it), or nullptr once it is gone. Inline, with
  // resolve: every handle read passes here.
  static World* numbered(uint32_t number) {
    return number < kMostWorlds ? worlds_[number].load(std::memory_order_relaxed) : nullptr;
  }
  uint32_t number() const { return number_; }

  Time time;
  Random random;
  Input input;
  Audio audio;
  Vec2 screenSize{540, 960};  // pixels of the view the cameras draw into
  // Edges of the screen hidden by a notch or a home bar, in the same pixels: left, top, right,
  // bottom. The host sets them; a desktop window has none.
  Vec4 safeArea{0};
  bool echoLog = false;  // also write debug log lines to standard error

  // Objects.
  Ref create(const std::string& name, Ref parent = {});
  // A template lives outside play (no callbacks, drawing or physics); copy it with instantiate.
  Ref createTemplate(const std::string& name);
  // Deep copy of the hierarchy with all components; handles into the copied hierarchy point
  // into the copy. Creation callbacks run before this returns.
  Ref instantiate(Ref original);
  Ref instantiate(Ref original, Vec3 position, Quat rotation);
  // Destroys at the end of this frame, or after delay seconds of game time.
  void destroy(Ref object, float delaySeconds = 0);
  GameObject* resolve(const Ref& r) const {
    if (r.index() >= slots_.size()) return nullptr;
    const Slot& s = slots_[r.index()];
    return s.serial == r.serial() ? s.object.get() : nullptr;
  }
  // Active objects only, oldest first.
  Ref find(const std::string& name) const;
  std::vector<Ref> findAllWithTag(const std::string& tag) const;
  Ref findWithTag(const std::string& tag) const;
  size_t objectCount() const { return liveObjects_; }

  // Runs action after seconds of game time (or real time), unless owner is gone by then.
  // A null owner ties the action to nothing.
  void after(Ref owner, float seconds, std::function<void()> action, bool unscaled = false);

  // One whole frame of realSeconds.
  void frame(float realSeconds);
  std::function<void()> onDraw;  // the drawing stage, set by a host with a renderer

  PhysicsWorld& physics() { return *physics_; }
  SettingsStore& settings() { return *settings_; }
  void setSettings(SettingsStore* store);  // not owned; nullptr goes back to a memory store
  Device& device() { return *device_; }
  void setDevice(Device* device);  // not owned; nullptr goes back to a fake device
  Camera* mainCamera() const;
  // Whether the box lies in the view of an active camera (conservative, as visibility is).
  bool inAnyCameraView(const Bounds& box) const;
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  // The renderers that may be active or are still marked visible, in the order of renderers();
  // nullptr where one went to sleep this frame. A pass over what is drawn reads these, not the
  // thousands of pooled renderers that sleep.
  const std::vector<Renderer*>& awakeRenderers() const { return awake_.members; }
  const std::vector<Camera*>& cameras() const { return cameras_; }

  // Scenes.
  void addScene(const std::string& name, SceneDefinition definition);
  bool hasScene(const std::string& name) const { return scenes_.count(name) > 0; }
  void loadScene(const std::string& name);  // at the end of this frame
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
  // Set by a host without threads: background preparations then run a slice of their steps
  // in each frame instead of on a worker thread.
  bool prepareBetweenFrames = false;
  const std::string& sceneName() const { return sceneName_; }

  // What happened, for traces: kind is "scene", "message", "log" or "sound" (detail "loop" for a
  // looping clip).
  std::function<void(const std::string& kind, const std::string& what, const std::string& detail)> trace;
  std::function<void(const std::string& line)> logSink;
  void log(const std::string& line);

 private:
  friend class GameObject;
  friend class Component;
  friend class Behaviour;
  friend class Renderer;
  friend class Ref;
  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t serial = 0;
  };
  struct Timer {
    Ref owner;
    bool owned;
    bool unscaled;
    double due;
    std::function<void()> action;
  };
  // Live worlds by number; 0 is no world.
  static constexpr uint32_t kMostWorlds = 4096;
  static std::array<std::atomic<World*>, kMostWorlds> worlds_;
  using Index = std::map<std::string, std::set<std::pair<uint32_t, uint32_t>>, std::less<>>;

  static uint32_t takeNumber(World* w);
  GameObject* newObject(const std::string& name, Ref parent, bool isTemplate);
  void copyTree(GameObject& src, GameObject* parent, std::vector<std::pair<GameObject*, GameObject*>>& pairs,
                std::unordered_map<uint32_t, Ref>& map);
  void componentAttached(Component& c, bool runCallbacks);
  void behaviourBecameActive(Behaviour& b);
  void behaviourBecameInactive(Behaviour& b);
  void objectActivityChanged(GameObject& o);
  void behaviourStateChanged(Behaviour& b);  // after started_ or enableNotified_ changed
  void wakeRenderer(Renderer& r);
  void unregisterRenderer(Renderer& r);
  void addToIndex(GameObject& o);
  void removeFromIndex(GameObject& o);
  void reindexName(GameObject& o, const std::string& oldName);
  void reindexTag(GameObject& o, const std::string& oldTag);
  void traceMessage(GameObject& o, Message message, const Value& arg);

  void runStarts();
  void runFixedSteps();
  void runTimers();
  void updateVisibility();
  void flushDestruction();
  void destroyNow(GameObject& o);
  void flushRemovedComponents();
  void compactBehaviours();
  // Drops the nulls of a list of slotted items, and those that left the kept list of it;
  // renumbers both.
  template <class T>
  static void compact(std::vector<T*>& list, size_t& removed, KeptList<T>& kept);
  void finishSceneLoads();
  void prepareSlice();
  void switchScene(const std::string& name);

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  size_t liveObjects_ = 0;
  Index byName_;
  Index byTag_;
  std::vector<Behaviour*> behaviours_;  // index-stable during a frame; nulls compacted after
  // Those started and told they are enabled: the ones the frame's calls reach.
  KeptList<Behaviour> running_;
  std::vector<Behaviour*> pendingStart_;
  std::vector<Renderer*> renderers_;
  // Those that may be active or are still marked visible: the ones the visibility pass looks
  // at. Pooled objects that sit inactive cost the pass nothing until something wakes them.
  KeptList<Renderer> awake_;
  size_t removedRenderers_ = 0;   // nulls in renderers_ left for the end of the frame
  size_t removedBehaviours_ = 0;  // nulls in behaviours_ likewise
  std::vector<Camera*> cameras_;
  std::vector<Frustum> frusta_;  // of the active cameras, kept between frames to save an allocation
  RendererBoxes boxes_;          // of the awake renderers at the visibility pass, kept likewise
  std::vector<Component*> removedComponents_;
  std::vector<Ref> destroyQueue_;
  std::vector<Timer> timers_;
  float fixedAccumulator_ = 0;

  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<SettingsStore> ownSettings_;
  SettingsStore* settings_ = nullptr;
  std::unique_ptr<Device> ownDevice_;
  Device* device_ = nullptr;

  std::map<std::string, SceneDefinition> scenes_;
  std::string sceneName_;
  std::string pendingScene_;
  std::vector<std::shared_ptr<SceneLoad>> asyncLoads_;
  std::vector<std::thread> preparations_;
  struct SlicedPreparation {
    std::shared_ptr<SceneLoad> load;
    std::vector<std::function<void()>> steps;
    size_t next = 0;
  };
  std::vector<SlicedPreparation> slicedPreparations_;
  World* previous_ = nullptr;
  uint32_t number_ = 0;
  // Set while instantiate copies components: serials of the original hierarchy to their copies.
  const std::unordered_map<uint32_t, Ref>* copyMap_ = nullptr;
};

}  // namespace eng
