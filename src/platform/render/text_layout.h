#pragma once
// Lines of text laid out as glyph quads, cached by text so that an unchanged label costs a
// lookup per frame, never a new rasterisation or layout.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/drawables.h"
#include "platform/render/glyph_atlas.h"

namespace render {

struct GlyphQuad {
  eng::Vec2 center{0};  // in line heights; x along the line, y up
  eng::Vec2 size{0};
  eng::Vec4 uv{0};
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  eng::Vec2 size{0};  // width of the widest line and number of lines, in line heights
  int epoch = -1;     // atlas epoch the uvs belong to
  long lastUsed = 0;  // frame of the last lookup
};

class TextLayoutCache {
 public:
  explicit TextLayoutCache(GlyphAtlas& atlas) : atlas_(atlas) {}

  // The block is centred vertically on the origin; align places its lines against x = 0.
  const TextLayout& layout(const std::string& text, eng::TextAlign align);
  // Forgets layouts unused for a while (counters change text every second).
  void endFrame();
  size_t size() const { return cache_.size(); }
  size_t builds = 0;  // layouts made so far, for tests

 private:
  void build(const std::string& text, eng::TextAlign align, TextLayout& out);
  void place(const std::string& text, eng::TextAlign align, TextLayout& out);

  GlyphAtlas& atlas_;
  std::unordered_map<std::string, TextLayout> cache_;
  long frame_ = 0;
};

}  // namespace render
