#include "match_flow/end_level.h"

#include "match/named_objects.h"
#include "match_flow/named_objects.h"
#include "platform/world.h"

namespace match_flow {

void EndLevel::onCreate() {
  eng::Ref row = world().find(kHeroRowObject);
  if (!row) return;
  // Destruction waits for the end of the frame, so the place label still reads the row.
  if (!world().find(match::kHeroObject) || row->localPosition().y >= kAboveBoard) world().destroy(row);
}

}  // namespace match_flow
