/*
 * Animates a list of sprite pieces, each with one move tween and one alpha tween that share a
 * delay. UnlockDeco sends the pieces up and out, and DecoOpt lifts them, hides them and drops them
 * back into place. The first list entry has fixed timing and the others get random timing, bounded
 * so that everything ends within one second.
 */
#include "game/upgrade/AnimUnlockDeco.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

// Null when the object is gone, has no renderer or has an unnamed sprite. Both callers skip such a
// piece, but it still uses up its index.
engine::SpriteRenderer* PieceArt(const engine::Handle<engine::GameObject>& piece) {
    engine::GameObject* object = piece.Get();
    engine::SpriteRenderer* art = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    return art && !art->sprite().name.empty() ? art : nullptr;
}

void Fade(engine::SpriteRenderer* art, float to, float duration, float delay, engine::Ease ease) {
    // The tween may outlive the renderer, so it goes through a handle: once the renderer is gone,
    // reads give white and writes do nothing.
    engine::Handle<engine::SpriteRenderer> handle(art);
    engine::Tweens::Alpha(
        art->gameObject(), [handle] { return handle ? handle->color() : engine::Color::White(); },
        [handle](engine::Color c) {
            if (handle) handle->SetColor(c);
        },
        to, duration)
        .SetDelay(delay)
        .SetEase(ease);
}

}  // namespace

void AnimUnlockDeco::UnlockDeco() {
    const float d = _moveDistamce;
    for (std::size_t k = 0; k < decoObjects.size(); ++k) {
        engine::SpriteRenderer* art = PieceArt(decoObjects[k]);
        if (!art) continue;
        const float r = k == 0 ? 0.4f : engine::Random::Range(0.3f, 0.6f);
        // Capping the delay at 1 - r makes a piece with r = 0.4 start no later than 0.6.
        const float t = k == 0 ? 0.6f : engine::Random::Range(0.f, 1.f - r);
        engine::GameObject* piece = art->gameObject();
        const engine::Vec3 from = piece->transform().localPosition();
        // Even entries also drift sideways: with a distance of 0.8 they go 0.48 in x and 0.8 in y,
        // odd ones straight up.
        const engine::Vec3 to = from + engine::Vec3{k % 2 == 0 ? 0.6f * d : 0.f, d, 0};
        engine::Tweens::MoveLocal(piece, to, r).SetDelay(t).SetEase(engine::Ease::InCirc);
        // Fades over the last 70% of the move so both end together; the first piece moves from 0.6
        // to 1.0 and fades from 0.72 to 1.0.
        Fade(art, 0, 0.7f * r, t + 0.3f * r, engine::Ease::InCirc);
    }
}

void AnimUnlockDeco::DecoOpt() {
    const float d = _moveDistamce;
    for (std::size_t k = 0; k < decoObjects.size(); ++k) {
        engine::SpriteRenderer* art = PieceArt(decoObjects[k]);
        if (!art) continue;
        const float r = k == 0 ? 0.5f : engine::Random::Range(0.3f, 0.6f);
        const float t = k == 0 ? 0.f : engine::Random::Range(0.2f, 1.f - r);
        engine::GameObject* piece = art->gameObject();
        // The current position is taken as the landing place, so the pieces must be at rest when
        // this is called.
        const engine::Vec3 place = piece->transform().localPosition();
        piece->transform().SetLocalPosition(place + engine::Vec3{0, d, 0});
        engine::Tweens::MoveLocal(piece, place, r).SetDelay(t).SetEase(engine::Ease::OutCubic);
        // Hidden at once, because the tweens wait for their delay and the lifted piece would
        // otherwise show until then.
        engine::Color c = art->color();
        c.a = 0;
        art->SetColor(c);
        // The first piece fades in from 0.2 to 0.5, ending as it lands; the others use the second
        // half of their own drop.
        if (k == 0)
            Fade(art, 1, 0.3f, t + 0.2f, engine::Ease::OutCubic);
        else
            Fade(art, 1, 0.5f * r, t + 0.5f * r, engine::Ease::OutCubic);
    }
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<AnimUnlockDeco>("AnimUnlockDeco")
        .Field("decoObjects", &AnimUnlockDeco::decoObjects)
        .Field("_moveDistamce", &AnimUnlockDeco::_moveDistamce);
    return true;
}();
}  // namespace

}  // namespace game
