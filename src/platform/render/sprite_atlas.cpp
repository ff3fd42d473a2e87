/*
 * Packs pictures on shelves: rows filled left to right and stacked downwards, with no cell freed
 * on its own. place answers from entries_, or takes a cell through room and fills it with blit,
 * which marks the page for upload. When room fails, full_ makes the next startFrame wipe the page,
 * so uv rects must be asked for again each frame.
 */
#include "platform/render/sprite_atlas.h"

#include <algorithm>

namespace render {

namespace {

constexpr int kAlign = 8;  // cells start on multiples of 8 so mip levels never mix two cells

int alignUp(int v) { return (v + kAlign - 1) / kAlign * kAlign; }

bool usable(const eng::Image& i) {
  return i.width > 0 && i.height > 0 && i.rgba.size() >= size_t(i.width) * size_t(i.height) * 4;
}

}  // namespace

SpriteAtlas::SpriteAtlas() { clear(); }

void SpriteAtlas::clear() {
  pixels.assign(size_t(kSize) * kSize * 4, 0);
  entries_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  full_ = false;
  dirty = true;
  eng::Image white;
  white.width = white.height = 4;
  white.rgba.assign(4 * 4 * 4, 255);
  int x = 0, y = 0;
  // The shelves were just reset, so this cannot fail; 4 pixels and two gutters make 20, rounded up
  // to a 24-pixel cell.
  room(white.width, white.height, x, y);
  blit(white, x, y);
  // The middle of the patch: filtering never reaches its edge.
  white_ = eng::Vec4(float(x) + 1.5f, float(y) + 1.5f, float(x) + 2.5f, float(y) + 2.5f) / float(kSize);
}

void SpriteAtlas::startFrame() {
  const bool died =
      std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.image.expired(); });
  // Dead pictures alone force a wipe only once the current shelf starts below the middle of the
  // page.
  if (full_ || (died && shelfY_ > kSize / 2)) clear();
}

bool SpriteAtlas::room(int w, int h, int& x, int& y) {
  const int cw = alignUp(w + 2 * kGutter), ch = alignUp(h + 2 * kGutter);
  if (shelfX_ + cw > kSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  if (shelfY_ + ch > kSize) return false;
  x = shelfX_ + kGutter;
  y = shelfY_ + kGutter;
  shelfX_ += cw;
  shelfHeight_ = std::max(shelfHeight_, ch);
  return true;
}

// The picture with its edge pixels repeated across the gutter, as clamping would read them.
void SpriteAtlas::blit(const eng::Image& image, int x, int y) {
  for (int row = -kGutter; row < image.height + kGutter; ++row) {
    const int sy = std::clamp(row, 0, image.height - 1);
    uint8_t* out = &pixels[(size_t(y + row) * kSize + size_t(x - kGutter)) * 4];
    for (int col = -kGutter; col < image.width + kGutter; ++col, out += 4) {
      const int sx = std::clamp(col, 0, image.width - 1);
      std::copy_n(&image.rgba[(size_t(sy) * size_t(image.width) + size_t(sx)) * 4], 4, out);
    }
  }
  dirty = true;
}

std::optional<eng::Vec4> SpriteAtlas::place(const eng::SpriteRef& image) {
  if (!image || !usable(*image)) return white_;
  if (image->width > kLargest || image->height > kLargest) return std::nullopt;
  Entry& e = entries_[image.get()];
  // The address alone is not enough: a new picture can reuse a dead one's, and then lock() gives
  // null and it is packed afresh.
  if (e.image.lock() == image) return e.uv;
  int x = 0, y = 0;
  if (!room(image->width, image->height, x, y)) {
    entries_.erase(image.get());
    full_ = true;
    return std::nullopt;
  }
  blit(*image, x, y);
  e.image = image;
  e.uv = eng::Vec4(float(x), float(y), float(x + image->width), float(y + image->height)) / float(kSize);
  return e.uv;
}

}  // namespace render
