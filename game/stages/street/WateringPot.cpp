#include "WateringPot.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"

namespace {
// The spout, in design pixels from the carried picture's centre, times the pot's dragImgScale.
constexpr float kSpoutX = 20;
constexpr float kSpoutY = -3;
}  // namespace

std::vector<eng::Collider2D*> CollidersUnderSpout(const ItemController& item, const ItemObject& pot) {
    if (!item.isDraging || !item.dragingImg) return {};
    ItemObject* carried = item.dragingItemObj();
    if (!carried || carried->itemType != ItemType::Pot) return {};
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return {};
    const float scale = pot.dragImgScale * eng::Screen::DesignScale();
    const eng::Vec2 picture = item.dragingImg->LocalToScreen({0, 0});
    const eng::Camera::Ray ray = camera->ScreenPointToRay({picture.x + kSpoutX * scale, picture.y + kSpoutY * scale});
    // The orthographic ray has no sideways part: the cast is a test of the point.
    return eng::Physics2D::OverlapPointAll({ray.origin.x, ray.origin.y});
}
