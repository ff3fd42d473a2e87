/*
 * Builds the two interface scenes that share a title card and lists the steps that warm the shared
 * asset caches. The start-up scene hands its slider and percentage label to a StartupLoader, which
 * loads the scene named by kFirstGameScene; the opening scene shows a waddling leader beside the
 * object that carries FirstScene. The warming steps touch no world: they call the model and sound
 * getters and drop the results, so their whole effect is what those getters cache.
 */
#include "content/opening_scenes.h"

#include "content/boost_kinds.h"
#include "content/field_settings.h"
#include "content/models/models.h"
#include "content/models/skins.h"
#include "content/sounds/sounds.h"
#include "content/startup_loader.h"
#include "content/ui_kit.h"
#include "menu/first_scene.h"
#include "platform/drawables.h"

namespace content {

using eng::Color;
using eng::Ref;

namespace {
constexpr Color kSky{0.56f, 0.80f, 0.93f, 1};
constexpr Color kTitle{0.20f, 0.17f, 0.15f, 1};
// Both scenes are laid out around this height: the title at 5.5 stands 1.64 units above the
// camera, the percentage at 0.9 stands 2.96 below it.
constexpr float kCameraY = 3.86f;

// Also makes the scene's camera, so a builder calls this once and adds no camera of its own. The
// texts sit at z -0.1, nearer the camera at z -10 than the panel at 0.
void titleCard(eng::World& w) {
  ui::camera(w, {0, kCameraY, -10}, kSky);
  ui::panel(w, "titleBg", {}, {0, 5.2f, 0}, {5.6f, 2.2f}, Color(0.98f, 0.93f, 0.78f, 1));
  ui::text(w, "t_title", {}, {0, 5.5f, -0.1f}, "农场大军", 0.9f, kTitle);
  ui::text(w, "t_subtitle", {}, {0, 4.7f, -0.1f}, "Farm Crowd", 0.4f, kTitle);
}
}  // namespace

void buildOpeningScene(eng::World& w) {
  titleCard(w);
  auto* light = w.create("Light")->add<eng::Light>();
  light->gameObject().setEulerAngles({50, 30, 0});
  // The first skin waddles under the title while the menu is on its way.
  const Ref leader = w.create("openingLeader");
  leader->setPosition({0, 1.2f, 0});
  leader->setEulerAngles({0, 180, 0});
  leader->setLocalScale(eng::Vec3(1.6f));
  auto* look = leader->add<eng::MeshRenderer>();
  look->mesh = models::leaderBody();
  const auto materials = models::skinMaterials(0);
  // Copies the entries, so the renderer owns its list and the local one may go at the end of the
  // builder.
  look->materials.assign(materials.begin(), materials.end());
  auto* waddle = leader->add<eng::Animation>();
  waddle->motion = eng::Motion::Waddle;
  waddle->speed = 1.5f;
  w.create("FirstScene")->add<menu::FirstScene>();
}

void buildStartupScene(eng::World& w) {
  titleCard(w);
  const Ref slider = w.create("loadSlider");
  slider->setPosition({0, 1.6f, 0});
  slider->add<eng::Slider>()->size = {4.4f, 0.35f};
  const Ref percent = ui::text(w, "t_percent", {}, {0, 0.9f, -0.1f}, "0%", 0.4f, kTitle);
  // Created last because the loader needs the references to the slider and the label, which must
  // exist by then.
  auto* loader = w.create("Startup")->add<StartupLoader>();
  loader->address = kFirstGameScene;
  loader->slider = slider;
  loader->percent = percent;
}

// The steps capture nothing, so they stay valid after this call returns, and a caller can do other
// work between two of them.
std::vector<std::function<void()>> sharedAssetSteps() {
  namespace m = models;
  // Each step makes one family of shared meshes, materials or sprites; later users get the
  // cached pointers instead of building them in a frame.
  return {
      [] {
        m::plainMaterial();
        m::leaderBody();
        m::petBody();
        m::petBackpack();
        m::farmer();
      },
      [] {
        for (int i = 0; i < m::kSkinCount; ++i) m::skinMaterials(i);
      },
      [] {
        for (int i = 0; i < m::kAnimalCount; ++i) m::animal(m::Animal(i));
      },
      [] {
        for (int i = 0; i < m::kTreeVariants; ++i) m::tree(i);
        for (int i = 0; i < m::kBushVariants; ++i) m::bush(i);
        for (int i = 0; i < m::kFlowerVariants; ++i) m::flower(i);
        for (int i = 0; i < m::kRockVariants; ++i) m::rock(i);
        m::grassTuft();
      },
      [] {
        m::groundTile();
        m::fence();
        m::fenceRow(field::kFenceRowPieces);
        m::fencePost();
        m::crate();
        m::hayBale();
        m::gardenBed();
      },
      [] {
        m::windmillTower();
        m::windmillBlades();
      },
      [] {
        for (int i = 0; i < m::kProduceCount; ++i) m::produce(m::Produce(i));
      },
      [] {
        // Running over kBoostKinds means a kind added to that table has its model warmed here, and
        // its sound further down, without another edit.
        for (const BoostKind& kind : kBoostKinds) kind.model();
        m::coin();
        m::crown();
        m::arrow();
      },
      [] {
        m::button();
        m::panel();
      },
      [] {
        // Voices count from 1, unlike the model families above, so the bound is inclusive.
        for (int k = 1; k <= sounds::kVoiceCount; ++k) sounds::voice(k);
        sounds::wohoo();
        sounds::ouch();
        sounds::farmerShout();
      },
      [] {
        sounds::click();
        sounds::pop();
        sounds::blip();
        sounds::chime();
        sounds::whoosh();
        sounds::eat();
        sounds::coin();
        sounds::coins();
        sounds::win();
        sounds::defeat();
        for (const BoostKind& kind : kBoostKinds) kind.sound();
      },
      [] { sounds::music(); },
  };
}

}  // namespace content
