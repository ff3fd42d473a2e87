// Runs the real game on the showcase scene under a virtual display with software OpenGL and
// checks the picture and the renderer's own report of what it drew.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include <unistd.h>

#include "platform/desktop/png_writer.h"

namespace {

std::string run(const std::string& command, int& status) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  status = pclose(p);
  return out;
}

int stat(const std::string& out, const std::string& name) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex(name + "=(\\d+)"))) return -1;
  return std::stoi(m[1]);
}

TEST(RenderScreenshot, ShowcaseDrawsTheWholeSceneInAFewInstancedCalls) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const auto dir = std::filesystem::temp_directory_path() / ("farmcrowd-shot-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto png = dir / "showcase.png";
  const std::string command = "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1024x1024x24' '" FARMCROWD_BINARY
                              "' --scene showcase --frames 30 --screenshot '" + png.string() + "' --data-dir '" +
                              dir.string() + "' 2>&1";
  int status = 0;
  const std::string out = run(command, status);
  ASSERT_EQ(status, 0) << out;

  // What the showcase holds in view at frame 30 (see showcase_scene.cpp): 13 mesh material
  // slots and 5 shadow casters batched, 8 runs of sprites, texts and particles.
  EXPECT_EQ(stat(out, "draw_calls"), 26) << out;
  // 364 meshes, slots and sprites in view (of 500 pets and the farm) and 40 particles.
  EXPECT_EQ(stat(out, "instances"), 404) << out;
  EXPECT_EQ(stat(out, "labels"), 6) << out;

  std::ifstream f(png, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto image = desktop::decodePng(bytes);
  ASSERT_TRUE(image) << "not a PNG: " << png;
  EXPECT_EQ(image->width, 540);
  EXPECT_EQ(image->height, 960);
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 2 < image->rgb.size(); i += 3)
    colours.insert(uint32_t(image->rgb[i]) << 16 | uint32_t(image->rgb[i + 1]) << 8 | image->rgb[i + 2]);
  EXPECT_GT(colours.size(), 2000u) << "a lit, shadowed scene with text has thousands of shades";
  std::filesystem::remove_all(dir);
}

}  // namespace
