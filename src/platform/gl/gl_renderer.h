#pragma once
// The OpenGL renderer: draws every enabled camera of a world into the game view, then the
// screen overlay. Needs a current OpenGL 3.3 core context.
#include <string>
#include <unordered_map>

#include "platform/gl/baked_buffer.h"
#include "platform/gl/gpu_meshes.h"
#include "platform/gl/gpu_textures.h"
#include "platform/gl/scene_target.h"
#include "platform/gl/shader_program.h"
#include "platform/gl/shadow_map.h"
#include "platform/render/draw_list.h"
#include "platform/render/letterbox.h"
#include "platform/render/render_stats.h"

namespace render {

class GlRenderer {
 public:
  GlRenderer() = default;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;
  ~GlRenderer();

  // False with a reason when a shader, the shadow map or every font can't be made or opened:
  // without a font every screen would lack its texts. An OpenGL ES 3.0 context takes kEsHeader.
  bool init(std::string& error, const char* shaderHeader = kDesktopHeader,
            const std::vector<std::string>& fontFiles = defaultFonts());
  // Black over the whole framebuffer: the bars beside the game view.
  void clearAll(eng::Vec2 framebuffer);
  // The scene through every enabled camera; view is the game view in framebuffer pixels.
  RenderStats draw(const eng::World& world, const ViewRect& view);
  // Screen circles, then the host's text lines (top left, one per line), in game-view pixels.
  void drawScreen(const eng::World& world, const ViewRect& view, const std::string& hostText);

  GlyphAtlas atlas;
  // The opaque 3D scene's resolution as a fraction of the view's (1 the whole): below 1 it is
  // drawn into a smaller target and stretched, while the blended pass with the interface's
  // sprites and texts stays at full resolution (see scene_target.h).
  float sceneScale = 1;
  TextLayoutCache text{atlas};
  float& shadowDistance() { return builder_.shadowDistance; }
  // Counts each pass's fragments into the stats with occlusion queries, waiting for each
  // result: for benchmarks only, and only on desktop OpenGL (ES 3.0 has no sample counts).
  bool countFragments = false;

 private:
  // Each camera's list, kept from frame to frame with its baked triangles on the GPU.
  struct CameraList {
    DrawList list;
    BakedBuffer<GpuVertex> colour;
    BakedBuffer<eng::Vec3> shadow;
    size_t colourCount = 0, shadowCount = 0;  // this frame's vertices in each
    bool drawn = false;                       // this frame
  };
  struct MeshProgram {
    GLuint id = 0;
    GLint viewProjection = -1, shadowViewProjection = -1, firstSlot = -1;
    GLint lightDirection = -1, lightColor = -1, ambient = -1, shadowMap = -1, shadowTexel = -1;
  };
  struct QuadProgram {
    GLuint id = 0;
    GLint viewProjection = -1, texture = -1, glyphs = -1;
  };

  template <class Pass>
  void counted(uint64_t& fragments, Pass pass);
  void drawCamera(const eng::World& world, const eng::Camera& camera, const ViewRect& view, bool clearColour,
                  RenderStats& stats);
  void drawShadows(RenderStats& stats);
  void drawOpaque(RenderStats& stats);
  void drawSorted(RenderStats& stats);
  void drawMesh(const eng::MeshRef& mesh, uint32_t firstSlot, size_t firstInstance, size_t count,
                bool seeThrough, RenderStats& stats);
  void setCulling(bool cull);
  void bindMeshInstance(size_t first, InstancedAttributes& instanced);
  void drawBaked(RenderStats& stats);
  void uploadBaked();
  void drawQuads(GLuint texture, size_t first, size_t count, RenderStats& stats);
  void useMeshProgram();
  void uploadMeshInstances();
  void uploadQuads(const std::vector<QuadInstance>& quads);
  void uploadAtlas();
  void uploadSprites();

  MeshProgram mesh_;
  GLuint depthProgram_ = 0;
  GLint depthViewProjection_ = -1;
  QuadProgram quad_;
  GLuint quadVao_ = 0, quadCorners_ = 0, quadInstances_ = 0;
  InstancedAttributes quadInstanced_ = 0;
  GLuint meshInstances_ = 0, shadowModels_ = 0;
  size_t bakedInstance_ = 0, bakedShadowModel_ = 0;  // identity instances the baked draws read
  bool culling_ = false;
  GLuint atlasTexture_ = 0, spriteTexture_ = 0;
  GpuMeshes meshes_;
  GpuTextures textures_;
  ShadowMap shadowMap_;
  SceneTarget sceneTarget_;
  DrawListBuilder builder_{text};
  std::unordered_map<const eng::Camera*, CameraList> cameraLists_;
  CameraList* camera_ = nullptr;  // the one being drawn
  DrawList* list_ = nullptr;      // its list
  ScreenList screen_;
  // The frame's mesh instances, uploaded once: opaque batches, then sorted meshes; and the
  // shadow casters' models.
  std::vector<MeshInstance> meshInstanceData_;
  std::vector<eng::Mat4> shadowModelData_;
  std::vector<size_t> opaqueFirst_, sortedFirst_, shadowFirst_;
  GLuint fragmentQuery_ = 0;
};

}  // namespace render
