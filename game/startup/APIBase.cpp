/*
 * Appends the login fields to a request's form, reading the account values from DataLoginUtils at
 * the moment the request is built.
 */
#include "game/startup/APIBase.h"

#include "game/startup/DataLoginUtils.h"

namespace game {

void APIBase::AddLoginFieldsU3() {
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("username", DataLoginUtils::SyncUserName());
    AddField("login_type", DataLoginUtils::SyncLoginType());
}

void APIBase::AddLoginFieldsU1() { AddField("user_id", DataLoginUtils::SyncUserId()); }

}  // namespace game
