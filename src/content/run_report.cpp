/*
 * Prints one line per leader to standard output, the hero first and then bots 1 to kBotCount,
 * finding each by its object name.
 */
#include "content/run_report.h"

#include <cstdio>
#include <string>

#include "content/field_settings.h"
#include "match/controll.h"
#include "match/named_objects.h"

namespace content {

namespace {

void reportLeader(eng::World& world, const std::string& object) {
  const eng::GameObject* o = world.find(object).get();
  // A missing object and one without a Controll both give null here, so both are reported as out.
  const match::Controll* leader = o ? o->get<match::Controll>() : nullptr;
  if (leader)
    std::printf("leader %s %d %s\n", object.c_str(), leader->countPet, leader->names.c_str());
  else
    std::printf("leader %s out\n", object.c_str());
}

}  // namespace

void reportRun(eng::World& world) {
  if (world.sceneName() != "game") return;
  reportLeader(world, match::kHeroObject);
  for (int i = 1; i <= field::kBotCount; ++i) reportLeader(world, match::botObject(i));
}

}  // namespace content
