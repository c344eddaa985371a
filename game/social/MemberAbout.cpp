/*
 * Fills the profile popup of one player and, on its second tab, that player's achievements. SetUI
 * stores the member and draws the profile; pressing the achievement button sends a request with
 * the stored id, and the reply rebuilds the icon rows. An icon keeps its id and level and, when
 * pressed, fills the bubble it refers to and places it above itself. SetUI has to come before the
 * achievement request, because the request takes the player id from the member that SetUI stored.
 */
#include "game/social/MemberAbout.h"

#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/daily/TableAchievement.h"
#include "game/popups/LeastPopup.h"
#include "game/social/MyTeamController.h"
#include "game/social/SocialUi.h"
#include "game/social/TeamCall.h"
#include "game/social/TeamReplies.h"
#include "game/startup/APIRequests.h"

namespace game {
namespace {

SceneInstance<MemberAbout> shown;
constexpr int kHoursAchievement = 20;

// Clears before connecting because the callers run again whenever their object is shown or
// enabled; without it one press would run the handler several times.
void Bind(engine::Button* b, std::function<void()> fn) {
    if (!b) return;
    b->onClick.Clear();
    b->onClick.Connect(std::move(fn));
}

void NativeSize(engine::Image* image) {
    if (image) image->SetNativeSize();
}

}  // namespace

// Ids and levels count from 1, so id 3 at level 2 reads rows[2].ListLevel[1]. The table holds
// achievement 20 in seconds and the division drops the rest: 7200 gives 2, 5400 gives 1. A missing
// config also gives -1.
int BubbleInfoAchie::Goal(int id, int level) {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return -1;
    const auto& rows = config->tableAchievement.datas;
    if (id < 1 || id > static_cast<int>(rows.size())) return -1;
    const auto& goals = rows[id - 1].ListLevel;
    if (level < 1 || level > static_cast<int>(goals.size())) return -1;
    const int goal = goals[level - 1];
    return id == kHoursAchievement ? goal / 3600 : goal;
}

void BubbleInfoAchie::SetUI(int id, int level) {
    const int goal = Goal(id, level);
    // An id or level outside the table leaves the bubble's earlier texts in place.
    if (goal < 0) return;
    I18nExtension::SetTextI18n(txtNameAchie.Get(), "Achievement/Content" + std::to_string(id),
                               {{"0", std::to_string(goal)}});
    // The bubble describes a level already reached, so both sides show its goal: a goal of 50
    // reads 50/50.
    TeamCall::Plain(txtScore.Get(), std::to_string(goal) + "/" + std::to_string(goal));
}

void BubbleInfoAchie::OnEnable() {
    Bind(btnHide.Get(), [this] { game::Show(this, false); });
}

// Keeps id and level for OnPress, which looks the goal up again through the bubble's SetUI.
void ItemAchieSocial::SetUIAchie(int id, int level) {
    if (engine::Image* icon = imgAchie.Get()) icon->SetSprite("AchievementIcon/Icon" + std::to_string(id));
    idAchie = id;
    Level = level;
}

void ItemAchieSocial::OnEnable() {
    Bind(btnInfo.Get(), [this] { OnPress(); });
}

void ItemAchieSocial::OnPress() {
    SocialUi::Click();
    BubbleInfoAchie* info = bubble.Get();
    if (!info) return;
    info->SetUI(idAchie, Level);
    // The world position is copied first, which puts the bubble on the icon even when the two have
    // different parents. The rise is then added in the bubble's own local units: a local y of 200
    // becomes 330, and z is set to 0.
    engine::Vec3 at = transform().position();
    info->transform().SetPosition(at);
    engine::Vec3 local = info->transform().localPosition();
    info->transform().SetLocalPosition({local.x, local.y + kBubbleRise, 0});
    game::Show(info, true);
}

MemberAbout* MemberAbout::Instance() { return shown.Get(); }

void MemberAbout::OnShow() {
    PopWindowsBase::OnShow();
    shown.Take(this);
    Bind(btnNotice.Get(), [this] { OnShowNotice(); });
    Bind(btnCancleNotice.Get(), [this] { ClosePopupNotice(); });
    Bind(btnProfile.Get(), [this] { ClickBtnProfile(); });
    // Nothing else asks for the achievements: their tab fetches them when it opens.
    Bind(btnAchie.Get(), [this] {
        ClickButtonAchieve();
        GetDataAchie();
    });
}

void MemberAbout::OnHide(bool close) {
    shown.Release(this);
    PopWindowsBase::OnHide(close);
}

void MemberAbout::OnDestroy() {
    // Covers a popup that is destroyed without passing through OnHide.
    shown.Release(this);
    PopWindowsBase::OnDestroy();
}

void MemberAbout::SetUI(std::shared_ptr<TeamData> team, const MemberData& member) {
    if (engine::Text* line = txtTeam.Get()) {
        TeamCall::Plain(line, team ? team->name : std::string());
        // Without a team the whole parent of the line is hidden, so nothing around the empty name
        // stays on screen.
        if (engine::GameObject* parent = line->gameObject()->parent()) parent->SetActive(team != nullptr);
    }
    // GetDataAchie reads the player id from this copy later, when the tab is pressed.
    memberData = member;
    TeamCall::Plain(txtName.Get(), member.name);
    TeamCall::Plain(txtPoint.Get(), std::to_string(member.TotalPoint));
    TeamCall::Plain(txtTeamPoint.Get(), std::to_string(member.TotalPoint));
    TeamCall::Plain(txtMainLevelPoint.Get(), std::to_string(member.TotalLevelNormal));
    TeamCall::Plain(txtEnlessPoint.Get(), std::to_string(member.TotalLevelEndLess));
    TeamCall::Plain(txtPeakLevels.Get(), "0");
    ShowMemberAvatar(avt.Get(), member);
    // For avatar 999 ShowMemberAvatar sets its own size of 252 by 252 once the picture has loaded,
    // so that case is left to it.
    if (member.avatar_id != 999) NativeSize(avt.Get());
    if (engine::Image* f = frame.Get()) {
        f->SetSprite(GameUtils::GetFrameIcon(member.avatar_frame));
        f->SetNativeSize();
    }
    // Puts the popup on the profile tab even if the achievements were open for the player shown
    // before.
    ClickBtnProfile();
}

void MemberAbout::Tabs(bool profile) {
    game::Show(objAchie, !profile);
    game::Show(objProfile, profile);
    const std::pair<engine::Button*, bool> buttons[] = {{btnProfile.Get(), profile},
                                                        {btnAchie.Get(), !profile}};
    for (auto [button, selected] : buttons) {
        if (!button) continue;
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) {
            image->SetSprite(selected ? sprActive : sprDeActive);
            image->SetNativeSize();
        }
        auto& t = button->gameObject()->transform();
        // The selected button moves to x -513 and the other to -501; y is kept from the layout and
        // z is set to 0.
        t.SetLocalPosition({selected ? kSelectedX : kOtherX, t.localPosition().y, 0});
    }
}

