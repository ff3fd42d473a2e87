// Runs the real game on the showcase scene under a virtual display with software OpenGL and
// checks the picture and the renderer's own report of what it drew.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/gtx/string_cast.hpp>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "content/showcase_scene.h"
#include "platform/camera.h"
#include "platform/desktop/sdl_glyph_rasteriser.h"
#include "platform/json.h"
#include "platform/render/draw_list.h"
#include "platform/render/png_writer.h"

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

// The game under a virtual display with software GL, its screenshot going to png.
std::string shotRun(const std::string& args, const std::filesystem::path& png,
                    const std::filesystem::path& dir, int& status) {
  return run("LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1024x1024x24' '" FARMCROWD_BINARY "' " +
                 args + " --screenshot '" + png.string() + "' --data-dir '" + dir.string() + "' 2>&1",
             status);
}

int stat(const std::string& out, const std::string& name) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex(name + "=(\\d+)"))) return -1;
  return std::stoi(m[1]);
}

constexpr int kFrames = 30;

// What the renderer should draw at the showcase's last frame, worked out without GL from the
// same scene stepped the same way (the screenshot run steps 1/60 s a frame).
struct Expected {
  int drawCalls = 0, instances = 0, labels = 0;
  eng::Vec2 filled{0}, unfilled{0};  // screen points on the radial timer, inside and past its fill
};
Expected expectedShowcase() {
  eng::World world;
  world.addScene("showcase", {content::buildShowcase, {}});
  world.loadScene("showcase");
  world.frame(0);
  render::GlyphAtlas atlas;
  std::string error;
  EXPECT_TRUE(atlas.open(desktop::openSdlGlyphRasteriser, render::kDefaultFont, error)) << error;
  render::TextLayoutCache text(atlas);
  render::DrawListBuilder builder(text);
  render::DrawList list;
  for (int f = 0; f < kFrames; ++f) world.frame(1.0f / 60);
  builder.build(world, *world.mainCamera(), list);
  // The timer fills 0.7 of a turn clockwise from the top: up-right is in, up-left is out.
  const eng::Mat4 timer = world.find("timer")->localToWorld();
  auto onScreen = [&](float x, float y) {
    return *world.mainCamera()->worldToScreen(eng::Vec3(timer * eng::Vec4(x, y, 0, 1)), world.screenSize);
  };
  return {list.draws(), list.instances, list.labels, onScreen(0.04f, 0.04f), onScreen(-0.04f, 0.04f)};
}

TEST(RenderScreenshot, ShowcaseDrawsTheWholeSceneInAFewInstancedCalls) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const auto dir = std::filesystem::temp_directory_path() / ("farmcrowd-shot-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto png = dir / "showcase.png";
  int status = 0;
  const std::string out = shotRun("--scene showcase --frames " + std::to_string(kFrames), png, dir, status);
  ASSERT_EQ(status, 0) << out;

  // One draw per batch, as listed, and batches hold hundreds: the crowd of 500 pets with its
  // farm, texts, sprites and particles costs a few dozen calls.
  const Expected e = expectedShowcase();
  EXPECT_EQ(stat(out, "draw_calls"), e.drawCalls) << out;
  EXPECT_EQ(stat(out, "instances"), e.instances) << out;
  EXPECT_EQ(stat(out, "labels"), 6) << out;
  EXPECT_EQ(e.labels, 6);
  EXPECT_LT(e.drawCalls, 100);
  EXPECT_GT(e.instances, 500);

  std::ifstream f(png, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto image = render::decodePng(bytes);
  ASSERT_TRUE(image) << "not a PNG: " << png;
  EXPECT_EQ(image->width, 540);
  EXPECT_EQ(image->height, 960);
  auto pixel = [&](eng::Vec2 p) {  // screen points count from the bottom, image rows from the top
    const size_t at = (size_t(image->height - 1 - int(p.y)) * size_t(image->width) + size_t(p.x)) * 3;
    return eng::Vec3(image->rgb[at], image->rgb[at + 1], image->rgb[at + 2]);
  };
  auto orange = [](eng::Vec3 c) { return c.r > 200 && c.g > 100 && c.g < 190 && c.b < 110; };
  EXPECT_TRUE(orange(pixel(e.filled))) << glm::to_string(pixel(e.filled));
  EXPECT_FALSE(orange(pixel(e.unfilled))) << glm::to_string(pixel(e.unfilled));
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 2 < image->rgb.size(); i += 3)
    colours.insert(uint32_t(image->rgb[i]) << 16 | uint32_t(image->rgb[i + 1]) << 8 | image->rgb[i + 2]);
  EXPECT_GT(colours.size(), 2000u) << "a lit, shadowed scene with text has thousands of shades";

  // Beside the picture, its draw items: kind, object, ancestors, screen rectangle and text.
  std::ifstream itemsFile(png.string() + ".json");
  const std::string itemsText((std::istreambuf_iterator<char>(itemsFile)), std::istreambuf_iterator<char>());
  const auto items = eng::Json::parse(itemsText);
  ASSERT_TRUE(items && items->isArray()) << itemsText.substr(0, 200);
  int labels = 0;
  for (const eng::Json& item : items->items) {
    for (const char* field : {"kind", "object", "path", "rect", "text"})
      ASSERT_TRUE(item.find(field)) << field;
    ASSERT_EQ(item.find("rect")->items.size(), 4u);
    labels += item.find("kind")->text == "label";
  }
  EXPECT_EQ(labels, 6);
  std::filesystem::remove_all(dir);
}

