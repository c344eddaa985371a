#pragma once
// Dresses one character figure: turns the item id worn in each outfit slot into skins of the figure's
// skeleton data and shows their union over the full base body. Held by the component that owns the
// figure (the shared model, the level nurse, a minigame nurse, a popup's own model); no clock.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Skin.h"
#include "engine/core/Object.h"

namespace game {

// What a composer dresses: only play carries the tray.
enum class FASHION { GAMEPLAY = 0, POPUP = 1, GameWin = 2 };

class LoadSkinMCFashion {
public:
    // Null takes the figure's own data when it is bound.
    std::shared_ptr<const engine::SkeletonData> SkeletonData;
    // The figure being dressed: a world figure or, in a popup's own template, a UI one.
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    engine::Skin characterSkin;
    std::string baseSkin = "Skin/Full";
    const std::vector<std::string>* head = nullptr;
    const std::vector<std::string>* bang = nullptr;
    const std::vector<std::string>* hair = nullptr;
    int headIndex = 0;
    const std::vector<std::string>* body = nullptr;
    int bodyIndex = 0;
    const std::vector<std::string>* shoes = nullptr;
    int shoesIndex = 0;
    const std::vector<std::string>* accessory = nullptr;
    int accessoryIndex = 0;
    // Entries 0 and 1 are both the first tray, so a tray count is its own index.
    static inline const std::array<std::string, 6> tray = {"Khay/KhayLv1", "Khay/KhayLv1", "Khay/KhayLv2",
                                                           "Khay/KhayLv3", "Khay/KhayLv4", "Khay/KhayLv5"};
    int trayIndex = 0;
    FASHION type_Fashion = FASHION::POPUP;

    // Binds the figure and, when no data was given, keeps the figure's data for later rebuilds.
    void Bind(engine::SkeletonAnimation* figure);
    void Bind(engine::SkeletonGraphic* figure);
    // The bound figure while it lives, else null.
    engine::SkeletonHost* Host() const;

    // Full load: fresh name lists and a rebuilt skeleton (the running animation is dropped).
    void LoadSpineMc();
    void LoadNameSkin();
    void UpdateCharacterSkin();
    void UpdateCombinedSkin();
    // The downloaded wardrobe bundle is unpacked in the persistent folder.
    static bool CheckHaveFile();

    // The four indices from the saved outfit (all 0 without a save).
    void ReadSavedOutfit();

private:
    bool Compose(const engine::SkeletonData& data, int h, int b, int s, int a);
};

}  // namespace game
