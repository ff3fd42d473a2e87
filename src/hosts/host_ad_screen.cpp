/*
 * Runs one simulated host screen from opening to closing. open builds a root object that outlives
 * scene loads and attaches the behaviour; each frame then places the screen before the camera
 * again, looks for a tap or the back key, and advances the countdown. Each of these endings goes
 * through close, which destroys the object and tells the opener whether the screen was completed.
 */
#include "hosts/host_ad_screen.h"

#include <cmath>

#include "hosts/host_ad_layout.h"
#include "hosts/named_objects.h"
#include "platform/camera.h"
#include "platform/drawables.h"
#include "platform/tapped_object.h"
#include "platform/world.h"

namespace sdk {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180;

const char* objectName(AdScreenKind kind) {
  switch (kind) {
    case AdScreenKind::RewardedVideo:
      return "HostRewardedVideo";
    case AdScreenKind::Interstitial:
      return "HostInterstitial";
    case AdScreenKind::Splash:
      return "HostSplash";
    case AdScreenKind::BannerTop:
    case AdScreenKind::BannerBottom:
      return kHostBannerObject;
    case AdScreenKind::BigNative:
      return "HostBigNative";
    case AdScreenKind::ExitDialog:
      return "HostExitDialog";
  }
  return "HostScreen";
}

// Width over height of the camera's part of the screen: 1080 by 1920 with a full viewport gives
// 0.5625. A view without height gives 1, which avoids a division by zero.
float viewAspect(const eng::World& w) {
  const eng::Camera* c = w.mainCamera();
  const eng::Vec4 vp = c ? c->viewport : eng::Vec4(0, 0, 1, 1);
  const float height = w.screenSize.y * vp.w;
  return height > 0 ? w.screenSize.x * vp.z / height : 1;
}

}  // namespace

bool isFullScreen(AdScreenKind kind) {
  return kind == AdScreenKind::RewardedVideo || kind == AdScreenKind::Interstitial ||
         kind == AdScreenKind::Splash || kind == AdScreenKind::ExitDialog;
}

HostAdScreen* HostAdScreen::open(eng::World& world, AdScreenKind kind, float seconds,
                                 std::function<void(bool)> onClose) {
  eng::Ref root = world.create(objectName(kind));
  root->dontDestroyOnLoad = true;
  const AdScreenParts parts = buildAdScreen(world, root, kind, viewAspect(world));
  auto* screen = root->add<HostAdScreen>();
  screen->kind = kind;
  screen->counting = seconds > 0;
  screen->secondsLeft = seconds;
  screen->closeControl = parts.close;
  screen->confirmControl = parts.confirm;
  screen->countdownLabel = parts.countdown;
  screen->onClose = std::move(onClose);
  // Placed now, so the screen doesn't wait for its first onFrame to get its position and scale.
  screen->followCamera();
  if (eng::GameObject* label = parts.countdown.get())
    label->get<eng::TextLabel>()->text = countdownText(seconds);
  return screen;
}

void HostAdScreen::onFrame() {
  followCamera();
  // A screen may lack a control, and a frame without a tap gives a null reference too. Without the
  // null checks below the two would match and close the screen.
  const eng::Ref tapped = eng::tappedObject(world());
  if (!tapped.isNull() && tapped == closeControl) return close(false);
  if (!tapped.isNull() && tapped == confirmControl) return close(true);
  if (isFullScreen(kind) && world().input.keyDown(eng::Key::Back)) {
    // Taken so that the game behind doesn't answer the same press.
    world().input.takeKey(eng::Key::Back);
    return close(false);
  }
  countDown();
}

// Placed so that one local unit spans the camera's view from bottom to top.
void HostAdScreen::followCamera() {
  const eng::Camera* camera = world().mainCamera();
  if (!camera) return;
  const eng::GameObject& eye = camera->gameObject();
  // Twice the near distance keeps the screen clear of the near plane, yet close enough to lie
  // before most of the scene.
  const float distance = camera->nearClip * 2;
  const float fov = camera->verticalFieldOfView(viewAspect(world()));
  // With a near plane of 0.3 and a 60 degree view, the distance is 0.6 and the height 2 * 0.6 *
  // tan(30°), about 0.69.
  const float height = 2 * distance * std::tan(fov * 0.5f * kDegToRad);
  gameObject().setPosition(eye.position() + eye.forward() * distance);
  gameObject().setRotation(eye.rotation());
  gameObject().setLocalScale(eng::Vec3(height));
}

void HostAdScreen::countDown() {
  if (!counting) return;
  secondsLeft -= world().time.unscaledDeltaTime;  // the game behind is paused
  if (eng::GameObject* label = countdownLabel.get())
    if (auto* text = label->get<eng::TextLabel>()) text->text = countdownText(secondsLeft);
  if (secondsLeft <= 0) close(true);
}

// Later calls return at once, so the first one decides the result that onClose receives.
void HostAdScreen::close(bool completed) {
  if (closed_) return;
  closed_ = true;
  world().destroy(gameObject().ref());
  // Moved to a local first, so the callback stays alive while it runs, whatever it does to this
  // screen.
  const auto done = std::move(onClose);
  onClose = nullptr;
  if (done) done(completed);
}

}  // namespace sdk
