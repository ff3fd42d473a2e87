#include "platform/render/text_layout.h"

#include <algorithm>

#include "platform/utf8.h"

namespace render {

namespace {
constexpr long kForgetAfterFrames = 300;

// Cache keys carry the alignment, so one text drawn two ways keeps two layouts.
std::string keyOf(const std::string& text, eng::TextAlign align) { return char('0' + int(align)) + text; }
}  // namespace

const TextLayout& TextLayoutCache::layout(const std::string& text, eng::TextAlign align) {
  TextLayout& l = cache_[keyOf(text, align)];
  if (l.epoch != atlas_.epoch) build(text, align, l);
  l.lastUsed = frame_;
  return l;
}

void TextLayoutCache::endFrame() {
  ++frame_;
  std::erase_if(cache_,
                [&](const auto& entry) { return frame_ - entry.second.lastUsed > kForgetAfterFrames; });
}

void TextLayoutCache::build(const std::string& text, eng::TextAlign align, TextLayout& out) {
  // The atlas may fill up and be cleared half way, taking the early uvs with it: then the
  // text is laid out once more into the fresh atlas.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int startEpoch = atlas_.epoch;
    place(text, align, out);
    if (atlas_.epoch == startEpoch) break;
  }
  out.epoch = atlas_.epoch;
}

void TextLayoutCache::place(const std::string& text, eng::TextAlign align, TextLayout& out) {
  ++builds;
  out.quads.clear();
  const float px = atlas_.lineHeight() > 0 ? 1 / atlas_.lineHeight() : 0;
  std::vector<std::pair<size_t, float>> lines;  // first quad and width of each line
  lines.push_back({0, 0});
  float pen = 0;
  for (char32_t c : eng::decodeUtf8(text)) {
    if (c == U'\n') {
      lines.back().second = pen;
      lines.push_back({out.quads.size(), 0});
      pen = 0;
      continue;
    }
    const Glyph* g = atlas_.glyph(c);
    if (!g) continue;
    if (g->size.x > 0)
      out.quads.push_back({{(pen + g->offsetX + g->size.x * 0.5f) * px, 0}, g->size * px, g->uv});
    pen += g->advance;
  }
  lines.back().second = pen;

  const float count = float(lines.size());
  out.size = {0, count};
  for (size_t i = 0; i < lines.size(); ++i) {
    const float width = lines[i].second * px;
    out.size.x = std::max(out.size.x, width);
    const float shift = align == eng::TextAlign::Left     ? 0
                        : align == eng::TextAlign::Center ? -width * 0.5f
                                                          : -width;
    const float y = (count - 1) * 0.5f - float(i);
    const size_t end = i + 1 < lines.size() ? lines[i + 1].first : out.quads.size();
    for (size_t q = lines[i].first; q < end; ++q) out.quads[q].center += eng::Vec2(shift, y);
  }
}

}  // namespace render
