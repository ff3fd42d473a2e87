/*
 * Turns the draw list built for each camera into OpenGL calls. init has to succeed first; draw
 * then takes the cameras in turn, and for each one builds its list, uploads what the list needs
 * and runs the shadow, opaque and sorted passes. The passes find their data through camera_ and
 * list_, which drawCamera sets, and through the start offsets that uploadMeshInstances records.
 * They also lean on GL state left by earlier steps, such as the depth test and the winding, so
 * their order matters. drawScreen lays its own list over the view afterwards.
 */
#include "platform/gl/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "platform/gl/gpu_layout.h"
#include "platform/gl/shader_program.h"
#include "platform/render/shader_sources.h"

namespace render {

namespace {

// Unit 0 is for the image that changes from draw to draw; with units of their own, the shadow map
// and glyph atlas are not displaced by those binds.
constexpr GLint kShadowUnit = 1;
constexpr GLint kGlyphUnit = 2;
constexpr GLsizei kQuadStride = GLsizei(sizeof(QuadInstance));
constexpr GLsizei kModelStride = GLsizei(sizeof(eng::Mat4));
constexpr GLsizei kInstanceStride = GLsizei(sizeof(MeshInstance));

void setViewport(const ViewRect& r) {
  // glClear ignores the viewport but obeys the scissor, so both get the same rect; with the
  // viewport alone a camera's clear would spread past its own part.
  glViewport(GLint(r.origin.x), GLint(r.origin.y), GLsizei(r.size.x), GLsizei(r.size.y));
  glScissor(GLint(r.origin.x), GLint(r.origin.y), GLsizei(r.size.x), GLsizei(r.size.y));
}

// The camera's fraction of the game view.
ViewRect cameraRect(const eng::Camera& c, const ViewRect& view) {
  // For a view at (100, 0) of size 800 x 600, a viewport of (0.5, 0, 0.5, 1) gives a rect at (500,
  // 0) of size 400 x 600.
  return {view.origin + eng::Vec2(c.viewport.x, c.viewport.y) * view.size,
          eng::Vec2(c.viewport.z, c.viewport.w) * view.size};
}

void uniformMatrix(GLint location, const eng::Mat4& m) {
  glUniformMatrix4fv(location, 1, GL_FALSE, &m[0][0]);
}

}  // namespace

// GL ignores deletes of name 0, so this also cleans up after an init that stopped half way. The
// context must still be current.
GlRenderer::~GlRenderer() {
  glDeleteProgram(mesh_.id);
  glDeleteProgram(depthProgram_);
  glDeleteProgram(quad_.id);
  glDeleteVertexArrays(1, &quadVao_);
  const GLuint buffers[] = {quadCorners_, quadInstances_, meshInstances_, shadowModels_};
  glDeleteBuffers(4, buffers);
  const GLuint textures[] = {atlasTexture_, spriteTexture_};
  glDeleteTextures(2, textures);
  if (fragmentQuery_) glDeleteQueries(1, &fragmentQuery_);
}

bool GlRenderer::init(std::string& error, const char* shaderHeader,
                      const std::vector<std::string>& fontFiles) {
  mesh_.id = buildProgram(kMeshVertex, kMeshFragment, error, shaderHeader);
  if (!mesh_.id) return false;
  depthProgram_ = buildProgram(kDepthVertex, kDepthFragment, error, shaderHeader);
  if (!depthProgram_) return false;
  quad_.id = buildProgram(kQuadVertex, kQuadFragment, error, shaderHeader);
  if (!quad_.id) return false;
  // A uniform the linked program doesn't use gets location -1, which the glUniform calls silently
  // ignore, so such a name is not an error here.
  auto at = [](GLuint p, const char* name) { return glGetUniformLocation(p, name); };
  mesh_.viewProjection = at(mesh_.id, "u_viewProjection");
  mesh_.shadowViewProjection = at(mesh_.id, "u_shadowViewProjection");
  mesh_.firstSlot = at(mesh_.id, "u_firstSlot");
  mesh_.lightDirection = at(mesh_.id, "u_lightDirection");
  mesh_.lightColor = at(mesh_.id, "u_lightColor");
  mesh_.ambient = at(mesh_.id, "u_ambient");
  mesh_.shadowMap = at(mesh_.id, "u_shadowMap");
  mesh_.shadowTexel = at(mesh_.id, "u_shadowTexel");
  depthViewProjection_ = at(depthProgram_, "u_viewProjection");
  quad_.viewProjection = at(quad_.id, "u_viewProjection");
  quad_.texture = at(quad_.id, "u_texture");
  quad_.glyphs = at(quad_.id, "u_glyphs");

  if (!sceneTarget_.init(error, shaderHeader)) return false;
  if (!shadowMap_.create(DrawListBuilder::kShadowResolution)) {
    error = "can't make the shadow map framebuffer";
    return false;
  }
  glGenVertexArrays(1, &quadVao_);
  glBindVertexArray(quadVao_);
  // A unit square around the origin in strip order: the first three corners make one triangle and
  // the last three the other. These advance per vertex, while the attributes drawQuads sets
  // advance per quad.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  glGenBuffers(1, &quadCorners_);
  glBindBuffer(GL_ARRAY_BUFFER, quadCorners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(kAttrCorner);
  glVertexAttribPointer(kAttrCorner, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  glGenBuffers(1, &quadInstances_);
  glGenBuffers(1, &meshInstances_);
  glGenBuffers(1, &shadowModels_);
  // Meshes are wound clockwise seen from their front in this engine's left-handed view.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);

  glGenTextures(1, &atlasTexture_);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // Only reserves the storage. It has to exist before uploadAtlas, which writes into it with
  // glTexSubImage2D and can't create it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenTextures(1, &spriteTexture_);
  glBindTexture(GL_TEXTURE_2D, spriteTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SpriteAtlas::kMipLevels - 1);
  if (!atlas.open(fontFiles, error)) return false;
  uploadAtlas();
  // Samplers' units, the shadow map's texel and the glyph atlas' unit never change: set once.
  glUseProgram(mesh_.id);
  glUniform1i(mesh_.shadowMap, kShadowUnit);
  glUniform1f(mesh_.shadowTexel, 1.0f / float(shadowMap_.resolution()));
  glUseProgram(quad_.id);
  glUniform1i(quad_.texture, 0);
  glUniform1i(quad_.glyphs, kGlyphUnit);
  glUseProgram(0);
  glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // Later binds that name no unit, such as those in uploadAtlas and drawQuads, count on unit 0
  // being active, so code that selects another unit has to switch back.
  glActiveTexture(GL_TEXTURE0);
  return true;
}

void GlRenderer::clearAll(eng::Vec2 framebuffer) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The scissor test would confine the clear to whatever rect was set last, leaving the bars as
  // they were.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, GLsizei(framebuffer.x), GLsizei(framebuffer.y));
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

RenderStats GlRenderer::draw(const eng::World& world, const ViewRect& view) {
  RenderStats stats;
  // The main camera first; a later camera over the whole view draws on top of it (clearing
  // only depth), one with a smaller viewport clears its own rect.
  std::vector<const eng::Camera*> order;
  if (const eng::Camera* main = world.mainCamera()) order.push_back(main);
  for (const eng::Camera* c : world.cameras())
    if (c->isActiveAndEnabled() && c != world.mainCamera()) order.push_back(c);
  for (size_t i = 0; i < order.size(); ++i) {
    const eng::Vec4 vp = order[i]->viewport;
    const bool whole = vp.x <= 0 && vp.y <= 0 && vp.z >= 1 && vp.w >= 1;
    drawCamera(world, *order[i], view, i == 0 || !whole, stats);
  }
  for (auto it = cameraLists_.begin(); it != cameraLists_.end();) {  // cameras gone or off
    // Reads the flag and resets it for the next frame in one step. drawCamera sets it, so a list
    // still false here had no draw this frame, and erasing it also frees its buffers on the GPU.
    // camera_ and list_ point into this map, which is harmless because drawCamera sets them again
    // before they are used.
    if (std::exchange(it->second.drawn, false))
      ++it;
    else
      it = cameraLists_.erase(it);
  }
  glDisable(GL_SCISSOR_TEST);
  text.endFrame();
  meshes_.collect();
  textures_.collect();
  return stats;
}

void GlRenderer::drawCamera(const eng::World& world, const eng::Camera& camera, const ViewRect& view,
                            bool clearColour, RenderStats& stats) {
  // A view 1440 pixels high over a screen height of 720 gives 2. The lower bound of 1 avoids
  // dividing by zero when the screen has no height.
  builder_.targetPixels = view.size.y / std::max(world.screenSize.y, 1.0f);  // glyphs as big as drawn
  // Makes an empty entry for a camera met for the first time. An unordered_map keeps its elements
  // in place when it grows, so the pointers taken below stay valid.
  CameraList& c = cameraLists_[&camera];
  c.drawn = true;
  camera_ = &c;
  list_ = &c.list;
  builder_.build(world, camera, *list_);
  stats.labels += list_->labels;
  // The uploads follow build, which fills the list and can leave new pixels in the glyph and
  // sprite pages, and come before the first draw that reads them.
  uploadAtlas();
  uploadSprites();
  uploadMeshInstances();
  uploadBaked();
  // The shadow pass draws into a framebuffer of its own, so the scene's framebuffer and viewport
  // are set only after it.
  counted(stats.shadowFragments, [&] { drawShadows(stats); });

  const ViewRect rect = cameraRect(camera, view);
  // A camera over another's picture keeps it, so only one that clears its rect goes smaller.
  const bool smaller = clearColour && sceneScale < 1;
  glEnable(GL_SCISSOR_TEST);  // the clear stays inside this camera's rect
  if (smaller) {
    sceneTarget_.begin(rect, sceneScale);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    setViewport(rect);
  }
  glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
  // A depth clear obeys the depth mask: with the mask off, the old depth would stay and hide this
  // camera's picture.
  glDepthMask(GL_TRUE);
  glClear(clearColour ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // Needed for each camera, since drawShadows leaves GL_LESS behind.
  glDepthFunc(GL_LEQUAL);
  counted(stats.opaqueFragments, [&] { drawOpaque(stats); });
  // Has to sit between the two passes: the sorted draws blend with the opaque picture, so it must
  // already be in the framebuffer they go to.
  if (smaller) sceneTarget_.present(rect);
  counted(stats.sortedFragments, [&] { drawSorted(stats); });
}

// Runs the pass inside an occlusion query when countFragments is on and adds the samples that
// passed, so the counts of several cameras sum up. One query object serves all passes because they
// don't nest and each result is read before the next query begins. Where GL_SAMPLES_PASSED isn't
// defined the flag has no effect and the pass simply runs.
template <class Pass>
void GlRenderer::counted([[maybe_unused]] uint64_t& fragments, Pass pass) {
#ifdef GL_SAMPLES_PASSED
  if (countFragments) {
    if (!fragmentQuery_) glGenQueries(1, &fragmentQuery_);
    glBeginQuery(GL_SAMPLES_PASSED, fragmentQuery_);
    pass();
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 n = 0;
    glGetQueryObjectui64v(fragmentQuery_, GL_QUERY_RESULT, &n);
    fragments += n;
    return;
  }
#endif
  pass();
}

// Flattens the list into two arrays and notes where each batch starts. Opaque batches of 3 and 2
// instances followed by a sorted quad and a sorted mesh give opaqueFirst_ {0, 3}, sortedFirst_ {5,
// 5} and bakedInstance_ 6.
void GlRenderer::uploadMeshInstances() {
  meshInstanceData_.clear();
  shadowModelData_.clear();
  opaqueFirst_.clear();
  sortedFirst_.clear();
  shadowFirst_.clear();
  for (const MeshBatch& b : list_->opaque) {
    opaqueFirst_.push_back(meshInstanceData_.size());
    meshInstanceData_.insert(meshInstanceData_.end(), b.instances.begin(), b.instances.end());
  }
  for (const SortedDraw& d : list_->sorted) {
    // Recorded for quads too, though they add no instance, so that sortedFirst_ has the same
    // indices as list_->sorted.
    sortedFirst_.push_back(meshInstanceData_.size());
    if (d.isMesh) meshInstanceData_.push_back(d.instance);
  }
  for (const ShadowBatch& b : list_->shadowCasters) {
    shadowFirst_.push_back(shadowModelData_.size());
    shadowModelData_.insert(shadowModelData_.end(), b.models.begin(), b.models.end());
  }
  // Baked triangles use the same programs, which read a model matrix per instance, so they get one
  // identity instance. Added last, it moves none of the starts recorded above.
  bakedInstance_ = meshInstanceData_.size();
  meshInstanceData_.push_back({eng::Mat4(1), {eng::Color(1), eng::Color(1), eng::Color(1), eng::Color(1)}});
  bakedShadowModel_ = shadowModelData_.size();
  shadowModelData_.push_back(eng::Mat4(1));
  glBindBuffer(GL_ARRAY_BUFFER, meshInstances_);
  // Replaces the whole store for each camera. Draws already issued for an earlier camera still see
  // the old contents, as GL keeps commands in order.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(meshInstanceData_.size() * sizeof(MeshInstance)),
               meshInstanceData_.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, shadowModels_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(shadowModelData_.size() * sizeof(eng::Mat4)),
               shadowModelData_.data(), GL_STREAM_DRAW);
}

// Both buffers go by the one still.version, so a change to either the still vertices or the still
// shadows needs a new version; otherwise the old prefix goes on being drawn.
void GlRenderer::uploadBaked() {
  const StillBake& still = list_->still;
  camera_->colourCount = camera_->colour.upload(still.vertices, still.version, list_->baked);
  camera_->shadowCount = camera_->shadow.upload(still.shadows, still.version, list_->bakedShadows);
}

// culling_ mirrors GL_CULL_FACE, and both start out off. Culling has to be switched through here:
// a direct glEnable would leave the copy stale, and the early return would then skip a change that
// is needed.
void GlRenderer::setCulling(bool cull) {
  if (cull == culling_) return;
  cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
  culling_ = cull;
}

void GlRenderer::drawShadows(RenderStats& stats) {
  // Comes before the early return, so it also runs for a camera without casters: the mesh program
  // samples this map either way.
  shadowMap_.begin();
  if (list_->shadowCasters.empty() && !camera_->shadowCount) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Slope-scaled offset keeps lit surfaces from shadowing themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the written depth away by 1.5 times the triangle's depth slope plus 2 of the smallest
  // depth steps. It is switched off again below, or the scene's own surfaces would shift too.
  glPolygonOffset(1.5f, 2.0f);
  // Every face goes in: with the slope-scaled offset a back face near an outline is sometimes
  // the nearer one, and culling it would move the shadows' edges.
  setCulling(false);
  glUseProgram(depthProgram_);
  uniformMatrix(depthViewProjection_, list_->shadow.viewProjection);
  for (size_t i = 0; i < list_->shadowCasters.size(); ++i) {
    const ShadowBatch& b = list_->shadowCasters[i];
    GpuMesh& g = meshes_.get(b.mesh);
    if (!g.indexCount) continue;
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, shadowModels_);
    // The start is counted in matrices and the offset in bytes: a start of 3 is byte 192 with
    // 64-byte matrices.
    instanceMatrix(kAttrMeshModel, kModelStride, shadowFirst_[i] * sizeof(eng::Mat4), g.instanced);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(g.indexCount), GL_UNSIGNED_INT, nullptr,
                            GLsizei(b.models.size()));
    ++stats.drawCalls;
  }
  if (camera_->shadowCount) {
    BakedBuffer<eng::Vec3>& baked = camera_->shadow;
    glBindVertexArray(baked.vao);
    glBindBuffer(GL_ARRAY_BUFFER, shadowModels_);
    instanceMatrix(kAttrMeshModel, kModelStride, bakedShadowModel_ * sizeof(eng::Mat4), baked.instanced);
    glDrawArraysInstanced(GL_TRIANGLES, 0, GLsizei(camera_->shadowCount), 1);
    ++stats.drawCalls;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Uniforms stay with their program, but these come from list_, which changes with the camera, so
// each pass that turns to meshes sets them again. drawMesh and drawBaked need this call first.
void GlRenderer::useMeshProgram() {
  glUseProgram(mesh_.id);
  uniformMatrix(mesh_.viewProjection, list_->viewProjection);
  uniformMatrix(mesh_.shadowViewProjection, list_->shadow.viewProjection);
  glUniform3fv(mesh_.lightDirection, 1, &list_->sun.direction[0]);
  glUniform3fv(mesh_.lightColor, 1, &list_->sun.color[0]);
  glUniform3fv(mesh_.ambient, 1, &list_->sun.ambient[0]);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);  // the scene target may have bound its depth there
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::drawOpaque(RenderStats& stats) {
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  useMeshProgram();
  for (size_t i = 0; i < list_->opaque.size(); ++i) {
    const MeshBatch& b = list_->opaque[i];
    // A mirroring transform reverses the winding on screen; without the switch, culling would drop
    // the near faces and keep the far ones. drawBaked and the sorted meshes expect GL_CW, so it is
    // put back after the loop.
    glFrontFace(b.mirrored ? GL_CCW : GL_CW);
    drawMesh(b.mesh, b.firstSlot, opaqueFirst_[i], b.instances.size(), false, stats);
    stats.instances += b.slots;
  }
  glFrontFace(GL_CW);
  // After the crowds, so the ground under them fails the depth test instead of being shaded.
  drawBaked(stats);
  setCulling(false);
}

void GlRenderer::drawBaked(RenderStats& stats) {
  if (!camera_->colourCount) return;
  setCulling(true);  // open meshes were baked both ways round
  glUniform1f(mesh_.firstSlot, 0);
  glBindVertexArray(camera_->colour.vao);
  bindMeshInstance(bakedInstance_, camera_->colour.instanced);
  glDrawArraysInstanced(GL_TRIANGLES, 0, GLsizei(camera_->colourCount), 1);
  ++stats.drawCalls;
  stats.instances += list_->bakedSlots;
}

// Points the bound vertex array's per-instance attributes at the instances from first on. Neither
// OpenGL 3.3 nor ES 3.0 has draws with a base instance, so the start goes into the attribute
// offsets, and this has to be repeated before each draw. The buffer is bound first because an
// attribute pointer captures the one bound at that moment. instanced must be the record kept with
// that same vertex array.
void GlRenderer::bindMeshInstance(size_t first, InstancedAttributes& instanced) {
  glBindBuffer(GL_ARRAY_BUFFER, meshInstances_);
  const size_t base = first * sizeof(MeshInstance);
  instanceMatrix(kAttrMeshModel, kInstanceStride, base + offsetof(MeshInstance, model), instanced);
  // One attribute per slot: the stride steps from instance to instance, while k picks the colour
  // within one.
  for (GLuint k = 0; k < kSlotsPerDraw; ++k)
    instanceVec4(kAttrSlotColors + k, kInstanceStride,
                 base + offsetof(MeshInstance, colors) + k * sizeof(eng::Color), instanced);
  instanceVec4(kAttrSlotEmission, kInstanceStride, base + offsetof(MeshInstance, emission), instanced);
}

// firstInstance counts in meshInstanceData_, so uploadMeshInstances must have run for this list. A
// mesh without indices is skipped and adds no draw call. Only closed meshes are culled, since the
// backs of an open one can be seen.
void GlRenderer::drawMesh(const eng::MeshRef& mesh, uint32_t firstSlot, size_t firstInstance, size_t count,
                          bool seeThrough, RenderStats& stats) {
  GpuMesh& g = meshes_.get(mesh);
  if (!g.indexCount) return;
  // The far side of a see-through mesh shows through its near side.
  setCulling(g.closed && !seeThrough);
  glUniform1f(mesh_.firstSlot, float(firstSlot));
  glBindVertexArray(g.vao);
  bindMeshInstance(firstInstance, g.instanced);
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(g.indexCount), GL_UNSIGNED_INT, nullptr, GLsizei(count));
  ++stats.drawCalls;
}

void GlRenderer::drawSorted(RenderStats& stats) {
  if (list_->sorted.empty()) return;
  glEnable(GL_BLEND);
  // Alpha takes a source factor of 1 so that an opaque picture stays opaque: alpha 0.5 over 1
  // gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended draws are still tested against the opaque depth but write none, so they can't hide one
  // another, and the list's order decides what blends over what.
  glDepthMask(GL_FALSE);
  uploadQuads(list_->sortedQuads);
  bool meshProgram = false;
  for (size_t i = 0; i < list_->sorted.size(); ++i) {
    const SortedDraw& d = list_->sorted[i];
    if (d.isMesh) {
      if (!meshProgram) useMeshProgram();
      meshProgram = true;
      drawMesh(d.mesh, d.firstSlot, sortedFirst_[i], 1, true, stats);
      stats.instances += int(d.instances);
      continue;
    }
    // Quads in a row share one setup. For quad, quad, mesh, quad it runs at 0 and 3; the test for
    // 0 is there because a list that starts with a quad finds the opaque pass's mesh program still
    // in use.
    if (meshProgram || i == 0) {
      setCulling(false);
      glUseProgram(quad_.id);
      uniformMatrix(quad_.viewProjection, list_->viewProjection);
      meshProgram = false;
    }
    drawQuads(d.image ? textures_.get(d.image) : spriteTexture_, d.first, d.count, stats);
    stats.instances += int(d.instances);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlRenderer::uploadQuads(const std::vector<QuadInstance>& quads) {
  glBindBuffer(GL_ARRAY_BUFFER, quadInstances_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size() * sizeof(QuadInstance)), quads.data(),
               GL_STREAM_DRAW);
}

// Draws a range of what uploadQuads sent last, with the quad program already in use. first and
// count are in quads, and the range start goes into the attribute offsets, as in bindMeshInstance.
void GlRenderer::drawQuads(GLuint texture, size_t first, size_t count, RenderStats& stats) {
  if (!count) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadInstances_);
  const size_t base = first * sizeof(QuadInstance);
  instanceMatrix(kAttrQuadModel, kQuadStride, base + offsetof(QuadInstance, model), quadInstanced_);
  instanceVec4(kAttrQuadColor, kQuadStride, base + offsetof(QuadInstance, color), quadInstanced_);
  instanceVec4(kAttrQuadUv, kQuadStride, base + offsetof(QuadInstance, uv), quadInstanced_);
  instanceVec4(kAttrQuadFill, kQuadStride, base + offsetof(QuadInstance, fill), quadInstanced_);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(count));
  ++stats.drawCalls;
}

void GlRenderer::uploadAtlas() {
  // The changed rows run from dirtyTop up to but not including dirtyBottom, so equal values mean
  // nothing to send. Rows 10 to 14 send four full-width rows, starting at pixel 10 * kSize.
  if (!atlas.isOpen() || atlas.dirtyTop >= atlas.dirtyBottom) return;
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // Rows are tightly packed single bytes; the default alignment of 4 would expect padding after
  // any row whose width isn't a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, atlas.dirtyTop, GlyphAtlas::kSize, atlas.dirtyBottom - atlas.dirtyTop,
                  GL_RED, GL_UNSIGNED_BYTE, &atlas.pixels[size_t(atlas.dirtyTop) * GlyphAtlas::kSize]);
  // Only level 0 was written, so the smaller levels would otherwise keep showing the old glyphs.
  glGenerateMipmap(GL_TEXTURE_2D);
  atlas.markUploaded();
}

