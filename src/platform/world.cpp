/*
 * Keeps the world's objects in reusable slots and hands out handles made of world number, slot
 * index and serial. Objects enter through newObject(), directly or by way of instantiate(), and
 * their components through componentAttached(), which registers them with the lists, audio and
 * physics. Changes of activity then run through objectActivityChanged(), which updates the name
 * and tag indexes and tells behaviours. Destruction is queued here, not carried out, and removed
 * renderers leave nulls behind, so that slots stay valid during a frame.
 */
#include "platform/world.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/device.h"
#include "platform/drawables.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/settings_store.h"

namespace eng {

namespace {
World* g_current = nullptr;
// Never reused, across worlds too, so stale handles never alias, even where a new world took
// a gone world's number.
std::atomic<uint32_t> g_nextSerial{1};
std::mutex g_worldsLock;  // guards taking and giving back world numbers
}  // namespace

std::array<std::atomic<World*>, World::kMostWorlds> World::worlds_{};

// Gives the world the lowest free number, from 1 up, and aborts when all are taken. The lock keeps
// two threads from claiming the same one.
uint32_t World::takeNumber(World* w) {
  const std::lock_guard<std::mutex> guard(g_worldsLock);
  for (uint32_t n = 1; n < kMostWorlds; ++n)
    if (!worlds_[n].load()) {
      worlds_[n].store(w);
      return n;
    }
  std::fprintf(stderr, "more than %u worlds at once\n", kMostWorlds - 1);
  std::abort();
}

World* World::current() { return g_current; }
void World::makeCurrent() { g_current = this; }

// The new world becomes current and remembers the one before it, which the destructor puts back if
// this world is still current then. Passing nullptr to the setters makes the fallback store and
// device, so that settings() and device() have something to return from the start.
World::World() : previous_(g_current), number_(takeNumber(this)) {
  g_current = this;
  physics_ = std::make_unique<PhysicsWorld>(*this);
  setSettings(nullptr);
  setDevice(nullptr);
}

World::~World() {
  // Threads preparing scenes are joined before anything they might use is torn down.
  for (auto& t : preparations_) t.join();
  // Tear down without callbacks into game code: the world is going away as a whole.
  for (Slot& s : slots_)
    if (s.object)
      for (auto& c : s.object->components_) physics_->detach(*c);
  // With registered_ cleared, unregisterRenderer() returns at once if it is reached while the
  // slots are cleared, and does not touch the emptied list.
  for (AudioSource* a : audio.sources) a->registered_ = false;
  for (Renderer* r : renderers_)
    if (r) r->registered_ = false;
  audio.sources.clear();
  renderers_.clear();
  slots_.clear();
  physics_.reset();
  if (g_current == this) g_current = previous_;
  // The number is given back last: until here handles still find this world, even while its
  // objects are being deleted.
  const std::lock_guard<std::mutex> guard(g_worldsLock);
  worlds_[number_].store(nullptr);
}

void World::setSettings(SettingsStore* store) {
  if (store) {
    settings_ = store;
    return;
  }
  // The fallback store is made once and kept, so switching to another store and back finds its
  // earlier values again.
  if (!ownSettings_) ownSettings_ = std::make_unique<SettingsStore>();
  settings_ = ownSettings_.get();
}

void World::setDevice(Device* device) {
  if (device) {
    device_ = device;
    return;
  }
  if (!ownDevice_) ownDevice_ = std::make_unique<FakeDevice>();
  device_ = ownDevice_.get();
}

// ---- objects ---------------------------------------------------------------------------------

GameObject* World::newObject(const std::string& name, Ref parent, bool isTemplate) {
  uint32_t index;
  // A freed slot is reused before the list grows. The fresh serial is what makes old handles to it
  // fail: if slot 3 held serial 10 and now holds 25, resolve() gives nullptr for a handle with 10.
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = uint32_t(slots_.size());
    slots_.emplace_back();
  }
  const Ref self(number_, index, g_nextSerial++);
  slots_[index].serial = self.serial();
  slots_[index].object.reset(new GameObject(*this, self, name, isTemplate));
  GameObject* o = slots_[index].object.get();
  ++liveObjects_;
  // A child takes over its parent's template state, whatever isTemplate said, and is inactive in
  // the hierarchy if the parent is.
  if (GameObject* p = parent.get()) {
    o->template_ = p->template_;
    o->parent_ = p;
    p->addChild(*o);
    o->activeInHierarchy_ = p->activeInHierarchy_;
  }
  if (!o->template_ && o->activeInHierarchy_) addToIndex(*o);
  return o;
}

