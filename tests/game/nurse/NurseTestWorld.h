#pragma once
// A level scene with the nurse controller, its stand-in nurse and a small waypoint graph drawn by the
// test; frames are stepped by hand on the test clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/devices/Devices.h"
#include "game/devices/DevicesController.h"
#include "game/level/GameController.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/nurse/NursePointHos.h"
#include "game/nurse/NurseShowClick.h"
#include "game/nurse/PathfinderController.h"
#include "tests/support/FreshPlayer.h"

namespace test {

class NurseWorld : public testsupport::FreshPlayerTest {
protected:
    void SetUp() override {
        FreshPlayerTest::SetUp();
        game::GameSetting::IDHospital(1);
        game::GameSetting::isPlayGame = true;
        data = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        audio = engine::GameObject::Create("AudioManager")->AddComponent<game::AudioManager>();
        scene = engine::GameObject::Create("Hospital");
        controller = scene->AddComponent<game::NurseController>();
        nurse = controller->nurseMovement.Get();
        finder = nurse->pathfinder.Get();
        marker = engine::GameObject::Create("Marker", scene);
        marker->SetActive(false);
        marker->AddComponent<game::NurseShowClick>()->txtNurseClick = marker->AddComponent<engine::Text>();
        controller->objShowClick = marker;
    }

    // The level driver on the scene, pointed at the nurse and at the registry (also one made later).
    game::GameController* AddDriver() {
        auto* driver = scene->AddComponent<game::GameController>();
        driver->_NurseController.Set(controller);
        driver->_NurseMovement.Set(nurse);
        if (registry) driver->_DevicesController.Set(registry);
        return driver;
    }
    game::DevicesController& Registry() {
        if (!registry) {
            registry = scene->AddComponent<game::DevicesController>();
            if (auto* driver = scene->GetComponent<game::GameController>())
                driver->_DevicesController.Set(registry);
        }
        return *registry;
    }

    // Waypoints at the given positions joined by the edges; the graph is built at once.
    void Graph(const std::vector<engine::Vec3>& points, const std::vector<game::NodeConnection>& edges) {
        controller->_List_Point.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            engine::GameObject* p = engine::GameObject::Create("Point" + std::to_string(i), scene);
            p->transform().SetPosition(points[i]);
            controller->_List_Point.push_back(p);
        }
        finder->connectionsByHospital[0] = edges;
        finder->Setup();
    }
    // A route table in which every trip between the devices (and from the start point) is a straight
    // walk to the target.
    void StraightRoutes(const std::vector<int>& devices) {
        auto* table = scene->AddComponent<game::NursePointHos1>();
        std::vector<game::NurseRouteMethod> methods;
        for (int start : devices) methods.push_back({start, "Route", {{devices, {}}}});
        methods.push_back({0, "NurseStart", {{devices, {}}}});
        table->SetTable(methods);
        table->nurseMovement = nurse;
        table->_List_Point = controller->_List_Point;
        controller->_NursePointHos = table;
    }
    // A device of the registry that stands at waypoint `node` (or at `point`).
    void Device(int id, int node) { DeviceAt(id, controller->_List_Point[node].Get()); }
    void DeviceAt(int id, engine::GameObject* point) {
        Registry();
        auto* device =
            engine::GameObject::Create("Device" + std::to_string(id), scene)->AddComponent<game::Devices>();
        device->Id_Devices = id;
        device->_PointDevices = point;
        if (registry->_Devices_All.size() <= static_cast<std::size_t>(id))
            registry->_Devices_All.resize(id + 1);
        registry->_Devices_All[id] = device;
    }
    engine::Vec3 Node(int i) const { return controller->_List_Point[i]->transform().position(); }
    void PlaceNurse(engine::Vec3 p) { nurse->transform().SetPosition(p); }
    engine::Vec3 NursePos() const { return nurse->transform().position(); }

    // What a tap on a device does to the queue.
    void Tap(int id) {
        controller->_l_End.push_back(id);
        engine::GameObject* m = engine::Instantiate(controller->objShowClick.Get(), scene);
        m->SetActive(true);
        controller->_L_ObjShowClick.push_back(m);
        controller->LoadTxtClick();
        controller->isRemoveAll = false;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (auto& m : controller->_L_ObjShowClick)
            out.push_back(m->GetComponent<game::NurseShowClick>()->txtNurseClick->text());
        return out;
    }
    static void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::World::Step(dt);
    }
    bool StepsPlaying() const {
        engine::AudioSource* steps = audio->GetChannel("Sound_steps_nurse");
        return steps && steps->isPlaying();
    }

    game::DataManager* data = nullptr;
    game::AudioManager* audio = nullptr;
    engine::GameObject* scene = nullptr;
    engine::GameObject* marker = nullptr;
    game::NurseController* controller = nullptr;
    game::NurseMovement* nurse = nullptr;
    game::PathfinderController* finder = nullptr;
    game::DevicesController* registry = nullptr;
};

}  // namespace test
