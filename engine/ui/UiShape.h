#pragma once
// The ids of a subtree as the UI's walks read it, worked out once per tree version: the layout and the
// drawing both check each root canvas's subtree after a tree change.
#include <cstdint>
#include <vector>

namespace engine {

class GameObject;

namespace detail {

const std::vector<std::uint64_t>& SubtreeShape(const GameObject& obj);
// Appends the subtree's shape to out.
void ShapeOf(const GameObject& obj, std::vector<std::uint64_t>& out);

}  // namespace detail
}  // namespace engine
