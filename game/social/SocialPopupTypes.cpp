// The social least popups that templates name.
#include "game/social/AboutTeamController.h"
#include "game/social/ChooseAreaController.h"
#include "game/social/ChooseLogoController.h"
#include "game/social/EditController.h"
#include "game/social/MemberAbout.h"
#include "game/social/NoticeSocial.h"
#include "game/social/SocialManager.h"

namespace game {
namespace {
// Initialising this constant runs the lambda, so the popups are registered without a call from
// elsewhere; the bool merely gives the initialiser something to fill. Globals of other source
// files may not be built yet at that moment.
const bool kRegistered = [] {
    RegisterLeastPopup<SocialManager>("SocialManager");
    RegisterLeastPopup<NoticeSocial>("NoticeSocial");
    RegisterLeastPopup<ChooseLogoController>("ChooseLogoController");
    RegisterLeastPopup<ChooseAreaController>("ChooseAreaController");
    RegisterLeastPopup<EditController>("EditController");
    RegisterLeastPopup<MemberAbout>("MemberAbout");
    RegisterLeastPopup<AboutTeamController>("AboutTeamController");
    return true;
}();
}  // namespace
}  // namespace game
