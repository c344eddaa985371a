#pragma once
// The avatar pictures of other players (social-network and other web accounts), by address: from
// memory, else from the file cache "user_datas/<digest>.jpg" under the persistent folder, else
// downloaded once (https, or http on this machine; PNG or JPEG of at most kMaxAvatarBytes, within
// kTimeoutSeconds) and kept in both. A failed load calls nothing back; a later one tries again. A
// persistent manager; downloads end with it. Main thread; the memory is emptied on logout.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "game/core/SingletonPersistent.h"

namespace game {

class SocialResouces : public SingletonPersistent<SocialResouces> {
public:
    const char* TypeName() const override { return "SocialResouces"; }
    using Callback = std::function<void(const engine::Sprite&)>;
    static constexpr std::uint64_t kMaxAvatarBytes = 2u << 20;
    static constexpr float kTimeoutSeconds = 15;

    // Address digest (MD5, lower-case hexadecimal) -> picture.
    std::map<std::string, engine::Sprite> dictUserProfileAvatars;

    void LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl, Callback callback);
    void ClearAvatarCache() { dictUserProfileAvatars = {}; }
    // The cache file of an address.
    static std::string CacheFile(const std::string& avatarUrl);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLogout() { ClearAvatarCache(); }
    bool subscribed_ = false;
};

}  // namespace game
