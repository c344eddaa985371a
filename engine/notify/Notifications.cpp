/*
 * Keeps a list of reminders in memory, mirrors it to a JSON file and shows those falling due in a
 * banner. The constructor loads the file, and each change to the list writes it whole again.
 * Schedule starts a repeating real-time timer that runs Poll, which takes due entries off the list
 * and opens the banner for one of them. A tap passes the shown entry to Open, which records it and
 * calls the received handler, while OpenLatestDue records one without calling the handler.
 */
#include "engine/notify/Notifications.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/platform/ServicePanel.h"

namespace engine {
namespace {

constexpr const char* kLog = "Notifications";

// A function-local static, so the holder exists by its first use whatever the order of static
// initialisation.
std::unique_ptr<NotificationService>& Installed() {
    static std::unique_ptr<NotificationService> service;
    return service;
}

// Rounds down, so an entry never fires early: at 4.9 seconds this gives 4, and one set for 5 is
// not due yet.
WallTime DeviceNow() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

std::string AsideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    // The suffix keeps the file in its own folder, so a plain rename is enough.
    return path + ".damaged-" + stamp;
}

Json ToJson(const LocalNotification& n) {
    return Json{{"id", n.id},
                {"channel", n.channel},
                {"title", n.title},
                {"text", n.text},
                {"small_icon", n.smallIcon},
                {"intent_data", n.intentData},
                {"fire_time", n.fireTime.time_since_epoch().count()}};
}

LocalNotification FromJson(const Json& j) {
    LocalNotification n;
    // `id` and `fire_time` are required and throw when absent; the texts fall back to empty. Load
    // catches the throw, so one bad entry sets the whole file aside.
    n.id = j.at("id").get<int>();
    n.channel = j.value("channel", "");
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    n.smallIcon = j.value("small_icon", "");
    n.intentData = j.value("intent_data", "");
    n.fireTime = WallTime(std::chrono::seconds(j.at("fire_time").get<long long>()));
    return n;
}

}  // namespace

NotificationService& Notifications::Service() {
    if (!Installed()) Installed() = std::make_unique<FileNotifications>();
    return *Installed();
}

// Destroys the service installed before, so references taken from Service earlier no longer hold.
void Notifications::Install(std::unique_ptr<NotificationService> service) {
    Installed() = std::move(service);
}

void Notifications::Reset() { Installed().reset(); }

struct FileNotifications::Impl {
    ServicePanel banner;
    TimerHandle poll;
    TimerHandle hide;
    std::optional<LocalNotification> shown;
};

FileNotifications::FileNotifications(std::string path)
    : path_(path.empty() ? Files::Combine(Files::PersistentDataPath(), kFileName) : std::move(path)),
      now_(DeviceNow),
      impl_(std::make_unique<Impl>()) {
    Load();
}

FileNotifications::~FileNotifications() {
    // The timers' callbacks capture `this` and must not outlive it.
    impl_->poll.Cancel();
    impl_->hide.Cancel();
}

void FileNotifications::Load() {
    const auto text = Files::ReadText(path_);
    if (!text) return;
    try {
        const Json doc = Json::parse(*text);
        // Filled apart from the member, so a bad entry halfway leaves no partial schedule.
        std::vector<LocalNotification> read;
        for (const Json& item : doc.at("scheduled")) read.push_back(FromJson(item));
        scheduled_ = std::move(read);
        nextId_ = doc.value("next_id", 1);
        // Keeps new ids clear of loaded ones: with a stored 3 and a highest id of 7, the next is
        // 8.
        for (const LocalNotification& n : scheduled_) nextId_ = std::max(nextId_, n.id + 1);
    } catch (const std::exception& e) {
        const std::string aside = AsideName(path_);
        std::error_code ec;
        std::filesystem::rename(path_, aside, ec);
        ENGINE_LOG_WARNING(kLog, "schedule {} unreadable ({}); moved to {}", path_, e.what(), aside);
        scheduled_.clear();
    }
}