void MemberAbout::ClickBtnProfile() {
    SocialUi::Click();
    Tabs(true);
}

void MemberAbout::ClickButtonAchieve() {
    SocialUi::Click();
    Tabs(false);
}

void MemberAbout::OnShowNotice() {
    SocialUi::Click();
    game::Show(objNotice, true);
}

void MemberAbout::ClosePopupNotice() {
    SocialUi::Close();
    game::Show(objNotice, false);
}

void MemberAbout::ClosePopup() {
    SocialUi::Click();
    OnHide(true);
}

void MemberAbout::GetDataAchie() {
    // One request at a time: a second press before the reply would list the icons twice.
    if (fetching_) return;
    // Set before sending and cleared in both callbacks. A path that left it set would block later
    // fetches for as long as this popup object lives.
    fetching_ = true;
    auto request = APIBase::New<APIGetAchievementData>();
    request->AddField("user_id", std::to_string(memberData.id));
    // The popup may be gone when the reply arrives, so the callbacks hold a handle and check it
    // instead of capturing this.
    engine::Handle<MemberAbout> self(this);
    TeamCall::Send(
        std::move(request), "APIGetAchievementData",
        [self](APIResultBase& reply) {
            MemberAbout* about = self.Get();
            if (!about) return true;
            // Cleared before the status is tested, so a refused reply still lets the player press
            // the tab again.
            about->fetching_ = false;
            auto* list = dynamic_cast<APIGetAchievementDataResult*>(&reply);
            if (reply.status != "0" || !list) return true;
            // Old icons go only after a good reply; a refused one leaves the list as it was. The
            // first child of the parent survives, see ClearRows.
            ClearRows(about->parentAchie.Get());
            for (const auto& [key, achievement] : list->AchievementData) {
                // The record is another player's: ids and levels the table does not hold are skipped.
                if (achievement.Level < 1 || BubbleInfoAchie::Goal(achievement.ID, achievement.Level) < 0)
                    continue;
                engine::GameObject* row = NewRow(about->itemAchie.Get(), about->parentAchie.Get());
                if (auto* icon = row ? row->GetComponent<ItemAchieSocial>() : nullptr)
                    icon->SetUIAchie(achievement.ID, achievement.Level);
            }
            TeamCall::HideLoading();
            return true;
        },
        [self] {
            if (MemberAbout* about = self.Get()) about->fetching_ = false;
        },
        true, false);
}

