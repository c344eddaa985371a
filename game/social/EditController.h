#pragma once
// The edit form of a team's owner: the team's name, description, type, required level (down to 25
// and up to the player's level) and logo, saved free with "team_edit"; the cached team and both team
// views take the values once the server accepts them. A popup owned by the opener; the chosen logo
// is shared by every form (static).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"
#include "game/social/TeamData.h"

namespace game {

enum class Area { None = 0, Asia, NorthAmerica, SouthAmerica, Europe, Oceania, Africa, Antarctica };

class EditController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "EditController"; }
    static constexpr int kLowestLevel = 25;

    static EditController* Instance();
    static inline int idLogo = 1;

    engine::Handle<engine::InputField> _txtTeamName, _txtDes;
    engine::Handle<engine::Text> txtTeamName, txtDes, txtTeam, txtSolgan, txtTeamType, txtLevelTeam;
    engine::Handle<engine::Button> btnNextType, btnPrevType, btnNextLevel, btnPrevLevel, btnChangeLogo,
        btnSave;
    engine::Handle<engine::Image> iconLogo;
    std::shared_ptr<TeamData> _teamData;
    int _idTeamType = 0;
    int _levelIndex = 0;
    int idArea = 1;
    Area _area = Area::Asia;

    void ResetUI();
    void NextTeamType();
    void PrevTeamType();
    void NextLevel();
    void PrevLevel();
    void OnSaveTeam();
    void OnClose();
    void OnClickChooseLogo();
    void SetLogo(int id);
    void OnClickChooseArea();
    void SetArea(int id);
    void CheckInputTeamName() {}
    void ChangeAvata() {}

    void OnShow() override;
    void OnHide(bool close) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowLevel();
    void ShowType();
    bool started_ = false;
};

}  // namespace game
