#pragma once
// The live welcome-back popup of the map's arrival chain: the absence test on the server clock, and a
// popup that grants the welcome-back rewards when it is made, reveals them in three steps (real time)
// and flies them to the top bar on claim. One live instance; owned by the popup opener. Main thread only.
#include <map>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class WelcombackNew final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "WelcombackNew"; }
    static constexpr const char* kLanguages[] = {"English", "Japanese", "Korean", "German",
                                                 "French",  "Chinese",  "Thai"};

    static WelcombackNew* Instance();
    // Whether the player was away at least TimeWelcomeBack seconds since the last test; records now.
    static bool CheckShowWelcomBack();

    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Image> imgHeader, imgBoost;
    std::vector<engine::Sprite> lstText;
    engine::Handle<engine::Text> txtHeader, txtCoin, txtGem, txtBoost;
    engine::Handle<engine::GameObject> itemBoost, objBoost, imgCoin, imggem;
    std::vector<engine::Handle<engine::GameObject>> Groupobj, Items;
    // The particle effects thrown as each group is revealed.
    std::vector<engine::Handle<engine::ParticleSystem>> grEffect0, grEffect1, grEffect2;
    int _AddCoin = 6, _AddGem = 6;
    std::map<int, int> LstBoost;
    std::map<int, engine::Handle<engine::GameObject>> rewards;
    std::vector<engine::Handle<engine::GameObject>> lstobjBoost;

    void OnClaim();
    void Close();
    void PlayAnim();
    void InitButtonEvents() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowItem();
    engine::Routine ClaimRoutine();
    engine::Routine CloseLater();
    void ChooseHeader();
    void RevealGroup(std::size_t index);
    bool claiming_ = false;
};

}  // namespace game
