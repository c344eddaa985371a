#pragma once
// The account's deletion and logout dialogs. Deletion runs through three popups: the progress summary
// (Confirm held for ten seconds at every showing), the typed confirmation that sends the delete request
// and erases this device's data only once the server took it, and the closing screen (new game or
// quit). The social log-out warning erases the data and starts a new game; the one-step delete warning
// sends the request and logs out when the server took it. Opened by the popup opener from their
// templates; each binds its buttons when they are set up and unbinds them when they are torn down.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/TextStyle.h"

namespace game {

class UIAccountProgress final : public PopWindowsBase {
public:
    static constexpr int kHoldSeconds = 10;
    const char* TypeName() const override { return "UIAccountProgress"; }

    engine::Handle<engine::Button> btnConfirm, btnCancel;
    engine::Handle<engine::Text> txtMapLocal, txtLevelLocal, txtGemLocal, txtCoinLocal, txtConfirm;
    engine::Sprite sprbtnGrey, sprbtnRed;
    engine::Handle<TextStyle> txtBtnConfirm;
    int time = kHoldSeconds;

    // The hospital the summary names: the newest unlocked one, less one while its unlock gift is still
    // to be taken, never below 1.
    static int ShownHospital();

    void OnShow() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnClickBtnConfirm();

private:
    void ShowInfo();
    void ShowConfirm(bool enabled);
    engine::Routine CountDown();
    engine::RoutineId countDown_;
};

class UIConfirmDeleteData final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UIConfirmDeleteData"; }
    static UIConfirmDeleteData* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnDelete, btnCancel;
    engine::Handle<engine::InputField> enterYes;
    engine::Handle<engine::Text> txtEnterYes;
    engine::Handle<TextStyle> txtBtnDelete;
    engine::Sprite sprbtnGrey, sprbtnRed;

    // The typed word, as the input field holds it.
    std::string Typed() const;
    bool Deleting() const { return deleting_; }

    void OnShow() override;
    void OnHide(bool close) override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnClickBtnDelete();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Bind();
    void Deleted();
    bool deleting_ = false;  // a request is on its way; further taps wait for its answer
    static inline SceneInstance<UIConfirmDeleteData> instance_;
};

class UIAccountDeleted final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UIAccountDeleted"; }

    engine::Handle<engine::Button> btnQuit, btnNewGame;

    // Only the two buttons lead on: no close, no tap outside.
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnClickBtnClose() override {}
    void OnClickBtnOutside() override {}
    void OnClickBtnNewGame();
    void OnClickBtnQuit();
};

class WarningLogoutFBController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "WarningLogoutFBController"; }
    static WarningLogoutFBController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnOK, btnCancle;

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnClickBtnOK();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline SceneInstance<WarningLogoutFBController> instance_;
};

class WarningDeleteData final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "WarningDeleteData"; }
    static WarningDeleteData* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnOK, btnCancle;

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnClickBtnOK();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline SceneInstance<WarningDeleteData> instance_;
};

}  // namespace game
