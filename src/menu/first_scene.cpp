/*
 * Picks the wait from kFirstStart, which the menu sets to 1 on its first visit, then counts down
 * to the load.
 */
#include "menu/first_scene.h"

#include "platform/settings_store.h"
#include "platform/world.h"
#include "progress/progress_keys.h"

namespace menu {

void FirstScene::onCreate() { timer = world().settings().getInt(progress::kFirstStart) != 0 ? 1.5f : 2.5f; }

void FirstScene::onFrame() {
  timer -= world().time.deltaTime;
  if (timer >= 0) return;
  world().loadScene("menu");
  timer = 9999;  // asks for the load once
}

}  // namespace menu
