/*
 * Holds small, separate chat widgets: a banner picked by the current language, a caption and value
 * joined by a line of dots, and a message bubble made from a template. They share no state, only
 * two layout helpers and the type registration at the end. The bubble is the one with a life
 * cycle: Create fills it and hands it to onLoad, OnShow displays it for a time, OnHide puts it
 * away for reuse, and Dispose destroys it.
 */
#include "game/social/ChatWidgets.h"

#include <algorithm>
#include <map>

#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/ShowObject.h"

namespace game {
namespace {

engine::RectTransform* RectOf(engine::Component* c) {
    return c ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// With PreferredSize the text decides its own width. Callers release the fitter before setting a
// width by hand, so that the two do not compete over it.
void Fit(engine::Text* label, bool fit) {
    if (!label) return;
    if (auto* fitter = label->gameObject()->GetComponent<engine::ContentSizeFitter>())
        fitter->horizontalFit = fit ? engine::FitMode::PreferredSize : engine::FitMode::Unconstrained;
}

}  // namespace

// Taken by value because the spaces are stripped from the copy. The match is exact, including
// case: "Portuguese (Brazil)" becomes "Portuguese(Brazil)", is not in the table and gives an empty
// string, which the caller takes as "no banner".
std::string ChatComingSoon::BannerOf(std::string language) {
    static const std::map<std::string, std::string> kBanners = {{"English", "Social/EL"},
                                                                {"Japanese", "Social/Japan"},
                                                                {"Korean", "Social/Korean"},
                                                                {"Thai", "Social/Thai"},
                                                                {"Chinese", "Social/China"},
                                                                {"French", "Social/French"},
                                                                {"German", "Social/German"},
                                                                {"Spanish", "Social/Spanish"},
                                                                {"Italian", "Social/Italian"},
                                                                {"Russian", "Social/Russian"},
                                                                {"Indonesian", "Social/Indonesian"},
                                                                {"Portuguese", "Social/Portuguese"}};
    language.erase(std::remove(language.begin(), language.end(), ' '), language.end());
    auto it = kBanners.find(language);
    return it == kBanners.end() ? std::string() : it->second;
}

void ChatComingSoon::OnEnable() {
    // Both are hidden first, so nothing remains from an earlier opening in another language.
    Show(objImage, false);
    Show(objText, false);
    const std::string banner = BannerOf(engine::LocalizationManager::CurrentLanguage());
    if (banner.empty()) {
        Show(objText, true);
        return;
    }
    Show(objImage, true);
    if (engine::Image* image = imgText.Get()) {
        image->SetSprite(banner);
        // Comes after the sprite is set, because the size is taken from that sprite.
        image->SetNativeSize();
    }
}

engine::InputField* ChatInputField::field() const { return gameObject()->GetComponent<engine::InputField>(); }

void TextDot::UpdateUI(const std::string& begin, const std::string& end) {
    engine::Text* first = txtBegin.Get();
    // Without the caption label nothing is changed, not even the value.
    if (!first) return;
    first->SetText(begin);
    if (engine::Text* last = txtEnd.Get()) last->SetText(end);
    UpdateUI();
}

// Lays out the line from left to right: caption, dots, value. Example with both texts within their
// maximums: the labels lie 300 apart, the caption is 80 wide and the value 60, so the dots get
// 160. At 4 per dot that makes 40 dots.
void TextDot::UpdateUI() {
    engine::Text* begin = txtBegin.Get();
    engine::Text* end = txtEnd.Get();
    engine::Text* dots = txtDot.Get();
    if (!begin || !end || !dots) return;
    // The widths the texts would like to have, read before any limit is applied; the checks below
    // depend on them.
    float b = begin->preferredWidth();
    const float e = end->preferredWidth();
    Fit(begin, true);
    Fit(end, true);
    if (b > MaxBeginTextWidth) {
        Fit(begin, false);
        if (auto* r = RectOf(begin))
            r->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, MaxBeginTextWidth);
        // From here on the caption counts with its cut width, for the gap as well as for the start
        // of the dots.
        b = MaxBeginTextWidth;
    }
    if (e > MaxEndTextWidth) {
        Fit(end, false);
        // The long value takes the caption's width; the dots still leave room for all of it.
        if (auto* r = RectOf(end)) r->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, b);
    }
    WIDTH_TOTAL =
        end->gameObject()->transform().localPosition().x - begin->gameObject()->transform().localPosition().x;
    // Texts that together are wider than the distance would give a negative gap; it becomes 0 and
    // no dots are drawn.
    const float gap = std::max(0.f, WIDTH_TOTAL - b - e);
    if (auto* r = RectOf(dots)) {
        r->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, gap);
        r->SetAnchoredPosition({b, r->anchoredPosition().y});
    }
    // As many dots as the gap holds, so the leader never runs under the caption or the value.
    dots->SetText(".");
    // Measured on a single dot, so the count follows the label's font and size. The division is
    // cut down: a gap of 50 with dots of 4 gives 12. A measured width of 0 leaves the label empty
    // instead of dividing by it.
    const float dot = dots->preferredWidth();
    dots->SetText(dot > 0 ? std::string(static_cast<std::size_t>(gap / dot), '.') : std::string());
}

