#include "platform/render/text_layout.h"

#include <algorithm>
#include <cstdio>

#include "platform/render/text_shaper.h"
#include "platform/utf8.h"

namespace render {

namespace {
constexpr long kForgetAfterFrames = 300;

// The line box of the CJK font the screens were laid out with, in em: every font shares it, so a
// label is as tall in every language and on every host.
constexpr float kAscent = 1918.0f / 2048, kDescent = 483.0f / 2048, kLine = kAscent + kDescent;
// A box is met by shrinking alone down to this; a text that needs more wraps first.
constexpr float kShrinkBeforeWrap = 0.8f;
// Rasterised sizes, pixels to the em: a label takes the smallest one at least as big as it is
// drawn, so glyphs are never magnified (beyond the largest) and a few sizes serve every screen.
constexpr int kEmSizes[] = {10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 112, 128};
constexpr int kDefaultEm = 48;

int emSizeFor(float emPixels) {
  for (int size : kEmSizes)
    if (float(size) >= emPixels - 0.01f) return size;
  return kEmSizes[std::size(kEmSizes) - 1];
}

bool isIdeograph(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Where a line may break: after a space, and before or after an ideograph.
bool breaksBefore(const std::u32string& text, size_t i) {
  if (i == 0 || i >= text.size()) return false;
  if (text[i] == U' ') return false;
  return text[i - 1] == U' ' || isIdeograph(text[i]) || isIdeograph(text[i - 1]);
}

std::u32string trimmed(const std::u32string& text, size_t from, size_t to) {
  while (from < to && text[from] == U' ') ++from;
  while (to > from && text[to - 1] == U' ') --to;
  return text.substr(from, to - from);
}

// One paragraph in lines no wider than width em (0: one line); a word wider than that gets a
// line of its own.
std::vector<ShapedLine> wrap(const FontSet& fonts, const std::u32string& text, Direction d, float width) {
  if (width <= 0) return {shapeLine(fonts, text, d)};
  std::vector<ShapedLine> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.size();
    ShapedLine line = shapeLine(fonts, trimmed(text, start, end), d);
    if (line.advance > width) {
      size_t fit = 0;
      for (size_t i = start + 1; i < text.size(); ++i) {
        if (!breaksBefore(text, i)) continue;
        ShapedLine candidate = shapeLine(fonts, trimmed(text, start, i), d);
        if (fit != 0 && candidate.advance > width) break;
        fit = i;
        line = std::move(candidate);
        if (line.advance > width) break;
      }
      if (fit != 0) end = fit;
    }
    lines.push_back(std::move(line));
    start = end;
    while (start < text.size() && text[start] == U' ') ++start;
  }
  if (lines.empty()) lines.push_back({});
  return lines;
}

// A line's ink and pen together, left and right, in em from its start.
std::pair<float, float> reach(const ShapedLine& line) {
  float lo = 0, hi = line.advance;
  for (const ShapedGlyph& g : line.glyphs)
    if (g.inkRight > g.inkLeft) lo = std::min(lo, g.x + g.inkLeft), hi = std::max(hi, g.x + g.inkRight);
  return {lo, hi};
}

// Em from the block's centre to line i's baseline.
float baselineOf(size_t i, size_t count) {
  return (float(count - 1) * 0.5f - float(i)) * kLine - (kAscent - kDescent) * 0.5f;
}

struct Block {
  std::vector<ShapedLine> lines;
  float width = 0;       // em of the widest line
  float halfHeight = 0;  // em from the centre to the farthest line box or ink, up or down
};

Block blockOf(std::vector<ShapedLine> lines) {
  Block b{std::move(lines)};
  for (size_t i = 0; i < b.lines.size(); ++i) {
    const auto [lo, hi] = reach(b.lines[i]);
    b.width = std::max(b.width, hi - lo);
    const float base = baselineOf(i, b.lines.size());
    float top = base + kAscent, bottom = base - kDescent;
    for (const ShapedGlyph& g : b.lines[i].glyphs)
      if (g.inkTop > g.inkBottom)
        top = std::max(top, base + g.y + g.inkTop), bottom = std::min(bottom, base + g.y + g.inkBottom);
    b.halfHeight = std::max({b.halfHeight, top, -bottom});
  }
  return b;
}

// The largest scale up to 1 at which the block fits the box (em; 0 unbounded).
float fitScale(const Block& b, eng::Vec2 box) {
  float s = 1;
  if (box.x > 0 && b.width > 0) s = std::min(s, box.x / b.width);
  if (box.y > 0 && b.halfHeight > 0) s = std::min(s, box.y * 0.5f / b.halfHeight);
  return s;
}

Block fitted(const FontSet& fonts, const std::vector<std::u32string>& paragraphs, Direction d, eng::Vec2 box,
             float& scale) {
  auto shapeAll = [&](float width) {
    std::vector<ShapedLine> lines;
    for (const std::u32string& p : paragraphs)
      for (ShapedLine& l : wrap(fonts, p, d, width)) lines.push_back(std::move(l));
    return blockOf(std::move(lines));
  };
  Block b = shapeAll(0);
  scale = fitScale(b, box);
  if (scale >= kShrinkBeforeWrap || box.x <= 0) return b;
  for (float s = 1; s > 0.2f; s *= 0.9f) {
    b = shapeAll(box.x / s);
    scale = fitScale(b, box);
    if (scale >= s) return b;
  }
  return b;
}

std::vector<std::u32string> paragraphsOf(const std::u32string& text) {
  std::vector<std::u32string> out(1);
  for (char32_t c : text) {
    if (c == U'\n') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// Where a line from lo to hi (line heights) starts, so it stands as align says in a container
// of width room; reading right to left turns Left and Right round.
float shiftOf(eng::TextAlign align, bool rightToLeft, float lo, float hi, float room) {
  if (align == eng::TextAlign::Center) return -(lo + hi) * 0.5f;
  if (!rightToLeft) return align == eng::TextAlign::Left ? -lo : -hi;
  return align == eng::TextAlign::Left ? room - hi : -room - lo;
}

// Cache keys carry everything the layout depends on besides the text; written into `key`, whose
// room lasts from call to call.
void keyOf(const std::string& text, eng::TextAlign align, eng::Vec2 box, int emPixels, std::string& key) {
  char head[48];
  std::snprintf(head, sizeof head, "%d|%g|%g|%d|", int(align), double(box.x), double(box.y), emPixels);
  key.assign(head);
  key += text;
}
}  // namespace

const TextLayout& TextLayoutCache::layout(const std::string& text, eng::TextAlign align, eng::Vec2 box,
                                          float linePixels) {
  const int em = linePixels > 0 ? emSizeFor(linePixels / kLine) : kDefaultEm;
  keyOf(text, align, box, em, key_);
  auto it = cache_.find(key_);
  if (it == cache_.end()) it = cache_.emplace(key_, TextLayout{}).first;
  TextLayout& l = it->second;
  if (l.epoch != atlas_.epoch) build({text, align, box, em}, l);
  l.lastUsed = frame_;
  return l;
}

void TextLayoutCache::endFrame() {
  ++frame_;
  std::erase_if(cache_,
                [&](const auto& entry) { return frame_ - entry.second.lastUsed > kForgetAfterFrames; });
}

void TextLayoutCache::build(const Request& r, TextLayout& out) {
  // The atlas may fill up and be cleared half way, taking the early uvs with it: then the
  // text is laid out once more into the fresh atlas.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int startEpoch = atlas_.epoch;
    place(r, out);
    if (atlas_.epoch == startEpoch) break;
  }
  out.epoch = atlas_.epoch;
}

void TextLayoutCache::place(const Request& r, TextLayout& out) {
  ++builds;
  out.quads.clear();
  out.missing = 0;
  if (!atlas_.isOpen()) return;
  const std::u32string text = eng::decodeUtf8(r.text);
  const Direction d = baseDirection(text);
  out.rightToLeft = d == Direction::RightToLeft;
  float s = 1;
  const Block block = fitted(atlas_.fonts, paragraphsOf(text), d, r.box * kLine, s);
  out.scale = s;
  // Shrunk glyphs are drawn smaller: they take the size that still covers them.
  const int em = emSizeFor(float(r.emPixels) * s);
  out.emPixels = em;
  const float k = s / kLine;  // em to line heights of the label
  const float room = r.box.x > 0 ? r.box.x : block.width * k;
  for (size_t i = 0; i < block.lines.size(); ++i) {
    const ShapedLine& line = block.lines[i];
    out.missing += line.missing;
    const auto [lo, hi] = reach(line);
    const float shift = shiftOf(r.align, out.rightToLeft, lo * k, hi * k, room);
    const float base = baselineOf(i, block.lines.size());
    for (const ShapedGlyph& g : line.glyphs) {
      const Glyph* a = atlas_.glyph(g.font, g.glyph, em);
      if (!a || a->size.x <= 0) continue;
      const eng::Vec2 size = a->size / float(em);
      const eng::Vec2 center(g.x + a->left / float(em) + size.x * 0.5f,
                             base + g.y + a->top / float(em) - size.y * 0.5f);
      out.quads.push_back({eng::Vec2(center.x * k + shift, center.y * k), size * k, a->uv});
    }
  }
  out.size = {block.width * k, float(block.lines.size()) * s};
}

}  // namespace render
