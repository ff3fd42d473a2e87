#pragma once
// Every label on a panel or a button gets the panel's room as its box, so a longer translation
// shrinks or wraps inside it instead of running over the edge.
#include "platform/world.h"

namespace content {

// Boxes the labels of the world that sit on a panel (a tile sprite, a backing mesh) or a
// button (its collider) and have no box yet: as wide as the panel leaves beside the label's
// place for its alignment, as high as it leaves above and below, less a margin.
void boxLabelsInPanels(eng::World& world);

}  // namespace content
