#pragma once
// Listeners for a notification received while the app runs; the menu scene's controller keeps one
// from its creation until it is disabled. The device listener reports a tapped reminder's click; the
// other kind does nothing. Main thread only.
#include <memory>

namespace game {

class INotificationListener {
public:
    virtual ~INotificationListener() = default;
    virtual void Subscribe() = 0;
    virtual void UnSubscribe() = 0;
};

// Subscribes itself when made.
class AndroidNotificationListener final : public INotificationListener {
public:
    AndroidNotificationListener() { Subscribe(); }
    ~AndroidNotificationListener() override { UnSubscribe(); }
    void Subscribe() override;
    void UnSubscribe() override;

private:
    bool subscribed_ = false;
};

class WindowsNotificationListener final : public INotificationListener {
public:
    void Subscribe() override {}
    void UnSubscribe() override {}
};

class NotificationListenerFactory {
public:
    static std::unique_ptr<INotificationListener> CreateNotificationListener() {
        return std::make_unique<AndroidNotificationListener>();
    }
};

}  // namespace game
