#pragma once
// One row of the mailbox: sender, title, send time, kind icon and read mark. Selecting it shows the
// mail in the live mailbox's detail view and marks it read on the server; it listens for the other
// rows' selection and for claims. The mail record is shared with the mailbox's list on purpose, so
// read and claim marks survive a rebuild within one fetch. Owned by the mailbox popup's row parent.
// Main thread only.
#include <any>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/social/EmailData.h"

namespace game {

class EmailItem final : public engine::ComponentOf<EmailItem> {
public:
    const char* TypeName() const override { return "EmailItem"; }

    std::shared_ptr<EmailData> emailData;
    int id = 0;
    std::string expire_time;

    engine::Handle<engine::Button> btnChoose;
    engine::Handle<engine::Text> txtSender, txtMsg, txtTime;
    engine::Handle<engine::Image> imgEmail, imgBG, imgRead;
    engine::Handle<engine::GameObject> objArrow;
    engine::Sprite emailNormal, emailImportant, emailGift, emailForset, emailRead, emailCheck;

    void SetData(std::shared_ptr<EmailData> mail);
    void UpdateUI();
    void Select();
    void ReadMail();
    void DeSelect(EventName event, std::any payload);
    void SetClaimGift(EventName event, std::any payload);
    engine::Sprite GetEmailSprite(int kind) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
