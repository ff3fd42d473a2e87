/*
 * Vets a path's type and size before opening it, then reads no more bytes than that size; each
 * failure returns nothing and puts the reason in error.
 */
#include "platform/bounded_file.h"

#include <filesystem>
#include <fstream>

namespace eng {

std::optional<std::string> readBoundedFile(const std::string& path, size_t maxBytes, const std::string& what,
                                           std::string& error) {
  std::error_code ec;
  // Symbolic links are followed, so a link to a regular file passes.
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::is_regular_file(status)) {
    error = what + " " + path + " is not a regular file";
    return std::nullopt;
  }
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > maxBytes) {
    error = what + " " + path + " is larger than " + std::to_string(maxBytes >> 20) + " MB";
    return std::nullopt;
  }
  // Never more than the size seen: a file that grows meanwhile is read as it was.
  std::ifstream f(path, std::ios::binary);
  std::string text(size_t(size), '\0');
  f.read(text.data(), std::streamsize(text.size()));
  if (!f.is_open() || (!f && !f.eof())) {
    error = "can't read " + what + " " + path;
    return std::nullopt;
  }
  // If the file shrank since the size check, the read ends early at end-of-file, which is
  // accepted, and the text is cut to the bytes that arrived.
  text.resize(size_t(f.gcount()));
  return text;
}

}  // namespace eng
