/*
 * Builds one nested JSON tree from plain fields: Small fills them for a ready-made layout, or a
 * test sets them itself, and ToTemplate walks them to make the devices, waypoints, edges and
 * registry. ToTemplate then adds WaitingArea and DoctorArea when their flags are set, and
 * WaitingArea calls Bubble once for each patient template. Components refer to objects by
 * slash-separated paths that start below the root, such as "Devices/Device1/Point", so an object's
 * name and the paths to it must change together. AddDriver is a separate last step on the finished
 * tree, because it links only the children it finds there.
 */
#pragma once
// The fixture hospital of the level tests: a small hospital described as data (devices with their points
// and stop points, beds, waypoints and edges, the waiting area and the doctors' corridor), turned into the
// template a test instantiates.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Json.h"
#include "game/devices/DevicesController.h"

namespace testsupport {

// One device of the fixture hospital.
struct BenchDevice {
    // Decides more than the object's name: it is the index into the registry's tables, and 15 to
    // 22 make the device a bed. Keep it unique and within 0 to kDeviceIds; a repeated id would
    // take over the earlier device's table entries while both objects stay in the tree.
    int id = 0;
    // The component type to create. It does not decide whether the bed fields are written, the id
    // does, so a bed needs both an id from 15 to 22 and the type "DevicesBed".
    std::string type = "DevicesnNone";
    int order = 0;
    int rowDevices = 0;
    int rowRevenue = 0;
    // Goes into the component's _Name only; the object itself is named by DeviceName.
    std::string name;
    int levelUnlock = 0;
    engine::Vec3 at{};
    // An inactive device is still listed in the registry's tables; only its object starts switched
    // off.
    bool active = true;
};

// A small hospital described as data; ToTemplate gives the template the bench instantiates.
struct BenchHospital {
    std::vector<BenchDevice> devices;
    std::vector<engine::Vec3> waypoints;
    // Each pair holds two indexes into waypoints, so inserting a waypoint anywhere but at the end
    // shifts the meaning of the edges after it.
    std::vector<std::pair<int, int>> edges;
    int maxSos = -1;          // an ambulance bay with that many SOS beds when 0 or more
    bool waitingArea = true;  // the patient spawner with its slots, chairs, exits and templates
    bool doctors = true;      // the doctor controller with its corridor points and a doctor template
    // Read only when waitingArea is true; 0 leaves the spawner with an empty _cusInit list.
    int patientTemplates = 6;

    // Shelf 1, imaging 2, shelf 3, bin 12, check-up 13 and beds 1..3 on a line of waypoints.
    static BenchHospital Small() {
        BenchHospital h;
        // The values are matched to BenchDevice's members by position, from id to at, and active
        // keeps its default. A member added in the middle of the struct would shift these rows.
        h.devices = {{1, "DevicesnNone", 1, 0, 0, "1", 0, {-4, 2, 0}},
                     {2, "DevicesnNone", 2, 1, 1, "2", 0, {-2, 2, 0}},
                     {3, "DevicesnNone", 3, 2, 2, "3", 0, {0, 2, 0}},
                     {12, "DevicesnNone", 0, 0, 0, "", 0, {2, 2, 0}},
                     {13, "DevicesnNone", 0, 0, 0, "", 0, {4, 2, 0}},
                     {15, "DevicesBed", 0, 0, 0, "", 0, {-3, -1, 0}},
                     {16, "DevicesBed", 0, 0, 0, "", 0, {0, -1, 0}},
                     {17, "DevicesBed", 0, 0, 0, "", 0, {3, -1, 0}}};
        // Half a unit below the device, the same offset ToTemplate gives the device's Point child:
        // device 1 at (-4, 2) has both at (-4, 1.5).
        for (const auto& d : h.devices) h.waypoints.push_back({d.at.x, d.at.y - 0.5f, 0});
        h.waypoints.push_back({0, 0.5f, 0});
        // The hub was added last, so it is at the last index: 8 devices take waypoints 0 to 7 and
        // the hub is 8.
        const int hub = static_cast<int>(h.waypoints.size()) - 1;
        // The edges form a star, so a route between two devices always passes the hub: device 1 to
        // bed 3 is 0, 8, 7. Devices have no direct links to each other.
        for (int i = 0; i < hub; ++i) h.edges.push_back({i, hub});
        return h;
    }

