/*
 * Turns what a skeleton currently shows into the vertices, texture and text of a DrawItem. Read
 * gathers the inputs of the look (shown animation, time, pose choice, composed picture, colour)
 * into FigureInputs and reports whether they changed; Fill then builds the item from them, either
 * as one picture quad or as a placeholder with two lines of text. Fill dereferences pointers that
 * Read sets, so Read must come first, as Append does. Pose choices are shared by every figure
 * through one map that is dropped when the art version changes.
 */
#include "engine/anim/SkeletonFigure.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/FigurePose.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/ArtVersion.h"
#include "engine/render/Fonts.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteImages.h"

namespace engine {

namespace {
constexpr const char* kFont = "Bold";
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool HasArt(const std::string& sprite) { return Sprite::Named(sprite).HasImage(); }

// The sprite base of the figure: the first slot that shows an attachment with a sprite.
std::string_view BaseSprite(const Skeleton& skeleton) {
    // The returned view points into the attachment's own string, so it holds only as long as that
    // attachment does.
    for (int i = 0; i < skeleton.slotCount(); ++i)
        if (const Attachment* a = skeleton.CurrentAttachment(i); a && !a->sprite.empty()) return a->sprite;
    return {};
}

// The pose picture with every later slot's picture that has a place on it, in slot order; "" when no
// slot adds one. A part picture follows the pose ("<part>/<pose>"), else its standing one; a lying
// pose shows the figure alone, as the places describe a standing figure.
std::string Composed(const Skeleton& skeleton, const std::string& pose) {
    // The base slot is found by the same rule as in BaseSprite. It is already the figure itself,
    // so layering starts with the slot after it.
    int base = -1;
    for (int i = 0; i < skeleton.slotCount() && base < 0; ++i)
        if (const Attachment* a = skeleton.CurrentAttachment(i); a && !a->sprite.empty()) base = i;
    const std::size_t cut = pose.rfind('/');
    // The part after the last slash names the frame: "Nurse/stand" gives "stand", and a part
    // sprite "Nurse/tray" is then looked up as "Nurse/tray/stand".
    const std::string frame = cut == std::string::npos ? std::string() : pose.substr(cut + 1);
    if (base < 0 || frame.rfind("lie", 0) == 0) return {};
    int width = 0, height = 0;
    if (!SpriteImages::SizeOf(pose, width, height)) return {};
    std::vector<SpriteImages::Layer> layers;
    // The name is built up from the pose and each layer's picture and offset, so the same outfit
    // in the same pose arrives at the same name on every call.
    std::string name = "#figure|" + pose;
    for (int i = base + 1; i < skeleton.slotCount(); ++i) {
        const Attachment* a = skeleton.CurrentAttachment(i);
        if (!a || a->sprite.empty() || a->width <= 0 || a->height <= 0) continue;
        std::string picture = a->sprite + "/" + frame;
        if (!HasArt(picture)) picture = a->sprite + "/stand";
        if (!HasArt(picture)) continue;
        // Places are stored as fractions and scaled to the pose picture's size here: x 0.25 on a
        // picture 200 wide becomes 50.
        layers.push_back({picture, a->x * width, a->y * height, a->width * width, a->height * height});
        name += "|" + picture + "@" + std::to_string(a->x) + "," + std::to_string(a->y);
    }
    // An empty result is no error for the caller: Fill then shows the plain pose picture.
    if (layers.empty() || !SpriteImages::AddComposed(name, pose, layers)) return {};
    return name;
}

// Skeleton::CurrentAnimation without the copy.
std::string_view ShownAnimation(const Skeleton& skeleton) {
    // Searched from the back, so the last entry that names an animation wins. ShownTime must keep
    // the same rule, or the time would belong to another animation.
    for (auto it = skeleton.shown().rbegin(); it != skeleton.shown().rend(); ++it)
        if (!it->animation.empty()) return it->animation;
    return {};
}

float ShownTime(const Skeleton& skeleton) {
    for (auto it = skeleton.shown().rbegin(); it != skeleton.shown().rend(); ++it)
        if (!it->animation.empty()) return it->time;
    return 0;
}

// Choosing a pose asks for art under several names; the answer only changes with the art, so it is
// kept per base and animation.
struct ChoiceKey {
    std::string base, animation;
};
// Orders by base, then by animation. Being transparent, it lets the map be searched with a
// ChoiceLookup of views, so a hit builds no strings.
struct ChoiceLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        const int c = std::string_view(a.base).compare(std::string_view(b.base));
        return c != 0 ? c < 0 : std::string_view(a.animation) < std::string_view(b.animation);
    }
};
struct ChoiceLookup {
    std::string_view base, animation;
};