// Builds a bubble under the parent and returns nothing; the caller gets it through onLoad, which
// runs before Create returns. If the template yields no bubble, onLoad is not called.
void MsgIndicatorController::Create(const std::string& text, Action onClick, Action onHide,
                                    std::function<void(MsgIndicatorController*)> onLoad,
                                    engine::GameObject* parent) {
    engine::GameObject* object = engine::Templates::Instantiate(kTemplate, parent);
    auto* bubble = object ? object->GetComponent<MsgIndicatorController>() : nullptr;
    if (!bubble) return;
    bubble->Init(text, std::move(onClick), std::move(onHide));
    // Set after the object has its parent, since scale and position are relative to it. onLoad
    // comes last and may move the bubble, for example with SetRectTransform.
    object->transform().SetLocalScale({1, 1, 1});
    object->transform().SetLocalPosition({0, 0, 0});
    if (onLoad) onLoad(bubble);
}

// The term is translated once, here. The bubble keeps the finished string, so a later change of
// language does not alter it.
void MsgIndicatorController::CreateWithMulti(const std::string& term, const engine::TermParams& parameters,
                                             Action onClick, Action onHide,
                                             std::function<void(MsgIndicatorController*)> onLoad,
                                             engine::GameObject* parent) {
    Create(
        I18nExtension::GetTextI18n(term, parameters), std::move(onClick), std::move(onHide),
        [onLoad = std::move(onLoad)](MsgIndicatorController* bubble) {
            if (onLoad) onLoad(bubble);
        },
        parent);
}

void MsgIndicatorController::Init(const std::string& text, Action click, Action hide) {
    if (engine::Text* label = txtMsg.Get()) {
        // Switched off before the text is set, so markup inside a message shows as plain
        // characters.
        label->SetSupportRichText(false);
        label->SetText(text);
    }
    onClick = std::move(click);
    onHide = std::move(hide);
}

void MsgIndicatorController::InitMulti(const std::string& term, const engine::TermParams& parameters,
                                       Action click, Action hide) {
    Init(I18nExtension::GetTextI18n(term, parameters), std::move(click), std::move(hide));
}

void MsgIndicatorController::Start() {
    if (engine::Button* button = btnClick.Get())
        button->onClick.Connect([this] {
            // Looks the callback up at the moment of the click, so one set by a later Init is used
            // and an empty one does nothing.
            if (onClick) onClick();
        });
}

// Activates the object first, then schedules OnHide on this component after the given number of
// seconds.
void MsgIndicatorController::OnShow(float seconds) {
    gameObject()->SetActive(true);
    MonoExtensions::InvokeSafe(
        this, [this] { OnHide(); }, seconds);
}

void MsgIndicatorController::OnHide() {
    // The callback runs while the bubble is still active. Afterwards the object is only switched
    // off, so OnShow can bring it back.
    if (onHide) onHide();
    gameObject()->SetActive(false);
}

void MsgIndicatorController::Dispose() { engine::Destroy(gameObject()); }

void MsgIndicatorController::SetRectTransform(float x, float y) {
    if (auto* r = gameObject()->GetComponent<engine::RectTransform>()) r->SetAnchoredPosition({x, y});
}

namespace {
// Runs during static setup, like the registration of the chat window, so these types can be found
// by name once the program is running.
const bool kRegistered = [] {
    using engine::TypeRegistry;
    TypeRegistry::Register<ChatComingSoon>("ChatComingSoon")
        .Field("objImage", &ChatComingSoon::objImage)
        .Field("objText", &ChatComingSoon::objText)
        .Field("imgText", &ChatComingSoon::imgText);
    TypeRegistry::Register<ChatInputField>("ChatInputField");
    TypeRegistry::Register<MsgIndicatorController>("MsgIndicatorController")
        .Field("txtMsg", &MsgIndicatorController::txtMsg)
        .Field("btnClick", &MsgIndicatorController::btnClick);
    return true;
}();
}  // namespace

}  // namespace game
