/*
 * Binds property names to the getters and setters of Camera and SpriteRenderer in the type
 * registry. The constant at the end runs this during static initialisation, and
 * WorldRenderer::EnsureInstalled calls it too; whichever comes first does the work.
 */
#include "engine/scene2d/Scene2DTypes.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace engine {

// The flag is set before anything registers, so a later call returns at once and no type is
// registered twice.
void RegisterScene2DTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Register<Camera>("Camera")
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize)
        .Property("rect", &Camera::rect, &Camera::SetRect)
        .Property("depth", &Camera::depth, &Camera::SetDepth);
    // SetSprite is overloaded, so a lambda picks the version taking a whole Sprite.
    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer")
        .Property("sprite", &SpriteRenderer::sprite,
                  [](SpriteRenderer& r, const Sprite& s) { r.SetSprite(s); })
        .Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor)
        .Property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX)
        .Property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY)
        .Property("sortingLayerName", &SpriteRenderer::sortingLayerName,
                  [](SpriteRenderer& r, const std::string& n) { r.SetSortingLayerName(n); })
        .Property("sortingOrder", &SpriteRenderer::sortingOrder,
                  [](SpriteRenderer& r, int o) { r.SetSortingOrder(o); });
}

const bool kScene2DTypesRegistered = (RegisterScene2DTypes(), true);

}  // namespace engine
