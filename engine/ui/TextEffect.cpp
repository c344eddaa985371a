/*
 * Places the outline's four copies on the diagonals; distance (1, -1) gives (1, 1) for index 1.
 */
#include "engine/ui/TextEffect.h"

namespace engine {

Vec2 Outline::copyOffset(int index) const {
    const Vec2 d = effectDistance();
    switch (index) {
        case 0:
            return {d.x, d.y};
        case 1:
            return {d.x, -d.y};
        case 2:
            return {-d.x, d.y};
        default:
            return {-d.x, -d.y};
    }
}

}  // namespace engine
