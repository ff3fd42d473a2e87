#pragma once
// Small worlds for the field behaviours: leaders and pets without their set-up, named scene
// objects, and a message catcher standing in for "_MainSystem".
#include <string>
#include <vector>

#include "match/controll.h"
#include "match/messages.h"
#include "match/minion.h"
#include "platform/audio.h"
#include "platform/message.h"
#include "platform/world.h"

namespace fieldtest {

// Counts the messages "_MainSystem" receives from the field.
class MessageCatcher : public eng::Behaviour {
 public:
  int gameFinished = 0;
  std::vector<eng::Vec3> positions;
  std::vector<int> bursts;
  void GameFinished() { ++gameFinished; }
  void SetPos(eng::Vec3 p) { positions.push_back(p); }
  void ClonePart(int i) { bursts.push_back(i); }
};
ENG_MESSAGE(MessageCatcher, GameFinished, match::kGameFinished);
ENG_MESSAGE(MessageCatcher, SetPos, match::kSetPos);
ENG_MESSAGE(MessageCatcher, ClonePart, match::kClonePart);

// A leader whose set-up is skipped and whose frame step is off, so tests set exactly the
// fields they need and call the field behaviours directly.
inline match::Controll& makeLeader(eng::World& w, const std::string& name, eng::Vec3 at, bool bot = true) {
  const eng::Ref tpl = w.createTemplate(name);
  auto* c = tpl->add<match::Controll>();
  c->clonned = true;
  c->bot = bot;
  const eng::Ref leader = w.instantiate(tpl, at, eng::Quat(1, 0, 0, 0));
  leader->setTag("MainMinion");
  w.destroy(tpl);
  auto* own = leader->get<match::Controll>();
  own->setEnabled(false);
  return *own;
}

// An active pet of the leader, old enough to carry the tag "Minion"; its frame step is off.
inline match::Minion& makePet(eng::World& w, match::Controll& leader, eng::Vec3 at) {
  const eng::Ref pet = w.create(leader.gameObject().name() + "Minion");
  pet->setPosition(at);
  pet->setTag("Minion");
  auto* m = pet->add<match::Minion>();
  m->Hero = leader.ref();
  m->setEnabled(false);
  return *m;
}

inline eng::AudioSource& soundObject(eng::World& w, const std::string& name) {
  return *w.create(name)->add<eng::AudioSource>();
}

inline int playsOf(const eng::World& w, const std::string& object) {
  int n = 0;
  for (const eng::AudioPlay& p : w.audio.plays) n += p.object == object;
  return n;
}

inline int countNamed(const eng::World& w, const std::string& name) {
  int n = 0;
  for (const eng::Ref& r : w.findAllWithTag("Untagged")) n += r->name() == name;
  return n;
}

// Runs frames of the given length for the given time.
inline void runFor(eng::World& w, float seconds, float frame = 0.1f) {
  for (float t = 0; t < seconds - 1e-4f; t += frame) w.frame(frame);
}

}  // namespace fieldtest
