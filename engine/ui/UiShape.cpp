#include "engine/ui/UiShape.h"

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

void AppendShape(const GameObject& obj, std::vector<std::uint64_t>& out) {
    const bool walked = obj.activeSelf() && !obj.IsDestroying();
    out.push_back(obj.Id());
    out.push_back((walked ? 1u : 0u) | static_cast<std::uint64_t>(obj.components().size()) << 1 |
                  static_cast<std::uint64_t>(obj.childCount()) << 32);
    if (!walked) return;
    for (const auto& c : obj.components())
        out.push_back(c->Id() << 2 | (c->enabled() ? 1u : 0u) | (c->IsDestroying() ? 2u : 0u));
    for (int i = 0; i < obj.childCount(); ++i) AppendShape(*obj.GetChild(i), out);
}

// Subtree shapes worked out in the current tree version, by their top object: after a tree change the
// layout and the drawing both check each root canvas's subtree, and the second finds it here.
struct ShapeMemo {
    const GameObject* top;
    std::vector<std::uint64_t> shape;
};

struct ShapeMemos {
    std::uint64_t version = 0;
    std::deque<ShapeMemo> memos;  // a deque: a shape handed out stays put while more are added
    std::size_t used = 0;
};

}  // namespace

namespace detail {

// The ids of a subtree as the walks below read it: each object with its active and destroying flags,
// its components with their enabled and destroying flags, and its children (an inactive object's
// subtree is not walked). Ids are never reused, so an equal shape means nothing the walks hold changed.
// Everything read moves the tree version when it changes, so it is worked out once per version.
const std::vector<std::uint64_t>& SubtreeShape(const GameObject& obj) {
    static ShapeMemos m;
    if (m.version != World::TreeVersion()) {
        m.version = World::TreeVersion();
        m.used = 0;
    }
    for (std::size_t i = 0; i < m.used; ++i)
        if (m.memos[i].top == &obj) return m.memos[i].shape;
    if (m.used == m.memos.size()) m.memos.emplace_back();
    ShapeMemo& memo = m.memos[m.used++];
    memo.top = &obj;
    memo.shape.clear();
    AppendShape(obj, memo.shape);
    return memo.shape;
}

void ShapeOf(const GameObject& obj, std::vector<std::uint64_t>& out) {
    const std::vector<std::uint64_t>& shape = SubtreeShape(obj);
    out.insert(out.end(), shape.begin(), shape.end());
}

}  // namespace detail
}  // namespace engine
