#pragma once
// The toast announcing achievements whose next level was reached: it shows the first waiting id, and
// while more wait it gives way to the next after timeDelay seconds (real time); the last stays until
// tapped or closed. A tap opens the achievement book, which takes over the toast's follow-up. One live
// instance; owned by the popup opener. Main thread only.
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class AchievementNotiController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "AchievementNotiController"; }
    static constexpr float kDefaultDelay = 1.5f;

    static AchievementNotiController* Instance();

    engine::Handle<engine::Button> btnOpenAchievement;
    engine::Handle<engine::Text> txtContent;
    float timeDelay = kDefaultDelay;
    int shownID = 0;

    // The text of an achievement's toast for its current level; empty when no level is left.
    static std::string NotiText(int id);

    void UpdateUI() override;
    void OnClickBtnOpenAchievement();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateTopbar() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowNext();
    engine::Tween next_;
    bool handingOver_ = false;
    bool live_ = false;  // this copy is the one instance (a duplicate leaves the queue alone)
};

}  // namespace game
