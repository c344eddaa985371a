#pragma once
// The name popup of the profile: a name of 1 to 12 UTF-16 units without a space at either end goes back
// to the profile popup, which stores it only on its own OK; a longer one gets the length warning.
// Opened by the popup opener from its template; one instance at a time. No clock of its own.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class EditNameController final : public PopWindowsBase {
public:
    static constexpr int nameLenght = 12;
    const char* TypeName() const override { return "EditNameController"; }
    static EditNameController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnOK;
    engine::Handle<engine::Text> txtOK;
    engine::Handle<engine::InputField> ifName;
    engine::Sprite sprBtnGreen, sprBtnGrey;

    // The name's length as the rules count it: UTF-16 units of the UTF-8 text.
    static int Utf16Length(const std::string& utf8);
    static bool HasEdgeSpace(const std::string& text);
    static bool IsAcceptable(const std::string& text);

    void OnClickBtnOK();
    void SetUIBtnOK();
    void SetName(const std::string& text);

    void OnShow() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnHide(bool close) override;

protected:
    void Awake() override;

private:
    std::string Typed() const;
    static inline SceneInstance<EditNameController> instance_;
};

}  // namespace game
