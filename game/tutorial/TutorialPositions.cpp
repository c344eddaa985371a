// Position codes to live objects: devices by id, the first patients and their order bubbles, and the
// named fields of the map, HUD and popups, read at the moment of the call through the component
// registry (so a screen that is a least form, without the field, gives the overlay's own object).
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/GameSetting.h"
#include "game/devices/DevicesController.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"
#include "game/tutorial/TutorialTarget.h"

namespace game {
namespace {

// Walks every object in the world and returns the first component whose TypeName equals the given
// string, so the screens need no include here and nothing is cached between calls. Each call pays
// for a full walk. The result is null when no live object carries the type, and FieldObject
// accepts that null, so callers can chain the two without a check.
engine::Component* LiveOfType(std::string_view typeName) {
    engine::Component* found = nullptr;
    engine::World::ForEachObject([&](engine::GameObject& object) {
        // Returning from the lambda ends the visit to one object, not the walk, so the found check
        // is what keeps the first match and skips the rest. Objects being destroyed are passed
        // over, so a screen on its way out is not taken for a live one.
        if (found || object.IsDestroying()) return;
        for (engine::Component* component : object.GetComponents<engine::Component>())
            if (component->TypeName() == typeName) {
                found = component;
                return;
            }
    });
    return found;
}

// The object a reference field of the component names (element `index` of a list field).
engine::GameObject* FieldObject(engine::Component* component, std::string_view field, int index = -1) {
    // A null component is normal input here: it means the screen is not present at the moment.
    if (!component) return nullptr;
    // The registry hands the field over as Json, in which an object reference appears as the
    // object's name rather than as a pointer. The rest of the method turns that name back into an
    // object.
    std::optional<engine::Json> value = engine::TypeRegistry::Get(*component, field);
    if (!value) return nullptr;
    // The default of -1 means that the field itself is the reference. From 0 up the field has to
    // be an array that is long enough: index 2 needs at least three elements, and a shorter list
    // or a plain field gives null.
    if (index >= 0) {
        if (!value->is_array() || index >= static_cast<int>(value->size())) return nullptr;
        value = (*value)[static_cast<std::size_t>(index)];
    }
    // This also turns away a list field that was read without an index, since an array is not a
    // string.
    if (!value->is_string()) return nullptr;
    const std::string name = value->get<std::string>();
    // The name is searched for only from the component's own object downwards, first the object
    // itself and then its descendants. A reference to something elsewhere in the scene therefore
    // gives null, and names below a screen must be unique for the intended object to be hit.
    engine::GameObject* root = component->gameObject();
    if (root->name() == name) return root;
    return root->FindDeep(name);
}

// Joins the two lookups that most screen positions need: the live component by type name, then the
// object its field refers to. Null means either that the screen is absent or that the field leads
// to no object; the caller can't tell which.
engine::GameObject* ScreenField(std::string_view typeName, std::string_view field, int index = -1) {
    return FieldObject(LiveOfType(typeName), field, index);
}

// Element `index` of a screen's list field, then that element's own field.
engine::GameObject* ElementField(std::string_view typeName, std::string_view list, int index,
                                 std::string_view field) {
    engine::GameObject* element = ScreenField(typeName, list, index);
    if (!element) return nullptr;
    // The list holds plain objects, so the component that owns the field is not known. Each one is
    // asked in turn and the first that yields an object wins; a component without the field
    // answers null and is skipped.
    for (engine::Component* component : element->GetComponents<engine::Component>())
        if (engine::GameObject* object = FieldObject(component, field)) return object;
    return nullptr;
}

// Descends by child index, one level for each entry: {0, 1} goes to the first child and then to
// that child's second child. A null start or a missing child gives null, so it can wrap a screen
// lookup directly. Because it relies on sibling order, reordering children in the layout changes
// what it finds.
engine::GameObject* ChildPath(engine::GameObject* object, std::initializer_list<int> path) {
    for (int i : path) {
        if (!object || i >= object->childCount()) return nullptr;
        object = object->GetChild(i);
    }
    return object;
}

// The component of the first of the object's components that has the field.
engine::GameObject* AnyField(engine::GameObject* object, std::string_view field, int index = -1) {
    if (!object) return nullptr;
    for (engine::Component* component : object->GetComponents<engine::Component>())
        if (engine::GameObject* found = FieldObject(component, field, index)) return found;
    return nullptr;
}

// The id is the position in _Devices_All, so the order of that list is part of the contract with
// the numbers in Resolve. An id beyond the list or an empty handle gives null, as on a level
// without that device.
engine::GameObject* Device(int id) {
    DevicesController* registry = DevicesController::Instance();
    if (!registry || id < 0 || id >= static_cast<int>(registry->_Devices_All.size())) return nullptr;
    Devices* device = registry->_Devices_All[static_cast<std::size_t>(id)].Get();
    return device ? device->gameObject() : nullptr;
}

// Leads to a part of a device instead of the whole device. The component that declares the field
// need not be known, because AnyField tries them all.
engine::GameObject* DeviceField(int id, std::string_view field) { return AnyField(Device(id), field); }

// Only the upper end is checked, so the index must not be negative; Resolve uses 0 and 1.
// Positions follow the current _ListCus, so the same index can mean another patient on a later
// call.
CusObject* Patient(int index) {
    CusController* patients = CusController::Instance();
    if (!patients || index >= static_cast<int>(patients->_ListCus.size())) return nullptr;
    return patients->_ListCus[static_cast<std::size_t>(index)].Get();
}

// Null covers both a patient who is not there and one without an order component, so the cases in
// Resolve need a single check before they read its fields.
CusOrder* Order(int patient) {
    CusObject* cus = Patient(patient);
    return cus ? cus->_CusOrder.Get() : nullptr;
}

engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

// Counterpart of ObjectOf for handles: it works with any handle whose Get() gives a component.
// Handles whose target already is a GameObject, such as objSmile, are read with Get() directly
// instead.
template <class H>
engine::GameObject* Of(const H& handle) {
    auto* target = handle.Get();
    return target ? target->gameObject() : nullptr;
}

// The element is zero-based, while hospital ids start at 1, so callers subtract one: hospital 3 is
// element 2.
engine::GameObject* Picker(int element) { return ScreenField("MapNavigationController", "lstHos", element); }

// Maps a position number from the step data to an object, looked up afresh on each call. The
// numbers are a fixed contract with that data: they follow no order, several may share one object,
// and they are not device ids (2 gives device 1, 14 gives device 4). Null means the object can't
// be found now, and GetPos supplies the fallback.
engine::GameObject* Resolve(int num) {
    constexpr const char* kMap = "MapButtonController";
    constexpr const char* kHud = "UIGameplay";
    constexpr const char* kUpgrade = "UpgradeController";
    constexpr const char* kItems = "ManageItemUpgrade";
    constexpr const char* kTopbar = "TopbarMapController";
    constexpr const char* kLevel = "SellectLevel";
    constexpr const char* kBoosts = "ManageBoostLevel";
    constexpr const char* kAchievement = "AchievementController";
    constexpr const char* kFashion = "FashionController";
    constexpr const char* kSeason = "SeasonPassController";
    constexpr const char* kRunner = "MiniGameRunController";
    constexpr const char* kHub = "SelectMiniGameController";
    switch (num) {
        case 1:
            return ObjectOf(Patient(0));
        case 2:
            return Device(1);
        case 3:
            return Device(2);
        case 4:
            return Device(3);
        case 5: {
            // The nurse is reached through the controller's handle, and either of them may be
            // empty, for instance outside a level, so both steps are checked.
            NurseController* nurses = NurseController::Instance();
            return nurses ? Of(nurses->nurseMovement) : nullptr;
        }
        case 6:
            return ScreenField(kItems, "btnUpgradeNurseFree");
        case 7:
            return ScreenField(kHud, "btnStop");
        case 8:
            return ScreenField(kItems, "btnUpgradeDoctor1");
        case 9:
            return ScreenField(kItems, "btnUpgradeDoctor2");
        case 10:
            return ScreenField(kItems, "bgNum");
        case 11:
            return ScreenField(kHud, "_img_Condition", 0);
        case 12:
            return Device(12);
        case 13:
            return ScreenField(kHud, "btnFreeze");
        case 14:
            return Device(4);
        case 15:
            return Device(15);
        case 16:
            return Device(5);
        case 17:
            return Device(7);
        case 18:
            return Device(8);
        case 19:
            // Aims at a part of device 13, whereas number 102 gives the whole device.
            return DeviceField(13, "_animation");
        case 20:
        case 129:
            return Device(14);
        case 21:
            return ScreenField(kHud, "btnRobotService");
        case 22:
            return ScreenField(kHud, "btnCleanMachine");
        case 23:
        case 100:
            return Device(10);
        case 24:
            return DeviceField(11, "_PointCheckMask");
        case 25:
        case 30:
            // The map's btnDevice; number 87 reads a field of the same name from the upgrade
            // screen, so the type name is what keeps the two apart.
            return ScreenField(kMap, "btnDevice");
        case 26:
            return DeviceField(11, "_PointShowRing");
        case 28:
            return ScreenField(kMap, "btnPlay");
        case 29:
            return ScreenField("DecorateController", "lstItemDeco", 4);
        case 31:
            return ScreenField(kAchievement, "btnPatient");
        case 32:
            // The claim button has no field on the screen itself, so the path goes from the tab
            // object to its first child, to that child's second child, and then to whichever
            // component there has btnClaim.
            return AnyField(ChildPath(ScreenField(kAchievement, "tabPatient"), {0, 1}), "btnClaim");
        case 33:
            return ObjectOf(LiveOfType("DecorateController"));
        case 34:
            return ScreenField(kTopbar, "groupStars");
        case 35:
        case 96:
            return ScreenField(kHud, "topbar");
        case 36:
            return ScreenField(kHud, "_img_Complete", 1);
        case 37:
            return DeviceField(10, "_PointShowRing");
        case 38:
            return DeviceField(9, "_PointShowRing");
        case 39:
            return Device(21);
        case 41:
            return ElementField("MiniGameLevel", "lstItemLevel", 0, "btnPlay");
        case 42:
        case 43:
            return ScreenField(kMap, "btnEventPhamarcy");
        case 44:
            return ScreenField(kMap, "btnMapNavigation");
        case 45:
            return ElementField("MapNavigationController", "lstHos", 0, "btnPlayEndLessMode");
        case 46: {
            // Picks the entry of the current hospital. Ids 1 to 4 become elements 0 to 3, and any
            // other id gives null, so the overlay's own object is used.
            const int hospital = GameSetting::IDHospital();
            return hospital >= 1 && hospital <= 4 ? Picker(hospital - 1) : nullptr;
        }
        case 47:
            return ScreenField("SSPIntroController", "btnPlay");
        case 48:
            return ScreenField(kSeason, "btnUnlock");
        case 49:
            return ScreenField(kSeason, "goFirstItem");
        case 50:
            return ScreenField(kSeason, "objLevel");
        case 51:
            return ScreenField(kMap, "btnFashion");
        case 52:
            return ScreenField(kFashion, "objHeader");
        case 53:
            return ScreenField(kFashion, "objSelect");
        case 54:
            return ScreenField(kTopbar, "groupUsd");
        case 55:
            return ScreenField(kMap, "btnSocial");
        case 56:
            return ScreenField("WelcomeBackController", "lstTask", 0);
        case 57:
            return ScreenField("WelcomeBackController", "lstTask", 1);
        case 58:
            return ElementField("WelcomeBackController", "lstTask", 0, "btnClaim");
        case 59:
        case 60:
        case 61:
        case 62:
            return ObjectOf(LiveOfType(kSeason));
        case 63:
            return ScreenField(kMap, "btnEventEndless");
        case 64:
        case 86:
            return ScreenField(kItems, "itemUpgradeFree");
        case 65:
            return ScreenField(kItems, "itemUpgradeDoctor");
        case 66:
            return ScreenField(kHud, "_img_Condition", 1);
        case 67:
            // Same path as for the patient tab, but the last step reads a list field. Numbers 67,
            // 83 and 137 take elements 0, 1 and 2 of the same constructionItems.
            return AnyField(ChildPath(ScreenField(kAchievement, "tabContruction"), {0, 1}),
                            "constructionItems", 0);
        case 68:
            return ScreenField("UIInfoMinigame", "btnPlay");
        case 69:
            return ScreenField(kTopbar, "groupCard");
        case 70:
            return ScreenField(kAchievement, "btnClose");
        case 71:
            return ScreenField("SelectOptionController", "btnChange");
        case 72: {
            CusOrder* o = Order(0);
            return o ? Of(o->_imgDoctor) : nullptr;
        }
        case 73:
            return ObjectOf(LiveOfType(kMap));
        case 74: {
            CusOrder* o = Order(0);
            return o ? Of(o->_imgBubble) : nullptr;
        }
        case 75:
            return ScreenField(kLevel, "btnPlay");
        case 76:
            return ScreenField(kLevel, "btnUpDifficult");
        case 77:
            return ScreenField(kMap, "btnHappiness");
        case 78:
            return ScreenField(kBoosts, "btnBoostRocket");
        case 79:
            return ScreenField(kBoosts, "btnBoostSuperMachine");
        case 80:
            return ScreenField(kBoosts, "btnBoostDoubleRevenue");
        case 81:
            return ScreenField(kBoosts, "btnBoostDoctorSkill");
        case 82:
        case 128:
            return Picker(2);
        case 83:
            return AnyField(ChildPath(ScreenField(kAchievement, "tabContruction"), {0, 1}),
                            "constructionItems", 1);
        case 84:
            return ScreenField("NeedMoreCard", "btnPlay");
        case 85:
            return ScreenField(kLevel, "btnUpgrade");
        case 87:
            return ScreenField(kUpgrade, "btnDevice");
        case 88:
            return ScreenField(kItems, "itemUpgradeDevice");
        case 89:
            return ScreenField(kMap, "btnDailyReward");
        case 90:
            return ScreenField(kTopbar, "btnGem");
        case 91:
            return ScreenField("StoreController", "listSmallItem", 2);
        case 92:
            return ScreenField(kTopbar, "transformCard");
        case 93:
            return ScreenField(kHud, "_imgLvTime");
        case 94:
        case 139:
            return Device(16);
        case 95:
            return DeviceField(14, "_advertise_Weather");
        case 97: {
            CusOrder* o = Order(0);
            // Calling front() on an empty vector is undefined, so an order with no objects has to
            // be ruled out first. The handles hold GameObjects, hence Get() without Of.
            return o && !o->_ObjOrder.empty() ? o->_ObjOrder.front().Get() : nullptr;
        }
        case 98: {
            CusOrder* o = Order(0);
            return o ? o->objSmile.Get() : nullptr;
        }
        case 99:
            return ScreenField("NeedMoreController", "objBuy");
        case 101:
            return ScreenField("NeedMoreController", "btnBuy3");
        case 102:
            return Device(13);
        case 103:
            return ScreenField("DailyRewardController", "btnWatch");
        case 104:
            return ScreenField("DailyRewardController", "objReward");
        case 105:
            return Device(25);
        case 106:
            return Device(26);
        case 107:
            return Device(27);
        case 108:
            return Device(6);
        case 109:
            return Device(28);
        case 110:
            return ScreenField(kRunner, "itemTutDie");
        case 111:
            return ScreenField(kRunner, "itemTutReward");
        case 112:
            return ScreenField(kRunner, "p1");
        case 113:
            return ScreenField(kRunner, "p2");
        case 114:
            return ScreenField(kMap, "btnMiniGame");
        case 115:
            return ElementField(kHub, "lstitemDraw", 0, "btnPlay");
        case 116:
            return ElementField(kFashion, "lstItemHead", 1, "btnPuton");
        case 117:
            return ScreenField(kFashion, "btnBody");
        case 118:
            return ElementField(kFashion, "lstItemBody", 1, "btnPuton");
        case 119:
            return ScreenField(kFashion, "btnShoer");
        case 120:
            return ElementField(kFashion, "lstItemShoer", 1, "btnPuton");
        case 121:
            return ScreenField(kFashion, "btnAccessory");
        case 122:
            return ElementField(kFashion, "lstItemAccessory", 1, "btnPuton");
        case 123:
            return ScreenField(kFashion, "btnClose");
        case 124:
            return Device(30);
        case 125:
        case 127:
            return DeviceField(32, "_point_CusCheckup");
        case 126:
            return Device(31);
        case 130:
        case 131:
        case 132:
        case 133:
            // The numbers continue through the picker's entries: 130 - 127 gives element 3 and 133
            // gives element 6. A number added to this group has to keep that offset.
            return Picker(num - 127);
        case 135:
            return ScreenField("ChatController", "btnAskHeart");
        case 136:
            return ScreenField(kLevel, "objGoal");
        case 137:
            return AnyField(ChildPath(ScreenField(kAchievement, "tabContruction"), {0, 1}),
                            "constructionItems", 2);
        case 138:
        case 152: {
            CusOrder* o = Order(0);
            return o ? Of(o->_imgSick) : nullptr;
        }
        case 140: {
            // The second patient's picture; numbers 138 and 152 take the same field from the first
            // patient. It is null until a second patient is in the list.
            CusOrder* o = Order(1);
            return o ? Of(o->_imgSick) : nullptr;
        }
        case 141:
            // Two lookups in a row: the whole row, which is also number 88, and then the button
            // that one of the row's components refers to.
            return AnyField(ScreenField(kItems, "itemUpgradeDevice"), "btnUpgrade");
        case 142:
            return ScreenField(kUpgrade, "btnPlay");
        case 143:
            return ScreenField(kHud, "topbar");
        case 144:
            return ScreenField(kTopbar, "imgCard");
        case 145:
            return ScreenField(kLevel, "imgType");
        case 146:
            return DeviceField(2, "_heartTime");
        case 147:
            return ScreenField("GameWinController", "btnContinue");
        case 148:
            return ScreenField("UIRewardBox", "btnClaim");
        case 149:
            return ScreenField("DailyBonusController", "btnClaim");
        case 150:
            return ScreenField("DailyBonusController", "btnClose");
        case 151:
            return ScreenField(kHud, "grInfo");
        case 153:
            // The button inside the third small item; number 91 gives the item itself. The
            // wardrobe numbers 116 to 122 and 154 to 157 are paired in the same way.
            return ElementField("StoreController", "listSmallItem", 2, "btnBuy");
        case 154:
            return ScreenField(kFashion, "lstItemHead", 1);
        case 155:
            return ScreenField(kFashion, "lstItemBody", 1);
        case 156:
            return ScreenField(kFashion, "lstItemShoer", 1);
        case 157:
            return ScreenField(kFashion, "lstItemAccessory", 1);
        case 158:
            return DeviceField(10, "_PointCheckMask");
        case 159:
            return ObjectOf(LiveOfType("GoalController"));
        case 160:
            return ScreenField(kLevel, "imgMode");
        case 161:
            return ElementField(kHub, "lstitemASMR", 0, "btnPlay");
        case 162:
            return ScreenField(kTopbar, "groupSmile");
        case 163:
            return ScreenField("DecorateController", "lstSmile", 0);
        default:
            return nullptr;  // 27, 40, 134 and every number outside 1..163
    }
}

}  // namespace

// Opens the lookup to other classes; the step machine uses it to reach the level popup's goal
// panel. Unlike GetPos it has no fallback, so the caller must check for null.
engine::GameObject* TutorialTarget::ScreenObject(std::string_view typeName, std::string_view field) {
    return ScreenField(typeName, field);
}

// Falls back to the overlay's own object when the number is unknown or its target is absent. A
// caller can therefore always read a position, but has to compare the result with the overlay's
// object to notice a miss.
engine::GameObject* TutorialTarget::GetPos(int num) {
    engine::GameObject* object = Resolve(num);
    return object ? object : gameObject();
}

}  // namespace game
