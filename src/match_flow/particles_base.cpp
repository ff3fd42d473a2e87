/*
 * SetPos stores a position that stays in use for later copies, and ClonePart then places the
 * chosen template there with the template's own rotation.
 */
#include "match_flow/particles_base.h"

#include "match/messages.h"
#include "platform/message.h"
#include "platform/world.h"

namespace match_flow {

ENG_MESSAGE(ParticlesBase, SetPos, match::kSetPos);
ENG_MESSAGE(ParticlesBase, ClonePart, match::kClonePart);

void ParticlesBase::SetPos(eng::Vec3 p) { pos = p; }

void ParticlesBase::ClonePart(int index) {
  // This early return leaves a stored parent in place for the next valid call.
  if (index < 0 || size_t(index) >= particles.size() || !particles[size_t(index)]) return;
  eng::Ref templ = particles[size_t(index)];
  eng::Ref copy = world().instantiate(templ, pos, templ->rotation());
  if (paren && copy) copy->setParent(paren, true);
  // A parent set by SetParent is meant for one copy only.
  paren = eng::Ref{};
}

void ParticlesBase::SetParent(eng::Ref p) { paren = p; }

}  // namespace match_flow
