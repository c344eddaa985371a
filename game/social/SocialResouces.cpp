/*
 * Turns an avatar address into a sprite, trying the memory map, then the cache file, then a
 * download, and stopping at the first that yields a picture. The MD5 digest of the address is both
 * the map key and the file name, which ties the two stores together. Memory and file hits call
 * back before the load returns; a download calls back from its reply handler. Logging out empties
 * the map but leaves the files, so the next load can still be served from disk.
 */
#include "game/social/SocialResouces.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "game/core/EventManager.h"
#include "game/core/IOUtils.h"
#include "game/core/Md5Utils.h"

namespace game {
namespace {

constexpr const char* kCategory = "social";

// Only pictures the cache can decode are kept: PNG or JPEG by their first bytes.
bool IsPngOrJpeg(const std::string& bytes) {
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr unsigned char kJpeg[] = {0xff, 0xd8, 0xff};
    // The size test comes first so that a body shorter than the signature is not read past its
    // end. Bytes are compared as unsigned because a plain char may be signed: 0x89 would then be
    // -119 and not match 137.
    auto starts = [&](const unsigned char* magic, std::size_t n) {
        return bytes.size() >= n && std::equal(magic, magic + n, bytes.begin(), [](unsigned char m, char b) {
                   return m == static_cast<unsigned char>(b);
               });
    };
    return starts(kPng, sizeof kPng) || starts(kJpeg, sizeof kJpeg);
}

}  // namespace

// The base Awake must run first, since the comparison with Instance() depends on it. A duplicate
// leaves before subscribing, and subscribed_ tells OnDestroy whether there is anything to undo.
void SocialResouces::Awake() {
    SingletonPersistent<SocialResouces>::Awake();
    if (Instance() != this) return;
    EventManager::onLogoutEvent.Subscribe({this, &SocialResouces::OnLogout});
    subscribed_ = true;
}

void SocialResouces::OnDestroy() {
    if (subscribed_) EventManager::onLogoutEvent.Unsubscribe({this, &SocialResouces::OnLogout});
    subscribed_ = false;
}

// Hashing gives a valid file name whatever slashes or query the address holds. The ending is
// ".jpg" for PNG pictures too, and must match the name the download saves under or the file would
// not be found again.
std::string SocialResouces::CacheFile(const std::string& avatarUrl) {
    return IOUtils::USER_PROFILE_AVATAR() + "/" + Md5Utils::CreateMD5Hash(avatarUrl) + ".jpg";
}

void SocialResouces::LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl, Callback callback) {
    const std::string digest = Md5Utils::CreateMD5Hash(avatarUrl);
    if (auto it = dictUserProfileAvatars.find(digest); it != dictUserProfileAvatars.end()) {
        if (callback) callback(it->second);
        return;
    }
    const std::string file = CacheFile(avatarUrl);
    // With the error code, a file system error makes exists return false instead of throwing, and
    // the load goes on to the download.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        try {
            engine::Sprite picture = IOUtils::CreateSpriteFromBytes(IOUtils::LoadCache(file));
            // A cache file that throws or gives no picture does not end the request; control falls
            // through to the download.
            if (picture) {
                dictUserProfileAvatars[digest] = picture;
                if (callback) callback(picture);
                return;
            }
        } catch (const std::exception& e) {
            ENGINE_LOG_WARNING(kCategory, "avatar cache {} not read: {}", file, e.what());
        }
    }
    engine::HttpOptions options;
    options.timeoutSeconds = kTimeoutSeconds;
    options.maxBodyBytes = kMaxAvatarBytes;
    // The reply may come after this object is gone, so the handler holds a handle and gives up
    // when it no longer resolves.
    engine::Handle<SocialResouces> self(this);
    engine::Http::Get(
        avatarUrl,
        [self, digest, callback](const engine::HttpResponse& reply) {
            SocialResouces* cache = self.Get();
            if (!cache) return;
            if (!reply.ok() || reply.body.empty()) {
                ENGINE_LOG_WARNING(kCategory, "avatar not loaded: {}", reply.error);
                return;
            }
            if (!IsPngOrJpeg(reply.body)) {
                ENGINE_LOG_WARNING(kCategory, "avatar refused: neither PNG nor JPEG");
                return;
            }
            const IOUtils::Bytes bytes(reply.body.begin(), reply.body.end());
            engine::Sprite picture = IOUtils::CreateSpriteFromBytes(bytes);
            if (!picture) return;
            // A failed save costs just the disk copy: the caller still gets the picture and the
            // map still keeps it.
            try {
                IOUtils::SaveCache(IOUtils::USER_PROFILE_AVATAR(), digest + ".jpg", bytes);
            } catch (const std::exception& e) {
                ENGINE_LOG_WARNING(kCategory, "avatar not cached: {}", e.what());
            }
            if (callback) callback(picture);
            cache->dictUserProfileAvatars[digest] = picture;
        },
        this, options);
}

}  // namespace game