    // Used for both the object's name and the paths to it in ToTemplate, which keeps the two in
    // agreement.
    static std::string DeviceName(int id) { return "Device" + std::to_string(id); }

    // A patient's bubble with its six parts, the service and check-up images and the two coin texts.
    // `root` is the patient's path in the hospital template, from which references resolve.
    static engine::Json Bubble(const std::string& root) {
        using engine::Json;
        Json parts = Json::array(), partPaths = Json::array();
        // The order here becomes the order of _ObjOrder, so Sick is entry 0 and CoinWin entry 5.
        // The names also occur in the paths written out below.
        const char* names[] = {"Sick", "Doctor", "Service", "CheckUp", "Coin", "CoinWin"};
        for (const char* name : names) {
            Json part = {{"name", name}, {"active", false}};
            // Converted to std::string because comparing two char pointers with == would compare
            // addresses, not text.
            if (std::string(name) == "Service" || std::string(name) == "CheckUp") {
                Json images = Json::array();
                // Numbered from 1 to match the Img1 to Img3 paths below; both image parts get the
                // same three children.
                for (int i = 1; i <= 3; ++i)
                    images.push_back(
                        {{"name", "Img" + std::to_string(i)}, {"components", {{{"type", "Image"}}}}});
                part["children"] = images;
            }
            if (std::string(name) == "Coin" || std::string(name) == "CoinWin")
                part["children"] = {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}};
            parts.push_back(part);
            partPaths.push_back(root + "/Bubble/Parts/" + name);
        }
        Json bubble = {{"type", "CusOrder"},
                       {"_ObjOrder", partPaths},
                       {"_imgOrder", root + "/Bubble/Parts/Service/Img1"},
                       {"_imgOrder2", root + "/Bubble/Parts/Service/Img2"},
                       {"_imgOrder3", root + "/Bubble/Parts/Service/Img3"},
                       {"_imgOrderCheckup", root + "/Bubble/Parts/CheckUp/Img1"},
                       {"_imgOrderCheckup2", root + "/Bubble/Parts/CheckUp/Img2"},
                       {"_imgOrderCheckup3", root + "/Bubble/Parts/CheckUp/Img3"},
                       {"_txtCoin", root + "/Bubble/Parts/Coin/Text"},
                       {"_txtCoinWin", root + "/Bubble/Parts/CoinWin/Text"}};
        return {{"name", "Bubble"},
                {"components", {bubble}},
                {"children", {{{"name", "Parts"}, {"children", parts}}}}};
    }

    // Slots 0..5 on a row below the beds (0 and 1 lead to the chairs), the street and entry on the right.
    static engine::Vec3 SlotAt(int i) { return {-3.f + static_cast<float>(i), -3, 0}; }

