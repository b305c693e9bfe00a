#pragma once
#include <vector>

namespace eng {
class Collider2D;
}
class ItemController;
class ItemObject;

// The watering pot of the street stages: whatever lies under its spout while it is carried is
// watered. Every collider under the spout counts, so nothing drawn in front (the hero, a
// neighbour's leaves) keeps a target dry. Empty unless `pot` is the item being carried.
std::vector<eng::Collider2D*> CollidersUnderSpout(const ItemController& item, const ItemObject& pot);
