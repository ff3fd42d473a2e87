/*
 * Binds the selector's button to loading the ad sample scene.
 */
#include "sdk/samples/scene_manager.h"

#include "platform/world.h"
#include "sdk/samples/click_button.h"

void sceneManager::onStart() {
  sdk::bindClick(ADbtn, [this] { world().loadSceneAsync(kExampleScene); });
}