Ref World::create(const std::string& name, Ref parent) { return newObject(name, parent, false)->ref(); }

Ref World::createTemplate(const std::string& name) { return newObject(name, {}, true)->ref(); }

void World::copyTree(GameObject& src, GameObject* parent,
                     std::vector<std::pair<GameObject*, GameObject*>>& pairs,
                     std::unordered_map<uint32_t, Ref>& map) {
  GameObject* copy = newObject(src.name_, parent ? parent->ref() : Ref{}, false);
  // Fields are set before indexing decisions below are re-run by the caller.
  removeFromIndex(*copy);
  // newObject() indexed the copy under its initial tag. That entry had to go before tag_ changes,
  // because removeFromIndex() looks under the present name and tag.
  copy->tag_ = src.tag_;
  copy->layer = src.layer;
  copy->activeSelf_ = src.activeSelf_;
  // Worked out from the new parent, not copied: a source that is itself active but sits under an
  // inactive parent gives an active root copy.
  copy->activeInHierarchy_ = src.activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
  copy->localPos_ = src.localPos_;
  copy->localRot_ = src.localRot_;
  copy->askedRotation_ = src.askedRotation_;
  copy->localScale_ = src.localScale_;
  if (copy->activeInHierarchy_) addToIndex(*copy);
  map[src.self_.serial()] = copy->self_;
  // Parents are added before their children, so pairs.front() is the root and callbacks later
  // reach parents first.
  pairs.emplace_back(&src, copy);
  for (const Ref& c : std::vector<Ref>(src.children_))
    if (GameObject* child = c.get()) copyTree(*child, copy, pairs, map);
}

Ref World::instantiate(Ref original) {
  GameObject* src = original.get();
  if (!src) return {};
  return instantiate(original, src->position(), src->rotation());
}

Ref World::instantiate(Ref original, Vec3 position, Quat rotation) {
  GameObject* src = original.get();
  if (!src) return {};
  std::vector<std::pair<GameObject*, GameObject*>> pairs;
  std::unordered_map<uint32_t, Ref> map;
  copyTree(*src, nullptr, pairs, map);
  GameObject* root = pairs.front().second;
  // The root copy has no parent, so the world position and rotation serve as its local ones, and
  // the scale comes from lossyScale() to make up for the source's parents.
  root->localPos_ = position;
  root->storeLocalRotation(rotation);
  root->localScale_ = src->lossyScale();

  // Copy every component first, with handles remapped, so creation callbacks see a whole copy.
  copyMap_ = &map;
  ++Ref::copiesUnderWay_;
  for (auto& [from, to] : pairs)
    for (size_t i = 0; i < from->components_.size(); ++i) {
      // Skipping removed components means an index in the copy can differ from the one in the
      // source.
      if (from->components_[i]->removed_) continue;
      std::unique_ptr<Component> c = from->copiers_[i](*from->components_[i]);
      c->owner_ = to;
      to->components_.push_back(std::move(c));
      // components_ and copiers_ run in parallel; the copier goes along so that the copy can be
      // instantiated in turn.
      to->copiers_.push_back(from->copiers_[i]);
    }
  // Copy mode ends before any callback runs: the map is local to this call, and a callback may
  // call instantiate() itself, which sets and clears copyMap_.
  --Ref::copiesUnderWay_;
  copyMap_ = nullptr;

  // Everything is registered with callbacks held back, so the first onCreate() already finds the
  // whole copy registered.
  for (auto& [from, to] : pairs)
    for (size_t i = 0; i < to->components_.size(); ++i) componentAttached(*to->components_[i], false);
  const Ref rootRef = root->ref();
  for (auto& [from, to] : pairs) {
    // Activity and the component count are read afresh, since earlier callbacks may have changed
    // them. A behaviour already told is not told again, thanks to its flags.
    if (!to->activeInHierarchy_) continue;
    for (size_t i = 0; i < to->components_.size(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(to->components_[i].get())) behaviourBecameActive(*b);
  }
  return rootRef;
}

void World::destroy(Ref object, float delaySeconds) {
  if (!object.get()) return;
  if (delaySeconds > 0) {
    // The object owns the timer, so nothing happens if it is gone before the delay ends. A zero or
    // negative delay queues it at once.
    after(object, delaySeconds, [this, object] { destroy(object); });
    return;
  }
  destroyQueue_.push_back(object);
}

Ref World::find(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end() || it->second.empty()) return {};
  // The set is ordered by serial, and serials are handed out in rising order, so the first entry
  // is the oldest object.
  const auto& [serial, index] = *it->second.begin();
  return Ref(number_, index, serial);
}

