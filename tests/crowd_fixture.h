#pragma once
// A small match field for crowd tests: pet template, skins, shared effects, the floating text,
// the cheer sound, and leaders made the way the match scene makes them.
#include <string>

#include "content/crowd_templates.h"
#include "match/controll.h"
#include "match/minion.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/settings_store.h"
#include "platform/world.h"

namespace crowd_test {

inline constexpr float kFrame = 1.0f / 60.0f;

struct CrowdWorld {
  eng::World w;
  eng::Ref pet;

  explicit CrowdWorld(int skins = 3) {
    content::configureCrowdPhysics(w);
    content::makeGround(w, 50);
    pet = content::makePetTemplate(w);
    content::makeSkinCollector(w, content::makeSkinTemplates(w, skins));
    content::makeSharedEffects(w);
    content::makeFloatingText(w);
    w.create("wohoo")->add<eng::AudioSource>();
  }

  // Created and set up on creation; the set-up before the first frame runs on the next frame.
  match::Controll& leader(const std::string& name, int maxMinions = 8, eng::Vec3 at = eng::Vec3(0)) {
    match::Controll& c = content::makeLeader(w, describe(name, maxMinions, at));
    c.gameObject().setActive(true);
    return c;
  }

  content::LeaderSpec describe(const std::string& name, int maxMinions, eng::Vec3 at) const {
    content::LeaderSpec s;
    s.name = name;
    s.bot = name != "Hero";
    s.position = at;
    s.petTemplate = pet;
    s.maxMinions = maxMinions;
    s.speed = 4;
    return s;
  }

  void run(float seconds) {
    for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) w.frame(kFrame);
  }

  int activePets(const match::Controll& c) const {
    int n = 0;
    for (const eng::Ref& p : c.allMinions) n += p->activeSelf();
    return n;
  }

  int plays(const std::string& object) const {
    int n = 0;
    for (const eng::AudioPlay& p : w.audio.plays) n += p.object == object;
    return n;
  }
};

}  // namespace crowd_test
