/*
 * Builds a hospital as a JSON tree, turns it into live objects and gives tests typed access to the
 * results. Spec supplies the device layout, and BuildStations adds the drugstore and driver to its
 * template before instantiating it. The accessors then read that live hospital, so BuildStations
 * has to run before them.
 */
#pragma once
// A bench hospital with three medicine shelves and the drugstore's pharmacist, the stock stations and
// the bin, built from the level bench's fixture hospital plus the drugstore object.
#include "game/core/ConnectDB.h"
#include "game/devices/DevicesConverters.h"
#include "game/devices/DevicesDrugstores.h"
#include "game/devices/DevicesTools.h"
#include "game/devices/DevicesTrashCan.h"
#include "game/devices/DevicesWater.h"
#include "game/devices/TypeMedicine.h"
#include "tests/support/LevelBench.h"

namespace stations {

using testsupport::BenchDevice;
using testsupport::BenchHospital;

class StationsBench : public testsupport::LevelBench {
protected:
    // Shelves 1 (_Tuyp), 3 (_LoThuoc) and 6 (_Vi), the tool station 4, the water station 5, the needle
    // sterilizer 8 and the bin 12; every device unlocked at level 1.
    static BenchHospital Spec() {
        BenchHospital h;
        h.devices = {{1, "TypeMedicine", 1, 0, 0, "1", 0, {-4, 2, 0}},
                     {3, "TypeMedicine", 3, 2, 2, "3", 0, {-3, 2, 0}},
                     {6, "TypeMedicine", 6, 5, 5, "6", 0, {-2, 2, 0}},
                     {4, "DevicesTools", 4, 3, 3, "4", 0, {0, 2, 0}},
                     {5, "DevicesWater", 5, 4, 4, "5", 0, {1, 2, 0}},
                     {8, "DevicesNeedlesPasteurize", 8, 7, 7, "8", 0, {2, 2, 0}},
                     {12, "DevicesTrashCan", 0, 0, 0, "", 0, {3, 2, 0}}};
        // Each device gets a waypoint half a unit below it, in the same order as the devices: the
        // shelf at (-4, 2) gives (-4, 1.5).
        for (const auto& d : h.devices) h.waypoints.push_back({d.at.x, d.at.y - 0.5f, 0});
        return h;
    }

    // A custom spec must keep devices 1, 3 and 6, because the drugstore's shelf paths name them.
    void BuildStations(const BenchHospital& spec = Spec()) {
        LoadHospitalTables(1);
        game::GameSetting::SpeedDoctorNPC = 2;
        engine::Json tree = spec.ToTemplate();
        // Point runs Vi, Lo, Tuyp, the reverse of the shelf fields above it. Each point stands one
        // unit above its shelf: PointVi at (-2, 3) over shelf 6 at (-2, 2).
        tree["children"].push_back(
            {{"name", "Drugstore"},
             {"components",
              {{{"type", "DevicesDrugstores"},
                {"_animation", "Drugstore/Pharmacist"},
                {"_Tuyp", "Devices/Device1"},
                {"_LoThuoc", "Devices/Device3"},
                {"_Vi", "Devices/Device6"},
                {"Point", {"Drugstore/PointVi", "Drugstore/PointLo", "Drugstore/PointTuyp"}}}}},
             {"children",
              {{{"name", "Pharmacist"},
                {"position", {-3, 3.5, 0}},
                {"components", {{{"type", "SkeletonAnimation"}}}}},
               {{"name", "PointVi"}, {"position", {-2, 3, 0}}},
               {{"name", "PointLo"}, {"position", {-3, 3, 0}}},
               {{"name", "PointTuyp"}, {"position", {-4, 3, 0}}}}}});
        // The tree must be complete here, since later edits to it would not reach the instantiated
        // hospital.
        BenchHospital::AddDriver(tree);
        hospital = engine::Templates::FromJson(tree, "StationsHospital")->Instantiate();
        Frame();
    }

    template <class T>
    T* station(int id) const {
        // Gives null when the device is of another type, so check the result if the id may not
        // match T.
        return dynamic_cast<T*>(device(id));
    }
    game::TypeMedicine* shelf(int id) const { return station<game::TypeMedicine>(id); }
    static game::DevicesDrugstores& drugstore() { return *game::DevicesDrugstores::Instance(); }
    engine::Vec3 PharmacistAt() const { return drugstore()._animation->gameObject()->transform().position(); }
    engine::Vec3 PointOf(const char* name) const {
        // The name must be one of the drugstore's children, such as "PointLo"; the result of Find
        // is used without a null check.
        return hospital->Find(std::string("Drugstore/") + name)->transform().position();
    }
};

}  // namespace stations
