// GameUtils' reward icons and amount texts. Icons come from image atlases loaded on first use and kept
// in GameSetting for the process; wardrobe parts missing from their atlas are looked up in the
// downloaded wardrobe bundle.
#include <string>

#include "engine/io/Json.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/RewardKinds.h"
#include "game/daily/SeasonPassManager.h"
#include "game/startup/DownloadBundle.h"

namespace game {
namespace {

// Finds the picture and the amount text for a reward. GetRewardIcon picks an atlas by reward type
// and builds the image name from the type, size, id or map. Atlases pass through this helper,
// which loads one into its GameSetting slot on first use and returns the slot's content
// afterwards, so the reference is good while that slot keeps its atlas. Wardrobe parts and avatars
// have their own fallbacks when an image is missing.
const engine::SpriteAtlas& AtlasOf(GameSetting::Atlas& cache, const char* resourcePath) {
    if (!cache) cache = engine::SpriteAtlas::Load(resourcePath);
    return *cache;
}

const engine::SpriteAtlas& Icons() { return AtlasOf(GameSetting::Icons, "AslatFolder/Icons"); }

// Wardrobe part 1..4 (hair, body, shoes, accessory): its atlas's image named by the item id, else the
// bundle's image "<part>_<id>", else nothing.
engine::Sprite FashionIcon(int part, int id) {
    // Both arrays are indexed by part - 1 and must keep the same order, or an atlas would be
    // cached in another part's slot. The part is not checked: anything outside 1..4 would read
    // past the arrays.
    static const char* const kPaths[] = {"AslatFolder/FashionHair", "AslatFolder/FashionBody",
                                         "AslatFolder/FashionShoer", "AslatFolder/FashionAccessory"};
    GameSetting::Atlas* caches[] = {&GameSetting::FashionHair, &GameSetting::FashionDresses,
                                    &GameSetting::FashionShoe, &GameSetting::FashionAccessory};
    const engine::SpriteAtlas& atlas = AtlasOf(*caches[part - 1], kPaths[part - 1]);
    const std::string name = std::to_string(id);
    // The name is tested first so that a missing part can go on to the bundle. Part 2 with id 15
    // is "15" in the atlas but "2_15" in the bundle.
    if (atlas.Has(name)) return atlas.GetSprite(name);
    engine::Sprite sprite;
    DownloadBundle::LoadFile(GameSetting::assetBundleFashion, GameSetting::assetDataFashion,
                             TypeFileAsset::Sprite, sprite, std::to_string(part) + "_" + name);
    return sprite;
}

engine::Sprite AvatarAtlasIcon(const std::string& prefix, int id) {
    const engine::SpriteAtlas& atlas = AtlasOf(GameSetting::Avatars, "AslatFolder/Avatars");
    const std::string name = prefix + std::to_string(id);
    // An id without an image falls back to number 1 of the same prefix, so an unknown frame shows
    // "Frame_1" and not an avatar.
    return atlas.GetSprite(atlas.Has(name) ? name : prefix + "1");
}

std::string IconName(REWARD_TYPE rewardType, REWARD_SIZE rewardSize) {
    return EnumToString(rewardType) + "_" + EnumToString(rewardSize);
}

}  // namespace

engine::Sprite GameUtils::GetRewardIcon(REWARD_TYPE rewardType, REWARD_SIZE rewardSize, int id,
                                        int /*idPartFashion*/, int idmap) {
    // The wardrobe part follows from the reward type, which is why the part argument is ignored.
    // The size matters just for coins and the default case.
    switch (rewardType) {
        case REWARD_TYPE::HEAD:
            return FashionIcon(1, id);
        case REWARD_TYPE::BODY:
            return FashionIcon(2, id);
        case REWARD_TYPE::SHOES:
            return FashionIcon(3, id);
        case REWARD_TYPE::ACCESSORY:
            return FashionIcon(4, id);
        case REWARD_TYPE::AVATAR:
            return GetAvatarIcon(id);
        case REWARD_TYPE::FRAME:
            return GetFrameIcon(id);
        case REWARD_TYPE::POINT_SSP:
            // The image is chosen by the current season pass bundle, so the same reward changes
            // its look with the season.
            return AtlasOf(GameSetting::IconSsp, "AslatFolder/iconSeasonPass")
                .GetSprite(EnumToString(rewardType) + "_" + std::to_string(SeasonPassManager::IDBundle()));
        // Coin images carry the map number as a suffix: idmap 2 ends in "_2", while 0 ends in the
        // current map's number. A caller that omits the argument gets the declared default of 1,
        // not the current map.
        case REWARD_TYPE::COIN:
            // A reward without its map (0 or -1) pays into the current world map's coins.
            return Icons().GetSprite(IconName(rewardType, rewardSize) + "_" +
                                     std::to_string(idmap > 0 ? idmap : GameSetting::IDWorldMap));
        default:
            return Icons().GetSprite(IconName(rewardType, rewardSize));
    }
}

engine::Sprite GameUtils::GetAvatarIcon(int id) { return AvatarAtlasIcon("Avatar_", id); }

engine::Sprite GameUtils::GetFrameIcon(int id) { return AvatarAtlasIcon("Frame_", id); }

engine::Sprite GameUtils::GetRewardIconLock(REWARD_TYPE rewardType, REWARD_SIZE rewardSize, int, int, int) {
    // The lock name has no map or id part, so a locked coin looks the same for each world map.
    return Icons().GetSprite(IconName(rewardType, rewardSize) + "_LOCK");
}

std::string GameUtils::GetRewardQuantityFormat(REWARD_TYPE rewardType, int quantity) {
    switch (rewardType) {
        case REWARD_TYPE::COIN:
        case REWARD_TYPE::GEM:
        case REWARD_TYPE::POINT_SSP:
        case REWARD_TYPE::RANK_SSP:
        case REWARD_TYPE::DOLA:
            return std::to_string(quantity);
        case REWARD_TYPE::FASHION:
        case REWARD_TYPE::AVATAR:
        case REWARD_TYPE::FRAME:
            return {};
        default:
            break;
    }
    // From here the quantity of a timed reward is in seconds.
    if (!IsDurationReward(rewardType)) return "x" + std::to_string(quantity);
    // Below one hour whole minutes are shown and the rest is dropped: 1800 gives "30m", 3599 gives
    // "59m" and 45 gives "0m".
    if (quantity / 3600 < 1) return std::to_string(quantity / 60) + "m";
    // Dividing as float keeps part hours, so 5400 gives "1.5h" where integer division would give
    // 1.
    return engine::FloatToString(static_cast<float>(quantity) / 3600.0f) + "h";
}

}  // namespace game
