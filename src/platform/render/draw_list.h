#pragma once
// What one camera draws in one frame, gathered from the world's drawing components without
// touching GL: opaque meshes grouped into instanced batches, shadow casters, and transparent
// and interface items sorted by drawing order and distance, with neighbours of one kind
// merged into single draws. The GL renderer only uploads and issues what is listed here.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/render/particle_sim.h"
#include "platform/render/shadow_frustum.h"
#include "platform/render/text_layout.h"
#include "platform/world.h"

namespace render {

// Per-instance data of a flat quad (sprite, slider bar, particle, glyph, screen circle).
struct QuadInstance {
  eng::Mat4 model{1};  // maps the unit quad (-0.5..0.5 in x and y) into the world
  eng::Color color{1};
  eng::Vec4 uv{0, 0, 1, 1};    // u0, v0 (top left), u1, v1 (bottom right)
  eng::Vec4 fill{0, 1, 0, 0};  // fill method (eng::FillMethod as a number), fill amount
};

// How a quad takes its colour: a picture (white when it has none), glyph coverage from the
// atlas, or a soft round disc.
enum class QuadKind : uint8_t { Picture, Glyph, Disc };

struct MeshSlot {
  const eng::Mesh* mesh = nullptr;
  eng::MeshRef ref;  // keeps the GPU copy's key alive while listed
  uint32_t slot = 0;
  const eng::Material* material = nullptr;
  bool operator==(const MeshSlot& o) const {
    return mesh == o.mesh && slot == o.slot && material == o.material;
  }
};

struct MeshBatch {
  MeshSlot what;
  std::vector<eng::Mat4> models;
};

struct ShadowBatch {
  eng::MeshRef mesh;
  std::vector<eng::Mat4> models;
};

// One draw of the sorted pass: a transparent mesh slot, or a run of quads of one kind.
struct SortedDraw {
  bool isMesh = false;
  MeshSlot mesh;
  eng::Mat4 model{1};
  QuadKind kind = QuadKind::Picture;
  eng::SpriteRef image;
  uint32_t first = 0;  // range in DrawList::sortedQuads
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
  std::vector<SortedDraw> sorted;
  std::vector<QuadInstance> sortedQuads;
  int labels = 0;     // text labels listed
  int instances = 0;  // instances listed, as RenderStats counts them
};

// One drawn item as a layout check sees it, listed in drawing order when asked for.
struct DrawItem {
  const char* kind = "";  // "mesh", "sprite", "label" or "circle"
  const eng::GameObject* object = nullptr;
  eng::Vec4 rect{0};    // x0, y0, x1, y1 in window pixels, origin top left
  std::string text;     // a label's
  uint32_t layer = 0;   // the drawing layer, counted up in drawing order; 0 outside every layer
  bool sorted = false;  // drawn in the blended pass, in layer order (opaque meshes and screen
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
  };
  struct SlotHash {
    size_t operator()(const MeshSlot& s) const;
  };

  void addMesh(const eng::MeshRenderer& r, const eng::Mat4& m, DrawList& out);
  void addShadowCaster(const eng::MeshRenderer& r, const eng::Mat4& m, DrawList& out);
  void addSprite(const eng::SpriteRenderer& r, const eng::Mat4& m);
  bool addLabel(const eng::TextLabel& r, const eng::Mat4& m);  // false when nothing shows
  void addSlider(const eng::Slider& r, const eng::Mat4& m);
  void addBurst(const eng::ParticleBurst& r, const eng::Mat4& m, float now);
  void pushQuads(int order, eng::Vec3 at, QuadKind kind, eng::SpriteRef image, size_t first,
                 uint32_t instances);
  eng::Mat4 billboard(const eng::Mat4& m) const;
  void finishSorted(DrawList& out);
  Sun findSun(const eng::World& world) const;
  uint32_t layerOf(const eng::GameObject& o);
  bool listItem(const Pending& p, const eng::Mat4& viewProjection, eng::Vec2 screen);  // false: off screen

  const eng::Renderer* current_ = nullptr;  // the renderer being added
  uint32_t currentLayer_ = 0;
  // The layers of the frame, each as the path of (order, made) keys of its roots, outermost
  // first; 0 is the scene outside every layer. Objects are looked up once a build.
  std::vector<std::vector<uint64_t>> layerPaths_;
  std::unordered_map<const eng::GameObject*, uint32_t> layerOfObject_;
  eng::Vec2 screen_{0};
  size_t firstItem_ = 0;  // the first item this build lists

  TextLayoutCache& text_;
  std::unordered_map<MeshSlot, size_t, SlotHash> batchIndex_;
  std::unordered_map<const eng::Mesh*, size_t> shadowIndex_;
  std::vector<Pending> pending_;
  std::vector<QuadInstance> quads_;
  std::vector<Particle> particles_;
  eng::Vec3 eye_{0};
  eng::Vec3 forward_{0, 0, 1};
  eng::Mat4 cameraRotation_{1};
};

}  // namespace render
