// The shipped nurse rigs hold every skin the shipped name table and the tray list name, and each
// uniform draws a picture of its own.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/SkeletonData.h"
#include "game/core/ConnectDB.h"
#include "game/profile/fashion/LoadSkinMCFashion.h"
#include "tests/game/profile/FashionFigureKit.h"

namespace {

// Loads both nurse rigs through the skeleton cache and looks up each skin name that the fashion
// tables and the tray list hold. The tables come from LoadFashionName, so it has to run before a
// list is read.
class RigContent : public fashiontest::FashionTest {};

TEST_F(RigContent, EveryNamedSkinIsInBothRigsAndEachUniformLooksDifferent) {
    game::ConnectDB::LoadFashionName();
    // The other lists are measured against Body, so an empty table would let the loops below pass
    // without checking a name.
    ASSERT_GE(game::GameSetting::Body.size(), 4u);
    for (const char* path : {"Figures/Nurse", "Figures/McFashions"}) {
        auto data = engine::SkeletonDataCache::Load(path);
        ASSERT_TRUE(data) << path;
        ASSERT_TRUE(data->FindSkin("Skin/Full")) << path;
        for (const auto& name : game::LoadSkinMCFashion::tray)
            EXPECT_TRUE(data->FindSkin(name)) << path << name;
        for (const auto* list :
             {&game::GameSetting::Head, &game::GameSetting::Bangs, &game::GameSetting::Hair,
              &game::GameSetting::Body, &game::GameSetting::Leg, &game::GameSetting::Accessory}) {
            ASSERT_EQ(list->size(), game::GameSetting::Body.size());
            for (const auto& name : *list) EXPECT_TRUE(data->FindSkin(name)) << path << " " << name;
        }
        // A set keeps one entry per sprite, so two uniforms sharing a picture, or one without a
        // body attachment, leave it smaller than Body: 4 names with one repeat give 3.
        std::set<std::string> uniforms;
        const int body = data->FindSlot("body");
        ASSERT_EQ(body, 0) << "the figure draws its first slot";
        for (const auto& name : game::GameSetting::Body)
            if (const engine::Attachment* a = data->FindSkin(name)->GetAttachment(body, "body"))
                uniforms.insert(a->sprite);
        EXPECT_EQ(uniforms.size(), game::GameSetting::Body.size()) << path;
    }
}

}  // namespace
