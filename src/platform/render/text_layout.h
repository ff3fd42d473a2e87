#pragma once
// Lines of text laid out as glyph quads, cached by text so that an unchanged label costs a
// lookup per frame, never a new shaping or rasterisation. A text with a box is fitted into it:
// shrunk a little, or else wrapped and shrunk as far as it must be, so it never spills out.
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
  eng::Vec2 size{0};         // width of the widest line and height of the block, in line heights
  float scale = 1;           // what fitting the box shrank the text by
  int missing = 0;           // characters drawn as a missing-glyph box
  bool rightToLeft = false;  // the text's reading order, which mirrors its alignment
  int emPixels = 0;          // the glyphs' rasterised size
  int epoch = -1;            // atlas epoch the uvs belong to
  long lastUsed = 0;         // frame of the last lookup
};

class TextLayoutCache {
 public:
  explicit TextLayoutCache(GlyphAtlas& atlas) : atlas_(atlas) {}

  // The block is centred vertically on the origin; align places its lines against x = 0 (for
  // a right-to-left text the other way round, inside its box or its own width). box is the room
  // in line heights, 0 unbounded each way. linePixels is how many target pixels one line covers:
  // glyphs are rasterised at least that big (0: a middling default).
  const TextLayout& layout(const std::string& text, eng::TextAlign align, eng::Vec2 box = eng::Vec2(0),
                           float linePixels = 0);
  // Forgets layouts unused for a while (counters change text every second).
  void endFrame();
  size_t size() const { return cache_.size(); }
  size_t builds = 0;  // layouts made so far, for tests

 private:
  struct Request {
    const std::string& text;
    eng::TextAlign align;
    eng::Vec2 box;
    int emPixels;
  };
  void build(const Request& r, TextLayout& out);
  void place(const Request& r, TextLayout& out);

  GlyphAtlas& atlas_;
  std::unordered_map<std::string, TextLayout> cache_;
  std::string key_;  // the key of the last lookup
  long frame_ = 0;
};

}  // namespace render
