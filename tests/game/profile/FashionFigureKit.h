#pragma once
// A small rig for the outfit tests: every skin names its own attachment in its slot, so what a slot
// shows tells which skin put it there. Slot lists are set directly, as the name table would.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Json.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "tests/support/FreshPlayer.h"

namespace fashiontest {

inline const char* const kSlots[] = {"body", "head", "bangs", "hair", "leg", "accessory", "tray"};

// Items 0..2 of each list; "Skin/Full" covers every slot but the tray; accessory 1 also dresses the
// hair (added after the hair, so it wins); trays T1..T5.
inline std::shared_ptr<const engine::SkeletonData> Rig() {
    engine::Json slots = engine::Json::array(), skins = engine::Json::array();
    for (const char* slot : kSlots) slots.push_back({{"name", slot}, {"bone", "root"}, {"attachment", slot}});
    auto add = [&](const std::string& name, engine::Json attachments) {
        skins.push_back({{"name", name}, {"attachments", std::move(attachments)}});
    };
    engine::Json full = engine::Json::object();
    for (const char* slot : kSlots)
        if (std::string(slot) != "tray") full[slot] = {{slot, {{"name", "full"}}}};
    add("Skin/Full", full);
    const std::pair<const char*, const char*> lists[] = {{"H", "head"}, {"B", "bangs"}, {"R", "hair"},
                                                         {"D", "body"}, {"L", "leg"},   {"A", "accessory"}};
    for (const auto& [prefix, slot] : lists)
        for (int k = 0; k < 3; ++k) {
            const std::string name = prefix + std::to_string(k);
            engine::Json a = {{slot, {{slot, {{"name", name}}}}}};
            if (name == "A1") a["hair"] = {{"hair", {{"name", "A1"}}}};
            add(name, a);
        }
    for (int n = 1; n <= 5; ++n)
        add("Khay/KhayLv" + std::to_string(n), {{"tray", {{"tray", {{"name", "T" + std::to_string(n)}}}}}});
    return engine::SkeletonDataCache::From(engine::Json{{"name", "Rig"},
                                                        {"bones", {"root"}},
                                                        {"slots", slots},
                                                        {"skins", skins},
                                                        {"animations", {{"Idle", {{"duration", 1.0}}}}}});
}

inline std::vector<std::string> Names(const char* prefix, int count = 3) {
    std::vector<std::string> out;
    for (int k = 0; k < count; ++k) out.push_back(prefix + std::to_string(k));
    return out;
}

class FashionTest : public testsupport::FreshPlayerTest {
protected:
    void SetUp() override {
        FreshPlayerTest::SetUp();
        SetNames(3);
        data = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    }
    void TearDown() override {
        SetNames(0);
        FreshPlayerTest::TearDown();
    }
    static void SetNames(int count) {
        game::GameSetting::Head = Names("H", count);
        game::GameSetting::Bangs = Names("B", count);
        game::GameSetting::Hair = Names("R", count);
        game::GameSetting::Body = Names("D", count);
        game::GameSetting::Leg = Names("L", count);
        game::GameSetting::Accessory = Names("A", count);
    }
    // A figure on a new object, its data given and its skeleton built.
    static engine::SkeletonAnimation* Figure(const char* name = "Figure") {
        auto* figure = engine::GameObject::Create(name)->AddComponent<engine::SkeletonAnimation>();
        figure->SetSkeletonData(Rig());
        figure->SetAnimationName("Idle");
        figure->Initialize(true);
        return figure;
    }
    // What a slot shows ("" for nothing).
    static std::string Shown(engine::SkeletonHost* figure, const char* slot) {
        const engine::Skeleton* skeleton = figure->skeleton();
        const engine::Attachment* a = skeleton->CurrentAttachment(skeleton->FindSlot(slot));
        return a ? a->name : std::string();
    }
    void Wear(int headId, int bodyId, int shoesId, int accessoryId) {
        game::DataFashion& fashion = data->m_DataFashion();
        fashion.currentHead(headId);
        fashion.currentBody(bodyId);
        fashion.currentShoes(shoesId);
        fashion.currentAccessory(accessoryId);
    }
    static void Frame(float seconds = 1.f / 60.f) { engine::World::Step(seconds); }

    game::DataManager* data = nullptr;
};

}  // namespace fashiontest
