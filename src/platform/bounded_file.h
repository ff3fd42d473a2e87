#pragma once
// Reading a file given from outside (an input script, a recorded session, a balancing run's
// table): only a regular file of bounded size, so a folder can't read as nothing and a device
// or a FIFO can't read for ever or fill the memory.
#include <cstddef>
#include <optional>
#include <string>

namespace eng {

// The whole text, or nothing with a message: "WHAT PATH is not a regular file", "... is larger
// than N MB", "can't read WHAT PATH".
std::optional<std::string> readBoundedFile(const std::string& path, size_t maxBytes, const std::string& what,
                                           std::string& error);

}  // namespace eng
