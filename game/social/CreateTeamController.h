#pragma once
// The create panel of the social hub: a player without a team names one (3 to 12 characters, no
// space at either end), describes it, picks its type, the level it asks (26 up to the player's level
// minus 1) and a logo, and founds it for GemCreateTeam gems. A panel of the hub (owned by its
// template); its choices live with the panel object, the chosen logo is shared (static).
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/popups/WarningController.h"

namespace game {

// The refusal of a team name, none for a name that is taken (lengths in UTF-16 units).
std::optional<WarningController::WARNING_TYPE> TeamNameRefusal(const std::string& name);
// The button's look: active sprite and "ButtonGreen", or inactive and "ButtonGrey".
void TeamButtonLook(engine::Image* image, engine::Text* a, engine::Text* b, const engine::Sprite& active,
                    const engine::Sprite& inactive, bool on);

class CreateTeamController final : public engine::ComponentOf<CreateTeamController> {
public:
    const char* TypeName() const override { return "CreateTeamController"; }
    static constexpr int kNameLimit = 12;
    static constexpr int kDescriptionLimit = 80;
    static constexpr int kLowestLevel = 26;

    static CreateTeamController* instance();
    static inline int idLogo = 1;

    engine::Handle<engine::InputField> _txtTeamName, _txtDes;
    engine::Handle<engine::Text> txtTeamName, txtDes, textTeam, textSolgan, txtTeamType, txtLevelTeam;
    engine::Handle<engine::Button> btnNextType, btnPrevType, btnNextLevel, btnPrevLevel, btnChangeLogo,
        btnCreate;
    engine::Handle<engine::Image> iconLogo, imgBtnCreate;
    engine::Sprite sprActive, sprDeActive;
    engine::Handle<engine::Text> txtCreat, txtNumGem;
    int _idTeamType = 0;
    int _levelIndex = kLowestLevel;

    void ResetUI();
    void ResetUIText();
    void CheckInputTeamName();
    void NextTeamType();
    void PrevTeamType();
    void NextLevel();
    void PrevLevel();
    void OnCreateTeam();
    void LoadTeamDatas();
    void OnClickChooseLogo();
    void SetLogo(int id);
    void OnClickChooseArea();
    void OnClose();
    void ChangeAvata() {}

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowLevel();
    void ShowType();
    std::string Name() const;
};

}  // namespace game