TEST(RenderWindow, WithoutADisplayTheGameSaysSoInOneLineAndPointsToHeadless) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("farmcrowd-nodisplay-" + std::to_string(getpid()));
  int status = 0;
  const std::string out = run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" FARMCROWD_BINARY
                              "' --scene showcase --frames 2 --data-dir '" +
                                  dir.string() + "' 2>&1",
                              status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
  std::filesystem::remove_all(dir);
}

// A phone-shaped window is filled by the menu, and its draw items say which take presses.
TEST(RenderScreenshot, PhoneShapedWindowIsFilledAndItsControlsAreMarked) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const auto dir = std::filesystem::temp_directory_path() / ("farmcrowd-phone-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto png = dir / "menu.png";
  int status = 0;
  const std::string out = shotRun("--scene menu --lang en --window 390x844 --frames 30", png, dir, status);
  ASSERT_EQ(status, 0) << out;
  std::ifstream f(png, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto image = render::decodePng(bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 390);
  EXPECT_EQ(image->height, 844);
  for (int column : {0, 389}) {  // no bars at the sides: the page reaches both edges
    const size_t at = (size_t(422) * size_t(image->width) + size_t(column)) * 3;
    EXPECT_GT(int(image->rgb[at]) + image->rgb[at + 1] + image->rgb[at + 2], 100) << "column " << column;
  }

  std::ifstream itemsFile(png.string() + ".json");
  const std::string itemsText((std::istreambuf_iterator<char>(itemsFile)), std::istreambuf_iterator<char>());
  const auto items = eng::Json::parse(itemsText);
  ASSERT_TRUE(items && items->isArray());
  std::set<std::string> tapped;
  for (const eng::Json& item : items->items) {
    const eng::Json* tap = item.find("tap");
    if (!tap) continue;
    EXPECT_TRUE(tap->flag);
    tapped.insert(item.find("object")->text);
    const auto& r = item.find("rect")->items;
    const float width = std::stof(r[2].text) - std::stof(r[0].text),
                height = std::stof(r[3].text) - std::stof(r[1].text);
    EXPECT_GE(std::min(width, height), 44) << item.find("object")->text;
  }
  for (const char* control :
       {"b_sound", "b_colorSafe", "b_info", "b_play", "b_skinchose", "b_playmode", "b_skinmode"})
    EXPECT_TRUE(tapped.count(control)) << control;
  for (const char* scenery : {"background", "downPanel", "coinBar"})
    EXPECT_FALSE(tapped.count(scenery)) << scenery;
  std::filesystem::remove_all(dir);
}

}  // namespace