    // Staff door top right; each bed's aisle and bedside points to its right.
    engine::Json DoctorArea() const {
        using engine::Json;
        auto point = [](const std::string& name, float x, float y) {
            return Json{{"name", name}, {"position", {x, y, 0}}};
        };
        Json points = Json::array();
        points.push_back(point("Spawn", 7, 3));
        points.push_back(point("DoorIn", 6, 3));
        points.push_back(point("DoorOut", 5, 2.5));
        points.push_back(point("H0_0", 4, 0.5));
        points.push_back(point("H0_1", 4.5, 0.6));
        Json h0 = {"Doctors/H0_0", "Doctors/H0_1"}, h01 = Json::array(), h = Json::array(),
             off = Json::array();
        // Nine rounds for beds 0 to 8, so that entry n of each list belongs to bed number n; entry
        // 0 only fills the place before bed 1.
        for (int bed = 0; bed <= 8; ++bed) {
            // Beds are three units apart starting at -3: bed 1 gives -3, bed 2 gives 0, bed 3
            // gives 3, the same x as in Small. The max puts entry 0 on bed 1's place instead of at
            // -6. The devices list is not consulted, so moving a bed there leaves these points
            // where they are.
            const float x = -3.f + 3.f * static_cast<float>(std::max(bed - 1, 0));
            const std::string b = std::to_string(bed);
            points.push_back(point("H01_" + b, x + 1.1f, 0.4f));
            points.push_back(point("H_" + b, x + 0.8f, 0.2f));
            points.push_back(point("Off_" + b, x + 0.8f, -0.6f));
            h01.push_back("Doctors/H01_" + b);
            h.push_back("Doctors/H_" + b);
            off.push_back("Doctors/Off_" + b);
        }
        Json layers = Json::array();
        // Fills 38 layers with rising values, 100 to 137, so no two slots share one.
        for (int slot = 0; slot < 38; ++slot) layers.push_back(100 + slot);
        Json templates = {{{"name", "DoctorWoman"}, {"components", {{{"type", "DoctorMovement"}}}}},
                          {{"name", "DoctorMan"}, {"components", {{{"type", "DoctorMovement"}}}}}};
        // The doctor templates sit under an inactive parent in the same child list as the points;
        // the controller reaches them through the doctorTemplates paths.
        points.push_back({{"name", "Templates"}, {"active", false}, {"children", templates}});
        return {{"name", "Doctors"},
                {"components",
                 {{{"type", "LayerHos"}, {"layer", layers}},
                  {{"type", "DoctorController"},
                   {"_pON", "Doctors/Spawn"},
                   {"_psDoor", "Doctors/DoorIn"},
                   {"_poDoor", "Doctors/DoorOut"},
                   {"_pH0", h0},
                   {"_pH0_1", h01},
                   {"_pH", h},
                   {"_pOff", off},
                   {"LayerHos", "Doctors"},
                   {"doctorTemplates", {"Doctors/Templates/DoctorWoman", "Doctors/Templates/DoctorMan"}}}}},
                {"children", points}};
    }

