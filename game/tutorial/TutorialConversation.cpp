/*
 * Lays out the tutorial's speech bubble for one step and moves announced objects onto their
 * markers. OnTutorial picks a layout, which fills the labels, mirrors and sizes the bubble and
 * leaves its own arrow in arrow_; a delayed routine then shows or hides that arrow, so the layout
 * has to run before the routine starts. Disabling the bubble stops the routine and hides the
 * parts. The marker works apart from the bubble, through a dispatcher event it listens to between
 * Awake and OnDestroy.
 */
#include "game/tutorial/TutorialConversation.h"

#include <utility>

#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/ShowObject.h"
#include "game/levelend/GameWinController.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

template <class T>
void SetScale(const engine::Handle<T>& handle, engine::Vec3 scale) {
    if (T* target = handle.Get()) target->transform().SetLocalScale(scale);
}

// Null when the object is gone or has no rect transform, so callers test the result or pass it to
// SetWidth, which accepts null.
template <class T>
engine::RectTransform* RectOf(const engine::Handle<T>& handle) {
    T* target = handle.Get();
    return target ? engine::RectTransform::Of(target->gameObject()) : nullptr;
}

void SetWidth(engine::RectTransform* rect, float width) {
    if (rect) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

// With limits 180, 420 and 304: a text of 200 gives 320, one of 500 gives the fixed 640. The
// image's own height counts only for a text of at most v1: a text of 150 gives 304 on an image of
// 300, but 330 on one of 310.
float TutorialConversation::NewHeight(float h, float own, float v1, float v2, float v3) {
    if (h > v1) return h > v2 ? v2 + 220 : h + 120;
    return own < v3 ? v3 : h + 180;
}

// Only the height changes. If the image, the text or the rect is missing, the size stays as it
// was.
void TutorialConversation::ResizeContent(engine::Image* imgMsg, engine::Text* txtmsg, float v1, float v2,
                                         float v3) {
    if (!imgMsg || !txtmsg) return;
    engine::RectTransform* rect = engine::RectTransform::Of(imgMsg->gameObject());
    if (!rect) return;
    const float own = rect->sizeDelta().y;
    rect->SetSizeDelta({rect->sizeDelta().x, NewHeight(txtmsg->preferredHeight(), own, v1, v2, v3)});
}

void TutorialConversation::SetBubbleWidth(float width) { SetWidth(RectOf(_bbtext2), width); }

void TutorialConversation::OnTutorial(const std::string& text, int direction, engine::Vec2 pos, int _type,
                                      int idShow, int TextTMP, int sizeDelta) {
    const float d = static_cast<float>(direction);
    // The rich label is used only for English; in other languages a step with TextTMP 1 shows the
    // plain label.
    const bool rich = TextTMP == 1 && engine::LocalizationManager::CurrentLanguage() == "English";
    if (_type == 2)
        LayoutTwo(text, d, pos, TextTMP, sizeDelta, rich);
    else
        LayoutOne(text, d, pos, rich);
    // Stopping first cancels the previous step's pending arrow, which could otherwise change while
    // this step is shown. The layout above has already set arrow_ for the new routine.
    StopAllRoutines();
    StartRoutine(Delay(arrow_, idShow));
}

// The direction scales both this object and its labels: for a label beneath it, -1 times -1 gives
// 1, so the bubble is mirrored while its text stays readable.
void TutorialConversation::LayoutTwo(const std::string& text, float d, engine::Vec2 pos, int TextTMP,
                                     int sizeDelta, bool rich) {
    // The switch between plain and rich label is made only if both labels and the arrow exist;
    // otherwise their visibility is left alone.
    if (next1.Get() && txtConversationType2.Get() && txtConversationType2TMP.Get()) {
        Show(txtConversationType2, !rich);
        Show(txtConversationType2TMP, rich);
        SetText(txtConversationType2TMP, text);
        SetScale(txtConversationType2TMP, {d, 1, 1});
    }
    Show(objBubbleDeco, true);
    if (engine::GameObject* deco = objBubbleDeco.Get())
        if (auto* clip = deco->GetComponent<engine::ClipAnimation>()) clip->Play("ShowBubbleTutorial");
    Show(aniMCTut, false);
    Show(aniMCDeco, true);
    SetScale(aniMCDeco, {1, 1, 1});
    if (engine::GameObject* mc = aniMCDeco.Get())
        if (auto* rect = engine::RectTransform::Of(mc))
            rect->SetAnchoredPosition({d, rect->anchoredPosition().y});
    // The plain label gets the text even when the rich one is shown, because its preferred height
    // sizes the background below.
    SetText(txtConversationType2, text);
    SetScale(txtConversationType2, {d, 1, 1});
    transform().SetLocalPosition({pos.x, pos.y, 0});
    transform().SetLocalScale({d, 1, 1});
    SetScale(next1, {d, 1, 0});
    ResizeContent(_bbtext1.Get(), txtConversationType2.Get(), 180, 420, 304);
    if (sizeDelta == 1) {
        SetWidth(RectOf(_bbtext1), 950);
        SetWidth(RectOf(txtConversationType2), 850);
    } else {
        SetWidth(RectOf(_bbtext1), 738);
        SetWidth(RectOf(txtConversationType2), 650);
        if (TextTMP == 1) {
            // Depends on TextTMP and not on the language. The 50 comes off the height just fitted,
            // so 320 becomes 270; fitting afterwards would overwrite this.
            if (engine::RectTransform* bg = RectOf(_bbtext1)) bg->SetSizeDelta({850, bg->sizeDelta().y - 50});
            engine::RectTransform* plain = RectOf(txtConversationType2);
            if (engine::RectTransform* label = RectOf(txtConversationType2TMP))
                label->SetSizeDelta({720, plain ? plain->sizeDelta().y : 0});
        }
    }
    arrow_ = next1;
}

void TutorialConversation::LayoutOne(const std::string& text, float d, engine::Vec2 pos, bool rich) {
    // ResizeContent below keeps the width of 1900 but replaces the height. As 487 is above its
    // limit of 450, a text of 250 ends at 430 and one of 400 at 520.
    if (rich)
        if (engine::RectTransform* bg = RectOf(_bbtext2)) bg->SetSizeDelta({1900, 487});
    Show(txtConversation, !rich);
    Show(txtConversationType2TMP1, rich);
    Show(aniMCDeco, false);
    Show(objBubbleDeco, false);
    Show(aniMCTut, false);
    SetText(txtConversation, text);
    // Both labels hold the text though only one is visible; the hidden plain one still serves to
    // measure the height.
    SetText(txtConversationType2TMP1, text);
    transform().SetLocalPosition({pos.x, pos.y, 0});
    // On the win popup of the first level the bubble stands mirrored and smaller beside the panel.
    if (GameWinController::Instance() && GameData::OnGetLevel() == 2)
        transform().SetLocalScale({-0.75f, 0.75f, 0.75f});
    else
        transform().SetLocalScale({d, 1, 1});
    SetScale(txtConversation, {d, 1, 1});
    SetScale(txtConversationType2TMP1, {d, 1, 1});
    SetScale(aniMCTut, {0.5f, 0.5f, 0.5f});
    // Switched off above and on again only after scaling, so the character appears at half size.
    Show(aniMCTut, true);
    if (engine::ClipAnimation* anim = animText.Get()) anim->Play(d == 1 ? "animText" : "animText2");
    SetScale(next2, {d, 1, 0});
    ResizeContent(_bbtext2.Get(), txtConversation.Get(), 310, 500, 450);
    arrow_ = next2;
}

// The arrow is passed by value, so the wait keeps to the arrow of its own show even if arrow_
// changes. An idShow other than 1 hides the arrow when the delay ends.
engine::Routine TutorialConversation::Delay(engine::Handle<engine::GameObject> next, int idShow) {
    co_await engine::WaitForSeconds(kArrowDelay);
    Show(next, idShow == 1);
}

// The routine is stopped before the arrows are hidden, so it cannot bring one back. With the parts
// hidden as well, the next show starts from a blank bubble.
void TutorialConversation::OnDisable() {
    StopAllRoutines();
    if (engine::ClipAnimation* anim = animText.Get()) anim->Stop();
    if (engine::GameObject* deco = objBubbleDeco.Get())
        if (auto* clip = deco->GetComponent<engine::ClipAnimation>()) clip->Stop();
    for (auto* object : {aniMCTut.Get(), aniMCDeco.Get(), objBubbleDeco.Get(), next1.Get(), next2.Get()})
        Show(object, false);
}

void TutorialGetPostion::Awake() {
    EventDispatcher::Instance().AddListener(EventName::GetPositionTut,
                                            EventDispatcher::Handler(this, &TutorialGetPostion::GetPos), 0);
}

// Removes the same object and method pair that Awake added, so the dispatcher does not keep
// calling a destroyed marker.
void TutorialGetPostion::OnDestroy() {
    EventDispatcher::Instance().RemoveListener(EventName::GetPositionTut,
                                               EventDispatcher::Handler(this, &TutorialGetPostion::GetPos));
}

void TutorialGetPostion::GetPos(EventName, std::any obj) {
    // The pointer form of any_cast gives null for another type instead of throwing, so the payload
    // must be exactly this pair; anything else is ignored.
    const auto* pair = std::any_cast<std::pair<int, engine::GameObject*>>(&obj);
    if (!pair || pair->first != id || !pair->second) return;
    // Only the world position is taken over; rotation and scale stay the object's own.
    pair->second->transform().SetPosition(transform().position());
}

namespace {
// Initialising the constant runs the registration, so no explicit call is needed. arrow_ is left
// out because the layouts set it.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<TutorialConversation>("TutorialConversation")
        .Field("txtConversation", &TutorialConversation::txtConversation)
        .Field("txtConversationType2", &TutorialConversation::txtConversationType2)
        .Field("txtConversationType2TMP", &TutorialConversation::txtConversationType2TMP)
        .Field("txtConversationType2TMP1", &TutorialConversation::txtConversationType2TMP1)
        .Field("aniMCTut", &TutorialConversation::aniMCTut)
        .Field("aniMCDeco", &TutorialConversation::aniMCDeco)
        .Field("objBubbleDeco", &TutorialConversation::objBubbleDeco)
        .Field("_bbtext1", &TutorialConversation::_bbtext1)
        .Field("_bbtext2", &TutorialConversation::_bbtext2)
        .Field("animText", &TutorialConversation::animText)
        .Field("next1", &TutorialConversation::next1)
        .Field("next2", &TutorialConversation::next2);
    engine::TypeRegistry::Register<TutorialGetPostion>("TutorialGetPostion")
        .Field("id", &TutorialGetPostion::id);
    return true;
}();
}  // namespace

}  // namespace game
