#include "game/data/DataSocial.h"

#include "game/data/CredentialStore.h"

namespace game {

std::string DataSocial::fbToken() {
    ReadStrings();  // an older save's token is moved out on first read
    return CredentialStore::Read(kTokenCredential);
}

void DataSocial::fbToken(const std::string& value) { CredentialStore::Write(kTokenCredential, value); }

std::string DataSocial::GetString(const std::string& key, const std::string& defaultValue) {
    if (key == kTokenKey) return fbToken();
    return DataManagerBase::GetString(key, defaultValue);
}

void DataSocial::SetString(const std::string& key, const std::string& value) {
    if (key == kTokenKey) {
        fbToken(value);
        return;
    }
    DataManagerBase::SetString(key, value);
}

void DataSocial::OnStringValuesLoaded() {
    const std::string* old = stringValues->Find(kTokenKey);
    if (!old) return;
    // A token already held on this device is newer than one found in a save.
    if (!old->empty() && CredentialStore::Read(kTokenCredential).empty())
        CredentialStore::Write(kTokenCredential, *old);
    Delete(kTokenKey);
}

}  // namespace game