    // Each loop fills two lists in step, the objects and the paths to them, so entry i of a
    // controller list is the object numbered i. Adding to one list without the other would break
    // that.
    engine::Json WaitingArea() const {
        using engine::Json;
        auto point = [](const std::string& name, engine::Vec3 at) {
            return Json{{"name", name}, {"position", {at.x, at.y, at.z}}};
        };
        Json slots = Json::array(), slotPaths = Json::array();
        // The index serves three purposes at once: the position from SlotAt, the idPoint of the
        // slot, and its place in _NextPoint.
        for (int i = 0; i < 6; ++i) {
            const engine::Vec3 at = SlotAt(i);
            slots.push_back({{"name", "S" + std::to_string(i)},
                             {"position", {at.x, at.y, at.z}},
                             {"components", {{{"type", "CusPoint"}, {"idPoint", i}}}}});
            slotPaths.push_back("Patients/Slots/S" + std::to_string(i));
        }
        Json offs = Json::array(), offPaths = Json::array();
        // Seven exits one unit below the slot row, at x from -3 to 3; the first six lie straight
        // under slots 0 to 5.
        for (int i = 0; i < 7; ++i) {
            offs.push_back(point("O" + std::to_string(i), {-3.f + static_cast<float>(i), -4, 0}));
            offPaths.push_back("Patients/Exits/O" + std::to_string(i));
        }
        Json templates = Json::array(), templatePaths = Json::array();
        // ID_Gender runs through 1 to 5 and starts again: template 4 gets 5 and template 5 gets 1,
        // so the default six templates cover all five values with one repeated. The name is needed
        // before the object is built because _CusOrder and Bubble both need the full path.
        for (int i = 0; i < patientTemplates; ++i) {
            const std::string name = "Patient" + std::to_string(i);
            templates.push_back({{"name", name},
                                 {"components",
                                  {{{"type", "CusObject"},
                                    {"ID_Gender", 1 + i % 5},
                                    {"_CusOrder", "Patients/Templates/" + name + "/Bubble"}},
                                   {{"type", "CusManager"}},
                                   {{"type", "BoxCollider2D"}, {"size", {0.6, 0.9}}}}},
                                 {"children", {Bubble("Patients/Templates/" + name)}}});
            templatePaths.push_back("Patients/Templates/" + name);
        }
        Json controller = {{"type", "CusController"},
                           {"_NextPoint", slotPaths},
                           {"_PointChair", {"Patients/Seat0", "Patients/Seat1"}},
                           {"_Chair", {"Patients/Chair0", "Patients/Chair1"}},
                           {"_OffPoint", offPaths},
                           {"_PointOut", "Patients/Street"},
                           {"_PointOutQK", "Patients/CheckupExit"},
                           {"_pointIns", "Patients/Spawn"},
                           {"_pointIn", "Patients/Entry"},
                           {"LayerCusInts", 40},
                           {"_cusInit", templatePaths}};
        // AddDriver finds this object by the name "Patients", and the paths above begin with it.
        // Seats and chairs are separate objects at equal positions, because the controller takes
        // them as two lists.
        return {{"name", "Patients"},
                {"components", {controller}},
                {"children",
                 {{{"name", "Slots"}, {"children", slots}},
                  {{"name", "Exits"}, {"children", offs}},
                  {{"name", "Templates"}, {"active", false}, {"children", templates}},
                  point("Seat0", {-3, -2, 0}),
                  point("Seat1", {-2, -2, 0}),
                  point("Chair0", {-3, -2, 0}),
                  point("Chair1", {-2, -2, 0}),
                  point("Street", {6, -5, 0}),
                  point("CheckupExit", {4, 0, 0}),
                  point("Spawn", {5, -3.5, 0}),
                  point("Entry", {4, -3, 0})}}};
    }

