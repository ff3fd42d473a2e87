/*
 * Builds one white material under the key "plain" and hands out that shared object.
 */
#include "content/cache.h"
#include "content/models/models.h"

namespace content::models {

eng::MaterialRef plainMaterial() {
  return cached<eng::MaterialRef>("plain", [] {
    return std::make_shared<eng::Material>(eng::Material{"plain", eng::Color(1), 0});
  });
}

}  // namespace content::models
