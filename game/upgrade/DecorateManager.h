#pragma once
// Least form of the decoration manager: the re-sort of the decoration list (done items first) that
// screens ask for before they show it. Static; main thread only.
namespace game {

class DecorateManager {
public:
    static void SortListDecor() { ++sorts; }
    static inline int sorts = 0;
};

}  // namespace game
