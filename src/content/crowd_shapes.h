#pragma once
// Plain box-built meshes for the crowd's templates: each part is one material slot.
#include <vector>

#include "platform/mesh.h"

namespace content {

struct BoxPart {
  eng::Vec3 center{0};
  eng::Vec3 size{1};
};

// One mesh whose slot i is the box parts[i] (a part may hold several boxes).
eng::MeshRef partsMesh(const char* name, const std::vector<std::vector<BoxPart>>& parts);
eng::MeshRef boxMesh(const char* name, eng::Vec3 size, eng::Vec3 center = eng::Vec3(0));
eng::MaterialRef material(const char* name, eng::Color color, float emission = 0);

}  // namespace content
