// The frame loop of the world, end-of-frame destruction and scene loads.
#include <algorithm>
#include <cassert>
#include <chrono>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/settings_store.h"
#include "platform/world.h"

namespace eng {

namespace {
constexpr float kPreparedProgress = 0.9f;  // of a background load; 1 once the scene is active
// How many renderers ahead the visibility pass asks for a renderer, and for its object and mesh.
constexpr size_t kRendererAhead = 16, kPartsAhead = 8;

void prefetchParts(const Renderer* r) {
  if (!r) return;
  __builtin_prefetch(&r->gameObject());
  if (const MeshRenderer* m = drawableAs<MeshRenderer>(r); m && m->mesh) __builtin_prefetch(&m->mesh->bounds);
}
}  // namespace

void World::frame(float realSeconds) {
  makeCurrent();
  time.unscaledDeltaTime = realSeconds;
  time.unscaledTime += realSeconds;
  time.deltaTime = realSeconds * time.timeScale;
  time.time += time.deltaTime;
  ++time.frameCount;

  runStarts();
  runFixedSteps();
  runStarts();
  // Behaviours made during this stage wait for the next frame.
  running_.visit(behaviours_.size(), [](Behaviour& b) { b.onFrame(); });
  runTimers();
  running_.visit(SIZE_MAX, [](Behaviour& b) { b.onAfterFrame(); });
  updateVisibility();
  if (onDraw) onDraw();
  flushDestruction();
  prepareSlice();
  finishSceneLoads();
  input.endFrame();
}

void World::runStarts() {
  // Starting may create more behaviours; they start in this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i];
    // A behaviour disabled before its start is dropped from the list here; enabling it again
    // queues it anew. One queued twice is started once, thanks to started_.
    if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
    // Set before onStart, so the run flag is already up when the callback runs.
    b->started_ = true;
    behaviourStateChanged(*b);
    b->onStart();
  }
  pendingStart_.clear();
  // Sources start here rather than when attached, so settings made right after add() count.
  std::vector<AudioSource*> starting;
  // Taken out of the shared list first, so sources attached while these start are kept for the
  // next call.
  starting.swap(audio.starting);
  for (AudioSource* a : starting)
    if (a->playOnCreate && a->isActiveAndEnabled()) a->play();
}

void World::runFixedSteps() {
  fixedAccumulator_ += time.deltaTime;
  const float frameDelta = time.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ >= time.fixedDeltaTime && steps < time.maxFixedStepsPerFrame) {
    fixedAccumulator_ -= time.fixedDeltaTime;
    ++steps;
    time.inFixedStep = true;
    time.deltaTime = time.fixedDeltaTime;
    running_.visit(behaviours_.size(), [](Behaviour& b) { b.onFixedStep(); });
    physics_->step(time.fixedDeltaTime);
    time.inFixedStep = false;
    runStarts();
  }
  // After a long stall the backlog is dropped rather than replayed.
  if (steps == time.maxFixedStepsPerFrame)
    fixedAccumulator_ = std::min(fixedAccumulator_, time.fixedDeltaTime);
  time.deltaTime = frameDelta;
}

// Collects the due timers first and runs them afterwards, because an action may call after() and
// so move the elements of timers_. Due timers run in the order they were added, not by due time:
// one due at 5 added before one due at 3 still runs first if both are found at 6.
void World::runTimers() {
  // Timers added while running wait at least until the next pass.
  std::vector<Timer> due;
  for (size_t i = 0; i < timers_.size();) {
    Timer& t = timers_[i];
    const double now = t.unscaled ? time.unscaledTime : time.time;
    // A timer whose owner is gone is dropped at once, without waiting for its due time.
    if (t.owned && !t.owner.get()) {
      timers_.erase(timers_.begin() + long(i));
    } else if (now >= t.due) {
      // The timer is moved out before the erase, which shifts the rest down; i therefore stays
      // put.
      due.push_back(std::move(t));
      timers_.erase(timers_.begin() + long(i));
    } else {
      ++i;
    }
  }
  for (Timer& t : due)
    if (!t.owned || t.owner.get()) t.action();
}

