#pragma once
// Writing and reading 8-bit RGB PNG files (zlib does the compression).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace render {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // rows from the top, 3 bytes a pixel
};

// The PNG bytes of an image.
std::vector<uint8_t> encodePng(const RgbImage& image);
// False with a reason when the file can't be written.
bool writePng(const std::string& path, const RgbImage& image, std::string& error);
// Reads back what encodePng writes (8-bit RGB, not interlaced); nullopt for anything else.
std::optional<RgbImage> decodePng(const std::vector<uint8_t>& bytes);

}  // namespace render
