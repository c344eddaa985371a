/*
 * Checks the two steps that turn a figure's animation name into a picture. FigurePoses::Choose
 * takes a base name, an animation name and a time and picks a sprite, a facing, a lying flag and a
 * motion; FigurePoses::Place then applies that pose to the four corners of a quad. Both are called
 * directly with plain values, so no world, renderer or image is needed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/FigurePose.h"

namespace engine {
namespace {

// Pose art of one patient look, as the art tool writes it.
const std::set<std::string> kArt = {"P/stand",  "P/stand_wait", "P/stand_angry", "P/stand_happy",
                                    "P/walk_1", "P/walk_2",     "P/walkback_1",  "P/walkback_2",
                                    "P/sit",    "P/sit_angry",  "P/lie",         "P/lie_angry",
                                    "D/stand",  "D/work_1",     "D/work_2",      "M/lv1"};
// Handed to Choose as its question whether a sprite exists, so the fallbacks in the table follow
// from what kArt lists and what it leaves out.
bool Exists(const std::string& name) { return kArt.count(name) > 0; }

struct PoseCase {
    const char* base;
    const char* animation;
    float time;
    const char* sprite;
    bool mirrored;
    bool lying;
    FigureMotion motion;
};

TEST(FigurePoses, AnimationNamesPickPoseArt) {
    // Walk frames take turns: the first at 0.05 s, the second at 0.25, the first again at 0.45.
    // Left-going names mirror the art, while walkUp and walkOut use the walkback frames and only
    // walkOut mirrors them. Where a mood has no art for its posture, as with "Sithappy", the plain
    // posture is shown. "M/lv1" is itself the name of an image, so it is used as it stands.
    const PoseCase cases[] = {
        {"P", "order2", 0, "P/stand", false, false, FigureMotion::None},
        {"P", "waiting2", 0, "P/stand_wait", false, false, FigureMotion::Wait},
        {"P", "angry2", 0, "P/stand_angry", false, false, FigureMotion::Angry},
        {"P", "walkRight", 0.05f, "P/walk_1", false, false, FigureMotion::Walk},
        {"P", "walkRight", 0.25f, "P/walk_2", false, false, FigureMotion::Walk},
        {"P", "walkRight", 0.45f, "P/walk_1", false, false, FigureMotion::Walk},
        {"P", "walkLeft", 0, "P/walk_1", true, false, FigureMotion::Walk},
        {"P", "walkUp", 0, "P/walkback_1", false, false, FigureMotion::Walk},
        {"P", "walkOut", 0.3f, "P/walkback_2", true, false, FigureMotion::Walk},
        {"P", "lay", 0, "P/lie", false, true, FigureMotion::None},
        {"P", "laywaiting", 0, "P/lie", false, true, FigureMotion::Wait},  // no lie_wait art: plain lying
        {"P", "layangry", 0, "P/lie_angry", false, true, FigureMotion::Angry},
        {"P", "sitwaiting", 0, "P/sit", false, false, FigureMotion::Wait},
        {"P", "happy", 0, "P/stand_happy", false, false, FigureMotion::None},
        {"P", "Sithappy", 0, "P/sit", false, false, FigureMotion::None},
        {"D", "workLeft", 0.25f, "D/work_2", true, false, FigureMotion::Work},
        {"D", "win", 0, "D/stand", false, false, FigureMotion::None},  // no happy art: standing
        {"D", "", 0, "D/stand", false, false, FigureMotion::None},
        {"M/lv1", "Lv1_action", 0, "M/lv1", false, false, FigureMotion::Work},  // a machine pulses
        {"M/lv1", "Lv1_idle", 0, "M/lv1", false, false, FigureMotion::None},
    };
    for (const auto& c : cases) {
        const FigurePose pose = FigurePoses::Choose(c.base, c.animation, c.time, Exists);
        EXPECT_EQ(pose.sprite, c.sprite) << c.base << " " << c.animation << " at " << c.time;
        EXPECT_EQ(pose.mirrored, c.mirrored) << c.animation;
        EXPECT_EQ(pose.lying, c.lying) << c.animation;
        EXPECT_EQ(pose.motion, c.motion) << c.animation;
    }
}

// The motion comes from the animation's name alone, so a figure without art can still move. The
// capital in "WalkLeft" shows that case does not matter here.
TEST(FigurePoses, WithoutArtNoSpriteButStillAMotion) {
    for (const char* base : {"", "Missing"}) {
        const FigurePose pose = FigurePoses::Choose(base, "WalkLeft", 0, Exists);
        EXPECT_TRUE(pose.sprite.empty()) << base;
        EXPECT_EQ(pose.motion, FigureMotion::Walk);
    }
}

TEST(FigurePoses, PlacementLaysLyingArtOnItsPointAndMirrorsLeftFacing) {
    // Corners run bottom left, top left, top right, bottom right: 50 wide, 90 tall, with the foot
    // centre at (25, 0).
    const Vec2 quad[4] = {{0, 0}, {0, 90}, {50, 90}, {50, 0}};
    Vec2 out[4];
    FigurePose lying;
    lying.lying = true;
    FigurePoses::Place(lying, 0, quad, out);
    // Laid down, the bottom edge takes the old height of 90 and the side the old width of 50. The
    // middle stays at x = 25, and the quad reaches from 25 below the point to 25 above it.
    EXPECT_FLOAT_EQ((out[3] - out[0]).Length(), 90);  // landscape, same foot centre
    EXPECT_FLOAT_EQ((out[1] - out[0]).Length(), 50);
    EXPECT_FLOAT_EQ((out[0].x + out[3].x) / 2, 25);
    EXPECT_FLOAT_EQ((out[0].y + out[1].y) / 2, 0);  // centred on the point it lies at, not above it

    FigurePose left;
    left.mirrored = true;
    FigurePoses::Place(left, 0, quad, out);
    EXPECT_GT(out[0].x, out[3].x);  // the image's left edge is drawn on the right

    // Walking bobs and working pulses over time; a calm pose stays put.
    FigurePose walk, work, calm;
    walk.motion = FigureMotion::Walk;
    work.motion = FigureMotion::Work;
    Vec2 a[4], b[4];
    // The sample times are chosen where the movement is visible: the walk has lifted the feet off
    // 0, and the work pulse has widened the bottom edge beyond 50.
    FigurePoses::Place(walk, 0.1f, quad, a);
    EXPECT_GT(a[0].y, 0);
    FigurePoses::Place(work, 0.125f, quad, b);
    EXPECT_GT((b[3] - b[0]).Length(), 50);
    FigurePoses::Place(calm, 0.37f, quad, a);
    // Exact equality: without a motion the time must not touch the corners at all.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], quad[i]);
}

}  // namespace
}  // namespace engine
