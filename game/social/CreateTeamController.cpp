/*
 * Runs the form that founds a team, from the player's choices to the paid request. The arrow
 * buttons and the logo chooser change the choices; the create button checks name, level, gems and
 * connection in that order before anything is sent. Gems are charged only in the reply handler,
 * once the server reports success. After that the team is loaded into the shared cache and the
 * player's data, and the hub is redrawn from there. The handlers hold the panel by handle, since
 * it can be gone when a reply arrives.
 */
#include "game/social/CreateTeamController.h"

#include "game/core/GameConfigManager.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialManager.h"
#include "game/social/SocialUi.h"
#include "game/social/TableSocial.h"
#include "game/social/TeamCall.h"
#include "game/social/TeamReplies.h"
#include "game/social/WordFilterManager.h"
#include "game/startup/APIRequests.h"
#include "game/startup/DataLoginUtils.h"
#include "game/store/IAPController.h"
#include "game/store/StoreSmallStores.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

SceneInstance<CreateTeamController> shown;

int Price() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableSocial.GemCreateTeam : 0;
}

// Without a data model the player counts as having no gems, so any positive price leads to the
// small store instead of a request.
int Gems() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->currency.CurrentGem() : 0;
}

void Enable(engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

// Replaces whatever was connected before. OnEnable binds the create button at each showing, and a
// leftover handler would send two requests for one click.
void Bind(engine::Handle<engine::Button>& button, std::function<void()> fn) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Clear();
        b->onClick.Connect(std::move(fn));
    }
}

void Style(engine::Text* label, const char* style) {
    if (!label) return;
    if (auto* s = label->gameObject()->GetComponent<TextStyle>()) s->ChangeStyleText(style);
}

}  // namespace

// The length test must stay first: it turns away an empty name before front() and back() are
// called, which are undefined on an empty string. "ab" gives TeamName_Notice1; " ab" has three
// units and passes that test, but gives TeamName_Notice2 for its leading space.
std::optional<WarningController::WARNING_TYPE> TeamNameRefusal(const std::string& name) {
    if (Utf16Length(name) < 3) return WarningController::WARNING_TYPE::TeamName_Notice1;
    if (name.front() == ' ' || name.back() == ' ') return WarningController::WARNING_TYPE::TeamName_Notice2;
    return std::nullopt;
}

// Changes only the look, not whether the button can be pressed. A click on a grey button still
// reaches its handler, so the handler has to make its own checks.
void TeamButtonLook(engine::Image* image, engine::Text* a, engine::Text* b, const engine::Sprite& active,
                    const engine::Sprite& inactive, bool on) {
    if (image) image->SetSprite(on ? active : inactive);
    for (engine::Text* label : {a, b}) Style(label, on ? "ButtonGreen" : "ButtonGrey");
}

CreateTeamController* CreateTeamController::instance() { return shown.Get(); }

void CreateTeamController::OnEnable() {
    TeamCall::Plain(textTeam.Get(), TeamCall::Term("Social/Enter_team"));
    TeamCall::Plain(textSolgan.Get(), TeamCall::Term("Social/Enter_text"));
    // imgBtnCreate is not among the registered fields, so it is looked up from the button here;
    // without it TeamButtonLook would have no picture to change.
    if (engine::Button* b = btnCreate.Get()) imgBtnCreate = b->gameObject()->GetComponent<engine::Image>();
    Bind(btnChangeLogo, [this] { OnClickChooseLogo(); });
    Bind(btnCreate, [this] { OnCreateTeam(); });
    shown.Take(this);
    ResetUIText();
}

void CreateTeamController::OnDisable() { shown.Release(this); }

void CreateTeamController::Start() {
    // This listener is added without a Clear, so it belongs in Start; in OnEnable each showing
    // would add one more.
    if (engine::InputField* input = _txtTeamName.Get())
        input->onValueChanged.Connect([this](const std::string&) { CheckInputTeamName(); });
    Bind(btnNextType, [this] { NextTeamType(); });
    Bind(btnPrevType, [this] { PrevTeamType(); });
    Bind(btnNextLevel, [this] { NextLevel(); });
    Bind(btnPrevLevel, [this] { PrevLevel(); });
    ResetUI();
}

void CreateTeamController::ResetUIText() {
    for (auto* input : {&_txtTeamName, &_txtDes})
        if (engine::InputField* field = input->Get()) field->SetTextWithoutNotify("");
}

