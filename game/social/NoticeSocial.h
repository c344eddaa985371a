#pragma once
// The confirmation dialog of the team screens: leaving, removing a member, handing over the
// leadership (typing the confirmation word) or a plain notice. Its confirm button sends the request
// and tells the open views through the event bus. A popup owned by the opener.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

enum class TypeNotice { None = 0, LeaveTeam = 1, KickMember = 2, HandOver = 3, KickedMember = 4 };

class NoticeSocial final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "NoticeSocial"; }
    static NoticeSocial* Instance();

    engine::Handle<engine::Text> txtContent, txtEnterYes;
    engine::Handle<engine::Button> btnCancel, btnNo;
    engine::Handle<engine::InputField> enterYes;
    TypeNotice Type = TypeNotice::None;
    int idMemClick = 0;

    void SetUI(const std::string& txt, TypeNotice type, int idMemberClick);
    void LeaveTeam();
    void KickTeam();
    void HandOver();
    void OnClose();

    // Whether the typed text confirms: the translated word or the word in lower case.
    static bool Confirms(const std::string& typed, const std::string& word);

    void OnShow() override;
    void OnHide(bool close) override;

protected:
    void OnDestroy() override;
};

}  // namespace game
