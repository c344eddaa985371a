#pragma once
// Least form of the decoration manager: counts the re-sorts of the decoration list that screens ask
// for before they show it; there is no list to sort yet. Static; main thread only.
namespace game {

class DecorateManager {
public:
    static void SortListDecor() { ++sorts; }
    static inline int sorts = 0;
};

}  // namespace game