void CreateTeamController::ResetUI() {
    idLogo = 1;
    if (engine::InputField* input = _txtTeamName.Get()) input->characterLimit = kNameLimit;
    if (engine::InputField* input = _txtDes.Get()) input->characterLimit = kDescriptionLimit;
    ResetUIText();
    _idTeamType = 0;
    _levelIndex = kLowestLevel;
    Enable(btnNextLevel, kLowestLevel < GameData::OnGetLevel());
    Enable(btnPrevLevel, false);
    ShowLevel();
    ShowType();
    TeamCall::Logo(iconLogo.Get(), idLogo);
    // The first look goes by gems; once the player types, CheckInputTeamName repaints it by name
    // length.
    TeamButtonLook(imgBtnCreate.Get(), txtCreat.Get(), txtNumGem.Get(), sprActive, sprDeActive,
                   Gems() >= Price());
}

void CreateTeamController::CheckInputTeamName() {
    const engine::InputField* input = _txtTeamName.Get();
    // The same limit as in TeamNameRefusal, which wants at least 3 units. Spaces at the ends are
    // judged only on the click.
    const bool longEnough = input && Utf16Length(input->text()) > 2;
    TeamButtonLook(imgBtnCreate.Get(), txtCreat.Get(), txtNumGem.Get(), sprActive, sprDeActive, longEnough);
}

void CreateTeamController::ShowLevel() { TeamCall::Plain(txtLevelTeam.Get(), std::to_string(_levelIndex)); }
void CreateTeamController::ShowType() { TeamCall::Plain(txtTeamType.Get(), TeamCall::TypeText(_idTeamType)); }

void CreateTeamController::NextTeamType() {
    SocialUi::Click();
    // With only the types 0 and 1, stepping either way is the same flip, which is why PrevTeamType
    // can call this method.
    _idTeamType = _idTeamType == 0 ? 1 : 0;
    ShowType();
}
void CreateTeamController::PrevTeamType() { NextTeamType(); }

void CreateTeamController::NextLevel() {
    SocialUi::Click();
    Enable(btnPrevLevel, true);
    // The highest level on offer is one below the player's own. At player level 30 the top is 29:
    // a press at 28 moves to 29 and switches the button off, and a press at 29 changes nothing but
    // the button.
    const int top = GameData::OnGetLevel() - 1;
    if (_levelIndex < top) {
        ++_levelIndex;
        if (_levelIndex == top) Enable(btnNextLevel, false);
    } else {
        Enable(btnNextLevel, false);
    }
    ShowLevel();
}

void CreateTeamController::PrevLevel() {
    SocialUi::Click();
    Enable(btnNextLevel, true);
    // At 26 the level stays and only the button goes off. From 27 the step reaches 26 and switches
    // the button off at once, so the next press is not wasted.
    if (_levelIndex < kLowestLevel + 1) {
        Enable(btnPrevLevel, false);
    } else {
        --_levelIndex;
        if (_levelIndex == kLowestLevel) Enable(btnPrevLevel, false);
    }
    ShowLevel();
}

// The input field is preferred and the plain label is read only when there is no field. With
// neither, the name is empty and TeamNameRefusal turns it down.
std::string CreateTeamController::Name() const {
    if (const engine::InputField* input = _txtTeamName.Get()) return input->text();
    return txtTeamName ? txtTeamName->text() : std::string();
}

void CreateTeamController::OnCreateTeam() {
    SocialUi::Click();
    const std::string name = Name();
    if (auto refusal = TeamNameRefusal(name)) {
        SocialUi::Warn(*refusal);
        return;
    }
    if (_levelIndex < 1) return;
    const int price = Price();
    if (Gems() < price) {
        // The store is told only what is missing: at a price of 100 with 30 gems held, it gets 70.
        // The player has to press create again afterwards, as this click ends here.
        const int shortfall = price - Gems();
        if (UIController* opener = UIController::Instance())
            opener->InitUIStoreSmall([shortfall](PopWindowsBase* popup) {
                if (auto* store = dynamic_cast<StoreSmallController*>(popup)) store->SetData(shortfall);
            });
        if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
            tracking->TrackIAPPopupShow("STORE_Small", static_cast<int>(TYPE_POPUP::CLICK_OPEN),
                                        "CreateTeam");
        return;
    }
    if (!TeamCall::Online()) return;
    auto request = APIBase::New<APICreateTeam>();
    request->AddField("team_name", name);
    request->AddField("team_avatar_id", idLogo);
    request->AddField("team_avatar_url", "");
    request->AddField("team_type", _idTeamType);
    request->AddField("team_description", _txtDes ? _txtDes->text() : std::string());
    request->AddField("require_star", _levelIndex);
    request->AddField("country", DataLoginUtils::PlayerCountry());
    engine::Handle<CreateTeamController> self(this);
    // The price is captured with the request, so the amount charged is the one the player was
    // checked against, even if the config has changed by the time of the reply.
    TeamCall::Send(std::move(request), "APICreateTeam", [self, price](APIResultBase& reply) {
        // This status has its own warning, so the loading display is taken down here, and
        // returning false sets it apart from the other refusals, which return true.
        if (reply.status == "2") {
            SocialUi::Warn(WarningController::WARNING_TYPE::Name_Notice);
            TeamCall::HideLoading();
            return false;
        }
        // Only a plain success founds a team: an empty status is one more refusal, so nothing is charged.
        if (reply.status != "0") return true;
        if (DataModel* model = DataManager::GetDataModel())
            model->currency.MinusGem(price, "Create_Team", "Create_Team", true);
        ByteBrewTracking::TrackSocial({{"Type", "CreateTeam"}});
        // Only this step needs the panel. If it has gone, the charge above and the reload below
        // still take place, so a founded team reaches the cache either way.
        if (CreateTeamController* panel = self.Get()) panel->LoadTeamDatas();
        SocialDataManager::LoadTeamDatas(
            [] {
                if (SocialManager* hub = SocialManager::Instance()) hub->UpdateUI();
            },
            true);
        TeamCall::HideLoading();
        return true;
    });
}

