#pragma once
// The two information popups of the settings. AboutUser shows the account's user id and the game's
// version with a delete button that starts the account deletion (it stays open under it); InfoGame is
// the plain game information. Both carry the policy link. Opened by the popup opener from their
// templates; AboutUser keeps one instance. No clock of their own.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class AboutUser final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "AboutUser"; }
    static AboutUser* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnDelete, btnPolicy;
    engine::Handle<engine::Text> txtUserID, txtVersion;

    // Opens the deletion's progress summary over this popup, which stays open.
    void OnClickBtnDelete();
    void OnClickBtnPolicy();

    void OnShow() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnHide(bool close) override;

protected:
    void Awake() override;

private:
    static inline SceneInstance<AboutUser> instance_;
};

class InfoGame final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "InfoGame"; }

    engine::Handle<engine::Button> btnPolicy, btnTerms;

    void OnClickBtnPolicy();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
};

}  // namespace game
