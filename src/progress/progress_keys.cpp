/*
 * Joins a prefix and a number into one store key, with no separator or padding.
 */
#include "progress/progress_keys.h"

namespace progress {

std::string key(const char* prefix, int n) { return std::string(prefix) + std::to_string(n); }

}  // namespace progress
