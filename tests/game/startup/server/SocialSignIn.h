#pragma once
// A player signed in to the social network with this id, name and token: a scripted social service
// whose profile answers them and which lists no business ids (so the profile's id is the game's).
#include <memory>
#include <string>

#include "engine/io/Json.h"
#include "engine/social/Social.h"

namespace servertest {

inline void SignInAs(const std::string& id, const std::string& name, const std::string& token) {
    auto social = std::make_unique<engine::ScriptedSocial>();
    social->token = social->loginToken = token;
    social->Reply("me", engine::Json{{"id", id}, {"name", name}}.dump());
    social->Reply("/me/ids_for_business", "{}");
    engine::Social::Install(std::move(social));
}

}  // namespace servertest