void World::updateVisibility() {
  frusta_.clear();
  for (Camera* c : cameras_)
    if (c->isActiveAndEnabled()) frusta_.emplace_back(c->viewProjection(screenSize));
  const auto inAnyFrustum = [&](const Bounds& b) {
    for (const Frustum& f : frusta_)
      if (boundsInFrustum(b, f)) return true;
    return false;
  };
  // Every awake box is placed and tested first, in one stream. The answers hold until a
  // visibility callback runs, as it may move, wake or switch off any renderer after its own:
  // from then on each renderer is tested at its turn.
  const size_t passed = awake_.members.size();
  boxes_.resize(passed);
  const std::vector<Renderer*>& members = awake_.members;
  for (size_t k = 0; k < passed; ++k) {
    // The pass waits on memory, renderer by renderer: what a later one will read is asked for
    // ahead, its renderer first and, once that has come, its object and mesh.
    if (k + kRendererAhead < passed) __builtin_prefetch(members[k + kRendererAhead]);
    if (k + kPartsAhead < passed) prefetchParts(members[k + kPartsAhead]);
    const Renderer* r = members[k];
    if (r && r->isActiveAndEnabled())
      boxes_.set(k, r->worldBounds(), true, r->visible_);
    else
      boxes_.set(k, Bounds{}, false, r && r->visible_);
  }
  boxes_.test(frusta_);
  // Until the first callback the columns answer for all, and only a renderer seen otherwise
  // than it shows, or one that no longer counts, is reached.
  size_t k = boxes_.firstChange(0);
  for (; k < passed; k = boxes_.firstChange(k + 1)) {
    Renderer* r = members[k];
    if (!r) continue;
    if (bool(boxes_.seen[k]) != r->visible_) break;              // a callback is due
    if (r->registered_ && !r->visible_) awake_.leave(r->slot_);  // unseen and counting no more
  }
  if (k == passed) return;
  const size_t from = awake_.places[k];
  bool told = false;
  awake_.visit(renderers_.size(), [&](Renderer& r, size_t j) {
    if (awake_.places[j] < from) return;  // passed above
    // This pass waits on memory as the first did: what a later renderer will read is asked for
    // ahead the same way.
    if (j + kRendererAhead < members.size()) __builtin_prefetch(members[j + kRendererAhead]);
    if (j + kPartsAhead < members.size()) prefetchParts(members[j + kPartsAhead]);
    bool live, seen;
    if (told) {
      // A callback may have moved or switched anything; what it left as it was keeps the answer
      // of the columns, and only the rest is tested again. A renderer woken by a callback shifts
      // the entries after it away from their columns.
      live = r.isActiveAndEnabled();
      if (live) {
        const Bounds& box = r.worldBounds();
        const bool kept = members.size() == passed && boxes_.live[j] && boxes_.holds(j, box);
        seen = kept ? bool(boxes_.seen[j]) : inAnyFrustum(box);
      } else {
        seen = false;
      }
    } else {
      live = boxes_.live[j];
      seen = boxes_.seen[j];
    }
    if (seen != r.visible_) {
      r.visible_ = seen;
      told = true;
      GameObject& o = r.gameObject();
      // Disabled behaviours hear it too: a dormant behaviour may wake itself when first seen.
      for (size_t c = 0; c < o.components_.size(); ++c)
        if (auto* b = dynamic_cast<Behaviour*>(o.components_[c].get()); b && !b->removed_ && b->created_) {
          if (seen)
            b->onVisible();
          else
            b->onInvisible();
        }
      live = r.isActiveAndEnabled();  // the callbacks may have switched it back on
    }
    if (r.registered_ && !r.visible_ && !live) awake_.leave(r.slot_);
  });
}

