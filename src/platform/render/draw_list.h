#pragma once
// What one camera draws in one frame, gathered from the world's drawing components without
// touching GL: opaque meshes grouped into instanced batches (one per mesh, whatever the
// materials), shadow casters, and transparent
// and interface items sorted by drawing order and distance, with neighbours of one kind
// merged into single draws. The GL renderer only uploads and issues what is listed here.
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/key_map.h"
#include "platform/render/mesh_baker.h"
#include "platform/render/mesh_instance.h"
#include "platform/render/particle_sim.h"
#include "platform/render/shadow_frustum.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/still_bake.h"
#include "platform/render/text_layout.h"
#include "platform/world.h"

namespace render {

// Per-instance data of a flat quad (sprite, slider bar, particle, glyph, screen circle).
struct QuadInstance {
  eng::Mat4 model{1};  // maps the unit quad (-0.5..0.5 in x and y) into the world
  eng::Color color{1};
  eng::Vec4 uv{0, 0, 1, 1};    // u0, v0 (top left), u1, v1 (bottom right)
  eng::Vec4 fill{0, 1, 0, 0};  // fill method (eng::FillMethod as a number), fill amount, QuadKind
};

// How a quad takes its colour: a picture (from the sprite page or a texture of its own),
// glyph coverage from the glyph atlas, or a soft round disc. Each quad says which, so one
// draw takes quads of every kind.
enum class QuadKind : uint8_t { Picture, Glyph, Disc };

struct MeshBatch {
  eng::MeshRef mesh;
  uint32_t firstSlot = 0;  // the instances' colours are slots firstSlot.. firstSlot + 3
  std::vector<MeshInstance> instances;
  int slots = 0;          // visible slots of all instances, as RenderStats counts them
  bool mirrored = false;  // the models turn the mesh inside out: its winding reads the other way
};

struct ShadowBatch {
  eng::MeshRef mesh;
  std::vector<eng::Mat4> models;
};

// A model matrix that mirrors (negative determinant) turns clockwise triangles anticlockwise.
inline bool mirrored(const eng::Mat4& m) { return glm::determinant(glm::mat3(m)) < 0; }

// One draw of the sorted pass: a transparent mesh slot, or a run of quads that read at most one
// picture texture besides the glyph atlas.
struct SortedDraw {
  bool isMesh = false;
  eng::MeshRef mesh;  // with one instance showing one slot
  uint32_t firstSlot = 0;
  MeshInstance instance;
  bool picture = false;  // some quad reads a picture: from `image`, or the sprite page when null
  eng::SpriteRef image;  // a picture too large for the sprite page
  uint32_t first = 0;    // range in DrawList::sortedQuads
  uint32_t count = 0;
  uint32_t instances = 0;  // what the stats count (glyphs are not instances)
};

struct Sun {
  eng::Vec3 direction{0.35f, -0.8f,
                      -0.45f};  // the way the light travels: down, towards a camera behind the field
  eng::Vec3 color{1, 0.97f, 0.9f};
  eng::Vec3 ambient{0.45f, 0.5f, 0.6f};
};

struct DrawList {
  eng::Mat4 viewProjection{1};
  Sun sun;
  ShadowView shadow;
  std::vector<MeshBatch> opaque;
  std::vector<ShadowBatch> shadowCasters;
  // World-space triangles of the meshes with few instances that moved lately, drawn in colour
  // and (positions only: the depth pass reads no more) into the shadow map. Those that stood
  // still are in `still`, which lasts from build to build; each pass draws its still part and
  // then these in one call.
  std::vector<GpuVertex> baked;
  std::vector<eng::Vec3> bakedShadows;
  StillBake still;
  int bakedSlots = 0;  // the baked instances' visible slots, as RenderStats counts them
  std::vector<SortedDraw> sorted;
  std::vector<QuadInstance> sortedQuads;
  int labels = 0;     // text labels listed
  int instances = 0;  // instances listed, as RenderStats counts them

  // The draw calls this list costs.
  int draws() const {
    return int(shadowCasters.size() + opaque.size() + sorted.size()) +
           (!baked.empty() || !still.vertices.empty()) + (!bakedShadows.empty() || !still.shadows.empty());
  }
};

// One drawn item as a layout check sees it, listed in drawing order when asked for.
struct DrawItem {
  const char* kind = "";  // "mesh", "sprite", "label" or "circle"
  const eng::GameObject* object = nullptr;
  eng::Vec4 rect{0};     // x0, y0, x1, y1 in window pixels, origin top left
  std::string text;      // a label's
  float lineHeight = 0;  // a label's line height in window pixels
  eng::Vec4 box{0};      // a label's box as rect is (0 on a side without one)
  bool tap = false;      // its object is a control that takes presses
  uint32_t layer = 0;    // the drawing layer, counted up in drawing order; 0 outside every layer
  bool sorted = false;   // drawn in the blended pass, in layer order (opaque meshes and screen
                         // circles are not: depth or the overlay decides for them)
};

// Items in screen pixels over everything: screen circles and host texts.
struct ScreenList {
  std::vector<QuadInstance> discs;
  std::vector<QuadInstance> glyphs;
};

class DrawListBuilder {
 public:
  static constexpr int kShadowResolution =
      1024;  // texels a side: soft enough, and half the cost of 2048 in software GL

