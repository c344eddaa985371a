#pragma once
// What a device tap needs of the nurse's job queue: the queue of device ids, the tap-marker template,
// the live markers and their renumbering, and the remove-all flag. The nurse subsystem installs the
// queue while its controller lives; without one a tap only plays its sound. Main thread only.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class NurseJobHook {
public:
    virtual ~NurseJobHook() = default;

    virtual std::vector<int>& _l_End() = 0;
    virtual engine::GameObject* objShowClick() = 0;
    virtual std::vector<engine::Handle<engine::GameObject>>& _L_ObjShowClick() = 0;
    virtual void LoadTxtClick() = 0;
    virtual bool& isRemoveAll() = 0;

    // The queue in force, or null.
    static NurseJobHook* Current() { return current_; }
    static void Install(NurseJobHook* queue) { current_ = queue; }
    // Clears the hook only when `queue` is still the one installed.
    static void Uninstall(NurseJobHook* queue) {
        if (current_ == queue) current_ = nullptr;
    }

private:
    static inline NurseJobHook* current_ = nullptr;
};

}  // namespace game