namespace {
// Runs during static initialisation and ties the field names used by templates to the members. A
// renamed member may keep its string here, but changing the string breaks the link to templates
// that use it.
const bool kRegistered = [] {
    RegisterPopupTypes();
    using M = MemberAbout;
    engine::TypeRegistry::Register<M>("MemberAbout")
        .Base<PopWindowsBase>()
        .Field("txtName", &M::txtName)
        .Field("txtTeam", &M::txtTeam)
        .Field("txtPoint", &M::txtPoint)
        .Field("txtTeamPoint", &M::txtTeamPoint)
        .Field("txtMainLevelPoint", &M::txtMainLevelPoint)
        .Field("txtEnlessPoint", &M::txtEnlessPoint)
        .Field("txtPeakLevels", &M::txtPeakLevels)
        .Field("avt", &M::avt)
        .Field("frame", &M::frame)
        .Field("objProfile", &M::objProfile)
        .Field("objAchie", &M::objAchie)
        .Field("objNotice", &M::objNotice)
        .Field("btnProfile", &M::btnProfile)
        .Field("btnAchie", &M::btnAchie)
        .Field("btnNotice", &M::btnNotice)
        .Field("btnCancleNotice", &M::btnCancleNotice)
        .Field("sprActive", &M::sprActive)
        .Field("sprDeActive", &M::sprDeActive)
        .Field("itemAchie", &M::itemAchie)
        .Field("parentAchie", &M::parentAchie);
    engine::TypeRegistry::Register<ItemAchieSocial>("ItemAchieSocial")
        .Field("imgAchie", &ItemAchieSocial::imgAchie)
        .Field("btnInfo", &ItemAchieSocial::btnInfo)
        .Field("bubble", &ItemAchieSocial::bubble);
    engine::TypeRegistry::Register<BubbleInfoAchie>("BubbleInfoAchie")
        .Field("txtNameAchie", &BubbleInfoAchie::txtNameAchie)
        .Field("txtScore", &BubbleInfoAchie::txtScore)
        .Field("btnHide", &BubbleInfoAchie::btnHide);
    return true;
}();
}  // namespace

}  // namespace game
