#pragma once
// The catalogue of procedural low-poly models. Every function returns the same shared mesh on
// every call. Meshes are flat-shaded with vertex colours multiplied by the material colour;
// unless a slot is documented, a mesh has one slot meant for plainMaterial().
// Axes: y up, models face +z and stand on y = 0 unless noted. One unit is about a metre.
#include "platform/mesh.h"

namespace content::models {

// White material for the one-slot, vertex-coloured meshes, shared so they draw instanced.
eng::MaterialRef plainMaterial();

// Characters dressed by a skin (see skins.h). Pet about 0.8 high, leader about 1.3.
eng::MeshRef petBody();      // slot 0 body (skin material 0), slot 1 ears, feet, belly (skin material 2)
eng::MeshRef petBackpack();  // slot 0 the backpack on the pet's back (skin material 1)
eng::MeshRef leaderBody();   // the "Cube" mesh: slot 0 body, slot 1 backpack, slot 2 details
eng::MeshRef farmer();       // overalls, straw hat and pitchfork, about 1.9 high

enum class Animal { Chick, Piglet, Lamb, Bunny };
inline constexpr int kAnimalCount = 4;
eng::MeshRef animal(Animal kind);

// Scenery. Variant numbers wrap, so any int picks one.
inline constexpr int kTreeVariants = 4;  // round, pine, apple, poplar
eng::MeshRef tree(int variant);
inline constexpr int kBushVariants = 3;  // plain, berries, blossom
eng::MeshRef bush(int variant);
inline constexpr int kFlowerVariants = 5;
eng::MeshRef flower(int variant);
inline constexpr int kRockVariants = 3;  // boulder, flat stone, cluster
eng::MeshRef rock(int variant);
eng::MeshRef grassTuft();
eng::MeshRef groundTile();  // 1 x 1 grass tile, top face at y = 0
eng::MeshRef fence();       // 2 units along x, centred on x = 0
// That many fences end to end along x, centred on x = 0.
eng::MeshRef fenceRow(int pieces);
eng::MeshRef fencePost();
eng::MeshRef crate();      // 1 unit cube standing on y = 0
eng::MeshRef hayBale();    // round bale lying along x
eng::MeshRef gardenBed();  // soil box 2 x 1.2 with a plank frame, soil top at y = 0.25
eng::MeshRef barn();       // 4 x 5 footprint, doors facing +z
eng::MeshRef tractor();
eng::MeshRef scarecrow();
eng::MeshRef dirtPatch();  // flat, 2 across, lying just above y = 0
eng::MeshRef grassPatch();
eng::MeshRef windmillTower();
eng::MeshRef windmillBlades();  // centred on the origin, spinning about z

// Produce that grows in garden beds, each about 0.5 across.
enum class Produce { Carrot, Cabbage, Pumpkin, Tomato, Corn, Eggplant, Strawberry, Watermelon };
inline constexpr int kProduceCount = 8;
eng::MeshRef produce(Produce kind);

// Pickups and markers, centred on the origin so they can hover and spin about y.
eng::MeshRef speedBoost();   // lightning bolt
eng::MeshRef shieldBoost();  // shield
eng::MeshRef crowdBoost();   // bell
eng::MeshRef coin();         // standing on its edge, faces along z
eng::MeshRef crown();
eng::MeshRef arrow();         // flat, pointing along +z
eng::MeshRef shieldBubble();  // pale blue ball of radius 0.5 around a shielded one; dress it see-through

// Menu shapes in the x-y plane, facing -z like sprites, 0.1 thick.
eng::MeshRef roundedQuad(float width, float height, float radius);
eng::MeshRef button();  // 2 x 0.8 with a darker lip under it
eng::MeshRef panel();   // 6 x 8

}  // namespace content::models
