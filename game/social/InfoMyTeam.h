#pragma once
// The information popup of the player's team: the team's lines, the leave button and, for the owner,
// the edit button. A popup owned by the opener.
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"
#include "game/social/ChatWidgets.h"
#include "game/social/MemberData.h"
#include "game/social/TeamData.h"

namespace game {

class InfoMyTeam final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "InfoMyTeam"; }
    static InfoMyTeam* Instance();

    std::shared_ptr<TeamData> teamData;
    std::vector<MemberData> members;
    engine::Handle<engine::Text> nameTeam, txtMember, txtDecription;
    engine::Handle<engine::Image> imgLogo;
    TextDot txtArea, txtType, txtLevel;
    engine::Handle<engine::Button> btnEdit, btnLeave;

    void SetData(std::shared_ptr<TeamData> team, const std::vector<MemberData>* list);
    void SetUITeam(std::shared_ptr<TeamData> team);
    void ShowWarningLeave();
    void ShowEditTeam();
    void ClosePopup();

    // The leave dialog's text key for the player and a team.
    static const char* LeaveText(const TeamData& team);

    void OnShow() override;
    void OnHide(bool close) override;

protected:
    void OnDestroy() override;
};

}  // namespace game