void GlRenderer::uploadSprites() {
  SpriteAtlas& page = builder_.sprites;
  if (!page.dirty) return;
  glBindTexture(GL_TEXTURE_2D, spriteTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Sends the whole page, which also creates the storage the first time, as init sets only this
  // texture's parameters.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SpriteAtlas::kSize, SpriteAtlas::kSize, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, page.pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  page.dirty = false;
}

void GlRenderer::drawScreen(const eng::World& world, const ViewRect& view, const std::string& hostText) {
  builder_.buildScreen(world, screen_);
  builder_.targetPixels = view.size.y / std::max(world.screenSize.y, 1.0f);
  constexpr float kLine = 22;  // pixels
  // y grows upwards here: on a screen 720 high the first line goes to 712 and the next to 690.
  float y = world.screenSize.y - 8;
  size_t start = 0;
  while (start < hostText.size()) {
    // find returns npos when no newline is left, and min turns that into the end of the text. An
    // empty line in the middle still takes its height, while a single newline at the end adds no
    // further line.
    const size_t end = std::min(hostText.find('\n', start), hostText.size());
    builder_.addScreenText(hostText.substr(start, end - start), {8, y}, kLine, eng::Color(1, 1, 0.6f, 1),
                           screen_);
    y -= kLine;
    start = end + 1;
  }
  if (screen_.discs.empty() && screen_.glyphs.empty()) return;
  // After the text has been added, since laying it out can put new glyphs into the atlas.
  uploadAtlas();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  setViewport(view);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(quad_.id);
  uniformMatrix(quad_.viewProjection,
                glm::ortho(0.0f, world.screenSize.x, 0.0f, world.screenSize.y, -1.0f, 1.0f));
  // Discs go first and glyphs after them: with the depth test off, later quads land on top, so
  // text stays readable over a disc. Joined in one array, they need just one draw call.
  std::vector<QuadInstance> all = screen_.discs;
  all.insert(all.end(), screen_.glyphs.begin(), screen_.glyphs.end());
  uploadQuads(all);
  RenderStats overlay;  // the overlay is the host's, not the scene's: it stays out of the stats
  drawQuads(spriteTexture_, 0, all.size(), overlay);
  glDisable(GL_BLEND);
}

}  // namespace render
