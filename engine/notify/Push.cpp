/*
 * Holds the process's one push service and implements the local one, which keeps its identity and
 * tags as JSON files and plays a push as a banner. The constructor loads the tags, so they are
 * there before Initialize, which loads or makes the id and token and reports them from a
 * zero-delay timer. A notification's data is stored until TapBanner hands it to the click handler.
 * Both reports read handlers_ when they fire, so ClearHandlers silences them.
 */
#include "engine/notify/Push.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "engine/io/Files.h"
#include "engine/platform/ServicePanel.h"

namespace engine {
namespace {

constexpr const char* kLog = "Push";

std::unique_ptr<PushService>& Installed() {
    static std::unique_ptr<PushService> service;
    return service;
}

std::string RandomHex(int digits) {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string out;
    for (int i = 0; i < digits; ++i) out += "0123456789abcdef"[nibble(device)];
    return out;
}

std::string NewSubscriptionId() {
    const std::string h = RandomHex(32);
    // Splits the 32 digits into groups of 8, 4, 4, 4 and 12; substr(20) takes the last 12.
    return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" +
           h.substr(20);
}

std::optional<Json> ReadJson(const std::string& path) {
    const auto text = Files::ReadText(path);
    if (!text) return std::nullopt;
    try {
        return Json::parse(*text);
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kLog, "{} unreadable: {}", path, e.what());
        return std::nullopt;
    }
}

}  // namespace

PushService& Push::Service() {
    // An empty slot, also after Reset or Install(nullptr), gets a fresh LocalPush here. References
    // returned earlier die when the slot is replaced.
    if (!Installed()) Installed() = std::make_unique<LocalPush>();
    return *Installed();
}

void Push::Install(std::unique_ptr<PushService> service) { Installed() = std::move(service); }

void Push::Reset() { Installed().reset(); }

struct LocalPush::Impl {
    ServicePanel banner;
    Json shownData;
    TimerHandle later;
};

LocalPush::LocalPush(std::string folder)
    : folder_(folder.empty() ? Files::PersistentDataPath() : std::move(folder)),
      impl_(std::make_unique<Impl>()) {
    if (auto tags = ReadJson(Files::Combine(folder_, kTagsFile)); tags && tags->is_object())
        for (const auto& [k, v] : tags->items())
            if (v.is_string()) tags_[k] = v.get<std::string>();
}

// The timer's callback captures this, so it must not outlive the object.
LocalPush::~LocalPush() { impl_->later.Cancel(); }

void LocalPush::Initialize(const std::string&, PushHandlers handlers) {
    handlers_ = std::move(handlers);
    const std::string path = Files::Combine(folder_, kSubscriptionFile);
    const auto saved = ReadJson(path);
    if (saved && saved->is_object()) {
        id_ = saved->value("subscription_id", "");
        token_ = saved->value("token", "");
    }
    // Made once per install: the server and the support service know the device by them.
    if (id_.empty() || token_.empty()) {
        // Both are made anew even if only one was missing, so the pair stays matched.
        id_ = NewSubscriptionId();
        token_ = RandomHex(64);
        if (!Files::WriteText(path, Json{{"subscription_id", id_}, {"token", token_}}.dump(1)))
            ENGINE_LOG_WARNING(kLog, "subscription not written to {}", path);
    }
    impl_->later = Timers::After(Clock::Real, 0, [this] {
        if (handlers_.onSubscriptionChanged) handlers_.onSubscriptionChanged(id_, token_);
    });
}

void LocalPush::AddTag(const std::string& tag, const std::string& value) {
    // The map is updated first and the whole file rewritten from it, so a failed write still
    // leaves the tag in memory.
    tags_[tag] = value;
    Json doc = Json::object();
    for (const auto& [k, v] : tags_) doc[k] = v;
    if (!Files::WriteText(Files::Combine(folder_, kTagsFile), doc.dump(1)))
        ENGINE_LOG_WARNING(kLog, "tags not written");
}

void LocalPush::NotifyThisDevice(const std::string& title, const std::string& text,
                                 const Json& additionalData) {
    if (!impl_->banner.Open(kBanner)) return;
    impl_->shownData = additionalData;
    impl_->banner.SetText("Panel/txtTitle", title);
    impl_->banner.SetText("Panel/txtText", text);
    impl_->banner.OnClick("Panel", [this] { TapBanner(); });
    impl_->banner.OnClick("Panel/BtnClose", [this] { impl_->banner.Close(); });
}

bool LocalPush::BannerShown() const { return impl_->banner.IsOpen(); }

void LocalPush::TapBanner() {
    if (!impl_->banner.IsOpen()) return;
    // Closed first and the data copied, because the handler may call NotifyThisDevice, which opens
    // the banner again and overwrites shownData.
    impl_->banner.Close();
    const Json data = impl_->shownData;
    if (handlers_.onClicked) handlers_.onClicked(data);
}

}  // namespace engine
