#pragma once
// A first launch in a sandbox: built-in tables, a fresh save and persistent folder, the local server
// (configured only when a test goes online) and a record of the scenes loaded in order. Offline is
// scripted unless a test goes online or runs the default game's sandbox world.
#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "game/core/GameSetting.h"
#include "game/profile/PrivacyPolicyController.h"
#include "game/startup/BundleLinks.h"
#include "game/startup/DataController.h"
#include "game/startup/SceneName.h"
#include "tests/game/core/tables/TableTestEnv.h"
#include "tests/server/LocalServer.h"
#include "tests/support/FreshState.h"

namespace game::startuptest {

inline const std::string kVersionPath = "/files/Corvenna/DBDev/Android/Ver410/hospital.json";
inline const std::string kDatabasePath = "/files/Corvenna/DBDev/Android/Ver410/Database.zip";
inline const std::string kBannerPath = "/cw/Hospital/Android/Bundle/bg_content.png";

// The bytes of a zip holding the given entries.
inline std::string MakeZip(const std::string& path,
                           const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, data] : entries) {
        zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
        zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        sandbox = std::make_unique<test::TableSandbox>();
        server = std::make_unique<testserver::LocalServer>();
        ASSERT_TRUE(server->Start());
        BundleLinks::SetServer("");
        engine::Reachability::SetOverride(false);
        DownloadHandle::Url_Database.clear();
        DownloadHandle::Url_FileConfig.clear();
        GameSetting::strVersion = GameSetting::strState = GameSetting::strForce = "";
        GameSetting::versionDB.clear();
        GameSetting::CurrentSceneMap.clear();
        // A launch starts with no seasonal bundle loaded (an earlier test's would stand in for it).
        GameSetting::assetBundleDecorUI.reset();
        GameSetting::assetDataDecorUI.reset();
        loaded_ = engine::SceneManager::sceneLoaded().Connect(
            [this](engine::Scene& scene, engine::LoadSceneMode) { scenes.push_back(scene.name()); });
    }
    void TearDown() override {
        engine::SceneManager::sceneLoaded().Disconnect(loaded_);
        sandbox.reset();
        server->Stop();
        BundleLinks::SetServer("");
        engine::Reachability::SetOverride(std::nullopt);
        testsupport::ClearRecords();
    }

    // The game's configuration server is the local one, as `--server URL` sets it: its probe decides.
    void Online() {
        engine::Reachability::SetOverride(std::nullopt);
        BundleLinks::SetServer(server->Url(""));
    }
    void Launch() { engine::SceneManager::LoadScene(SceneName::SCENE_DOWNLOAD); }
    static void Frame() { engine::World::Step(1.f / 60); }
    // Steps frames until `done`, at most `frames` of them (and a few seconds of wall time for replies).
    static bool StepUntil(const std::function<bool()>& done, int frames = 3000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int i = 0; i < frames && std::chrono::steady_clock::now() < end; ++i) {
            if (done()) return true;
            // A fresh install asks for the privacy consent first; the player agrees.
            if (PrivacyPolicyController* consent = PrivacyPolicyController::Instance())
                if (engine::Button* agree = consent->btnAgree.Get()) agree->Press();
            Frame();
            if (engine::Http::RunningCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static std::string Active() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->name() : std::string();
    }
    bool ReachesMap(const std::string& map = "MapHos1") {
        return StepUntil([map] { return Active() == map; });
    }
    std::string Persistent(const std::string& name) const { return sandbox->Path("persistent/" + name); }
    void ServeVersionFile(const std::string& json) {
        server->Serve(kVersionPath, testserver::Said(200, json, "application/json"));
    }

    std::unique_ptr<test::TableSandbox> sandbox;
    std::unique_ptr<testserver::LocalServer> server;  // a fresh one per launch: its request log starts empty
    std::vector<std::string> scenes;

private:
    engine::ConnectionId loaded_ = 0;
};

}  // namespace game::startuptest