    // Works in two steps: id-indexed tables are first filled with nulls, then each device writes
    // its paths into its own places. The fixture is not changed, so it can be adjusted and turned
    // into another tree afterwards.
    engine::Json ToTemplate() const {
        using engine::Json;
        Json all = Json::array(), points = Json::array(), beds = Json::array();
        // Runs up to and including kDeviceIds, so that an id can be used directly as the index;
        // ids without a device stay null.
        for (int id = 0; id <= game::DevicesController::kDeviceIds; ++id) {
            all.push_back(nullptr);
            points.push_back(nullptr);
        }
        for (int bed = 0; bed <= 8; ++bed) beds.push_back(nullptr);
        Json deviceObjects = Json::array();
        for (const auto& d : devices) {
            // Bed numbers are the id less 14: id 15 is bed 1 and id 22 is bed 8. Entry 0 of the
            // bed table therefore stays null.
            const bool bed = d.id >= 15 && d.id <= 22;
            const std::string path = "Devices/" + DeviceName(d.id);
            all[d.id] = path;
            points[d.id] = path + "/Point";
            if (d.id >= 15 && d.id <= 22) beds[d.id - 14] = path;
            Json device = {{"type", d.type},
                           {"Id_Devices", d.id},
                           {"ID_Order", d.order},
                           {"_ID_TableDevices", d.rowDevices},
                           {"_ID_TableRevenue", d.rowRevenue},
                           {"_Name", d.name},
                           {"LevelUnlock", d.levelUnlock},
                           {"_PointDevices", path + "/Point"},
                           {"_PointCheckMask", path + "/Mask"}};
            if (bed) {
                device["Id_Bed"] = d.id - 14;
                device["_PosOnBed"] = path + "/OnBed";
                device["_PosOutBed"] = path + "/OutBed";
                // Ids 21 and 22, beds 7 and 8, are the SOS beds; Small has neither.
                device["isBedSoS"] = d.id >= 21;
            }
            // The four child points are made for every device, but OnBed and OutBed are referred
            // to only by beds. Their positions are offsets from the device, which is why one set
            // fits all.
            deviceObjects.push_back({{"name", DeviceName(d.id)},
                                     {"active", d.active},
                                     {"position", {d.at.x, d.at.y, d.at.z}},
                                     {"components", {device, {{"type", "BoxCollider2D"}, {"size", {1, 1}}}}},
                                     {"children",
                                      {{{"name", "Point"}, {"position", {0, -0.5, 0}}},
                                       {{"name", "Mask"}, {"position", {0, 0.6, 0}}},
                                       {{"name", "OnBed"}, {"position", {0, 0.1, 0}}},
                                       {{"name", "OutBed"}, {"position", {0.6, -0.4, 0}}}}}});
        }
        Json waypointObjects = Json::array();
        // Names carry the index, W0, W1 and so on, which is the numbering the edge names use.
        for (std::size_t i = 0; i < waypoints.size(); ++i)
            waypointObjects.push_back({{"name", "W" + std::to_string(i)},
                                       {"position", {waypoints[i].x, waypoints[i].y, waypoints[i].z}}});
        Json edgeObjects = Json::array();
        // An edge has no fields of its own; its two ends are held in the object's name alone, so
        // the pair {0, 8} becomes "0-8".
        for (const auto& [a, b] : edges)
            edgeObjects.push_back({{"name", std::to_string(a) + "-" + std::to_string(b)}});
        Json children = {{{"name", "Devices"}, {"children", deviceObjects}},
                         {{"name", "Waypoints"}, {"children", waypointObjects}},
                         {{"name", "Edges"}, {"children", edgeObjects}},
                         {{"name", "Registry"},
                          {"components",
                           {{{"type", "DevicesController"},
                             {"_Devices_All", all},
                             {"_Devices_Bed", beds},
                             {"_ListPointDevices", points}}}}}};
        // Zero still builds the bay, with _MaxSoS at 0; only a negative value leaves it out.
        if (maxSos >= 0)
            children.push_back(
                {{"name", "AmbulanceBay"},
                 {"components",
                  {{{"type", "DevicesSOS"}, {"_MaxSoS", maxSos}, {"_PointCusDelay", "AmbulanceBay/Delay"}}}},
                 {"children", {{{"name", "Delay"}, {"position", {6, -6, 0}}}}}});
        if (waitingArea) children.push_back(WaitingArea());
        if (doctors) children.push_back(DoctorArea());
        return {{"name", "Hospital"}, {"children", children}};
    }

    // The level driver on the tree's root, pointed at the actors the tree holds, as the hospital
    // templates have it.
    static void AddDriver(engine::Json& tree) {
        engine::Json driver = {{"type", "GameController"}};
        // Looks at the root's direct children only, and a missing actor leaves its field unset
        // rather than pointing to nothing. ToTemplate creates no "Nurse", so a test that wants one
        // linked must add it to the tree before this call.
        for (const auto& child : tree["children"]) {
            const std::string name = child.value("name", "");
            if (name == "Registry") driver["_DevicesController"] = name;
            if (name == "Patients") driver["_CusController"] = name;
            if (name == "Doctors") driver["_DoctorController"] = name;
            if (name == "Nurse") driver["_NurseController"] = name;
        }
        // The root from ToTemplate has no components entry, so this creates it on first use. Each
        // call appends another driver, so call it once per tree.
        tree["components"].push_back(driver);
    }
};

}  // namespace testsupport
