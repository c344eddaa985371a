/*
 * Keeps a shared table from device kind to operation name to callable, and picks a device's entry
 * by its TypeName at the moment of the call. Registration has to come before the first Run,
 * because a lookup never adds an entry.
 */
#include "game/nurse/NurseDeviceOps.h"

#include <map>
#include <utility>

#include "game/devices/Devices.h"
#include "game/nurse/NurseLog.h"

namespace game {
namespace {

using Table = std::map<std::string, std::map<std::string, NurseDeviceOps::Op>>;

// Built on first use, so a file may register during static initialisation whatever the order of
// the files.
Table& Ops() {
    static Table table;
    return table;
}

const NurseDeviceOps::Op* Find(const Devices& device, const std::string& op) {
    auto kind = Ops().find(device.TypeName());
    if (kind == Ops().end()) return nullptr;
    auto fn = kind->second.find(op);
    return fn == kind->second.end() ? nullptr : &fn->second;
}

}  // namespace

void NurseDeviceOps::Register(const std::string& kind, const std::string& op, Op fn) {
    // Registering the same kind and operation again replaces the earlier function.
    Ops()[kind][op] = std::move(fn);
}

void NurseDeviceOps::Unregister(const std::string& kind) { Ops().erase(kind); }

bool NurseDeviceOps::Has(const Devices& device, const std::string& op) { return Find(device, op) != nullptr; }

bool NurseDeviceOps::Run(Devices& device, const std::string& op) {
    const Op* fn = Find(device, op);
    if (!fn) {
        ENGINE_LOG_WARNING(kNurseLog, "device {} ({}) has no operation {}", device.Id_Devices, device.TypeName(), op);
        return false;
    }
    (*fn)(device);
    return true;
}

}  // namespace game
