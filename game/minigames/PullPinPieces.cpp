/*
 * Implements the pieces of a pull-pin level, whose contacts and taps become reports to the host. A
 * tapped pin opens the way and starts the host's no-result wait; falling items then meet surfaces,
 * walls, other items or explosives, and the object's tag together with the item's id picks the
 * outcome. Items and explosives stop their bodies while the host is paused. Pushes read their
 * strengths and item list from the live PullPinBase.
 */
#include "game/minigames/PullPinPieces.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/minigames/PullPinBase.h"
#include "game/minigames/PullPinGameController.h"

namespace game {

namespace {

constexpr const char* kFloor = "Floor";
constexpr const char* kFloorFake = "FloorFake";
constexpr const char* kWall = "Wall";
constexpr const char* kItem = "Item";
constexpr const char* kItemFake = "ItemFake";
constexpr const char* kTNT = "TNT";

PullPinGameController* Host() { return PullPinGameController::Instance(); }

// Without a host nothing counts as paused, so the bodies keep moving.
bool HostPaused() {
    const PullPinGameController* host = Host();
    return host && host->isPause;
}

// Missing player data reads as progress 1, the value at which the hand hint is shown.
int PullPinProgress() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->currency.TotalLevelMiniGamePullPin() : 1;
}

// Level numbers are compared only for kind 1, so a care scene with the same number never matches.
bool PullPinLevel(std::initializer_list<int> levels) {
    if (GameSetting::PinMode != 1) return false;
    for (int level : levels)
        if (GameSetting::PinLevel == level) return true;
    return false;
}

const std::string& TagOf(const engine::Collider2D* collider) {
    // Static, so the returned reference stays valid when there is no collider; the empty tag
    // matches none of the names above.
    static const std::string none;
    return collider ? collider->gameObject()->tag() : none;
}

engine::Vec2 Position(const engine::Component& c) {
    const engine::Vec3 p = c.gameObject()->transform().position();
    return {p.x, p.y};
}

// The piece's body stands still while the host is paused and carries on where it was afterwards.
void FreezeWhilePaused(engine::Rigidbody2D* body) {
    // Equal values mean the body is in the wrong state: simulated while paused, or still while
    // running. Only then is it switched, not on every frame.
    if (body && body->simulated() == HostPaused()) body->SetSimulated(!HostPaused());
}

}  // namespace

// --- pins ---

void PullPinCrossbar::OnEnable() {
    anim = gameObject()->GetComponent<engine::ClipAnimation>();
    box2D = gameObject()->GetComponent<engine::PolygonCollider2D>();
}

void PullPinCrossbar::Start() {
    isStart = isRun = false;
    isOpen = id == 2;
    timeEnd = 2;
}

// Since _time begins at -1 and timeEnd at 2, the first hint comes after 3 s and later ones every 6
// s. Pulling a pin with id 1 sets isStart and ends them; flip pins keep counting.
void PullPinCrossbar::Update() {
    if (isStart) return;
    _time += engine::Time::deltaTime();
    if (_time < timeEnd) return;
    _time = 0;
    timeEnd = 6;
    StartRoutine(Hint());
}

engine::Routine PullPinCrossbar::Hint() {
    engine::SkeletonAnimation* shown = hand.Get();
    if (PullPinProgress() != 1 || !shown) co_return;
    shown->gameObject()->SetActive(true);
    if (engine::AnimationState* state = shown->state()) state->SetAnimation(0, kHandClip, true);
    co_await engine::WaitForSeconds(kHandShown);
    // Goes through the handle again, because the hand may have been destroyed during the wait.
    Show(hand, false);
}

bool PullPinCrossbar::Tappable() const {
    const PullPinGameController* host = Host();
    return host && host->isPLay && !host->isPause && !host->isLose && !host->isWin && !isRun;
}

void PullPinCrossbar::OnMouseDown() {
    if (!Tappable()) return;
    Sound(&AudioManager::PlaySoundPin);
    engine::ClipAnimation* clip = anim.Get();
    if (id == 1) {
        if (clip) clip->Play();
        isStart = true;
        // Without a clip the length is 0, so the pin is removed without waiting for an animation.
        const float length = clip && clip->defaultClip() ? clip->defaultClip()->length : 0.f;
        engine::Handle<PullPinCrossbar> self(this);
        Invoke(
            "pulled",
            [self] {
                if (PullPinCrossbar* pin = self.Get()) {
                    // Switching the collider off first frees the pieces resting on the pin,
                    // whenever the destruction itself takes effect.
                    if (engine::PolygonCollider2D* collider = pin->box2D.Get()) collider->SetEnabled(false);
                    engine::Destroy(pin->gameObject());
                }
            },
            length);
    } else {
        // The name is built from the state before the flip: an open pin with idName 3 plays
        // "Pin_3_Off" and is closed afterwards, the next tap plays "Pin_3_On".
        const std::string name = "Pin_" + std::to_string(idName) + (isOpen ? "_Off" : "_On");
        if (clip) clip->Play(name);
        isOpen = !isOpen;
    }
    if (PullPinProgress() == 1) Show(hand, false);
    if (PullPinBase* level = PullPinBase::Instance()) level->SetClick();
    if (PullPinGameController* host = Host()) host->LoadGameNoPin();
}

