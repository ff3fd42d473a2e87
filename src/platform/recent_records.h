#pragma once
// Records kept for tests, traces and reports (sounds played, host requests, fetched addresses)
// must not grow for as long as the game runs: past the limit the older half goes, so a record
// costs amortised constant time and a session's memory stays bounded.
#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

// Far more than one match or one test makes (a match plays a dozen sounds and asks the host a
// few dozen times).
inline constexpr size_t kRecentRecords = 1024;

template <typename T>
void keepRecent(std::vector<T>& records, T record, size_t limit = kRecentRecords) {
  if (records.size() >= limit) records.erase(records.begin(), records.begin() + std::ptrdiff_t(limit / 2));
  records.push_back(std::move(record));
}

}  // namespace eng
