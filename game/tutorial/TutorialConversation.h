#pragma once
// The tutorial's speech bubble with its character: one of two layouts, placed and mirrored as the step
// says, its background sized to the text, and a tap-to-continue arrow half a second later when the step
// is answered by a tap anywhere. Hidden between steps, which stops its arrow. Owned by the tutorial
// manager's screen; game time, main thread. Also TutorialGetPostion, a marker that moves an announced
// object onto itself.
#include <any>
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"

namespace game {

class TutorialConversation final : public engine::ComponentOf<TutorialConversation> {
public:
    static constexpr float kArrowDelay = 0.5f;
    const char* TypeName() const override { return "TutorialConversation"; }

    engine::Handle<engine::Text> txtConversation, txtConversationType2, txtConversationType2TMP,
        txtConversationType2TMP1;
    engine::Handle<engine::GameObject> aniMCTut, aniMCDeco, objBubbleDeco;
    engine::Handle<engine::Image> _bbtext1, _bbtext2;
    engine::Handle<engine::ClipAnimation> animText;
    engine::Handle<engine::GameObject> next1, next2;

    void OnTutorial(const std::string& text, int direction, engine::Vec2 pos, int _type, int idShow,
                    int TextTMP, int sizeDelta);
    // Fits the image's height to the text's preferred height (see NewHeight).
    static void ResizeContent(engine::Image* imgMsg, engine::Text* txtmsg, float v1, float v2, float v3);
    // The fitted height for a text of preferred height h on an image of preferred height own.
    static float NewHeight(float h, float own, float v1, float v2, float v3);
    // The background of layout 1 gets this width, its height kept.
    void SetBubbleWidth(float width);
    // The arrow of the last show (null before any).
    engine::GameObject* Arrow() const { return arrow_.Get(); }

protected:
    void OnDisable() override;

private:
    engine::Routine Delay(engine::Handle<engine::GameObject> next, int idShow);
    void LayoutTwo(const std::string& text, float d, engine::Vec2 pos, int TextTMP, int sizeDelta, bool rich);
    void LayoutOne(const std::string& text, float d, engine::Vec2 pos, bool rich);
    engine::Handle<engine::GameObject> arrow_;
};

class TutorialGetPostion final : public engine::ComponentOf<TutorialGetPostion> {
public:
    const char* TypeName() const override { return "TutorialGetPostion"; }
    int id = 0;
    // Moves the announced object here when its id is this marker's.
    void GetPos(EventName even, std::any obj);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
