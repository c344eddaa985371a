#pragma once
// What the nurse's actions call on a device kind this folder does not include: operations by kind
// name (the component's TypeName) and operation name, registered by the file that wires the kind.
// A kind without the operation cannot act: the caller treats it as nothing done. Main thread only.
#include <functional>
#include <string>

namespace game {

class Devices;

class NurseDeviceOps {
public:
    using Op = std::function<void(Devices&)>;

    static void Register(const std::string& kind, const std::string& op, Op fn);
    static void Unregister(const std::string& kind);
    static bool Has(const Devices& device, const std::string& op);
    // Runs the operation; false, with a warning, when the device's kind has none.
    static bool Run(Devices& device, const std::string& op);
};

}  // namespace game