void FileNotifications::Save() const {
    Json list = Json::array();
    for (const LocalNotification& n : scheduled_) list.push_back(ToJson(n));
    const Json doc{{"next_id", nextId_}, {"scheduled", list}};
    if (!Files::WriteText(path_, doc.dump(1))) ENGINE_LOG_WARNING(kLog, "schedule {} not written", path_);
}

void FileNotifications::RegisterChannel(const std::string& id, const std::string& name, const std::string&) {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.first == id; });
    if (it == channels_.end()) channels_.emplace_back(id, name);
}

int FileNotifications::Schedule(LocalNotification notification) {
    // Overwrites any id the caller set. Ids keep rising after CancelAll, which does not reset the
    // counter.
    notification.id = nextId_++;
    scheduled_.push_back(std::move(notification));
    Save();
    if (!impl_->poll.Active()) impl_->poll = Timers::Every(Clock::Real, 1, 1, [this] { Poll(); });
    return scheduled_.back().id;
}

void FileNotifications::CancelAll() {
    scheduled_.clear();
    impl_->banner.Close();
    impl_->shown.reset();
    Save();
}

void FileNotifications::SetReceivedHandler(std::function<void(const LocalNotification&)> handler) {
    received_ = std::move(handler);
}

bool FileNotifications::OpenLatestDue() {
    const WallTime now = now_();
    auto latest = scheduled_.end();
    // On equal times the entry added later wins. Only the chosen one is removed; other overdue
    // entries stay on the list.
    for (auto it = scheduled_.begin(); it != scheduled_.end(); ++it)
        if (it->fireTime <= now && (latest == scheduled_.end() || it->fireTime >= latest->fireTime))
            latest = it;
    if (latest == scheduled_.end()) return false;
    lastOpened_ = *latest;
    scheduled_.erase(latest);
    Save();
    return true;
}

void FileNotifications::Poll() {
    const WallTime now = now_();
    std::optional<LocalNotification> due;
    // `due` is a copy, because the erase below removes the original. At time 30 with entries at
    // 10, 20 and 40, the one at 20 is chosen, 10 and 20 are removed and 40 stays.
    for (const LocalNotification& n : scheduled_)
        if (n.fireTime <= now && (!due || n.fireTime >= due->fireTime)) due = n;
    // Without this return the file would be rewritten at every tick.
    if (!due) return;
    std::erase_if(scheduled_, [&](const LocalNotification& n) { return n.fireTime <= now; });
    Save();
    if (!impl_->banner.Open(kBanner)) return;
    impl_->shown = due;
    impl_->banner.SetText("Panel/txtTitle", due->title);
    impl_->banner.SetText("Panel/txtText", due->text);
    impl_->banner.OnClick("Panel", [this] { TapBanner(); });
    impl_->banner.OnClick("Panel/BtnClose", [this] {
        impl_->banner.Close();
        impl_->shown.reset();
    });
    // A timer left from an earlier banner would close this one early: opened 4 seconds after the
    // first, it would last 2 seconds instead of 6.
    impl_->hide.Cancel();
    impl_->hide = Timers::After(Clock::Real, kBannerSeconds, [this] {
        impl_->banner.Close();
        impl_->shown.reset();
    });
}

void FileNotifications::TapBanner() {
    if (!impl_->shown) return;
    // Copied because the reset below destroys the original. The banner is cleared before the
    // handler runs, so a handler that looks finds none shown and a second tap does nothing.
    const LocalNotification n = *impl_->shown;
    impl_->banner.Close();
    impl_->shown.reset();
    impl_->hide.Cancel();
    Open(n);
}

bool FileNotifications::BannerShown() const { return impl_->banner.IsOpen(); }

void FileNotifications::Open(const LocalNotification& n) {
    // Recorded first, so the handler already sees this entry in LastOpened.
    lastOpened_ = n;
    if (received_) received_(n);
}

}  // namespace engine