// --- items ---

void PullPinItem::OnEnable() { r2 = gameObject()->GetComponent<engine::Rigidbody2D>(); }

void PullPinItem::Start() {
    const PullPinBase* level = PullPinBase::Instance();
    // Items with id 2 keep the radius of their own template; the others take the level's.
    if (id != 2 && level)
        if (auto* circle = gameObject()->GetComponent<engine::CircleCollider2D>())
            circle->SetRadius(level->_radiusItem);
}

void PullPinItem::Update() { FreezeWhilePaused(r2.Get()); }

void PullPinItem::Effect(int idEffect) {
    if (PullPinGameController* host = Host()) host->PlayEffect(idEffect, 0.1f, gameObject());
}

void PullPinItem::Nova() {
    // Marks the item as spent, so contacts still delivered after the destroy request are ignored
    // and cannot report it again.
    gone_ = true;
    engine::Destroy(gameObject());
}

// The position itself gives direction and strength: an item at (2, -1) gets the force (200, -200),
// and one at the origin gets none.
void PullPinItem::KnockBack() {
    const engine::Vec2 at = Position(*this);
    if (engine::Rigidbody2D* body = r2.Get()) body->AddForce({100 * at.x, 200 * at.y});
}

// At x = -2 with speedItem 3 the horizontal force is -2 * 3 * 500 = -3000, so items further out
// are pushed harder.
void PullPinItem::Move() {
    const PullPinBase* level = PullPinBase::Instance();
    engine::Rigidbody2D* body = r2.Get();
    if (!level || !body) return;
    const engine::Vec2 at = Position(*this);
    body->AddForce({at.x * level->speedItem * kWallPush, at.y * level->speedJumpItem * kWallPush});
}

void PullPinItem::Arrive() {
    PullPinGameController* host = Host();
    if (!host) return;
    // Must be written before LoadGameWin, which reads it for the item's flight.
    host->PointType = Position(*this);
    host->LoadGameWin();
}

void PullPinItem::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (gone_) return;
    const std::string& tag = TagOf(collision.collider);
    PullPinGameController* host = Host();
    if (tag == kFloor && id == 1) {
        Sound(&AudioManager::PlaySoundPill);
        Effect(0);
        Arrive();
        engine::Destroy(gameObject(), kArrivedLife);
    } else if ((tag == kFloor || tag == kFloorFake) && id == 2) {
        // A bad item that lands on either floor just vanishes, with no report to the host.
        Effect(1);
        Nova();
    } else if (tag == kFloorFake && id == 1) {
        // On pull-pin level 20 the item is reported but stays in play, without effect or removal.
        if (PullPinLevel({20})) {
            if (host) host->LoadGameLose();
            return;
        }
        Effect(0);
        if (host) host->LoadGameLose();
        engine::Destroy(gameObject(), kLostLife);
    } else if (tag == kFloorFake && id == 3) {
        Effect(1);
        Nova();
        // Tested against PinNumFake, unlike the id 1 loss above, which is tested against PinGoal.
        if (host) host->LoadGameCondition();
    } else if (tag == kWall) {
        if (_isCheck) return;
        // Allows one wall push per item; later wall contacts do nothing.
        _isCheck = true;
        Move();
    } else if (tag == kItemFake && id == 3 && PullPinLevel({13, 17})) {
        // On levels 13 and 17 a good item converts the bad one it touches.
        engine::GameObject* other = collision.collider ? collision.collider->gameObject() : nullptr;
        auto* bad = other ? other->GetComponent<PullPinItem>() : nullptr;
        const PullPinBase* level = PullPinBase::Instance();
        if (!bad || !level) return;
        if (auto* look = other->GetComponent<engine::SpriteRenderer>(); look && !level->_sprItemReal.empty())
            look->SetSprite(
                level->_sprItemReal[engine::Random::Range(0, static_cast<int>(level->_sprItemReal.size()))]);
        // With id 3 and the tag "Item" the converted piece counts as good from now on, and can
        // itself convert the next bad item it touches.
        bad->id = 3;
        other->SetTag(kItem);
    }
}

