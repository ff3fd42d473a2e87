/*
 * Loads font files into memory and serves them to two libraries: HarfBuzz to shape text, FreeType
 * to look up characters and draw glyph bitmaps. A successful open fills the list of fonts, and a
 * position in that list is the number that fontFor returns and the other calls take. Both
 * libraries keep pointing into the loaded bytes, so each font owns its bytes for as long as its
 * handles live.
 */
#include "platform/render/font_set.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <fstream>
#include <iterator>

#include "platform/log.h"

namespace render {

// Declared before fonts_ in the class, so it is destroyed after them: FT_Done_FreeType would
// otherwise free faces that ~Font still has to release.
struct FontSet::Library {
  FT_Library ft = nullptr;
  Library() { FT_Init_FreeType(&ft); }
  ~Library() { FT_Done_FreeType(ft); }
};

struct FontSet::Font {
  std::vector<unsigned char> bytes;  // both libraries read the file from here
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
  int emPixels = 0;  // the size the face is set to
  ~Font() {
    hb_font_destroy(shaper);
    FT_Done_Face(face);
  }
};

FontSet::FontSet() : library_(std::make_unique<Library>()) {}
FontSet::~FontSet() = default;

bool FontSet::open(const std::vector<std::string>& files, std::string& error) {
  fonts_.clear();
  std::string reasons;
  for (const std::string& file : files) {
    auto font = std::make_unique<Font>();
    std::ifstream in(file, std::ios::binary);
    font->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The first face of a collection (.ttc) is the regular one.
    if (font->bytes.empty() || !library_->ft ||
        FT_New_Memory_Face(library_->ft, font->bytes.data(), FT_Long(font->bytes.size()), 0, &font->face) !=
            0) {
      reasons += (reasons.empty() ? "" : "; ") + ("can't read the font " + file);
      continue;
    }
    // The read-only blob refers to font->bytes without copying; moving the unique_ptr into fonts_
    // later leaves that buffer where it is.
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(font->bytes.data()),
                                     unsigned(font->bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    font->shaper = hb_font_create(face);  // scaled in font units, HarfBuzz's own outline reader
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    fonts_.push_back(std::move(font));
  }
  if (!fonts_.empty()) {
    if (!reasons.empty()) eng::debugLog("texts without some fonts: " + reasons);
    return true;
  }
  error = "no font for the texts (" + (files.empty() ? std::string("none given") : reasons) + ")";
  return false;
}

int FontSet::fontFor(char32_t c) const {
  for (size_t i = 0; i < fonts_.size(); ++i)
    if (FT_Get_Char_Index(fonts_[i]->face, FT_ULong(c)) != 0) return int(i);
  return -1;
}

// The index must come from a successful fontFor; its -1 would read outside fonts_.
hb_font_t* FontSet::shaper(int font) const { return fonts_[size_t(font)]->shaper; }

float FontSet::unitsPerEm(int font) const { return float(fonts_[size_t(font)]->face->units_per_EM); }

GlyphBitmap FontSet::rasterise(int font, uint32_t glyph, int emPixels) {
  Font& f = *fonts_[size_t(font)];
  GlyphBitmap out;
  // The size is state of the face, so it is set only when it differs from the one in force.
  if (f.emPixels != emPixels && FT_Set_Pixel_Sizes(f.face, 0, FT_UInt(emPixels)) == 0) f.emPixels = emPixels;
  // Light hinting moves outlines only up and down: the shaper's advances stay true.
  if (FT_Load_Glyph(f.face, glyph, FT_LOAD_TARGET_LIGHT) != 0 ||
      FT_Render_Glyph(f.face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    return out;
  const FT_Bitmap& b = f.face->glyph->bitmap;
  if (b.width == 0 || b.rows == 0) return out;
  out.width = int(b.width);
  out.height = int(b.rows);
  out.left = f.face->glyph->bitmap_left;
  out.top = f.face->glyph->bitmap_top;
  out.coverage.resize(size_t(out.width) * size_t(out.height));
  // Rows in FreeType's bitmap are pitch bytes apart, which can be more than the width; the copy
  // packs them tightly.
  for (int row = 0; row < out.height; ++row)
    for (int col = 0; col < out.width; ++col)
      out.coverage[size_t(row) * size_t(out.width) + size_t(col)] = b.buffer[row * b.pitch + col];
  return out;
}

}  // namespace render
