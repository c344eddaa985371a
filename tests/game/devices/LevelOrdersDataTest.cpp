// Every order a level can ask for is served by a device of its hospital, unlocked by that level.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/io/Json.h"
#include "game/core/ConnectDB.h"
#include "game/patients/OrderIds.h"

namespace {

// The device ids each hospital's scene holds.
std::set<int> HospitalDevices(int h) {
    // Both ends are included: span(1, 20) holds twenty ids.
    auto span = [](int a, int b) {
        std::set<int> s;
        for (int i = a; i <= b; ++i) s.insert(i);
        return s;
    };
    // The first set is taken by value, so it can be widened and returned without touching the
    // caller's.
    auto join = [](std::set<int> a, const std::set<int>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    switch (h) {
        case 1:
            return span(1, 20);
        case 2:
        case 7:
            return span(1, 22);
        case 3:
        case 5:
            return join(span(1, 20), {23, 24, 25});
        case 4:
            // This hospital has no devices 4, 6 and 7, which is why the range is put together from
            // pieces.
            return join(join({1, 2, 3, 5}, span(8, 20)), {23, 26, 27, 28, 29});
        case 6:
            return join(join(join(span(1, 7), span(9, 12)), span(14, 20)), {24, 30, 31, 32, 33});
        default:
            return {};
    }
}

// Devices that feed order groups 1..3.
const std::set<int> kGroupFeeders[4] = {{}, {1, 3, 6, 23, 28}, {4, 9, 24}, {5, 28}};

engine::Json Table(const std::string& name) {
    // A table that fails to parse is recorded as a failure and replaced by an empty object. ASSERT
    // cannot be used here, since it needs a function that returns void.
    auto json = engine::ParseJson(game::ConnectDB::LoadFileJson(name));
    EXPECT_TRUE(json && json->is_object()) << name;
    return json ? *json : engine::Json::object();
}

TEST(LevelOrdersData, EveryLevelOrderIsServedByAnUnlockedDeviceOfItsHospital) {
    for (int h = 1; h <= 7; ++h) {
        const std::set<int> devices = HospitalDevices(h);
        const engine::Json unlock = Table("LevelUnlock_Hosp" + std::to_string(h));
        // An order without an unlock row gets 0, which passes the comparison with any level from 0
        // up.
        auto unlockLevel = [&](int order) {
            for (const auto& row : unlock["1"])
                if (row["ID_Order"].get<int>() == order) return row["Lv_unlock"].get<int>();
            return 0;
        };
        for (const char* variant : {"Normal", "Hard", "EndLess"}) {
            const std::string name = std::string("CusOrder") + variant + "_" + std::to_string(h);
            const engine::Json table = Table(name);
            ASSERT_FALSE(table.empty()) << name;
            for (const auto& [key, row] : table.items()) {
                const int level = std::stoi(key);
                const bool endless = std::string(variant) == "EndLess";
                for (int id : row["List_ID_Order"].get<std::vector<int>>()) {
                    SCOPED_TRACE(name + " level " + key + " order " + std::to_string(id));
                    // A group id is served if the hospital has at least one of the group's
                    // feeders. Hospital 4 lacks device 4 but has 9, so group 2 is fed there.
                    // Groups then skip the single-device and unlock checks.
                    if (const int group = game::OrderIds::GroupOf(id)) {
                        bool fed = false;
                        for (int d : kGroupFeeders[group]) fed = fed || devices.count(d);
                        EXPECT_TRUE(fed);
                        continue;
                    }
                    const int device = game::OrderIds::ServingDevice(id);
                    EXPECT_NE(device, 0) << "not an order a patient can ask for";
                    EXPECT_TRUE(devices.count(device)) << "device " << device << " is not in hospital " << h;
                    // Endless tables are checked for a serving device but not for the unlock
                    // level.
                    if (!endless) {
                        EXPECT_LE(unlockLevel(id), level) << "ordered before its device unlocks";
                    }
                }
            }
        }
    }
}

TEST(LevelOrdersData, UnlockRowsRiseThroughEachHospitalsLevels) {
    for (int h = 1; h <= 7; ++h) {
        SCOPED_TRACE(h);
        // Table returns a temporary, so the rows are copied out of it rather than held by
        // reference.
        const engine::Json rows = Table("LevelUnlock_Hosp" + std::to_string(h))["1"];
        ASSERT_GT(rows.size(), 10u);
        int previous = 0;
        for (const auto& row : rows) {
            // Equal neighbours are allowed, as several orders may unlock at one level. The check
            // after the loop rules out a table that never rises.
            EXPECT_GE(row["Lv_unlock"].get<int>(), previous);
            previous = row["Lv_unlock"].get<int>();
        }
        EXPECT_GT(previous, rows[0]["Lv_unlock"].get<int>());
    }
}

}  // namespace
