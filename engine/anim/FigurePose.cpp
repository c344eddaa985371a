/*
 * Reads a posture and a mood out of an animation name, picks the art that fits them best, and
 * bends the figure's quad to suit. Resolve does the name work and the `exists` checks, which don't
 * depend on time; Choose is Resolve plus the frame for one moment. A caller that keeps the
 * FigurePoseChoice can therefore ask SpriteAt per frame. Place then takes the pose and moves the
 * corners by sine waves of time.
 */
#include "engine/anim/FigurePose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Matches anywhere in the text, inside longer words too; the words must be lower case, as the text
// is.
bool Has(const std::string& text, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return text.find(w) != std::string::npos; });
}

struct Reading {
    std::string posture;  // stand, sit, lie, walk, walkback, work
    std::string mood;     // empty, wait, angry, happy
};

// The first match wins, so order decides: a name with both "sit" and "walk" reads as sit. Mood is
// judged apart from posture, so "Sit_Angry" gives sit and angry. "hi" must be the whole name, as
// it also occurs inside words such as "machine".
Reading Read(std::string_view animation) {
    const std::string n = Lower(animation);
    Reading r;
    if (Has(n, {"lay", "lie"}))
        r.posture = "lie";
    else if (Has(n, {"sit"}))
        r.posture = "sit";
    else if (Has(n, {"walk"}))
        r.posture = Has(n, {"up", "out"}) ? "walkback" : "walk";
    else if (Has(n, {"work", "clean", "trash", "vending", "action", "aniserver"}))
        r.posture = "work";
    else
        r.posture = "stand";
    if (Has(n, {"angry", "lose", "ohno"}))
        r.mood = "angry";
    else if (Has(n, {"waiting"}))
        r.mood = "wait";
    else if (Has(n, {"happy", "win"}) || n == "hi")
        r.mood = "happy";
    return r;
}

// Posture goes before mood: an angry walk bobs like any walk. A happy mood has no motion of its
// own.
FigureMotion MotionOf(const Reading& r) {
    if (r.posture == "walk" || r.posture == "walkback") return FigureMotion::Walk;
    if (r.posture == "work") return FigureMotion::Work;
    if (r.mood == "angry") return FigureMotion::Angry;
    if (r.mood == "wait") return FigureMotion::Wait;
    return FigureMotion::None;
}

}  // namespace

const std::string& FigurePoseChoice::SpriteAt(float time) const {
    if (frames.empty()) return pose.sprite;
    // With three frames, time 0.7 is step 3 and wraps to the first frame. Negative times count as
    // 0, since a negative remainder would be a bad index.
    const int frame = static_cast<int>(std::floor(std::max(0.f, time) / FigurePoses::kFrameSeconds)) %
                      static_cast<int>(frames.size());
    return frames[static_cast<std::size_t>(frame)];
}

FigurePoseChoice FigurePoses::Resolve(std::string_view base, std::string_view animation,
                                      const std::function<bool(const std::string&)>& exists) {
    const Reading r = Read(animation);
    const std::string lower = Lower(animation);
    FigurePoseChoice choice;
    FigurePose& pose = choice.pose;
    pose.motion = MotionOf(r);
    pose.mirrored = Has(lower, {"left", "out"});
    // Motion and mirroring are already set, so a figure without a base still gets them.
    if (base.empty()) return choice;
    const std::string prefix = std::string(base) + "/";
    // Numbered frames first, then the posture with its mood, the bare posture, and standing.
    while (choice.frames.size() < 8) {
        std::string frame = prefix + r.posture + "_" + std::to_string(choice.frames.size() + 1);
        if (!exists(frame)) break;
        choice.frames.push_back(std::move(frame));
    }
    if (!choice.frames.empty()) {
        pose.lying = r.posture.rfind("lie", 0) == 0;
        return choice;
    }
    // Best match first: sit with angry tries sit_angry, sit, stand_angry, stand.
    std::vector<std::string> candidates;
    if (!r.mood.empty()) candidates.push_back(r.posture + "_" + r.mood);
    candidates.push_back(r.posture);
    if (!r.mood.empty()) candidates.push_back("stand_" + r.mood);
    candidates.push_back("stand");
    for (const auto& c : candidates) {
        if (!exists(prefix + c)) continue;
        pose.sprite = prefix + c;
        // Taken from the art found, not from the posture asked for: a lie that falls back to stand
        // stays upright.
        pose.lying = c.rfind("lie", 0) == 0;
        return choice;
    }
    // A machine's art is one picture per look: it stays and only moves.
    if (exists(std::string(base))) pose.sprite = std::string(base);
    return choice;
}

FigurePose FigurePoses::Choose(std::string_view base, std::string_view animation, float time,
                               const std::function<bool(const std::string&)>& exists) {
    FigurePoseChoice choice = Resolve(base, animation, exists);
    if (!choice.frames.empty()) choice.pose.sprite = choice.SpriteAt(time);
    // A member of a local isn't moved implicitly on return, hence the explicit move.
    return std::move(choice.pose);
}

void FigurePoses::Place(const FigurePose& pose, float time, const Vec2 in[4], Vec2 out[4]) {
    // The quad is treated as a parallelogram given by two edges and the middle of its bottom edge;
    // in[2] isn't read.
    Vec2 right = in[3] - in[0], up = in[1] - in[0];
    Vec2 foot = in[0] + right * 0.5f;
    const float w = right.Length(), h = up.Length();
    if (pose.lying && w > 0 && h > 0) {
        // The long side along the ground, centred on the point it lies at (the middle of a bed), so the
        // body lies on the mattress instead of floating above it.
        const Vec2 r = right * (h / w), u = up * (w / h);
        right = r;
        up = u;
        foot = foot - up * 0.5f;
    }
    Vec2 shift{0, 0};
    float sx = 1, sy = 1;
    switch (pose.motion) {
        case FigureMotion::Walk:
            // The absolute value keeps the bob above the ground and gives two bobs per 0.4 s, each
            // up to 4% of the height.
            shift = up * (0.04f * std::fabs(std::sin(2 * kPi * time / 0.4f)));
            break;
        case FigureMotion::Work:
            sx = 1 + 0.04f * std::sin(2 * kPi * time / 0.5f);
            // Width and height change in opposite ways: 1.04 wide goes with 0.96 high.
            sy = 2 - sx;
            break;
        case FigureMotion::Wait:
            sy = 1 + 0.02f * std::sin(2 * kPi * time / 1.6f);
            break;
        case FigureMotion::Angry:
            shift = right * (0.03f * std::sin(2 * kPi * time / 0.12f));
            break;
        case FigureMotion::None:
            break;
    }
    right = right * sx;
    up = up * sy;
    const Vec2 left = foot + shift - right * 0.5f, rightFoot = foot + shift + right * 0.5f;
    // The corner order of `out` stays, but left and right places are swapped, which flips the
    // picture.
    if (pose.mirrored) {
        out[0] = rightFoot;
        out[1] = rightFoot + up;
        out[2] = left + up;
        out[3] = left;
    } else {
        out[0] = left;
        out[1] = left + up;
        out[2] = rightFoot + up;
        out[3] = rightFoot;
    }
}

}  // namespace engine
