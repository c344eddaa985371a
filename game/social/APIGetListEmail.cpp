/*
 * Unpacks the mail list from a reply's data text, giving an empty list for text that is empty,
 * unreadable or of another shape.
 */
#include "game/social/APIGetListEmail.h"

#include "engine/core/Log.h"

namespace game {

std::vector<engine::Json> APIGetListEmailResult::ReadDatas(const std::string& data) {
    std::vector<engine::Json> mails;
    if (data.empty()) return mails;
    std::optional<engine::Json> parsed = engine::ParseJson(data);
    if (!parsed) {
        engine::Log::Warning("Mail", "mail list unreadable");
        return mails;
    }
    // Points into parsed, which must therefore outlive the copying loop below.
    const engine::Json* list = &*parsed;
    if (parsed->is_object() && parsed->contains("datas")) list = &(*parsed)["datas"];
    if (list->is_array())
        for (const auto& mail : *list) mails.push_back(mail);
    return mails;
}

APIResultBase& APIGetListEmailResult::Parse(std::string_view json) {
    // The base goes first because it fills the data that ReadDatas takes.
    APIResultBase::Parse(json);
    datas = ReadDatas(data);
    return *this;
}

}  // namespace game