bool World::inAnyCameraView(const Bounds& box) const {
  for (Camera* c : cameras_)
    if (c->isActiveAndEnabled() && boundsInFrustum(box, c->viewProjection(screenSize))) return true;
  return false;
}

// Works in rounds, because onDestroy may queue more. After 64 rounds anything left stays queued
// for a later flush, so objects that keep creating and destroying others can't hang the frame.
void World::flushDestruction() {
  // Destruction callbacks may ask for more destruction; that is flushed in the same pass.
  for (int round = 0; round < 64 && (!destroyQueue_.empty() || !removedComponents_.empty()); ++round) {
    std::vector<Ref> queue;
    queue.swap(destroyQueue_);
    // The same object may be queued twice, or may have gone along with its parent; the handle then
    // gives null and is passed over.
    for (const Ref& r : queue)
      if (GameObject* o = r.get(); o && !o->destroyed_) destroyNow(*o);
    flushRemovedComponents();
  }
  // Compaction waits until all rounds are over, since it changes the slots that destruction uses
  // to find its entries.
  compactBehaviours();
}

void World::destroyNow(GameObject& o) {
  o.destroyed_ = true;
  for (const Ref& c : std::vector<Ref>(o.children_))
    if (GameObject* child = c.get(); child && !child->destroyed_) destroyNow(*child);
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
      if (!b->removed_) {
        behaviourBecameInactive(*b);
        if (b->created_) b->onDestroy();
      }
      if (b->slot_ < behaviours_.size() && behaviours_[b->slot_] == b) {
        running_.leave(b->slot_);
        behaviours_[b->slot_] = nullptr;
        ++removedBehaviours_;
      }
    }
    if (auto* r = dynamic_cast<Renderer*>(c)) unregisterRenderer(*r);
    if (auto* cam = dynamic_cast<Camera*>(c)) std::erase(cameras_, cam);
    if (auto* a = dynamic_cast<AudioSource*>(c)) {
      std::erase(audio.sources, a);
      a->registered_ = false;
    }
    std::erase(pendingStart_, c);
    std::erase(removedComponents_, c);
    physics_->detach(*c);
  }
  if (o.parent_) o.parent_->dropChild(o);
  if (!o.template_ && o.activeInHierarchy_) removeFromIndex(o);
  const uint32_t index = o.self_.index();
  slots_[index].serial = 0;
  slots_[index].object.reset();
  freeSlots_.push_back(index);
  --liveObjects_;
}

void World::flushRemovedComponents() {
  std::vector<Component*> removed;
  removed.swap(removedComponents_);
  for (Component* c : removed) {
    GameObject& o = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
      if (b->created_) b->onDestroy();
      if (b->slot_ < behaviours_.size() && behaviours_[b->slot_] == b) {
        running_.leave(b->slot_);
        behaviours_[b->slot_] = nullptr;
        ++removedBehaviours_;
      }
      std::erase(pendingStart_, b);
    }
    if (auto* r = dynamic_cast<Renderer*>(c)) unregisterRenderer(*r);
    if (auto* cam = dynamic_cast<Camera*>(c)) std::erase(cameras_, cam);
    if (auto* a = dynamic_cast<AudioSource*>(c)) {
      std::erase(audio.sources, a);
      a->registered_ = false;
    }
    physics_->detach(*c);
    for (size_t i = 0; i < o.components_.size(); ++i)
      if (o.components_[i].get() == c) {
        o.components_.erase(o.components_.begin() + long(i));
        o.copiers_.erase(o.copiers_.begin() + long(i));
        break;
      }
  }
}

template <class T>
void World::compact(std::vector<T*>& list, size_t& removed, KeptList<T>& kept) {
  if (removed == 0 && !kept.anyLeft()) return;
  if (removed > 0) {
    size_t w = 0;
    for (size_t i = 0; i < list.size(); ++i)
      if (T* item = list[i]) {
        item->slot_ = w;
        list[w++] = item;
      }
    list.resize(w);
    removed = 0;
  }
  kept.compact([](const T& item) { return item.slot_; });
}