void CreateTeamController::LoadTeamDatas() {
    engine::Handle<CreateTeamController> self(this);
    TeamCall::Send(
        APIBase::New<APITeamMe>(), "APITeamMe",
        [](APIResultBase& reply) {
            auto* me = dynamic_cast<APITeamMeResult*>(&reply);
            if (!reply.IsSucessRequest() || !me || !me->teamDatas) return true;
            if (SocialDataManager* cache = SocialDataManager::Instance()) {
                // Cache and player data are written before UpdateUI is called, so whatever the hub
                // reads from them belongs to the new team.
                cache->teamData(me->teamDatas);
                // A reply without a member list empties the cached one, so members of an earlier
                // team do not linger beside the new team.
                cache->memberDatas = me->memberDatas.value_or(std::vector<MemberData>{});
            }
            if (me->teamDatas->IsJoined()) {
                if (DataModel* model = DataManager::GetDataModel()) {
                    model->social.TeamID(me->teamDatas->id);
                    model->social.LogoTeamID(me->teamDatas->avatar_id);
                    model->social.teamName(me->teamDatas->name);
                }
                if (SocialManager* hub = SocialManager::Instance()) hub->UpdateUI();
                TeamCall::HideLoading();
            }
            return true;
        },
        [self] { game::Show(self.Get(), false); });
}

void CreateTeamController::OnClickChooseLogo() {
    SocialUi::Click();
    // The pick comes back later through SetLogo, called by the clicked row and not by the hub.
    if (SocialManager* hub = SocialManager::Instance()) hub->SetUIChooseLogo();
}

void CreateTeamController::SetLogo(int id) {
    // idLogo is static, so the pick outlives this object until ResetUI puts it back to 1.
    idLogo = id;
    TeamCall::Logo(iconLogo.Get(), id);
    SocialUi::Click();
}

void CreateTeamController::OnClickChooseArea() { SocialUi::Click(); }

void CreateTeamController::OnClose() { game::Show(this, false); }

namespace {
// The constant exists only so that its initialiser registers the type during static
// initialisation; its value is not used.
const bool kRegistered = [] {
    using C = CreateTeamController;
    engine::TypeRegistry::Register<C>("CreateTeamController")
        .Field("_txtTeamName", &C::_txtTeamName)
        .Field("_txtDes", &C::_txtDes)
        .Field("txtTeamName", &C::txtTeamName)
        .Field("txtDes", &C::txtDes)
        .Field("textTeam", &C::textTeam)
        .Field("textSolgan", &C::textSolgan)
        .Field("txtTeamType", &C::txtTeamType)
        .Field("txtLevelTeam", &C::txtLevelTeam)
        .Field("btnNextType", &C::btnNextType)
        .Field("btnPrevType", &C::btnPrevType)
        .Field("btnNextLevel", &C::btnNextLevel)
        .Field("btnPrevLevel", &C::btnPrevLevel)
        .Field("btnChangeLogo", &C::btnChangeLogo)
        .Field("btnCreate", &C::btnCreate)
        .Field("iconLogo", &C::iconLogo)
        .Field("sprActive", &C::sprActive)
        .Field("sprDeActive", &C::sprDeActive)
        .Field("txtCreat", &C::txtCreat)
        .Field("txtNumGem", &C::txtNumGem);
    return true;
}();
}  // namespace

}  // namespace game
