#include "game/level/LevelFraming.h"

#include <algorithm>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameController.h"
#include "game/level/UIGameplay.h"

namespace game {
namespace {

// The room's art: the floor and the back wall the layout tool places in every hospital.
constexpr const char* kRoomParts[] = {"Floor", "Walls"};

engine::Rect Union(engine::Rect a, engine::Rect b) {
    if (a.width <= 0 || a.height <= 0) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The screen rectangle of a HUD element (origin bottom-left), empty when it is absent or hidden.
engine::Rect ScreenRect(engine::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return {};
    const engine::RectTransform* rect = engine::RectTransform::Of(object);
    if (!rect) return {};
    engine::Vec2 corners[4];
    rect->GetScreenCorners(corners);
    engine::Rect out{corners[0].x, corners[0].y, 0, 0};
    for (const engine::Vec2& c : corners) out = Union(out, {c.x, c.y, 0.001f, 0.001f});
    return out;
}

template <class T>
engine::GameObject* ObjectOf(const engine::Handle<T>& handle) {
    T* target = handle.Get();
    return target ? target->gameObject() : nullptr;
}

}  // namespace

engine::Rect LevelFraming::RoomBounds(engine::GameObject& hospital) {
    engine::Rect room;
    for (const char* part : kRoomParts)
        if (engine::GameObject* object = hospital.Find(part))
            if (auto* sprite = object->GetComponent<engine::SpriteRenderer>())
                room = Union(room, sprite->bounds());
    return room;
}

LevelFraming::Margins LevelFraming::HudMargins() {
    Margins margins;
    UIGameplay* hud = UIGameplay::Instance();
    if (!hud) return margins;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (const engine::Rect top = ScreenRect(ObjectOf(hud->topbar)); top.height > 0)
        margins.top = std::max(0.f, height - top.y);
    // The room stays centred, so both sides keep clear of the widest HUD part on either edge (the booster
    // column, the stop button, the pre-level booster icons), wherever the layout puts it.
    std::vector<engine::GameObject*> sides = {hud->objBoost.Get(), ObjectOf(hud->btnStop)};
    for (const auto& icon : hud->IconBoost) sides.push_back(icon.Get());
    for (engine::GameObject* part : sides) {
        const engine::Rect r = ScreenRect(part);
        if (r.width <= 0) continue;
        const bool right = r.x + r.width / 2 > width / 2;
        margins.side = std::max(margins.side, right ? width - r.x : r.x + r.width);
    }
    return margins;
}

void LevelFraming::Fit(engine::Rect room, Margins margins, float screenWidth, float screenHeight, float& size,
                       engine::Vec2& position) {
    const float freeWidth = std::max(1.f, screenWidth - 2 * margins.side);
    const float freeHeight = std::max(1.f, screenHeight - margins.top);
    const float pixelsPerUnit = std::min(freeWidth / room.width, freeHeight / room.height);
    size = screenHeight / (2 * pixelsPerUnit);
    // The free area's centre sits half the top band below the screen's centre.
    const engine::Vec2 centre = room.Center();
    position = {centre.x, centre.y + margins.top / (2 * pixelsPerUnit)};
}

void LevelFraming::FrameLevel() {
    GameController* driver = GameController::Instance();
    engine::Camera* camera = engine::Camera::main();
    if (!driver || !camera) return;
    const engine::Rect room = RoomBounds(*driver->gameObject());
    if (room.width <= 0 || room.height <= 0) return;
    float size = 0;
    engine::Vec2 position;
    Fit(room, HudMargins(), static_cast<float>(engine::Screen::width()),
        static_cast<float>(engine::Screen::height()), size, position);
    camera->SetOrthographicSize(size);
    const engine::Vec3 at = camera->gameObject()->transform().position();
    camera->gameObject()->transform().SetPosition({position.x, position.y, at.z});
}

}  // namespace game
