#pragma once
// The page's rewarded-video slot (window.farmcrowdAdSlot, set up by the page's ad_slot.js):
// asked whether a video is ready and told to show one; the page answers through fc_ad_done.
#include "platform/ad_slot.h"

namespace web {

eng::AdSlot& browserAdSlot();

}  // namespace web