std::vector<Ref> World::findAllWithTag(const std::string& tag) const {
  std::vector<Ref> out;
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return out;
  out.reserve(it->second.size());
  for (const auto& [serial, index] : it->second) out.emplace_back(number_, index, serial);
  return out;
}

Ref World::findWithTag(const std::string& tag) const {
  auto it = byTag_.find(tag);
  if (it == byTag_.end() || it->second.empty()) return {};
  const auto& [serial, index] = *it->second.begin();
  return Ref(number_, index, serial);
}

// The indexes hold sets, so adding an object that is already there changes nothing.
void World::addToIndex(GameObject& o) {
  const auto key = std::make_pair(o.self_.serial(), o.self_.index());
  byName_[o.name_].insert(key);
  byTag_[o.tag_].insert(key);
}

// Must run while name_ and tag_ are still those the object was indexed under. Emptied sets are
// erased, so the maps don't gather unused names.
void World::removeFromIndex(GameObject& o) {
  const auto key = std::make_pair(o.self_.serial(), o.self_.index());
  if (auto it = byName_.find(o.name_); it != byName_.end()) {
    it->second.erase(key);
    if (it->second.empty()) byName_.erase(it);
  }
  if (auto it = byTag_.find(o.tag_); it != byTag_.end()) {
    it->second.erase(key);
    if (it->second.empty()) byTag_.erase(it);
  }
}

static bool indexed(const GameObject& o) { return !o.isTemplate() && o.activeInHierarchy(); }

void World::reindexName(GameObject& o, const std::string& oldName) {
  // An object outside the index needs no move: addToIndex() takes its present name when it becomes
  // active.
  if (!indexed(o) || o.destroyed_) return;
  const auto key = std::make_pair(o.self_.serial(), o.self_.index());
  if (auto it = byName_.find(oldName); it != byName_.end()) {
    it->second.erase(key);
    if (it->second.empty()) byName_.erase(it);
  }
  byName_[o.name_].insert(key);
}

void World::reindexTag(GameObject& o, const std::string& oldTag) {
  if (!indexed(o) || o.destroyed_) return;
  const auto key = std::make_pair(o.self_.serial(), o.self_.index());
  if (auto it = byTag_.find(oldTag); it != byTag_.end()) {
    it->second.erase(key);
    if (it->second.empty()) byTag_.erase(it);
  }
  byTag_[o.tag_].insert(key);
}

// ---- components and activity -----------------------------------------------------------------

void World::componentAttached(Component& c, bool runCallbacks) {
  GameObject& o = c.gameObject();
  // Parts of a template are registered nowhere, which is what keeps them out of play.
  if (o.template_) return;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    b->slot_ = behaviours_.size();
    behaviours_.push_back(b);
    if (runCallbacks && o.activeInHierarchy_) behaviourBecameActive(*b);
    return;
  }
  if (auto* r = dynamic_cast<Renderer*>(&c)) {
    r->registered_ = true;
    r->slot_ = renderers_.size();
    renderers_.push_back(r);
    // A renderer starts awake even if its object is inactive.
    awake_.join(r->slot_, r);
  }
  if (auto* cam = dynamic_cast<Camera*>(&c)) cameras_.push_back(cam);
  if (auto* a = dynamic_cast<AudioSource*>(&c)) {
    a->registered_ = true;
    audio.sources.push_back(a);
    audio.starting.push_back(a);
  }
  // A burst whose object is inactive now is played by objectActivityChanged() at its first
  // activation; autoPlayed_ keeps later ones from repeating it.
  if (auto* p = dynamic_cast<ParticleBurst*>(&c); p && p->playOnCreate && o.activeInHierarchy_) {
    p->autoPlayed_ = true;
    p->play();
  }
  physics_->attach(c);
}

