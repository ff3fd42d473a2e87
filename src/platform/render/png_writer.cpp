/*
 * Turns an RGB image into PNG bytes and back. Encoding filters each row, packs the rows into one
 * zlib stream and wraps that in chunks; decoding gathers the chunks, unpacks the stream and undoes
 * the filters. Both directions share predict, so a change to it leaves the round trip working but
 * makes files already written decode wrongly.
 */
#include "platform/render/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace render {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Most significant byte first, as PNG stores its numbers: 258 goes out as 0, 0, 1, 2.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

uint32_t get32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

void chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  put32(out, uint32_t(data.size()));
  // Taken after the length is written, since the checksum covers the type and the data but not the
  // length.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, uint32_t(crc32(0, &out[start], uInt(out.size() - start))));
}

uint8_t paeth(int a, int b, int c) {
  // p is the gradient's guess and the neighbour nearest to it wins, ties going to a, then b. With
  // a = 10, b = 20, c = 15, p is 15 and c is returned.
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// The PNG predictor of a byte from its left (a), upper (b) and upper-left (c) neighbours.
int predict(int filter, int a, int b, int c) {
  switch (filter) {
    case 1:
      return a;
    case 2:
      return b;
    case 3:
      return (a + b) / 2;
    case 4:
      return paeth(a, b, c);
    default:
      return 0;
  }
}

// Writes the filter byte and the filtered row, choosing the filter whose output is smallest
// in absolute sum (the usual rule of thumb for what deflate packs best).
void filterRow(const RgbImage& img, int y, uint8_t* out) {
  const size_t n = size_t(img.width) * 3;
  const uint8_t* row = &img.rgb[size_t(y) * n];
  const uint8_t* up = y > 0 ? row - n : nullptr;
  std::vector<uint8_t> trial(n);
  long best = -1;
  for (int f = 0; f <= 4; ++f) {
    long cost = 0;
    for (size_t i = 0; i < n; ++i) {
      const int a = i >= 3 ? row[i - 3] : 0, b = up ? up[i] : 0, c = up && i >= 3 ? up[i - 3] : 0;
      trial[i] = uint8_t(row[i] - predict(f, a, b, c));
      // Residues wrap modulo 256, so 255 stands for -1 and costs 1, not 255.
      cost += std::abs(int(int8_t(trial[i])));
    }
    // best starts at -1 so that filter 0 is taken first; a later filter must be strictly cheaper,
    // so a tie keeps the lower number.
    if (best >= 0 && cost >= best) continue;
    best = cost;
    out[0] = uint8_t(f);
    std::copy(trial.begin(), trial.end(), out + 1);
  }
}

}  // namespace

std::vector<uint8_t> encodePng(const RgbImage& image) {
  std::vector<uint8_t> header;
  put32(header, uint32_t(image.width));
  put32(header, uint32_t(image.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace

  const size_t rowBytes = size_t(image.width) * 3;
  std::vector<uint8_t> raw((rowBytes + 1) * size_t(image.height));
  for (int y = 0; y < image.height; ++y) filterRow(image, y, &raw[size_t(y) * (rowBytes + 1)]);
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION);
  packed.resize(packedSize);

  std::vector<uint8_t> out(kSignature, kSignature + 8);
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", {});
  return out;
}

bool writePng(const std::string& path, const RgbImage& image, std::string& error) {
  const std::vector<uint8_t> bytes = encodePng(image);
  std::ofstream f(path, std::ios::binary);
  if (f) f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!f) {
    error = "can't write " + path;
    return false;
  }
  return true;
}

namespace {

// raw must hold height rows of rowBytes + 1 bytes, which decodePng checks first. Rows go top down
// and bytes left to right, because the predictors read bytes already restored in img.
bool unfilter(std::vector<uint8_t>& raw, RgbImage& img) {
  const size_t rowBytes = size_t(img.width) * 3;
  img.rgb.resize(rowBytes * size_t(img.height));
  for (int y = 0; y < img.height; ++y) {
    const uint8_t filter = raw[size_t(y) * (rowBytes + 1)];
    if (filter > 4) return false;
    const uint8_t* src = &raw[size_t(y) * (rowBytes + 1) + 1];
    uint8_t* row = &img.rgb[size_t(y) * rowBytes];
    for (size_t i = 0; i < rowBytes; ++i) {
      const int a = i >= 3 ? row[i - 3] : 0, b = y > 0 ? row[i - rowBytes] : 0,
                c = i >= 3 && y > 0 ? row[i - 3 - rowBytes] : 0;
      // The cast undoes the wrap: a byte 5 predicted as 10 was stored as 251, and 251 + 10 = 261
      // comes back to 5.
      row[i] = uint8_t(src[i] + predict(filter, a, b, c));
    }
  }
  return true;
}

}  // namespace

std::optional<RgbImage> decodePng(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return std::nullopt;
  RgbImage img;
  std::vector<uint8_t> packed;
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const uint32_t length = get32(&bytes[at]);
    // The loop condition keeps this subtraction from going below zero; 12 is the length, type and
    // checksum round the data.
    if (length > bytes.size() - at - 12) return std::nullopt;
    const uint8_t* type = &bytes[at + 4];
    const uint8_t* data = &bytes[at + 8];
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (length < 13 || data[8] != 8 || data[9] != 2 || data[12] != 0) return std::nullopt;
      img.width = int(get32(data));
      img.height = int(get32(data + 4));
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      packed.insert(packed.end(), data, data + length);
    }
    at += 12 + length;
  }
  // Bounded so a hostile header can't ask for gigabytes.
  if (img.width <= 0 || img.height <= 0 || img.width > 16384 || img.height > 16384) return std::nullopt;
  // At most 49153 * 16384 = 805322752 bytes, which fits even a 32-bit uLongf.
  uLongf rawSize = uLongf((size_t(img.width) * 3 + 1) * size_t(img.height));
  std::vector<uint8_t> raw(rawSize);
  // A stream that unpacks to fewer bytes than the header implies still gives Z_OK, hence the
  // second test.
  if (uncompress(raw.data(), &rawSize, packed.data(), uLong(packed.size())) != Z_OK || rawSize != raw.size())
    return std::nullopt;
  if (!unfilter(raw, img)) return std::nullopt;
  return img;
}

}  // namespace render
