#pragma once
// The steps every team screen's request shares: the connection test, the analytics of the call, the
// hub's 20 s overlay, the SERVER_ERROR warning on a failed request, the dot-leader label rows and the
// team texts the panels show. Static; main thread (the REST client calls back there).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/WarningController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/social/ChatWidgets.h"
#include "game/social/TeamData.h"
#include "game/startup/APIBase.h"
#include "game/startup/APIResultBase.h"

namespace game {

class TeamCall {
public:
    // Handles a reply; returns false for a reply that is not reported as connected.
    using Reply = std::function<bool(APIResultBase&)>;
    using Failed = std::function<void()>;

    // False, after the NO_INTERNET warning, when there is no connection.
    static bool Online();
    static void Track(const std::string& call, ConnectServerState state);
    // The hub's overlay for 20 s, when the hub is open.
    static void Loading();
    static void HideLoading();
    // Reports the start under `call`, shows the overlay (unless told not to) and posts the request. A
    // reply runs `reply` and then reports connected; a failed request warns SERVER_ERROR, hides the
    // overlay, runs `failed` and reports the error. Nothing is sent without a REST client.
    static void Send(std::unique_ptr<APIBase> request, const std::string& call, Reply reply,
                     Failed failed = nullptr, bool overlay = true, bool warnOnFailure = true);

    // The members text "<count>/50".
    static std::string Members(int count) { return std::to_string(count) + "/50"; }
    // The team type's label ("Social/Type2" for type 1, "Social/Type1" for any other).
    static std::string TypeText(int type);
    static std::string Term(const std::string& key);
    // Plain text into a label: names and descriptions are the players' own.
    static void Plain(engine::Text* label, const std::string& text);
    static void Logo(engine::Image* image, int number);
    // The three label rows of a team: points, type, required level.
    static void Rows(TextDot& points, TextDot& type, TextDot& level, const TeamData& team);
    static bool IsOwner(const TeamData& team);
};

// Registers the three labels of a dot-leader row as "<name>Begin", "<name>Dot" and "<name>End".
template <class T>
void DotFields(engine::TypeRegistry::Builder<T>& builder, const std::string& name, TextDot T::*row) {
    const std::pair<const char*, engine::Handle<engine::Text> TextDot::*> parts[] = {
        {"Begin", &TextDot::txtBegin}, {"Dot", &TextDot::txtDot}, {"End", &TextDot::txtEnd}};
    for (auto [suffix, part] : parts)
        builder.Custom(
            name + suffix, engine::MemberKind::Field,
            [row, part](const T& t) {
                return engine::FieldCodec<engine::Handle<engine::Text>>::Write(t.*row.*part);
            },
            [row, part](T& t, const engine::Json& j, const engine::FieldContext& ctx) {
                return engine::FieldCodec<engine::Handle<engine::Text>>::Read(j, t.*row.*part, ctx);
            });
}

}  // namespace game
