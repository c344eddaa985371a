// The committed art against what refers to it: the art tool's manifest and its scene sprite lists, the
// hospital templates and the skeleton figures. Also proves the tool still gives the committed sprites.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/SourceDir.h"
#include "game/patients/OrderIds.h"
#include "tests/support/PngImage.h"

namespace {

namespace fs = std::filesystem;

fs::path Source() { return fs::path(engine::SourceDir()); }

// A missing file is reported as a failure but does not stop the test. Parsing runs without
// exceptions, so bad JSON comes back as a discarded value that the caller has to check.
engine::Json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return engine::Json::parse(in, nullptr, false);
}

const engine::Json& Manifest() {
    static const engine::Json manifest = ReadJson(Source() / "tools/art/manifest.json");
    return manifest;
}

// Accepts names such as "Sprites/Patients/skin7/walk_1" and "Res3/Item/Stick2". A name that starts
// with "Res" but has no "/Item/" is not taken for a sprite.
bool IsSpriteName(const std::string& s) {
    return s.rfind("Sprites/", 0) == 0 || (s.rfind("Res", 0) == 0 && s.find("/Item/") != std::string::npos);
}

// Every sprite-like string anywhere in a JSON tree.
void CollectNames(const engine::Json& j, std::set<std::string>& out) {
    // Only values are looked at, not the keys of objects. Numbers, booleans and null add nothing,
    // and the set drops repeated names.
    if (j.is_string()) {
        if (IsSpriteName(j.get<std::string>())) out.insert(j.get<std::string>());
    } else if (j.is_structured()) {
        for (const auto& v : j) CollectNames(v, out);
    }
}

bool HasPng(const std::string& name) { return fs::exists(Source() / "assets/Resources" / (name + ".png")); }

TEST(Art, EveryManifestSpriteIsAPngOfItsSize) {
    // Stops here when the manifest did not parse, because at() on a discarded value would throw.
    ASSERT_FALSE(Manifest().is_discarded());
    int count = 0;
    for (const auto& [group, sprites] : Manifest().at("groups").items()) {
        for (const auto& s : sprites) {
            const std::string name = s.at("name");
            testsupport::PngImage png((Source() / "assets/Resources" / (name + ".png")).string());
            ASSERT_TRUE(png.ok()) << name << " does not decode";
            EXPECT_EQ(png.width(), s.at("size")[0].get<int>()) << name;
            EXPECT_EQ(png.height(), s.at("size")[1].get<int>()) << name;
            EXPECT_FALSE(s.at("meaning").get<std::string>().empty()) << name;
            ++count;
        }
    }
    // Without this an empty manifest would pass, as the loops would check nothing.
    EXPECT_GT(count, 0);
}

TEST(Art, ScenesAndCatalogueNameOnlyDrawnSprites) {
    std::set<std::string> names;
    CollectNames(Manifest().at("catalogue"), names);
    const fs::path hospitals = Source() / "assets/Resources/Prefabs/Hospital";
    // The iterator throws on a missing folder, so it is skipped then and the names come from the
    // catalogue alone.
    if (fs::exists(hospitals))
        for (const auto& e : fs::recursive_directory_iterator(hospitals))
            if (e.path().extension() == ".json") CollectNames(ReadJson(e.path()), names);
    ASSERT_FALSE(names.empty());
    for (const auto& n : names) EXPECT_TRUE(HasPng(n)) << n << " is referenced but has no image";
}

TEST(Art, CatalogueListsCoverEveryIndexTheGameReads) {
    const auto& c = Manifest().at("catalogue");
    const auto& service = c.at("CusController._SpritesService");
    // This list is keyed by the item id written as text, not by position, so a missing id is a
    // missing key.
    for (int id = 1; id <= 25; ++id)
        EXPECT_TRUE(service.contains(std::to_string(id))) << "service item " << id;
    for (const char* list : {"CusController._SpritesMedicalRecorde", "CusController._SpritesTube",
                             "CusController._SpritesTubeFinish", "CusController._SpritesTubeEvaluateTest",
                             "CusController._SpritesECG", "DoctorController._SpritesDoctor"})
        EXPECT_GE(c.at(list).size(), 6u) << list;  // indexed by sickness 1..5
    for (int h = 1; h <= 7; ++h)
        for (int s = 1; s <= 6; ++s) {
            const std::string name = "Res" + std::to_string(h) + "/Item/Stick" + std::to_string(s);
            EXPECT_TRUE(HasPng(name)) << name;
        }
    const auto& hud = c.at("HUD (UIGameplay)");
    EXPECT_GE(hud.at("_Spr_Icon").size(), 8u);
    EXPECT_GE(hud.at("_Spr_Complete").size(), 4u);
    EXPECT_GE(hud.at("_Spr_Topbar").size(), 3u);
    EXPECT_GE(hud.at("_Spr_proces").size(), 2u);
}