void World::compactBehaviours() {
  compact(behaviours_, removedBehaviours_, running_);
  compact(renderers_, removedRenderers_, awake_);
}

// ---- scenes ----------------------------------------------------------------------------------

void World::addScene(const std::string& name, SceneDefinition definition) {
  scenes_[name] = std::move(definition);
}

void World::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    log("Scene '" + name + "' is not a known scene");
    return;
  }
  // Only noted here; finishSceneLoads makes the switch, and a later request in the same frame
  // replaces this one.
  pendingScene_ = name;
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = name;
  if (!hasScene(name)) {
    log("Scene '" + name + "' is not a known scene");
    // This load is never queued, so prepared and isDone don't change; a caller that waits for them
    // must check hasScene first.
    return load;
  }
  asyncLoads_.push_back(load);
  const std::vector<std::function<void()>>& steps = scenes_[name].preparation;
  if (steps.empty()) {
    load->progress = kPreparedProgress;
    load->prepared = true;
    return load;
  }
  if (prepareBetweenFrames) {
    slicedPreparations_.push_back({load, steps});
    return load;
  }
  // The thread works on its own copies of the steps and the shared load, so it needs nothing from
  // the world while it runs.
  preparations_.emplace_back([load, steps] {
    for (size_t i = 0; i < steps.size(); ++i) {
      steps[i]();
      // With four steps, progress after the second is 0.9 * 2 / 4 = 0.45.
      load->progress = kPreparedProgress * float(i + 1) / float(steps.size());
    }
    load->prepared = true;
  });
  return load;
}

void World::prepareSlice() {
  // At least one step a frame, more while the slice's budget lasts: the frame stays short
  // enough for the loading screen to move.
  constexpr auto kBudget = std::chrono::milliseconds(8);
  const auto start = std::chrono::steady_clock::now();
  while (!slicedPreparations_.empty()) {
    // Preparations take turns in the order requested. Each has at least one step, since
    // loadSceneAsync finishes empty ones on the spot.
    SlicedPreparation& p = slicedPreparations_.front();
    p.steps[p.next++]();
    p.load->progress = kPreparedProgress * float(p.next) / float(p.steps.size());
    if (p.next == p.steps.size()) {
      p.load->prepared = true;
      slicedPreparations_.erase(slicedPreparations_.begin());
    }
    // The clock is read only after a step, so a long one can overrun the budget: with steps of 3
    // ms, the third ends at 9 and is the last.
    if (std::chrono::steady_clock::now() - start >= kBudget) break;
  }
}

void World::finishSceneLoads() {
  for (size_t i = 0; i < asyncLoads_.size(); ++i) {
    auto& load = asyncLoads_[i];
    if (!load->prepared || !load->allowActivation) continue;
    // A finished load overrides a scene asked for through loadScene in the same frame. Only one is
    // taken per frame; other ready loads wait their turn.
    pendingScene_ = load->name;
    load->progress = 1;
    load->isDone = true;
    asyncLoads_.erase(asyncLoads_.begin() + long(i));
    break;
  }
  if (pendingScene_.empty()) return;
  std::string name;
  // Emptied before the switch, so a loadScene call made while the new scene is being built is kept
  // for the next frame.
  name.swap(pendingScene_);
  switchScene(name);
}

void World::switchScene(const std::string& name) {
  if (trace) trace("scene", name, "");
  // The end of a match or a menu visit: no write can be waiting while the store settles.
  if (settings_) settings_->settle();
  for (Slot& s : slots_)
    if (GameObject* o = s.object.get(); o && !o->parent_ && !o->dontDestroyOnLoad)
      destroyQueue_.push_back(o->ref());
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.owned; }),
                timers_.end());
  flushDestruction();
  sceneName_ = name;
  scenes_[name].build(*this);
}

}  // namespace eng
