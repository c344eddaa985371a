#pragma once
// What the world renderer draws: a component also derives from Renderer2D and fills its items when
// asked. Items sort by sorting layer (in the configured order) and then order in layer, which may be
// negative; equal keys keep hierarchy order. Under a canvas a renderer is placed through that canvas
// (and sorts with the canvases of its queue) instead of through each camera.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenView.h"

namespace engine {

class Component;

namespace detail {
struct KeptDraw;
}

// One renderer's drawing call: where the world maps to on screen, and the key and clip its items take.
struct WorldDraw {
    const ScreenView* view = nullptr;
    DrawKey key;
    std::optional<Rect> clip;
    float pixelsPerUnit = 100;  // screen pixels per world unit at this view
    DrawList* list = nullptr;
    // Engine-internal: the world renderer's storage for this renderer through this camera, kept
    // between frames (see KeptDraw.h); null where nothing is kept (under a canvas, tests).
    detail::KeptDraw* kept = nullptr;

    Vec2 ToScreen(Vec3 world) const { return view->WorldToScreenPoint(world); }
    void Submit(DrawItem item) const {
        item.key = key;
        item.clip = clip;
        list->Submit(std::move(item));
    }
};

class Renderer2D {
public:
    Renderer2D();
    Renderer2D(const Renderer2D& o);
    Renderer2D& operator=(const Renderer2D&) = delete;
    virtual ~Renderer2D();

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) {
        sortingLayerName_ = std::move(name);
        layerVersion_ = 0;
    }
    int sortingLayerIndex() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    virtual void Draw(const WorldDraw& draw) const = 0;

    // Engine-internal: the component this renderer is (every renderer is one), found once.
    const Component* component() const;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    // The index of the name, found once per version of the layer order (asked every frame).
    mutable int layerIndex_ = 0;
    mutable std::uint64_t layerVersion_ = 0;
    mutable const Component* component_ = nullptr;
    std::size_t liveAt_ = 0;  // place in the world renderer's list of every renderer that exists
};

}  // namespace engine