void World::behaviourBecameActive(Behaviour& b) {
  if (!b.created_) {
    b.created_ = true;
    b.onCreate();
  }
  // Checked after onCreate(), which may have disabled or removed the behaviour or deactivated its
  // object; then onEnable() is not called. The flag is set before the call, so a nested activation
  // can't tell it twice.
  if (b.enabled() && !b.removed_ && !b.enableNotified_ && b.gameObject().activeInHierarchy_) {
    b.enableNotified_ = true;
    behaviourStateChanged(b);
    b.onEnable();
    if (!b.started_) pendingStart_.push_back(&b);
  }
}

void World::behaviourBecameInactive(Behaviour& b) {
  // onDisable() goes just to behaviours that were told they are enabled, so the two calls pair up.
  if (b.enableNotified_) {
    b.enableNotified_ = false;
    behaviourStateChanged(b);
    b.onDisable();
  }
}

void World::objectActivityChanged(GameObject& o) {
  if (o.template_) return;
  if (o.activeInHierarchy_)
    addToIndex(o);
  else
    removeFromIndex(o);
  physics_->activeChanged(o);
  // The count is fixed up front, so components added by a callback are not visited here, and
  // access by index survives the vector growing.
  const size_t n = o.components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = o.components_[i].get();
    if (c->removed_) continue;
    // Woken on deactivation too, because a renderer still marked visible has to be seen by the
    // visibility pass once more.
    if (auto* r = dynamic_cast<Renderer*>(c)) wakeRenderer(*r);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
      if (o.activeInHierarchy_)
        behaviourBecameActive(*b);
      else
        behaviourBecameInactive(*b);
    } else if (auto* p = dynamic_cast<ParticleBurst*>(c);
               p && o.activeInHierarchy_ && p->playOnCreate && !p->autoPlayed_) {
      p->autoPlayed_ = true;
      p->play();
    } else if (auto* a = dynamic_cast<AudioSource*>(c); a && !o.activeInHierarchy_) {
      a->stop();
    }
  }
}

void World::behaviourStateChanged(Behaviour& b) {
  // A behaviour that isn't in its slot, such as one on a template, must not change the running_
  // entry of another.
  if (b.slot_ >= behaviours_.size() || behaviours_[b.slot_] != &b) return;
  if (b.started_ && b.enableNotified_)
    running_.join(b.slot_, &b);
  else
    running_.leave(b.slot_);
}

void World::wakeRenderer(Renderer& r) {
  if (r.registered_) awake_.join(r.slot_, &r);
}

void World::unregisterRenderer(Renderer& r) {
  if (!r.registered_) return;
  // The slot is nulled, not erased, so other renderers keep their slot_: with five in the list,
  // removing slot 2 leaves 3 and 4 where they are.
  renderers_[r.slot_] = nullptr;
  awake_.leave(r.slot_);
  r.registered_ = false;
  ++removedRenderers_;
}

void World::after(Ref owner, float seconds, std::function<void()> action, bool unscaled) {
  const double now = unscaled ? time.unscaledTime : time.time;
  // Whether there was an owner is noted now, as a null owner and one that has since gone would
  // look alike later. The due time is on the chosen clock: 1.5 seconds asked for at 12 falls due
  // at 13.5.
  timers_.push_back({owner, !owner.isNull(), unscaled, now + seconds, std::move(action)});
}

Camera* World::mainCamera() const {
  // With several active main cameras, the one attached first wins.
  for (Camera* c : cameras_)
    if (c->isMain && c->isActiveAndEnabled()) return c;
  return nullptr;
}

void World::log(const std::string& line) {
  if (logSink) logSink(line);
  if (trace) trace("log", line, "");
  if (echoLog) std::fprintf(stderr, "%s\n", line.c_str());
}

void World::traceMessage(GameObject& o, Message message, const Value& arg) {
  // The strings are built inside the check, so messages cost little while no trace is set.
  if (trace) trace("message", o.name() + "." + std::string(message.name()), arg.describe());
}

}  // namespace eng
