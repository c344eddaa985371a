#include "engine/anim/SkeletonFigure.h"

#include <algorithm>
#include <string>

#include "engine/anim/FigurePose.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Fonts.h"
#include "engine/render/PlaceholderArt.h"

namespace engine {

namespace {
constexpr const char* kFont = "Bold";
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool HasArt(const std::string& sprite) { return Sprite::Named(sprite).HasImage(); }

// The sprite base of the figure: the first slot that shows an attachment with a sprite.
std::string BaseSprite(const Skeleton& skeleton) {
    for (int i = 0; i < skeleton.slotCount(); ++i)
        if (const Attachment* a = skeleton.CurrentAttachment(i); a && !a->sprite.empty()) return a->sprite;
    return {};
}

float ShownTime(const Skeleton& skeleton) {
    for (auto it = skeleton.shown().rbegin(); it != skeleton.shown().rend(); ++it)
        if (!it->animation.empty()) return it->time;
    return 0;
}
}  // namespace

void SkeletonFigure::Append(DrawItem& item, const Skeleton& skeleton, const Vec2 corners[4], Color tint) {
    const SkeletonData& data = skeleton.data();
    const Color color = Mul(Mul(data.color, skeleton.color()), tint);
    SpriteDrawOptions options;
    options.tint = color;
    options.label = false;
    const std::string animation = skeleton.CurrentAnimation();
    const float time = ShownTime(skeleton);
    const FigurePose pose = FigurePoses::Choose(BaseSprite(skeleton), animation, time, HasArt);
    if (!pose.sprite.empty()) {
        Vec2 placed[4];
        FigurePoses::Place(pose, time, corners, placed);
        item.texture = pose.sprite;
        AppendImageQuad(item, placed, color);
        return;
    }
    PlaceholderArt::Append(item, Sprite::Named(data.name.empty() ? "skeleton" : data.name), corners, options);

    const Vec2 right = corners[3] - corners[0], up = corners[1] - corners[0];
    const float w = right.Length(), h = up.Length();
    if (w < 12 || h < 12) return;
    const std::string lines[2] = {animation.empty() ? std::string("-") : animation,
                                  skeleton.skinName().empty() ? std::string("default") : skeleton.skinName()};
    int size = static_cast<int>(std::clamp(h * 0.12f, 9.f, 24.f));
    float widest = 0;
    for (const auto& l : lines) widest = std::max(widest, Fonts::Measure(kFont, size, l).x);
    if (widest > w * 0.95f && widest > 0) size = std::max(7, static_cast<int>(size * w * 0.95f / widest));
    const float lineHeight = Fonts::LineHeight(kFont, size);
    TextDraw text;
    text.xAxis = right / w;
    text.yAxis = up / (-h);
    // Centred on the figure, one line above the other.
    const Vec2 centre = corners[0] + right * 0.5f + up * 0.5f;
    text.origin = centre - text.yAxis * lineHeight;
    const Color ink{0.08f, 0.08f, 0.08f, color.a};
    for (int i = 0; i < 2; ++i) {
        const Vec2 extent = Fonts::Measure(kFont, size, lines[i]);
        text.runs.push_back({lines[i], kFont, size, ink, {-extent.x / 2, i * lineHeight}, extent.x, extent.y});
    }
    item.text = std::move(text);
}

}  // namespace engine
