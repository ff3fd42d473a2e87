/*
 * Turns a world seen by a camera into draws: opaque meshes batched by mesh, shadow casters, baked
 * vertices for small batches, and blended meshes and quads in sorted order. build culls the awake
 * renderers; opaque slots go straight to batches, while blended draws wait in pending_, their
 * quads in quads_, until finishSorted orders them. Baking waits until the batches are complete, as
 * the choice depends on their size. The steps share scratch members that build empties first, so a
 * builder can run one build at a time. buildScreen and addScreenText fill a separate overlay list.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/draw_layer.h"
#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/render/motion_pose.h"

namespace render {

namespace {

// Mesh slots past the end of the materials list, or with a null entry there, draw with this.
const eng::Material kWhite{"white", eng::Color(1), 0};
const auto instancesOf = [](MeshBatch& b) -> std::vector<MeshInstance>& { return b.instances; };
const auto modelsOf = [](ShadowBatch& b) -> std::vector<eng::Mat4>& { return b.models; };
constexpr float kOutlineWidth = 0.045f;  // of the line height

eng::Vec3 translationOf(const eng::Mat4& m) { return eng::Vec3(m[3]); }

// The unit quad scaled to w x h and moved by (x, y) in the plane of m.
eng::Mat4 inPlane(const eng::Mat4& m, float x, float y, float w, float h) {
  // The offset goes through m before the columns are scaled, so x and y count in m's units and not
  // in widths of the quad.
  eng::Mat4 r = m;
  r[3] = m * eng::Vec4(x, y, 0, 1);
  r[0] = m[0] * w;
  r[1] = m[1] * h;
  return r;
}

// Billboards may face any way, so they are culled by the box that holds every turn of theirs.
// Run for every renderer twice a build: its matrix maths is kept inline whatever the size of
// the rest of the file.
[[gnu::flatten]] eng::Bounds cullBox(const eng::Renderer& r, const eng::Mat4& m, bool billboard) {
  eng::Bounds local = r.localBounds();
  // The half diagonal is the radius of the ball around the box: extents (3, 4, 0) become (5, 5,
  // 5).
  if (billboard) local.extents = eng::Vec3(glm::length(local.extents));
  return local.transformed(m);
}

// Meshes in view receive shadows, quads do not; every receiver lies above `floor`. A caster's
// shadow stays inside the box it sweeps along the light down to that height, so a caster whose
// swept box misses the view darkens nothing the camera sees.
bool shadowReachesView(const eng::Bounds& box, eng::Vec3 light, float floor, const eng::Frustum& view) {
  if (!std::isfinite(floor)) return false;  // nothing in view to fall on
  const eng::Vec3 d = glm::normalize(light);
  if (d.y > -0.05f) return true;  // a low sun throws shadows too far to bound
  // How far the light travels from the caster's top down to the floor: with d (0.6, -0.8, 0), a
  // top at 5 and the floor at 1 it is 4 / 0.8 = 5, which moves the box by (3, -4, 0). A caster
  // wholly below the floor gets 0 and keeps its own box.
  const eng::Vec3 far = d * std::max(0.0f, (box.max().y - floor) / -d.y);
  const eng::Vec3 lo = glm::min(box.min(), box.min() + far), hi = glm::max(box.max(), box.max() + far);
  return eng::boundsInFrustum({(lo + hi) * 0.5f, (hi - lo) * 0.5f}, view);
}

// A burst counts whatever its settings, as addBurst builds its quads from the camera's rotation.
bool isBillboard(const eng::Renderer* r) {
  if (auto* s = eng::drawableAs<eng::SpriteRenderer>(r)) return s->billboard;
  if (auto* t = eng::drawableAs<eng::TextLabel>(r)) return t->billboard;
  return eng::drawableAs<eng::ParticleBurst>(r) != nullptr;
}

// Addresses hold as keys within one build: the maps keyed by them are cleared at its start, so an
// address used again later finds no old entry.
uint64_t keyOf(const void* p) { return uint64_t(uintptr_t(p)); }

// Removes the batches `drop` picks, keeping the order of the others, and puts the removed
// batches' emptied lists (`list` of a batch) among `spare`, where they keep their room.
template <class Batch, class List>
void dropBatches(std::vector<Batch>& batches, std::vector<List>& spare, auto list, auto drop) {
  // drop is called exactly once per batch, front to back; bakeSmallBatches passes functions that
  // count along and rely on this.
  size_t kept = 0;
  for (Batch& b : batches) {
    if (drop(b)) {
      list(b).clear();
      spare.push_back(std::move(list(b)));
    } else {
      // A batch already in its place is not moved onto itself, which could empty its list.
      if (&batches[kept] != &b) batches[kept] = std::move(b);
      ++kept;
    }
  }
  batches.erase(batches.begin() + long(kept), batches.end());
}

// An emptied list from `spare`, taken in the order they were put there (spare is kept reversed).
template <class List>
List takeSpare(std::vector<List>& spare) {
  if (spare.empty()) return {};
  List l = std::move(spare.back());
  spare.pop_back();
  return l;
}

}  // namespace

// The first enabled light of this world wins. The list spans worlds, so lights of others are
// passed over; with no light left the defaults of Sun apply, their direction brought to unit
// length.
Sun DrawListBuilder::findSun(const eng::World& world) const {
  Sun sun;
  for (const eng::Light* l : eng::Light::all()) {
    if (!l->isActiveAndEnabled() || &l->world() != &world) continue;
    sun.direction = l->gameObject().forward();
    sun.color = eng::Vec3(l->color) * l->intensity;
    sun.ambient = eng::Vec3(l->ambient);
    return sun;
  }
  sun.direction = glm::normalize(sun.direction);
  return sun;
}

void DrawListBuilder::build(const eng::World& world, const eng::Camera& camera, DrawList& out) {
  recycleBatches(out);
  out.sorted.clear();
  out.sortedQuads.clear();
  out.labels = out.instances = 0;
  batchOfMesh_.clear();
  batchBefore_.clear();
  shadowOfMesh_.clear();
  pending_.clear();
  quads_.clear();
  sprites.startFrame();
  if (layerPaths_.empty()) layerPaths_.emplace_back();  // the scene's, which stays empty
  // Paths past this count are left from earlier builds; layerOf overwrites them before use, which
  // lets their vectors keep their room.
  layerCount_ = 1;
  // The list may already hold items of an earlier build, whose layers are ranks by now;
  // finishSorted converts only those from here on.
  firstItem_ = items ? items->size() : 0;
  layerOfObject_.clear();
  screen_ = world.screenSize;

  const eng::GameObject& co = camera.gameObject();
  eye_ = co.position();
  forward_ = co.forward();
  cameraRotation_ = glm::mat4_cast(co.rotation());
  out.viewProjection = camera.viewProjection(world.screenSize);
  viewProjection_ = out.viewProjection;
  out.sun = findSun(world);
  out.shadow = fitShadow(camera, world.screenSize, out.sun.direction, shadowDistance, kShadowResolution);

  const float now = float(world.time.time);
  const eng::Frustum view(out.viewProjection), shadowView(out.shadow.viewProjection);
  casters_.clear();
  float floor = std::numeric_limits<float>::infinity();  // lowest point of a mesh in view
  for (const eng::Renderer* r : world.awakeRenderers()) {
    if (!r || !r->isActiveAndEnabled() || eng::drawableAs<eng::ScreenCircle>(r)) continue;
    const eng::Mat4 m = drawnLocalToWorld(r->gameObject(), now);
    current_ = r;
    const auto* mesh = eng::drawableAs<eng::MeshRenderer>(r);
    // Casters are tested against the shadow's frustum before the camera's, since a mesh outside
    // the picture can still throw a shadow into it. Whether it does is settled after the loop,
    // when the floor is known.
    if (mesh && mesh->mesh && r->castShadows) {
      const eng::Bounds box = cullBox(*r, m, false);
      if (boundsInFrustum(box, shadowView)) casters_.push_back({mesh, m, box});
    }
    const eng::Bounds box = cullBox(*r, m, isBillboard(r));
    if (!boundsInFrustum(box, view)) continue;
    // Forgotten for each renderer and looked up only on demand, so a mesh that is neither blended
    // nor listed costs no walk up its parents.
    currentLayer_ = kLayerUnknown;
    if (mesh) {
      if (!mesh->mesh) continue;
      addMesh(*mesh, m, out);
      floor = std::min(floor, box.min().y);
    } else if (auto* s = eng::drawableAs<eng::SpriteRenderer>(r)) {
      addSprite(*s, m);
    } else if (auto* t = eng::drawableAs<eng::TextLabel>(r)) {
      if (addLabel(*t, m)) ++out.labels;
    } else if (auto* sl = eng::drawableAs<eng::Slider>(r)) {
      addSlider(*sl, m);
    } else if (auto* p = eng::drawableAs<eng::ParticleBurst>(r)) {
      addBurst(*p, m, now);
    }
  }
  for (const Caster& c : casters_)
    if (shadowReachesView(c.box, out.sun.direction, floor, view)) addShadowCaster(*c.mesh, c.model, out);
  // Counted before baking takes batches out of the list; finishSorted adds the blended draws to
  // the same total.
  for (const MeshBatch& b : out.opaque) out.instances += b.slots;
  bakeSmallBatches(out);
  finishSorted(out);
}

// Works in two passes over the same order, opaque batches and then shadow batches. The first
// records a verdict per batch in bakedBatches_ and, for baked batches only, a flag per instance in
// stillFlags_; the second reads both back with running counters, so neither order may change
// alone.
void DrawListBuilder::bakeSmallBatches(DrawList& out) {
  baker_.collect();
  out.baked.clear();
  out.bakedShadows.clear();
  out.bakedSlots = 0;
  stillFlags_.clear();
  bakedBatches_.clear();
  // Whether a batch of n instances is baked, its instances' flags (still or moving) added if so.
  // Shadows are baked however much moves: positions are cheap to bake, and the software
  // rasteriser draws a many-vertex mesh's instanced depth pass far slower than baked triangles.
  auto choose = [&](const eng::Mesh& mesh, size_t n, bool shadow, auto key) {
    const size_t from = stillFlags_.size();
    bool baked = MeshBaker::fits(mesh, n);
    if (baked) {
      for (size_t i = 0; i < n; ++i) stillFlags_.push_back(out.still.still(key(i)));
      // Still instances do not count against an opaque batch here: of 10 instances with 7 still,
      // the limit is asked about 3.
      baked = shadow || MeshBaker::fitsMoving(
                            mesh, size_t(std::count(stillFlags_.begin() + long(from), stillFlags_.end(), 0)));
    }
    // Takes back the flags of a batch that was turned down; left in, they would shift the flags of
    // the batches after it.
    if (!baked) stillFlags_.resize(from);
    for (size_t i = 0; baked && i < n; ++i)
      if (stillFlags_[from + i]) out.still.keep(key(i));
    bakedBatches_.push_back(baked);
  };
  for (const MeshBatch& b : out.opaque)
    choose(*b.mesh, b.instances.size(), false, [&](size_t i) {
      return BakeKey{b.mesh.get(), b.firstSlot, 0, b.instances[i]};
    });
  for (const ShadowBatch& b : out.shadowCasters)
    choose(*b.mesh, b.models.size(), true, [&](size_t i) {
      // The 1 keeps a mesh's shadow apart from its visible draw at slot 0, which has 0 there.
      return BakeKey{b.mesh.get(), 0, 1, {b.models[i]}};
    });
  // Has to come before the batches are dropped, as it reads their instances. When nothing changed,
  // the still vertices baked earlier stay in use.
  if (out.still.changed()) bakeStill(out);

  size_t batch = 0, next = 0;  // in bakedBatches_ and stillFlags_
  dropBatches(out.opaque, spareInstances_, instancesOf, [&](const MeshBatch& b) {
    if (!bakedBatches_[batch++]) return false;
    for (const MeshInstance& i : b.instances)
      if (!stillFlags_[next++]) baker_.bake(b.mesh, b.firstSlot, i, out.baked);
    // The whole batch is counted, its still instances as well as those baked just now.
    out.bakedSlots += b.slots;
    return true;
  });
  dropBatches(out.shadowCasters, spareModels_, modelsOf, [&](const ShadowBatch& b) {
    if (!bakedBatches_[batch++]) return false;
    for (const eng::Mat4& m : b.models)
      if (!stillFlags_[next++]) baker_.bakeShadow(b.mesh, m, out.bakedShadows);
    return true;
  });
}

// If spare is empty and the batches drop lists a and b, it holds a, b and after the reversal b, a;
// takeSpare then hands a to the first new batch.
void DrawListBuilder::recycleBatches(DrawList& out) {
  dropBatches(out.opaque, spareInstances_, instancesOf, [](const MeshBatch&) { return true; });
  dropBatches(out.shadowCasters, spareModels_, modelsOf, [](const ShadowBatch&) { return true; });
  // Taken from the back: the lists go to the batches of this build in the order the batches
  // of the last one dropped them, which mostly gives each batch its own list of last time.
  std::reverse(spareInstances_.begin(), spareInstances_.end());
  std::reverse(spareModels_.begin(), spareModels_.end());
}

// Rebuilds the still vertices from nothing, walking batches and flags as the choosing pass wrote
// them. Batches that are not baked have no flags, so they must be skipped without moving next.
void DrawListBuilder::bakeStill(DrawList& out) {
  StillBake& still = out.still;
  still.vertices.clear();
  still.shadows.clear();
  still.meshes.clear();
  size_t batch = 0, next = 0;
  for (const MeshBatch& b : out.opaque) {
    if (!bakedBatches_[batch++]) continue;
    for (const MeshInstance& i : b.instances)
      if (stillFlags_[next++]) {
        baker_.bake(b.mesh, b.firstSlot, i, still.vertices);
        still.meshes.push_back(b.mesh);
      }
  }
  for (const ShadowBatch& b : out.shadowCasters) {
    if (!bakedBatches_[batch++]) continue;
    for (const eng::Mat4& m : b.models)
      if (stillFlags_[next++]) {
        baker_.bakeShadow(b.mesh, m, still.shadows);
        still.meshes.push_back(b.mesh);
      }
  }
}

// Splits a mesh into draws of up to kSlotsPerDraw slots: one slot more than that makes a second
// draw whose firstSlot is kSlotsPerDraw. Opaque slots of a group share one instance, while each
// blended slot becomes a pending draw of its own.
void DrawListBuilder::addMesh(const eng::MeshRenderer& r, const eng::Mat4& m, DrawList& out) {
  const uint32_t slots = uint32_t(r.mesh->slotCount());
  for (uint32_t first = 0; first < slots; first += kSlotsPerDraw) {
    // Slots that are not opaque keep their initial colour here; the listing test below tells them
    // by an alpha under 0.
    MeshInstance opaque{m};
    int shown = 0;
    for (uint32_t k = 0; k < kSlotsPerDraw && first + k < slots; ++k) {
      const uint32_t slot = first + k;
      const eng::Material* mat =
          slot < r.materials.size() && r.materials[slot] ? r.materials[slot].get() : &kWhite;
      // An alpha of 0.99 is blended and sorted, one of 0.9995 is drawn as opaque.
      if (mat->color.a < 0.999f) {
        // Depth is taken at the mesh's origin, so blended slots of one mesh tie on it and keep
        // their slot order through seq.
        Pending p{r.order,
                  glm::dot(translationOf(m) - eye_, forward_),
                  uint32_t(pending_.size()),
                  {},
                  currentLayer(),
                  &r};
        p.draw.isMesh = true;
        p.draw.mesh = r.mesh;
        p.draw.firstSlot = first;
        p.draw.instance.model = m;
        p.draw.instance.colors[k] = mat->color;
        p.draw.instance.emission[int(k)] = mat->emission;
        p.draw.instances = 1;
        pending_.push_back(std::move(p));
        continue;
      }
      opaque.colors[k] = mat->color;
      opaque.emission[int(k)] = mat->emission;
      ++shown;
    }
    // A mesh whose first slot is blended is passed over here, as finishSorted lists it from its
    // pending draw.
    if (items && first == 0 && opaque.colors[0].a >= 0) {  // listed once, by its first slot
      Pending p;
      p.draw.isMesh = true;
      p.draw.instance.model = m;
      p.from = &r;
      p.layer = currentLayer();
      listItem(p, out.viewProjection, screen_);
    }
    // A group with blended slots alone must not leave an empty instance in a batch.
    if (!shown) continue;
    MeshBatch& b = batchOf(r, first, mirrored(m), out);
    b.instances.push_back(opaque);
    b.slots += shown;
  }
}

// Finds the batch for a mesh, first slot and handedness, or opens one. The reference points into
// out.opaque, so it holds only until the next batch is added.
MeshBatch& DrawListBuilder::batchOf(const eng::MeshRenderer& r, uint32_t firstSlot, bool mirror,
                                    DrawList& out) {
  // Batch numbers are one-based, with 0 ending the chain. If a mesh has batches at indices 0 and
  // 3, latest is 4, batchBefore_[3] is 1 and batchBefore_[0] is 0.
  uint32_t& latest = batchOfMesh_.insert(keyOf(r.mesh.get())).first;
  for (uint32_t i = latest; i != 0; i = batchBefore_[i - 1]) {
    MeshBatch& b = out.opaque[i - 1];
    if (b.firstSlot == firstSlot && b.mirrored == mirror) return b;
  }
  // The old head is saved before latest is overwritten. batchBefore_ grows in step with
  // out.opaque, one entry per batch.
  batchBefore_.push_back(latest);
  latest = uint32_t(out.opaque.size() + 1);
  out.opaque.push_back({r.mesh, firstSlot, takeSpare(spareInstances_), 0, mirror});
  return out.opaque.back();
}

// Casters are grouped by mesh alone: materials play no part, so blended slots cast like opaque
// ones. The map holds one-based numbers, 0 meaning that the mesh has no batch yet.
void DrawListBuilder::addShadowCaster(const eng::MeshRenderer& r, const eng::Mat4& m, DrawList& out) {
  uint32_t& batch = shadowOfMesh_.insert(keyOf(r.mesh.get())).first;
  if (batch == 0) {
    out.shadowCasters.push_back({r.mesh, takeSpare(spareModels_)});
    batch = uint32_t(out.shadowCasters.size());
  }
  out.shadowCasters[batch - 1].models.push_back(m);
}

// Keeps the position and the scale along each axis and swaps the rotation for the camera's.
// Lengths carry no sign, so a mirrored transform comes out unmirrored.
eng::Mat4 DrawListBuilder::billboard(const eng::Mat4& m) const {
  eng::Mat4 r = cameraRotation_;
  r[0] *= glm::length(eng::Vec3(m[0]));
  r[1] *= glm::length(eng::Vec3(m[1]));
  r[2] *= glm::length(eng::Vec3(m[2]));
  r[3] = m[3];
  return r;
}

// Call it after appending the quads: the draw takes everything in quads_ from first to the end.
// They sort as one, by the depth of `at`, and instances only feeds the frame's tally.
void DrawListBuilder::pushQuads(int order, eng::Vec3 at, bool picture, eng::SpriteRef image, size_t first,
                                uint32_t instances) {
  Pending p{order, glm::dot(at - eye_, forward_), uint32_t(pending_.size()), {}, currentLayer(), current_};
  p.draw.picture = picture;
  p.draw.image = std::move(image);
  p.draw.first = uint32_t(first);
  p.draw.count = uint32_t(quads_.size() - first);
  p.draw.instances = instances;
  pending_.push_back(std::move(p));
}

void DrawListBuilder::addSprite(const eng::SpriteRenderer& r, const eng::Mat4& m) {
  if (!r.sprite || r.fillAmount <= 0) return;
  const eng::Mat4 base = r.billboard ? billboard(m) : m;
  const size_t first = quads_.size();
  // A sprite with a place on the page leaves the draw's image null, so neighbours can join its
  // run. One without a place is drawn from its own picture, with coordinates from 0 to 1.
  const std::optional<eng::Vec4> onPage = sprites.place(r.sprite);
  quads_.push_back({inPlane(base, 0, 0, r.size.x, r.size.y),
                    r.color,
                    onPage.value_or(eng::Vec4(0, 0, 1, 1)),
                    {float(int(r.fillMethod)), std::min(r.fillAmount, 1.0f), float(QuadKind::Picture), 0}});
  pushQuads(r.order, translationOf(m), true, onPage ? nullptr : r.sprite, first, 1);
}

// Projects the foot and top of a line and measures between them: 0.1 apart in normalised height on
// a screen 800 high gives 0.1 * 0.5 * 800 = 40, times targetPixels. It gives 0 when either point
// is not in front of the camera.
float DrawListBuilder::linePixels(const eng::Mat4& m, float size) const {
  const eng::Vec4 a = viewProjection_ * m * eng::Vec4(0, 0, 0, 1),
                  b = viewProjection_ * m * eng::Vec4(0, size, 0, 1);
  if (a.w <= 1e-6f || b.w <= 1e-6f) return 0;
  const eng::Vec2 d = (eng::Vec2(b) / b.w - eng::Vec2(a) / a.w) * 0.5f * screen_;
  return glm::length(d) * targetPixels;
}

// Returns whether anything was queued, which build uses to count labels; empty text, a size of 0
// or a layout without glyphs queues nothing.
bool DrawListBuilder::addLabel(const eng::TextLabel& r, const eng::Mat4& m) {
  if (r.text.empty() || r.size <= 0) return false;
  const eng::Mat4 base = r.billboard ? billboard(m) : m;
  // The layout counts in line heights: a box of 6 by 2 at size 0.5 is laid out as 12 by 4, and
  // glyphs multiplies by the size again.
  const TextLayout& layout = text_.layout(r.text, r.align, r.box / r.size, linePixels(base, r.size));
  if (layout.quads.empty()) return false;
  const size_t first = quads_.size();
  auto glyphs = [&](eng::Vec2 shift, eng::Color color) {
    for (const GlyphQuad& g : layout.quads)
      quads_.push_back({inPlane(base, (g.center.x + shift.x) * r.size, (g.center.y + shift.y) * r.size,
                                g.size.x * r.size, g.size.y * r.size),
                        color,
                        g.uv,
                        {0, 1, float(QuadKind::Glyph), 0}});
  };
  // The rim: the glyphs in the outline colour shifted eight ways under the text, in the same draw.
  if (r.outline.a > 0) {
    // The rim fades with its text: an outline alpha of 0.8 on text at 0.5 gives 0.4.
    const eng::Color rim(eng::Vec3(r.outline), r.outline.a * r.color.a);
    for (int k = 0; k < 8; ++k) {
      const float a = 3.14159265f * 0.25f * float(k);
      glyphs(kOutlineWidth * eng::Vec2(std::cos(a), std::sin(a)), rim);
    }
  }
  glyphs(eng::Vec2(0), r.color);
  pushQuads(r.order, translationOf(m), false, nullptr, first, 0);
  // Goes to the draw pushQuads has just added; listItem needs it to place the label's box.
  pending_.back().model = base;
  return true;
}

// The fill grows from the left edge: at size 4 and a value of 0.25 it is 1 wide and centred at (1
// - 4) / 2 = -1.5, so it spans -2 to -1. At 0 only the background is drawn.
void DrawListBuilder::addSlider(const eng::Slider& r, const eng::Mat4& m) {
  const size_t first = quads_.size();
  const float filled = r.size.x * r.normalized();
  // Plain colour still reads a white spot through the sprites' placement, so the slider can share
  // a run with placed sprites.
  const eng::Vec4 white = *sprites.place(nullptr);
  quads_.push_back({inPlane(m, 0, 0, r.size.x, r.size.y), r.background, white});
  if (filled > 0)
    quads_.push_back({inPlane(m, (filled - r.size.x) * 0.5f, 0, filled, r.size.y), r.fill, white});
  pushQuads(r.order, translationOf(m), true, nullptr, first, uint32_t(quads_.size() - first));
}

// Takes only the position from m; its rotation and scale do not reach the particles. The burst
// sorts as a whole by that position, not particle by particle.
void DrawListBuilder::addBurst(const eng::ParticleBurst& r, const eng::Mat4& m, float now) {
  particles_.clear();
  burstParticles(r, translationOf(m), now, particles_);
  if (particles_.empty()) return;
  const size_t first = quads_.size();
  for (const Particle& p : particles_) {
    eng::Mat4 q = cameraRotation_;
    q[0] *= p.size;
    q[1] *= p.size;
    q[3] = eng::Vec4(p.position, 1);
    quads_.push_back({q, p.color, {0, 0, 1, 1}, {0, 1, float(QuadKind::Disc), 0}});
  }
  pushQuads(r.order, translationOf(m), false, nullptr, first, uint32_t(particles_.size()));
}

uint32_t DrawListBuilder::currentLayer() {
  if (currentLayer_ == kLayerUnknown) currentLayer_ = layerOf(current_->gameObject());
  return currentLayer_;
}

// An object without an enabled DrawLayer shares its parent's layer, and a root without one gets
// layer 0. Results are remembered for the build, so siblings do not climb the same ancestors
// again.
uint32_t DrawListBuilder::layerOf(const eng::GameObject& o) {
  if (const uint32_t* known = layerOfObject_.find(keyOf(&o))) return *known;
  const eng::GameObject* parent = o.parent().get();
  uint32_t layer = parent ? layerOf(*parent) : 0;
  if (const auto* l = o.get<eng::DrawLayer>(); l && l->enabled()) {
    if (layerCount_ == layerPaths_.size()) layerPaths_.emplace_back();
    // Taken after the list has grown, as growing could move the paths and leave the reference
    // dangling.
    std::vector<uint64_t>& path = layerPaths_[layerCount_];
    path.assign(layerPaths_[layer].begin(), layerPaths_[layer].end());
    // Flipping the sign bit makes signed orders compare correctly as unsigned: -1 becomes
    // 0x7fffffff, 0 becomes 0x80000000. The order fills the high half, so made() only decides
    // between equal orders.
    path.push_back(uint64_t(uint32_t(l->order) ^ 0x80000000u) << 32 | l->made());
    layer = layerCount_++;
  }
  layerOfObject_.insert(keyOf(&o)).first = layer;
  return layer;
}

void DrawListBuilder::finishSorted(DrawList& out) {
  // A layer draws after the layers it lies in and after its lower siblings, as a whole.
  std::vector<uint32_t>& byPath = layersByPath_;
  std::vector<uint32_t>& rank = layerRank_;
  byPath.resize(layerCount_);
  rank.resize(layerCount_);
  for (uint32_t i = 0; i < byPath.size(); ++i) byPath[i] = i;
  // Paths compare entry by entry and a prefix comes first: {}, {5}, {5, 2}, {7} get ranks 0 to 3,
  // so a nested layer stays between its parent and the parent's next sibling.
  std::sort(byPath.begin(), byPath.end(),
            [this](uint32_t a, uint32_t b) { return layerPaths_[a] < layerPaths_[b]; });
  for (uint32_t i = 0; i < byPath.size(); ++i) rank[byPath[i]] = i;
  // Must run before the loop below, whose items are given ranks directly and would otherwise be
  // converted twice.
  if (items)
    for (size_t i = firstItem_; i < items->size(); ++i) (*items)[i].layer = rank[(*items)[i].layer];
  // Then higher order on top; within an order, far before near so blending reads right.
  std::sort(pending_.begin(), pending_.end(), [&rank](const Pending& a, const Pending& b) {
    if (a.layer != b.layer) return rank[a.layer] < rank[b.layer];
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    // The sort is not stable by itself; seq keeps equal draws in the order they were queued, the
    // same every frame.
    return a.seq < b.seq;
  });
  for (Pending& p : pending_) {
    // Listed while p.draw still points into quads_; further down the draw is moved away or its
    // range changes.
    if (items && listItem(p, out.viewProjection, screen_)) {
      items->back().layer = rank[p.layer];
      items->back().sorted = true;
    }
    out.instances += int(p.draw.instances);
    if (p.draw.isMesh) {
      out.sorted.push_back(std::move(p.draw));
      continue;
    }
    // Quads are copied in drawing order, so those of a joined run lie side by side and raising its
    // count is enough. From here on first refers to sortedQuads.
    const uint32_t first = uint32_t(out.sortedQuads.size());
    out.sortedQuads.insert(out.sortedQuads.end(), quads_.begin() + p.draw.first,
                           quads_.begin() + p.draw.first + p.draw.count);
    // Quads go on the run before unless the two read different pictures.
    SortedDraw* last = out.sorted.empty() ? nullptr : &out.sorted.back();
    // A placed sprite, a label and another placed sprite make one run; a sprite with its own image
    // then starts a new one, as the images differ. A mesh in between also ends a run.
    if (last && !last->isMesh && (!last->picture || !p.draw.picture || last->image == p.draw.image)) {
      // A run of glyphs or discs has read no picture so far, so it can take on the image of the
      // first draw that does.
      if (p.draw.picture && !last->picture) last->image = p.draw.image;
      last->picture |= p.draw.picture;
      last->count += p.draw.count;
      last->instances += p.draw.instances;
      continue;
    }
    p.draw.first = first;
    out.sorted.push_back(std::move(p.draw));
  }
}

// Measures like linePixels, but from the object's own transform instead of the drawn pose, and in
// screen units without targetPixels, to match the item rectangles.
float DrawListBuilder::lineHeightOnScreen(const eng::TextLabel& label, const eng::Mat4& viewProjection,
                                          eng::Vec2 screen) const {
  const eng::Mat4 m = label.gameObject().localToWorld();
  const eng::Vec3 up = label.billboard ? eng::Vec3(cameraRotation_[1]) : glm::normalize(eng::Vec3(m[1]));
  const eng::Vec3 from(m[3]);
  const eng::Vec3 to = from + up * glm::length(eng::Vec3(m[1])) * label.size;
  const eng::Vec4 a = viewProjection * eng::Vec4(from, 1), b = viewProjection * eng::Vec4(to, 1);
  if (a.w <= 1e-6f || b.w <= 1e-6f) return 0;
  const eng::Vec2 d = (eng::Vec2(b) / b.w - eng::Vec2(a) / a.w) * 0.5f * screen;
  return glm::length(d);
}

// Adds the item for a draw and returns true, or returns false and adds nothing when no corner lies
// in front of the camera. The caller may touch items->back() only after true.
bool DrawListBuilder::listItem(const Pending& p, const eng::Mat4& viewProjection, eng::Vec2 screen) {
  DrawItem item;
  item.object = p.from ? &p.from->gameObject() : nullptr;
  item.layer = p.layer;
  eng::Vec2 lo(1e9f), hi(-1e9f);
  auto take = [&](eng::Vec3 at) {
    const eng::Vec4 c = viewProjection * eng::Vec4(at, 1);
    // Corners behind the camera have no usable projection, so an object that is partly behind gets
    // a rectangle around its other corners.
    if (c.w <= 1e-6f) return;
    const eng::Vec2 ndc = eng::Vec2(c) / c.w;
    // Pixels count down from the top: on a 400 by 800 screen, (0, 0.5) lands at (200, 200).
    const eng::Vec2 px((ndc.x + 1) * 0.5f * screen.x, (1 - ndc.y) * 0.5f * screen.y);
    lo = glm::min(lo, px);
    hi = glm::max(hi, px);
  };
  if (p.draw.isMesh) {
    item.kind = "mesh";
    const eng::Bounds b = p.from->localBounds().transformed(p.draw.instance.model);
    // The bits of corner choose the signs: 5 means +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner)
      take(b.center + b.extents * eng::Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
  } else {
    item.kind = eng::drawableAs<eng::TextLabel>(p.from) ? "label" : "sprite";
    for (uint32_t i = p.draw.first; i < p.draw.first + p.draw.count; ++i)
      for (eng::Vec2 corner :
           {eng::Vec2(-0.5f), eng::Vec2(0.5f), eng::Vec2(-0.5f, 0.5f), eng::Vec2(0.5f, -0.5f)})
        take(eng::Vec3(quads_[i].model * eng::Vec4(corner, 0, 1)));
    if (auto* label = eng::drawableAs<eng::TextLabel>(p.from)) {
      item.text = label->text;
      item.lineHeight = lineHeightOnScreen(*label, viewProjection, screen);
    }
  }
  // The bounds start inside out, so they are still crossed if no corner was taken.
  if (lo.x > hi.x) return false;
  if (item.object)
    if (const auto* c = item.object->get<eng::Collider>(); c && c->pressable && c->enabled()) item.tap = true;
  item.rect = {lo.x, lo.y, hi.x, hi.y};
  if (auto* label = eng::drawableAs<eng::TextLabel>(p.from);
      label && (label->box.x > 0 || label->box.y > 0)) {
    const eng::Vec2 b = label->box;
    // The alignment says where the box lies about the label's origin: one 6 wide starts at 0, -3
    // or -6 for left, centre or right.
    const float left = label->align == eng::TextAlign::Left     ? 0
                       : label->align == eng::TextAlign::Center ? -b.x * 0.5f
                                                                : -b.x;
    // take is used again for the box, so item.rect has to be filled before the bounds are reset.
    lo = eng::Vec2(1e9f), hi = eng::Vec2(-1e9f);
    for (eng::Vec2 corner :
         {eng::Vec2(0, -0.5f), eng::Vec2(1, 0.5f), eng::Vec2(0, 0.5f), eng::Vec2(1, -0.5f)})
      take(eng::Vec3(p.model * eng::Vec4(left + corner.x * b.x, corner.y * b.y, 0, 1)));
    // A side without a limit is reported as 0 to 0.
    item.box = {b.x > 0 ? lo.x : 0, b.y > 0 ? lo.y : 0, b.x > 0 ? hi.x : 0, b.y > 0 ? hi.y : 0};
  }
  items->push_back(std::move(item));
  return true;
}

void DrawListBuilder::buildScreen(const eng::World& world, ScreenList& out) {
  out.discs.clear();
  out.glyphs.clear();
  circles_.clear();
  for (const eng::Renderer* r : world.awakeRenderers())
    if (auto* c = eng::drawableAs<eng::ScreenCircle>(r); c && c->isActiveAndEnabled()) circles_.push_back(c);
  // Stable, so circles of equal order keep the order of the world's renderers.
  std::stable_sort(circles_.begin(), circles_.end(), [](auto* a, auto* b) { return a->order < b->order; });
  for (const eng::ScreenCircle* c : circles_) {
    // The position is read as screen units with y going up, while items count down from the top:
    // at y 100 and radius 20 on a screen 800 high, the item spans 680 to 720.
    const eng::Vec3 p = c->gameObject().position();
    out.discs.push_back({inPlane(eng::Mat4(1), p.x, p.y, 2 * c->radius, 2 * c->radius),
                         c->color,
                         {0, 0, 1, 1},
                         {0, 1, float(QuadKind::Disc), 0}});
    if (items && c->color.a > 0 && c->radius > 0)
      items->push_back({"circle", &c->gameObject(),
                        eng::Vec4(p.x - c->radius, world.screenSize.y - p.y - c->radius, p.x + c->radius,
                                  world.screenSize.y - p.y + c->radius),
                        ""});
  }
}

// Adds to the glyphs already in the list; buildScreen clears them, so it has to run first.
void DrawListBuilder::addScreenText(const std::string& text, eng::Vec2 topLeft, float height,
                                    eng::Color color, ScreenList& out) {
  const TextLayout& layout = text_.layout(text, eng::TextAlign::Left, eng::Vec2(0), height * targetPixels);
  // Glyph heights are measured from the middle of the text block, so the origin drops by half of
  // it: two lines of height 20 put it 20 below the top.
  const eng::Vec2 origin(topLeft.x, topLeft.y - layout.size.y * height * 0.5f);
  for (const GlyphQuad& g : layout.quads)
    out.glyphs.push_back({inPlane(eng::Mat4(1), origin.x + g.center.x * height,
                                  origin.y + g.center.y * height, g.size.x * height, g.size.y * height),
                          color, g.uv, eng::Vec4(0, 1, float(QuadKind::Glyph), 0)});
}

}  // namespace render
