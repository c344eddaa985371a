#pragma once
// The mailbox popup: fetches the player's mails, lists the ones a player may act on as rows beside
// the detail view and selects the first mail when it is listed. The list of the last successful fetch
// is static and outlives the popup. One live instance; owned by the popup opener. Main thread only.
#include <memory>
#include <vector>

#include "game/popups/PopWindowsBase.h"
#include "game/social/EmailData.h"
#include "game/social/EmailDetail.h"

namespace game {

class MailManage final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "MailManage"; }
    static constexpr float kWaitSeconds = 20.f;

    static MailManage* instance();
    static inline std::vector<std::shared_ptr<EmailData>> datas;

    engine::Handle<EmailDetail> _mailDetail;
    engine::Handle<engine::GameObject> ItemMail, _target;

    // Fetches the mails and opens the mailbox (a warning instead when none or on failure).
    static void GetListMail();
    // Whether a mail gets a row: gifts only with a gift text and not from a teammate's help.
    static bool IsListed(const EmailData& mail);
    void RefreshData();
    void ClearListMail();

    void UpdateUI() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace game
