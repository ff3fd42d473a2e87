#pragma once
// The drawing components: data only. The renderer of the host reads them; headless they are inert.
#include <string>
#include <vector>

#include "platform/mesh.h"
#include "platform/renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
 public:
  static constexpr RendererKind kKind = RendererKind::Mesh;
  MeshRenderer() : Renderer(kKind) {}
  MeshRef mesh;
  std::vector<MaterialRef> materials;  // one per mesh slot; a missing slot draws in white
  Bounds localBounds() const override;
};

// A character mesh whose look is its list of materials.
class SkinnedMeshRenderer : public MeshRenderer {};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A flat picture in the object's x-y plane, facing the object's -z (towards a camera behind it).
class SpriteRenderer : public Renderer {
 public:
  static constexpr RendererKind kKind = RendererKind::Sprite;
  SpriteRenderer() : Renderer(kKind) {}
  SpriteRef sprite;  // nullptr draws nothing
  Color color{1};
  Vec2 size{1, 1};       // world units
  float fillAmount = 1;  // 0..1, cut along fillMethod
  FillMethod fillMethod = FillMethod::None;
  bool billboard = false;  // turn to face the camera
  Bounds localBounds() const override { return {Vec3(0), Vec3(size.x * 0.5f, size.y * 0.5f, 0.05f)}; }
};

enum class TextAlign { Left, Center, Right };

// Text in the world (labels over leaders, interface texts on panels). Any UTF-8, Chinese included.
class TextLabel : public Renderer {
 public:
  static constexpr RendererKind kKind = RendererKind::Text;
  TextLabel() : Renderer(kKind) {}
  std::string text;
  Color color{1};
  float size = 1;  // height of one line in world units
  TextAlign align = TextAlign::Center;
  // The room the text must keep to, width x height in the label's units (as size), placed as
  // align places the text (a Left box starts at the origin) and centred on it vertically. A text
  // too big for it shrinks or wraps; 0 leaves that side unbounded.
  Vec2 box{0};
  bool billboard = false;
  // A rim of this colour around the glyphs, so the text reads on any ground; alpha 0 for none.
  // It fades with the text's own alpha.
  Color outline{0, 0, 0, 0};
  Bounds localBounds() const override;
};

// A progress bar in the object's x-y plane.
class Slider : public Renderer {
 public:
  static constexpr RendererKind kKind = RendererKind::Slider;
  Slider() : Renderer(kKind) {}
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  Vec2 size{4, 0.4f};
  Color background{0.2f, 0.2f, 0.2f, 0.8f};
  Color fill{0.3f, 0.85f, 0.3f, 1};
  float normalized() const;
  Bounds localBounds() const override { return {Vec3(0), Vec3(size.x * 0.5f, size.y * 0.5f, 0.05f)}; }
};

// A burst of particles thrown out from the object. Plays when its object is made or on play().
class ParticleBurst : public Renderer {
 public:
  static constexpr RendererKind kKind = RendererKind::Burst;
  ParticleBurst() : Renderer(kKind) {}
  int count = 24;
  Color color{1, 0.9f, 0.3f, 1};
  Color colorEnd{1, 1, 1, 0};
  float speed = 3;        // units per second at launch
  float lifetime = 0.8f;  // seconds
  float size = 0.15f;
  float gravity = 4;
  bool playOnCreate = true;
  float startedAt = -1;  // world time of the last play; -1 never played

  void play();
  bool isPlaying() const;
  Bounds localBounds() const override;

 private:
  friend class World;
  bool autoPlayed_ = false;
};

// Simple procedural motion applied when drawing; it never changes the object's transform.
enum class Motion { Bob, Waddle, Squash, Spin };

class Animation : public Component {
 public:
  Motion motion = Motion::Bob;
  float speed = 1;   // cycles per second
  float amount = 1;  // strength of the motion
  float phase = 0;   // offset in cycles
};

// A light shining along its object's forward axis. Without one the renderer uses a default sun.
class Light : public Component {
 public:
  Light();
  Light(const Light& o);
  ~Light() override;

  Color color{1, 0.97f, 0.9f, 1};
  float intensity = 1;
  Color ambient{0.45f, 0.5f, 0.6f, 1};

  // Every light in existence, templates and other worlds included: lights are components
  // the world does not list, so the renderer finds them here and keeps the active ones.
  static const std::vector<Light*>& all();
};

// A filled circle drawn over the scene at its object's x and y in screen pixels (origin bottom
// left), e.g. the base and the stick of the on-screen joystick. Higher order draws on top.
class ScreenCircle : public Renderer {
 public:
  static constexpr RendererKind kKind = RendererKind::ScreenCircle;
  ScreenCircle() : Renderer(kKind) {}
  float radius = 60;  // pixels
  Color color{1, 1, 1, 0.35f};
  Bounds localBounds() const override { return {Vec3(0), Vec3(0)}; }
};

}  // namespace eng
