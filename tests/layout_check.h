#pragma once
// The layout rules every screen keeps, checked on a frame's draw items and on its rendered
// pixels: nothing from a lower layer drawn over a panel's backdrop, interface labels inside the
// screen, no two labels of one page on top of each other, no black bands, controls a thumb can
// hit, texts tall enough and readable against what lies right beneath them.
//
// Sizes are in CSS pixels of a phone: a window's short side counts as 390 CSS pixels (a
// 390 x 844 window is one CSS pixel a window pixel, a 540 x 960 one 390 / 540 of one). A text's
// height is its line height on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "menu/text_contrast.h"
#include "platform/desktop/sdl_glyph_rasteriser.h"
#include "platform/drawables.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/screenshot.h"
#include "platform/render/draw_items.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/text_layout.h"
#include "platform/world.h"

namespace layout {

inline constexpr float kPhoneShortSide = 390;  // CSS pixels
inline constexpr float kMinTarget = 44;        // CSS pixels both ways, of anything that takes presses
inline constexpr float kMinText = 12;          // CSS pixels of line height
inline constexpr float kLargeText = 24;        // CSS pixels: large text, readable from 3 : 1
inline constexpr float kReadable = 4.5f;
inline constexpr float kReadableLarge = 3;
inline constexpr float kMaxBlackShare = 0.01f;  // of the rows (or columns) all black

inline float cssPerPixel(eng::Vec2 screen) { return kPhoneShortSide / std::min(screen.x, screen.y); }

// Pixels two rectangles must share both ways to count as overlapping: glyph cells touch.
inline constexpr float kSlack = 2;

inline bool overlap(const eng::Vec4& a, const eng::Vec4& b) {
  return std::min(a.z, b.z) - std::max(a.x, b.x) > kSlack && std::min(a.w, b.w) - std::max(a.y, b.y) > kSlack;
}

inline std::vector<std::string> pathOf(const eng::GameObject* o) {
  std::vector<std::string> names;
  for (; o; o = o->parent().get()) names.insert(names.begin(), o->name());
  return names;  // root first, the object itself last
}

inline bool under(const render::DrawItem& item, const std::string& panel) {
  const auto p = pathOf(item.object);
  return std::find(p.begin(), p.end(), panel) != p.end();
}

// A text of the interface, not one over the field that turns to the camera.
inline bool interfaceLabel(const render::DrawItem& item) {
  if (std::string(item.kind) != "label" || !item.object) return false;
  const auto* label = item.object->get<eng::TextLabel>();
  return label && !label->billboard;
}

inline std::string describe(const render::DrawItem& i) {
  std::string s = std::string(i.kind) + " ";
  for (const std::string& n : pathOf(i.object)) s += n + "/";
  return s + (i.text.empty() ? "" : " \"" + i.text + "\"");
}

// A frame drawn twice: as it shows, and without its texts (what lies right beneath them).
struct Shot {
  render::RgbImage shown, bare;

  eng::Color pixel(const render::RgbImage& image, int x, int y) const {
    const size_t at = (size_t(y) * size_t(image.width) + size_t(x)) * 3;
    return eng::Color(image.rgb[at], image.rgb[at + 1], image.rgb[at + 2], 255) / 255.0f;
  }
};

// Draws the world's current frame into the current GL context's framebuffer and reads it back.
inline render::RgbImage drawn(const eng::World& w, render::GlRenderer& renderer) {
  const render::ViewRect view{{0, 0}, w.screenSize};
  renderer.clearAll(w.screenSize);
  renderer.draw(w, view);
  renderer.drawScreen(w, view, "");
  return render::readView(view);
}

inline Shot shoot(eng::World& w, render::GlRenderer& renderer) {
  Shot shot;
  shot.shown = drawn(w, renderer);
  std::vector<std::pair<eng::TextLabel*, float>> hidden;
  for (eng::Renderer* r : w.renderers())
    if (auto* label = dynamic_cast<eng::TextLabel*>(r)) {
      hidden.emplace_back(label, label->color.a);
      label->color.a = 0;  // its rim fades with it
    }
  shot.bare = drawn(w, renderer);
  for (auto& [label, alpha] : hidden) label->color.a = alpha;
  return shot;
}

// Rows (and columns) that are black from side to side.
inline float blackShare(const render::RgbImage& image) {
  auto black = [&](int x, int y) {
    const size_t at = (size_t(y) * size_t(image.width) + size_t(x)) * 3;
    return std::max({image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]}) <= 8;
  };
  int rows = 0, columns = 0;
  for (int y = 0; y < image.height; ++y) {
    bool all = true;
    for (int x = 0; x < image.width && all; ++x) all = black(x, y);
    rows += all;
  }
  for (int x = 0; x < image.width; ++x) {
    bool all = true;
    for (int y = 0; y < image.height && all; ++y) all = black(x, y);
    columns += all;
  }
  return std::max(float(rows) / float(image.height), float(columns) / float(image.width));
}

