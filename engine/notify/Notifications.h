#pragma once
// The platform's local notifications as the game sees them: reminders scheduled at an instant with a
// title, a text and intent data, cancelled all at once, and the intent data of the notification that
// opened the app. One service is installed for the process (Notifications::Install). A desktop build
// keeps the schedule in a file (FileNotifications); tests install ScriptedNotifications.
// Main thread only.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using WallTime = std::chrono::sys_seconds;  // UTC

struct LocalNotification {
    int id = 0;  // given by the service
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string intentData;
    WallTime fireTime{};
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description) = 0;
    virtual int Schedule(LocalNotification notification) = 0;  // the new notification's id
    virtual void CancelAll() = 0;
    // The notification that opened the app, or none.
    virtual std::optional<LocalNotification> LastOpened() const = 0;
    // Runs for a notification received (tapped) while the app runs.
    virtual void SetReceivedHandler(std::function<void(const LocalNotification&)> handler) = 0;
    virtual std::vector<LocalNotification> Scheduled() const = 0;
};

class Notifications {
public:
    static NotificationService& Service();  // a FileNotifications when none was installed
    static void Install(std::unique_ptr<NotificationService> service);
    static void Reset();
};

// Scheduled notifications as a JSON file under the persistent folder, rewritten atomically on each
// change; a file that cannot be read is moved aside (".damaged") and the schedule starts empty. While
// the app runs, one falling due shows the banner panel; a tap on it counts as opening it (LastOpened,
// the received handler). OpenLatestDue makes the latest one already due the one that opened the app.
class FileNotifications final : public NotificationService {
public:
    static constexpr const char* kFileName = "Notifications/schedule.json";
    static constexpr const char* kBanner = "Moulds/Platform/NotificationBanner";
    static constexpr float kBannerSeconds = 6;

    explicit FileNotifications(std::string path = "");
    ~FileNotifications() override;

    void RegisterChannel(const std::string& id, const std::string& name,
                         const std::string& description) override;
    int Schedule(LocalNotification notification) override;
    void CancelAll() override;
    std::optional<LocalNotification> LastOpened() const override { return lastOpened_; }
    void SetReceivedHandler(std::function<void(const LocalNotification&)> handler) override;
    std::vector<LocalNotification> Scheduled() const override { return scheduled_; }

    // Launch as if the latest notification already due had been tapped; false when none is due.
    bool OpenLatestDue();
    // Shows every notification that fell due (the banner of the latest); called each second.
    void Poll();
    // The banner's tap, as the player's.
    void TapBanner();
    bool BannerShown() const;
    const std::string& path() const { return path_; }
    // The clock of "due"; the device's by default.
    void SetClock(std::function<WallTime()> now) { now_ = std::move(now); }

private:
    struct Impl;
    void Load();
    void Save() const;
    void Open(const LocalNotification& n);

    std::string path_;
    std::vector<LocalNotification> scheduled_;
    std::vector<std::pair<std::string, std::string>> channels_;
    std::optional<LocalNotification> lastOpened_;
    std::function<void(const LocalNotification&)> received_;
    std::function<WallTime()> now_;
    std::unique_ptr<Impl> impl_;
    int nextId_ = 1;
};

// Records what was scheduled; a test sets the launching notification and delivers taps.
class ScriptedNotifications final : public NotificationService {
public:
    void RegisterChannel(const std::string& id, const std::string&, const std::string&) override {
        channels.push_back(id);
    }
    int Schedule(LocalNotification notification) override {
        notification.id = ++lastId_;
        scheduled.push_back(notification);
        return notification.id;
    }
    void CancelAll() override {
        scheduled.clear();
        ++cancelAllCount;
    }
    std::optional<LocalNotification> LastOpened() const override { return opened; }
    void SetReceivedHandler(std::function<void(const LocalNotification&)> handler) override {
        received = std::move(handler);
    }
    std::vector<LocalNotification> Scheduled() const override { return scheduled; }
    void Receive(const LocalNotification& n) {
        opened = n;
        if (received) received(n);
    }

    std::vector<LocalNotification> scheduled;
    std::vector<std::string> channels;
    std::optional<LocalNotification> opened;
    std::function<void(const LocalNotification&)> received;
    int cancelAllCount = 0;

private:
    int lastId_ = 0;
};

}  // namespace engine
