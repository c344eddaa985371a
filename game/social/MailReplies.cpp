/*
 * Turns the replies for the mail list and the mail count into typed fields, once the base class
 * has parsed the same text.
 */
#include "game/social/MailReplies.h"

namespace game {

APIResultBase& APIGetListEmailResult::Parse(std::string_view json) {
    APIResultBase::Parse(json);
    ReadOwnKeys(TypeName(), [&] {
        if (!dataJArray) return;
        // Collected aside, so an item that fails to convert leaves datas untouched instead of half
        // filled.
        std::vector<EmailData> mails;
        for (const auto& item : *dataJArray) mails.push_back(item.get<EmailData>());
        datas = std::move(mails);
    });
    return *this;
}

APIResultBase& APIHasMailResult::Parse(std::string_view json) {
    APIResultBase::Parse(json);
    ReadOwnKeys(TypeName(), [&] {
        if (!dataResponse) return;
        if (auto it = dataResponse->find("has_email"); it != dataResponse->end()) mailCount = it->get<int>();
        if (auto it = dataResponse->find("has_show_button"); it != dataResponse->end())
            has_show_button = it->get<int>();
    });
    return *this;
}

}  // namespace game