// The contrast a label reads at on the shot: its text as drawn (the pixel nearest its colour)
// against what lies beneath its glyphs (the rim of an outlined text; otherwise the bare frame
// under the pixels the text changed, the tenth lowest ratio of them); 0 when nothing shows.
inline float measuredContrast(const render::DrawItem& item, const Shot& shot) {
  const auto* label = item.object->get<eng::TextLabel>();
  const int x0 = std::max(0, int(item.rect.x)), y0 = std::max(0, int(item.rect.y));
  const int x1 = std::min(shot.shown.width, int(std::ceil(item.rect.z)));
  const int y1 = std::min(shot.shown.height, int(std::ceil(item.rect.w)));
  auto distance = [](eng::Color a, eng::Color b) { return glm::length(eng::Vec3(a) - eng::Vec3(b)); };
  const bool rimmed = label->outline.a > 0;
  eng::Color text(0), rim(0);
  float nearestText = 1e9f, nearestRim = 1e9f;
  std::vector<std::pair<int, int>> glyphs;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const eng::Color shown = shot.pixel(shot.shown, x, y), bare = shot.pixel(shot.bare, x, y);
      if (distance(shown, bare) < 0.08f) continue;
      glyphs.emplace_back(x, y);
      if (const float d = distance(shown, label->color); d < nearestText) nearestText = d, text = shown;
      if (const float d = distance(shown, label->outline); rimmed && d < nearestRim)
        nearestRim = d, rim = shown;
    }
  if (glyphs.empty()) return 0;
  if (rimmed) return menu::contrastRatio(text, rim);
  std::vector<float> ratios;
  for (const auto& [x, y] : glyphs) ratios.push_back(menu::contrastRatio(text, shot.pixel(shot.bare, x, y)));
  std::sort(ratios.begin(), ratios.end());
  return ratios[ratios.size() / 10];
}

struct Checker {
  render::GlyphAtlas atlas;
  render::TextLayoutCache text{atlas};
  Checker() {
    std::string error;
    EXPECT_TRUE(atlas.open(desktop::openSdlGlyphRasteriser, render::kDefaultFont, error)) << error;
  }

  // Where each panel's backdrop lies in the items: the first item of the blended pass under it.
  static std::vector<size_t> backdrops(const std::vector<render::DrawItem>& items,
                                       const std::vector<std::string>& panels) {
    std::vector<size_t> out;
    for (const std::string& panel : panels) {
      size_t b = 0;
      while (b < items.size() && !(items[b].sorted && under(items[b], panel))) ++b;
      out.push_back(b);
    }
    return out;
  }

  std::vector<std::string> shades;  // more roots whose backdrops dim what lies under them

  // An item of the page under a panel that the panel's backdrop lies over: dimmed or hidden,
  // neither read nor pressed.
  static bool covered(const std::vector<render::DrawItem>& items, size_t i,
                      const std::vector<std::string>& panels, const std::vector<size_t>& drops) {
    for (size_t p = 0; p < panels.size(); ++p)
      if (const size_t b = drops[p];
          b < items.size() && b > i && !under(items[i], panels[p]) && overlap(items[i].rect, items[b].rect))
        return true;
    return false;
  }

