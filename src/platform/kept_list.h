#pragma once
// The few members of a long world list that a frame pass visits (behaviours that run, renderers
// awake), kept as they join and leave, in the order of their places in the long list. A pass
// visits only them, in the order a walk over the whole long list would, while the thousands of
// pooled objects that sleep cost it nothing.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace eng {

template <class T>
class KeptList {
 public:
  // Places in the long list, ascending, and the member at each; one that left reads nullptr
  // until compact(), so leaving never shifts a pass that runs.
  std::vector<size_t> places;
  std::vector<T*> members;

  void join(size_t place, T* member) {
    if (places.empty() || places.back() < place) {
      places.push_back(place);
      members.push_back(member);
      return;
    }
    const size_t k = first(place);
    if (places[k] == place) {
      left_ -= !members[k];
      members[k] = member;
      return;
    }
    places.insert(places.begin() + long(k), place);
    members.insert(members.begin() + long(k), member);
  }

  void leave(size_t place) {
    const size_t k = first(place);
    if (k < places.size() && places[k] == place && members[k]) {
      members[k] = nullptr;
      ++left_;
    }
  }

  // Calls visit on each member at a place below end, in place order. A member that joins
  // during the pass at a place not yet passed is visited too, one that leaves before its turn
  // is not: as a walk over the long list reading each place's state at its turn. A visit that
  // takes two arguments is also handed the member's entry in members, as it is at that turn.
  template <class Visit>
  void visit(size_t end, Visit&& visit) {
    for (size_t k = 0; k < places.size() && places[k] < end; ++k) {
      T* m = members[k];
      if (!m) continue;
      const size_t place = places[k], count = places.size();
      if constexpr (std::is_invocable_v<Visit&, T&, size_t>)
        visit(*m, k);
      else
        visit(*m);
      if (places.size() != count) k = first(place);  // a join moved the entries after it
    }
  }

  bool anyLeft() const { return left_ > 0; }

  // Drops the members that left; placeOf gives a member's place once the long list is compacted
  // (its order kept).
  template <class PlaceOf>
  void compact(PlaceOf placeOf) {
    size_t w = 0;
    for (size_t k = 0; k < members.size(); ++k)
      if (T* m = members[k]) {
        places[w] = placeOf(*m);
        members[w++] = m;
      }
    places.resize(w);
    members.resize(w);
    left_ = 0;
  }

 private:
  size_t first(size_t place) const {
    return size_t(std::lower_bound(places.begin(), places.end(), place) - places.begin());
  }
  size_t left_ = 0;
};

}  // namespace eng
