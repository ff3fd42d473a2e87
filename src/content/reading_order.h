#pragma once
// What a right-to-left language turns round: a row read in order, like a coin icon followed by
// its number, runs from the right. Nothing else of the layout mirrors.
#include <initializer_list>

#include "platform/world.h"

namespace content {

// True when the texts speak a language written right to left (Arabic).
bool readsRightToLeft(eng::World& w);

// In a right-to-left language, the row's items change sides about their parent's centre and
// their labels' Left and Right alignments swap; otherwise nothing changes.
void inReadingOrder(eng::World& w, std::initializer_list<eng::GameObject*> row);

}  // namespace content