// Callers keep the address of the result. Map nodes stay put when others are added, so it lasts
// until the art version moves on and the map is cleared; a kept pointer must not be followed after
// that until Read has replaced it.
const FigurePoseChoice& Choice(std::string_view base, std::string_view animation) {
    static auto* kept = new std::map<ChoiceKey, FigurePoseChoice, ChoiceLess>;
    static std::uint64_t art = 0;
    if (art != detail::artVersion) {
        kept->clear();
        art = detail::artVersion;
    }
    if (auto it = kept->find(ChoiceLookup{base, animation}); it != kept->end()) return it->second;
    FigurePoseChoice choice = FigurePoses::Resolve(base, animation, HasArt);
    return kept->emplace(ChoiceKey{std::string(base), std::string(animation)}, std::move(choice))
        .first->second;
}
}  // namespace

bool SkeletonFigure::Read(FigureInputs& in, const Skeleton& skeleton, Color tint) {
    const SkeletonData& data = skeleton.data();
    const std::string_view animation = ShownAnimation(skeleton);
    const float time = ShownTime(skeleton);
    // A fresh FigureInputs has a null data pointer, which matches no skeleton, so the first
    // reading always takes the full path.
    bool same = in.art == detail::artVersion && in.slots == skeleton.slotsStamp() && in.data == &data &&
                in.animation == animation;
    if (!same) {
        // The choice stays valid until the art changes, which the art version above tells.
        in.choice = &Choice(BaseSprite(skeleton), animation);
        // The placeholder depends only on the art and the data's name, so a change of slots or
        // animation leaves it alone.
        if (in.art != detail::artVersion || in.data != &data)
            in.placeholder = Sprite::Named(data.name.empty() ? "skeleton" : data.name);
        in.art = detail::artVersion;
        in.slots = skeleton.slotsStamp();
        in.data = &data;
        in.animation.assign(animation);
    }
    // The pose may alternate between frames as time passes, so the sprite is picked on each
    // reading even when the choice is unchanged. An empty string means there is no pose art and
    // leads Fill to the placeholder.
    const std::string* sprite = &in.choice->SpriteAt(time);
    // For a pose without motion the time is held at 0; otherwise the running clock would make each
    // reading differ and force a refill.
    const float shownTime = !sprite->empty() && in.choice->pose.motion != FigureMotion::None ? time : 0.f;
    const Color color = Mul(Mul(data.color, skeleton.color()), tint);
    // Composing looks up several pictures, so it is redone only when the choice inputs or the
    // frame changed, not for a new time or colour.
    if (!same || in.sprite != sprite)
        in.composed = sprite->empty() ? std::string() : Composed(skeleton, *sprite);
    // Sprites are compared by address, which works because the strings live in the kept choice.
    // The time is compared bit by bit, so even a NaN equals itself.
    same = same && in.sprite == sprite && std::memcmp(&in.time, &shownTime, sizeof shownTime) == 0 &&
           in.color == color;
    in.sprite = sprite;
    in.time = shownTime;
    in.color = color;
    return same;
}

