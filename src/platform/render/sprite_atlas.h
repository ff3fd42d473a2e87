#pragma once
// Small sprite pictures packed into one RGBA page, so that interface quads of different
// pictures (rows, badges, arrows, icons) are drawn together. The renderer uploads the page;
// a picture too large for it, or one that no longer fits, is drawn from its own texture.
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/mesh.h"

namespace render {

class SpriteAtlas {
 public:
  static constexpr int kSize = 1024;    // square page, pixels
  static constexpr int kLargest = 256;  // pictures larger on either side keep their own texture
  static constexpr int kGutter = 8;     // edge pixels repeated round each picture
  static constexpr int kMipLevels = 4;  // levels 0..3: the gutter still covers a texel at level 3

  SpriteAtlas();

  // The picture's uv rect in the page (u0, v0 top left, u1, v1 bottom right), packed on first
  // use; nullopt when it goes in a texture of its own. A null picture is the white patch.
  std::optional<eng::Vec4> place(const eng::SpriteRef& image);
  // Starts the page afresh when something did not fit or pictures died; call between frames.
  void startFrame();

  std::vector<uint8_t> pixels;  // kSize * kSize * 4, rows from the top
  bool dirty = true;            // changed since the last upload

 private:
  struct Entry {
    std::weak_ptr<const eng::Image> image;
    eng::Vec4 uv{0};
  };
  void clear();
  bool room(int w, int h, int& x, int& y);
  void blit(const eng::Image& image, int x, int y);

  std::unordered_map<const eng::Image*, Entry> entries_;
  eng::Vec4 white_{0};
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool full_ = false;
};

}  // namespace render
