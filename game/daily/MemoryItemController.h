#pragma once
// One memory row: the memories it collects, lit once unlocked, and a claim paying the row's rewards
// once when all are unlocked. No screen creates it yet. A component on the row. Main thread only.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/TableMemory.h"

namespace game {

class MemoryItemController final : public engine::ComponentOf<MemoryItemController> {
public:
    const char* TypeName() const override { return "MemoryItemController"; }
    static constexpr const char* kProgressKey = "progress_memory";
    static constexpr const char* kUnlockedKey = "unlocked_memory";
    static constexpr const char* kSource = "Reward_MemoryItem";

    std::optional<MemoryItemData> data;
    std::vector<engine::Handle<engine::GameObject>> listItem;
    std::vector<engine::Handle<engine::Image>> listItemImage;
    std::vector<engine::Handle<engine::Text>> listItemContent;
    engine::Handle<engine::GameObject> rewardBox, objTick;
    engine::Handle<engine::Button> btnClaim;

    void Init(const MemoryItemData& row);
    void OnClickBtnClaim();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Draw();
    bool claimable_ = false;
};

}  // namespace game
