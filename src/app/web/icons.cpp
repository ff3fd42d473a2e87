// farmcrowd_web_icons DIR: writes the web app's icons (icon-192.png, icon-512.png), drawn by the
// game's own sprite code, into DIR.
#include <cstdio>
#include <string>

#include "content/models/app_icon.h"
#include "platform/render/png_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: farmcrowd_web_icons DIR\n");
    return 2;
  }
  for (int size : {192, 512}) {
    const eng::SpriteRef icon = content::models::appIcon(size);
    render::RgbImage image{icon->width, icon->height, {}};
    image.rgb.reserve(size_t(icon->width) * icon->height * 3);
    for (size_t i = 0; i < icon->rgba.size(); i += 4)
      image.rgb.insert(image.rgb.end(), &icon->rgba[i], &icon->rgba[i + 3]);
    const std::string file = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
    std::string error;
    if (!render::writePng(file, image, error)) {
      std::fprintf(stderr, "farmcrowd_web_icons: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