// Every id the tray or a bubble can show, through the game's own lookup, lands on a drawn sprite.
TEST(Art, EveryCatalogueIdDrawsAnImage) {
    using game::OrderIds::SpriteList;
    const auto& c = Manifest().at("catalogue");
    // Turns the list and index the game's lookup gives into a sprite name from the manifest.
    // Service items are found by key, the other lists by position. An unknown key, an index out of
    // range or no list gives an empty name, which the test below reports as a failure.
    auto nameOf = [&](game::OrderIds::SpriteRef ref) -> std::string {
        const char* list = nullptr;
        switch (ref.list) {
            case SpriteList::Service: {
                const auto& service = c.at("CusController._SpritesService");
                const std::string key = std::to_string(ref.index);
                return service.contains(key) ? service.at(key).get<std::string>() : "";
            }
            case SpriteList::MedicalRecord:
                list = "CusController._SpritesMedicalRecorde";
                break;
            case SpriteList::Tube:
                list = "CusController._SpritesTube";
                break;
            case SpriteList::TubeFinish:
                list = "CusController._SpritesTubeFinish";
                break;
            case SpriteList::TubeEvaluateTest:
                list = "CusController._SpritesTubeEvaluateTest";
                break;
            case SpriteList::ECG:
                list = "CusController._SpritesECG";
                break;
            case SpriteList::None:
                return "";
        }
        const auto& names = c.at(list);
        return ref.index >= 0 && ref.index < static_cast<int>(names.size())
                   ? names[ref.index].get<std::string>()
                   : "";
    };
    std::vector<int> ids = {100, 220, 250};
    for (int i = 1; i <= 25; ++i) ids.push_back(i);
    // Each base adds five ids, one for each sickness: 70 gives 71 to 75. With the 25 service items
    // and the three single ids that makes 53 ids, each looked up for all five sicknesses, because
    // the sprite may depend on the patient as well as on the id.
    for (int base : {70, 100, 110, 250, 350})
        for (int s = 1; s <= 5; ++s) ids.push_back(base + s);
    for (int id : ids)
        for (int sick = 1; sick <= 5; ++sick) {
            const game::OrderIds::SpriteRef ref = game::OrderIds::SpriteOf(id, sick);
            ASSERT_NE(ref.list, SpriteList::None) << "id " << id;
            const std::string name = nameOf(ref);
            EXPECT_TRUE(!name.empty() && HasPng(name))
                << "id " << id << " sickness " << sick << ": '" << name << "'";
        }
}

// An attachment names a folder rather than a picture, so the pose is added to it:
// "Sprites/Patients/skin7" needs a "stand" image inside.
TEST(Art, FiguresLoadAndEverySkinHasAStandingPose) {
    int figures = 0;
    for (const auto& e : fs::directory_iterator(Source() / "assets/Resources/Figures")) {
        auto data = engine::SkeletonData::FromJson(ReadJson(e.path()));
        ASSERT_TRUE(data) << e.path();
        EXPECT_FALSE(data->animations.empty()) << e.path();
        for (const auto& skin : data->skins)
            for (const auto& [key, attachment] : skin.attachments())
                EXPECT_TRUE(HasPng(attachment.sprite + "/stand")) << e.path() << " skin " << skin.name();
        ++figures;
    }
    EXPECT_GE(figures, 9);
}

// A patient figure made from the committed data shows its pose art: the frames of a walk alternate, a
// walk to the left is mirrored, and lying shows the lying picture.
TEST(Art, PatientFigureDrawsItsPoseArt) {
    engine::World::Reset();
    auto* object = engine::GameObject::Create("patient");
    // The object is inactive while data and skin are set, so that the figure first comes alive
    // with both in place.
    object->SetActive(false);
    auto* figure = object->AddComponent<engine::SkeletonAnimation>();
    figure->SetSkeletonData(engine::SkeletonDataCache::Load("Figures/Patient0"));
    figure->SetInitialSkin("skin7");
    object->SetActive(true);
    ASSERT_TRUE(figure->valid());
    // Corners run from bottom left over top left and top right to bottom right, so vertex 0 is on
    // the left and vertex 3 on the right.
    const engine::Vec2 quad[4] = {{0, 0}, {0, 90}, {50, 90}, {50, 0}};
    auto shown = [&] {
        engine::DrawItem item;
        figure->UpdatePose();
        engine::SkeletonFigure::Append(item, *figure->skeleton(), quad, engine::Color::White());
        return item;
    };
    figure->state()->SetAnimation(0, "walkLeft", true);
    const engine::DrawItem first = shown();
    EXPECT_EQ(first.texture, "Sprites/Patients/skin7/walk_1");
    ASSERT_EQ(first.vertices.size(), 4u);
    // In the quad vertex 0 has x 0 and vertex 3 has x 50; finding them the other way round shows
    // that the picture was flipped.
    EXPECT_GT(first.vertices[0].position.x, first.vertices[3].position.x);  // mirrored
    // Four steps of 1/16 s add up to exactly a quarter of a second, by which time the walk shows
    // its second frame.
    for (int i = 0; i < 4; ++i) engine::World::Step(1.f / 16);
    EXPECT_EQ(shown().texture, "Sprites/Patients/skin7/walk_2");
    figure->state()->SetAnimation(0, "layangry", true);
    EXPECT_EQ(shown().texture, "Sprites/Patients/skin7/lie_angry");
    engine::World::Reset();
}

TEST(Art, ToolStillGivesTheCommittedSprites) {
    // The path is quoted because the source folder may contain spaces. The test needs python3 on
    // the machine: if it cannot be started, the result is not 0 and the test fails as well.
    const std::string command = "python3 \"" + (Source() / "tools/art/build.py").string() + "\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/art/build.py and commit its output";
}

}  // namespace