  // The problems of the world's current frame; panels are the names of the panel roots.
  std::vector<std::string> problems(const eng::World& w, const std::vector<std::string>& panels) {
    const std::vector<render::DrawItem> items = render::listDrawItems(w, text);
    std::vector<std::string> out;
    // What comes after a panel's backdrop over it must be the panel's own or belong to a layer
    // stacked above the panel's.
    const std::vector<size_t> drops = backdrops(items, panels);
    for (size_t p = 0; p < panels.size(); ++p) {
      const size_t b = drops[p];
      for (size_t i = b + 1; i < items.size(); ++i)
        if (!under(items[i], panels[p]) && overlap(items[i].rect, items[b].rect) &&
            !(items[i].sorted && items[i].layer > items[b].layer))
          out.push_back(describe(items[i]) + " drawn over the panel " + panels[p]);
    }
    std::vector<const render::DrawItem*> labels;
    for (const render::DrawItem& i : items)
      if (interfaceLabel(i)) labels.push_back(&i);
    for (const render::DrawItem* l : labels)
      if (l->rect.x < -1 || l->rect.y < -1 || l->rect.z > w.screenSize.x + 1 ||
          l->rect.w > w.screenSize.y + 1)
        out.push_back(describe(*l) + " leaves the screen");
    // One page: the same root and the same innermost panel.
    auto page = [&panels](const render::DrawItem& i) {
      const auto p = pathOf(i.object);
      std::string inner;
      for (const std::string& n : p)
        if (std::find(panels.begin(), panels.end(), n) != panels.end()) inner = n;
      return p.front() + "|" + inner;
    };
    for (size_t a = 0; a < labels.size(); ++a)
      for (size_t b = a + 1; b < labels.size(); ++b)
        if (page(*labels[a]) == page(*labels[b]) && overlap(labels[a]->rect, labels[b]->rect))
          out.push_back(describe(*labels[a]) + " overlaps " + describe(*labels[b]));
    return out;
  }

  // The smallest figures of a frame, for the report.
  struct Figures {
    float black = 0, target = 1e9f, text = 1e9f, contrast = 1e9f;
    std::string target_, text_, contrast_;  // what has them
  };
  Figures seen;

  // Thumb, text and contrast problems of the frame, measured on its shot.
  std::vector<std::string> sizeAndContrast(const eng::World& w, const std::vector<std::string>& panels,
                                           const Shot& shot) {
    const std::vector<render::DrawItem> items = render::listDrawItems(w, text);
    std::vector<std::string> covering = panels;
    covering.insert(covering.end(), shades.begin(), shades.end());
    const std::vector<size_t> drops = backdrops(items, covering);
    const float css = cssPerPixel(w.screenSize);
    const eng::Vec4 screen(0, 0, w.screenSize.x, w.screenSize.y);
    std::vector<std::string> out;
    const float black = blackShare(shot.shown);
    seen.black = std::max(seen.black, black);
    if (black > kMaxBlackShare)
      out.push_back("black bands over " + std::to_string(black * 100) + " % of the screen");
    for (size_t i = 0; i < items.size(); ++i) {
      const render::DrawItem& item = items[i];
      if (!overlap(item.rect, screen) || covered(items, i, covering, drops)) continue;
      if (item.tap) {
        const float side = std::min(item.rect.z - item.rect.x, item.rect.w - item.rect.y) * css;
        if (side < seen.target) seen.target = side, seen.target_ = describe(item);
        if (side < kMinTarget - 0.5f)
          out.push_back(describe(item) + " takes presses on " + std::to_string(side) + " px");
      }
      if (!interfaceLabel(item)) continue;
      const float height = item.lineHeight * css;
      if (height < seen.text) seen.text = height, seen.text_ = describe(item);
      if (height < kMinText - 0.05f)
        out.push_back(describe(item) + " is " + std::to_string(height) + " px tall");
      const float ratio = measuredContrast(item, shot);
      if (ratio == 0) continue;  // nothing of it shows
      if (ratio < seen.contrast) seen.contrast = ratio, seen.contrast_ = describe(item);
      if (ratio < (height >= kLargeText ? kReadableLarge : kReadable))
        out.push_back(describe(item) + " reads at " + std::to_string(ratio) + " : 1");
    }
    return out;
  }
};

}  // namespace layout