void SkeletonFigure::Fill(DrawItem& item, const FigureInputs& in, const Skeleton& skeleton,
                          const Vec2 corners[4]) {
    item.vertices.clear();
    item.indices.clear();
    item.texture.clear();
    const Color color = in.color;
    if (!in.sprite->empty()) {
        Vec2 placed[4];
        // The corners are moved by the pose's motion at the time Read stored, so a still pose is
        // placed as at time 0.
        FigurePoses::Place(in.choice->pose, in.time, corners, placed);
        item.texture = in.composed.empty() ? *in.sprite : in.composed;
        item.text.reset();
        AppendImageQuad(item, placed, color);
        return;
    }
    SpriteDrawOptions options;
    options.tint = color;
    options.label = false;
    PlaceholderArt::Append(item, in.placeholder, corners, options);

    const Vec2 right = corners[3] - corners[0], up = corners[1] - corners[0];
    const float w = right.Length(), h = up.Length();
    // Figures under 12 units in either direction get no label. This also keeps zero lengths away
    // from the divisions by w and h below.
    if (w < 12 || h < 12) {
        item.text.reset();
        return;
    }
    const std::string_view lines[2] = {
        in.animation.empty() ? std::string_view("-") : std::string_view(in.animation),
        skeleton.skinName().empty() ? std::string_view("default") : std::string_view(skeleton.skinName())};
    // The text size follows the height within limits: a height of 50 asks for 6 and gets 9, a
    // height of 300 asks for 36 and gets 24.
    int size = static_cast<int>(std::clamp(h * 0.12f, 9.f, 24.f));
    float widest = 0;
    for (const auto& l : lines) widest = std::max(widest, Fonts::Measure(kFont, size, l).x);
    // Shrinks the text so the wider line fills 95% of the width, but not below 7: size 20
    // measuring 190 on a width of 100 becomes 10.
    if (widest > w * 0.95f && widest > 0) size = std::max(7, static_cast<int>(size * w * 0.95f / widest));
    const float lineHeight = Fonts::LineHeight(kFont, size);
    // Filled in place: the runs and their strings keep their storage from the last fill.
    TextDraw& text = item.text ? *item.text : item.text.emplace();
    text.runs.resize(2);
    text.xAxis = right / w;
    // Negated because the corners have y up while text lines advance downwards; the second run's
    // positive offset then lands below the first.
    text.yAxis = up / (-h);
    // Centred on the figure, one line above the other.
    const Vec2 centre = corners[0] + right * 0.5f + up * 0.5f;
    // Going back one line height along the downward axis raises the start, so the two lines lie
    // evenly about the centre.
    text.origin = centre - text.yAxis * lineHeight;
    text.colorOverride.reset();
    text.alpha = 1;
    const Color ink{0.08f, 0.08f, 0.08f, color.a};
    for (int i = 0; i < 2; ++i) {
        const Vec2 extent = Fonts::Measure(kFont, size, lines[i]);
        TextRun& run = text.runs[static_cast<std::size_t>(i)];
        run.text.assign(lines[i]);
        run.font.assign(kFont);
        run.size = size;
        run.color = ink;
        // Half the run's own width to the left centres each line separately.
        run.position = {-extent.x / 2, i * lineHeight};
        run.width = extent.x;
        run.height = extent.y;
    }
}

void SkeletonFigure::Append(DrawItem& item, const Skeleton& skeleton, const Vec2 corners[4], Color tint) {
    FigureInputs inputs;
    Read(inputs, skeleton, tint);
    // Fill clears what it is given, so it may write straight into the item only when the item is
    // still empty.
    if (item.vertices.empty() && item.indices.empty() && item.texture.empty() && !item.text) {
        Fill(item, inputs, skeleton, corners);
        return;
    }
    DrawItem figure;
    Fill(figure, inputs, skeleton, corners);
    // Appended after what the item already holds.
    const int base = static_cast<int>(item.vertices.size());
    item.vertices.insert(item.vertices.end(), figure.vertices.begin(), figure.vertices.end());
    // Indices count from the figure's first vertex and must be shifted past those already there:
    // with 4 vertices present, index 2 becomes 6.
    for (int i : figure.indices) item.indices.push_back(base + i);
    if (!figure.texture.empty()) item.texture = std::move(figure.texture);
    if (figure.text) item.text = std::move(figure.text);
}

}  // namespace engine