  explicit DrawListBuilder(TextLayoutCache& text) : text_(text) {}

  SpriteAtlas sprites;        // the page the renderer uploads
  float targetPixels = 1;     // pixels of the target a pixel of the world's screen covers
  float shadowDistance = 45;  // units of view in front of the camera that get shadows
  // When set, build and buildScreen also list what they draw, in drawing order.
  std::vector<DrawItem>* items = nullptr;
  void build(const eng::World& world, const eng::Camera& camera, DrawList& out);
  void buildScreen(const eng::World& world, ScreenList& out);
  // A host text in screen pixels: top-left corner and line height.
  void addScreenText(const std::string& text, eng::Vec2 topLeft, float height, eng::Color color,
                     ScreenList& out);

 private:
  struct Pending {  // a sorted item before merging
    int order = 0;
    float depth = 0;
    uint32_t seq = 0;
    SortedDraw draw;     // first and count index `quads_`
    uint32_t layer = 0;  // index in layerPaths_
    const eng::Renderer* from = nullptr;
    eng::Mat4 model{1};  // a label's plane, where its box lies
  };
  struct Caster {  // a mesh inside the shadow box, kept if its shadow can reach the view
    const eng::MeshRenderer* mesh;
    eng::Mat4 model;
    eng::Bounds box;
  };
  void recycleBatches(DrawList& out);
  MeshBatch& batchOf(const eng::MeshRenderer& r, uint32_t firstSlot, bool mirror, DrawList& out);
  void addMesh(const eng::MeshRenderer& r, const eng::Mat4& m, DrawList& out);
  void addShadowCaster(const eng::MeshRenderer& r, const eng::Mat4& m, DrawList& out);
  void addSprite(const eng::SpriteRenderer& r, const eng::Mat4& m);
  bool addLabel(const eng::TextLabel& r, const eng::Mat4& m);  // false when nothing shows
  void addSlider(const eng::Slider& r, const eng::Mat4& m);
  void addBurst(const eng::ParticleBurst& r, const eng::Mat4& m, float now);
  void pushQuads(int order, eng::Vec3 at, bool picture, eng::SpriteRef image, size_t first,
                 uint32_t instances);
  eng::Mat4 billboard(const eng::Mat4& m) const;
  void finishSorted(DrawList& out);
  void bakeSmallBatches(DrawList& out);
  void bakeStill(DrawList& out);
  Sun findSun(const eng::World& world) const;
  uint32_t layerOf(const eng::GameObject& o);
  uint32_t currentLayer();  // the layer of the renderer being added
  bool listItem(const Pending& p, const eng::Mat4& viewProjection, eng::Vec2 screen);  // false: off screen
  float lineHeightOnScreen(const eng::TextLabel& label, const eng::Mat4& viewProjection,
                           eng::Vec2 screen) const;
  float linePixels(const eng::Mat4& m, float size) const;  // target pixels a line of that size covers

  const eng::Renderer* current_ = nullptr;  // the renderer being added
  // Looked up when first asked for: most renderers are opaque meshes, which never ask.
  static constexpr uint32_t kLayerUnknown = ~uint32_t(0);
  uint32_t currentLayer_ = kLayerUnknown;
  // The layers of the frame, the first layerCount_ of layerPaths_, each as the path of (order,
  // made) keys of its roots, outermost first; 0 is the scene outside every layer. The paths
  // past the count keep their room for later builds. Objects are looked up once a build.
  std::vector<std::vector<uint64_t>> layerPaths_;
  uint32_t layerCount_ = 0;
  eng::KeyMap<uint32_t> layerOfObject_;
  std::vector<uint32_t> layersByPath_, layerRank_;
  eng::Vec2 screen_{0};
  size_t firstItem_ = 0;  // the first item this build lists

  TextLayoutCache& text_;
  MeshBaker baker_;
  // Batches by mesh: 1 + the index of the mesh's latest batch in DrawList::opaque, and of each
  // batch 1 + the mesh's batch before it (0 ends), one for each first slot and winding.
  eng::KeyMap<uint32_t> batchOfMesh_;
  std::vector<uint32_t> batchBefore_;
  eng::KeyMap<uint32_t> shadowOfMesh_;  // 1 + the index of the mesh's batch in shadowCasters
  // Emptied lists of the batches of earlier builds, kept for their room.
  std::vector<std::vector<MeshInstance>> spareInstances_;
  std::vector<std::vector<eng::Mat4>> spareModels_;
  std::vector<const eng::ScreenCircle*> circles_;
  std::vector<Pending> pending_;
  std::vector<Caster> casters_;
  std::vector<QuadInstance> quads_;
  std::vector<Particle> particles_;
  std::vector<uint8_t> bakedBatches_;  // of each batch, colour then shadow: whether it is baked
  std::vector<uint8_t> stillFlags_;    // of each baked instance, in baking order
  eng::Mat4 viewProjection_{1};
  eng::Vec3 eye_{0};
  eng::Vec3 forward_{0, 0, 1};
  eng::Mat4 cameraRotation_{1};
};

}  // namespace render
