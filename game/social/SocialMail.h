#pragma once
// The social window's short mail list: rows only for mails whose gift is exactly one double-revenue
// booster, each with its own claim. Nothing fills its list yet, so it stays empty in play. Keeps a
// static instance while enabled. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/social/EmailData.h"

namespace game {

class SocialItemMail final : public engine::ComponentOf<SocialItemMail> {
public:
    const char* TypeName() const override { return "SocialItemMail"; }

    int idMail = 0;
    std::vector<GameRewardItem> rewards;
    engine::Handle<engine::Text> txtName, txtContent;
    engine::Handle<engine::Button> btnClaim;

    void InitItemMail(const EmailData& mail);
    void Claim();
    // The name shown: the content after the first "from ", else from its fifth character.
    static std::string NameOf(const std::string& content);

protected:
    void Awake() override;
};

class SocialMail final : public engine::ComponentOf<SocialMail> {
public:
    const char* TypeName() const override { return "SocialMail"; }

    static SocialMail* Instance();
    static inline std::vector<EmailData> datas;

    engine::Handle<engine::GameObject> itemMail, _parent;

    void RefreshData();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
