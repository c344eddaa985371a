#pragma once
// Small pieces of the team screens: the chat's coming-soon banner (a picture per language, else a
// text), the chat's input field additions, the dot-leader line of the team panels (caption, dots,
// value within fixed widths) and the message bubble indicator.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

class ChatComingSoon final : public engine::ComponentOf<ChatComingSoon> {
public:
    const char* TypeName() const override { return "ChatComingSoon"; }
    engine::Handle<engine::GameObject> objImage, objText;
    engine::Handle<engine::Image> imgText;
    // The banner picture of a language (blanks removed), or empty when it has none.
    static std::string BannerOf(std::string language);

protected:
    void OnEnable() override;
};

// Beside the chat's input field: the done action a phone keyboard fires.
class ChatInputField final : public engine::ComponentOf<ChatInputField> {
public:
    const char* TypeName() const override { return "ChatInputField"; }
    std::function<void()> onDoneAction;
    engine::InputField* field() const;
    // There is no on-screen keyboard off the phones: none.
    void* GetTouchScreenKeyboard() const { return nullptr; }
};

// Lays out "caption ..... value" on three labels. A plain object bound to its labels by its owner.
class TextDot {
public:
    engine::Handle<engine::Text> txtBegin, txtEnd, txtDot;
    float WIDTH_TOTAL = 420;
    float MaxBeginTextWidth = 150;
    float MaxEndTextWidth = 100;

    void UpdateUI(const std::string& begin, const std::string& end);
    void UpdateUI();
};

class MsgIndicatorController final : public engine::ComponentOf<MsgIndicatorController> {
public:
    using Action = std::function<void()>;
    static constexpr const char* kTemplate = "Moulds/UI/Social/msg_bubble_indicator";
    const char* TypeName() const override { return "MsgIndicatorController"; }
    engine::Handle<engine::Text> txtMsg;
    engine::Handle<engine::Button> btnClick;
    Action onClick, onHide;

    static void Create(const std::string& text, Action onClick, Action onHide,
                       std::function<void(MsgIndicatorController*)> onLoad, engine::GameObject* parent);
    static void CreateWithMulti(const std::string& term, const engine::TermParams& parameters, Action onClick,
                                Action onHide, std::function<void(MsgIndicatorController*)> onLoad,
                                engine::GameObject* parent);
    void Init(const std::string& text, Action click, Action hide);
    void InitMulti(const std::string& term, const engine::TermParams& parameters, Action click, Action hide);
    void OnShow(float seconds);
    void OnHide();
    void Dispose();
    void SetRectTransform(float x, float y);

protected:
    void Start() override;
};

}  // namespace game