void PullPinItem::OnTriggerExit2D(engine::Collider2D* other) {
    if (gone_ || TagOf(other) != kFloor) return;
    // Leaving a "Floor" trigger is a strike against the player for id 2 and an arrival for id 3;
    // id 1 ignores it.
    if (id == 2) {
        Effect(1);
        Nova();
        if (PullPinGameController* host = Host()) host->LoadGameCondition();
    } else if (id == 3 && !ischeckwin) {
        // An item may leave several triggers, but only the first exit is an arrival.
        ischeckwin = true;
        Arrive();
    }
}

// --- explosives ---

void PullPinTNT::OnEnable() {
    r2 = gameObject()->GetComponent<engine::Rigidbody2D>();
    box2D = gameObject()->GetComponent<engine::CircleCollider2D>();
    spr = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void PullPinTNT::Update() { FreezeWhilePaused(r2.Get()); }

// The object is hidden yet stays for 0.2 s with its collider set to the blast radius, so
// neighbours within reach can still touch it and be handled by OnCollisionEnter2D.
void PullPinTNT::Nova(float radius) {
    if (engine::CircleCollider2D* circle = box2D.Get()) circle->SetRadius(radius);
    if (engine::SpriteRenderer* look = spr.Get()) look->SetEnabled(false);
    engine::Destroy(gameObject(), kBlastLife);
    if (PullPinGameController* host = Host()) host->PlayEffect(2, 1, gameObject());
}

void PullPinTNT::KnockBack() {
    const PullPinBase* level = PullPinBase::Instance();
    if (!level) return;
    // A pushed item may be destroyed by its own contact handler: walk a copy of the handles.
    const std::vector<engine::Handle<PullPinItem>> items = level->lstAllItem;
    for (const auto& handle : items)
        if (PullPinItem* item = handle.Get()) item->KnockBack();
}

void PullPinTNT::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.collider ? collision.collider->gameObject() : nullptr;
    if (!other) return;
    const std::string& tag = other->tag();
    // At PinLevel 17 a contact with an "Item" matches no branch, so such items survive explosives.
    if (tag == kItem && GameSetting::PinLevel != 17) {
        auto* item = other->GetComponent<PullPinItem>();
        // Only id 1 is reported as lost; an item with id 3 is destroyed silently.
        const bool good = item && item->id == 1;
        if (item) item->Nova();
        if (good)
            if (PullPinGameController* host = Host()) host->LoadGameLose();
        // A charge that has already gone off still destroys items during its last 0.2 s, but does
        // not blast or push again.
        if (!ischeckNova) {
            Nova(1.5f);
            ischeckNova = true;
            KnockBack();
        }
    } else if (tag == kTNT && !ischeckNova) {
        // At level 17 touching charges blast with radius 2 and no push; elsewhere the radius is
        // 0.5 and all listed items are pushed.
        const bool large = GameSetting::PinLevel == 17;
        Nova(large ? 2.f : 0.5f);
        if (!large) KnockBack();
        ischeckNova = true;
    } else if (tag == kFloor && !ischeckNova) {
        ischeckNova = true;
        Nova(0.5f);
        engine::Destroy(other);
        // Started on the host because this object lives only 0.2 s more, while the loss waits 1 s
        // before its popup. No counter is involved.
        if (PullPinGameController* host = Host()) host->StartRoutine(host->IELoadGameLose());
        KnockBack();
    } else if (tag == kItemFake && !ischeckNova) {
        // A bad item is removed without setting the charge off.
        if (auto* item = other->GetComponent<PullPinItem>()) item->Nova();
    }
}

namespace {
const bool kRegistered = [] {
    // Only these fields come from templates; the body, collider and sprite handles are looked up
    // in OnEnable.
    engine::TypeRegistry::Register<PullPinCrossbar>("PullPinCrossbar")
        .Field("id", &PullPinCrossbar::id)
        .Field("idName", &PullPinCrossbar::idName)
        .Field("hand", &PullPinCrossbar::hand);
    engine::TypeRegistry::Register<PullPinItem>("PullPinItem").Field("id", &PullPinItem::id);
    engine::TypeRegistry::Register<PullPinTNT>("PullPinTNT");
    engine::TypeRegistry::Register<PullPinFloorCheckBox>("PullPinFloorCheckBox");
    return true;
}();
}  // namespace

}  // namespace game
