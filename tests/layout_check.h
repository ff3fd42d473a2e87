#pragma once
// The layout rules every screen keeps, checked on a frame's draw items: nothing from a lower
// layer drawn over a panel's backdrop, interface labels inside the screen and inside their
// boxes, no glyph missing from the fonts, and no two labels of one page on top of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/drawables.h"
#include "platform/render/draw_items.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/text_layout.h"
#include "platform/world.h"

namespace layout {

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

// A label's ink beyond its box, on a side the box bounds.
inline bool spills(const render::DrawItem& l) {
  const eng::Vec4& b = l.box;
  const bool x = b.z > b.x && (l.rect.x < b.x - kSlack || l.rect.z > b.z + kSlack);
  const bool y = b.w > b.y && (l.rect.y < b.y - kSlack || l.rect.w > b.w + kSlack);
  return x || y;
}

struct Checker {
  render::GlyphAtlas atlas;
  render::TextLayoutCache text{atlas};
  Checker() {
    std::string error;
    EXPECT_TRUE(atlas.open(render::defaultFonts(), error)) << error;
  }

  // The problems of the world's current frame; panels are the names of the panel roots.
  std::vector<std::string> problems(const eng::World& w, const std::vector<std::string>& panels) {
    const std::vector<render::DrawItem> items = render::listDrawItems(w, text);
    std::vector<std::string> out;
    auto describe = [](const render::DrawItem& i) {
      std::string s = std::string(i.kind) + " ";
      for (const std::string& n : pathOf(i.object)) s += n + "/";
      return s + (i.text.empty() ? "" : " \"" + i.text + "\"");
    };
    // The backdrop of a panel is the first item of the blended pass under it; what comes after
    // it over it must be the panel's own or belong to a layer stacked above the panel's.
    for (const std::string& panel : panels) {
      size_t b = 0;
      while (b < items.size() && !(items[b].sorted && under(items[b], panel))) ++b;
      for (size_t i = b + 1; i < items.size(); ++i)
        if (!under(items[i], panel) && overlap(items[i].rect, items[b].rect) &&
            !(items[i].sorted && items[i].layer > items[b].layer))
          out.push_back(describe(items[i]) + " drawn over the panel " + panel);
    }
    std::vector<const render::DrawItem*> labels;
    for (const render::DrawItem& i : items)
      if (interfaceLabel(i)) labels.push_back(&i);
    for (const render::DrawItem* l : labels) {
      if (l->rect.x < -1 || l->rect.y < -1 || l->rect.z > w.screenSize.x + 1 ||
          l->rect.w > w.screenSize.y + 1)
        out.push_back(describe(*l) + " leaves the screen");
      if (spills(*l)) out.push_back(describe(*l) + " spills out of its box");
    }
    for (const render::DrawItem& i : items)
      if (std::string(i.kind) == "label" && text.layout(i.text, eng::TextAlign::Center).missing > 0)
        out.push_back(describe(i) + " has a character no font has");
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
};

}  // namespace layout
