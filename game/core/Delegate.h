#pragma once
// A callable with an identity: the object it is bound to and the method it calls. Two delegates built
// separately for the same object and method compare equal, so a component that unregisters with a
// freshly built delegate removes the registration it made earlier. A plain function is its own
// identity; a lambda gets a fresh identity that its copies share.
//
// A delegate bound to an engine object holds the object's id, not its address: it compares by id and
// calls nothing once the object has been deleted.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"
#include "game/core/TypeNames.h"

namespace game {

template <class... Args>
class Delegate {
public:
    using Fn = std::function<void(Args...)>;

    Delegate() = default;

    template <class C>
    Delegate(C* target, void (C::*method)(Args...)) : method_(MethodId::Of(method)) {
        BindTarget(target);
        name_ = TypeFullName<C>;
        fn_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    }

    template <class C>
    Delegate(const C* target, void (C::*method)(Args...) const) : method_(MethodId::Of(method)) {
        BindTarget(target);
        name_ = TypeFullName<C>;
        fn_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    }

    Delegate(void (*function)(Args...)) : method_(MethodId::Of(function)), fn_(function) {}

    // Any callable under an identity the caller chooses: the same (target, key) pair is the same delegate.
    Delegate(const void* target, const void* key, Fn fn)
        : targetKey_(reinterpret_cast<std::uintptr_t>(target)),
          method_(MethodId::Of(key)),
          fn_(std::move(fn)) {}

    // A lambda or other callable: unequal to every other delegate except its own copies.
    template <class F>
    requires(std::is_invocable_r_v<void, F&, Args...> && !std::is_convertible_v<F, void (*)(Args...)> &&
             !std::is_same_v<std::decay_t<F>, Delegate>) Delegate(F callable)
        : method_(MethodId::Of(NextSerial())), fn_(std::move(callable)) {}

    // Captureless lambdas would otherwise read as plain functions and all share one identity per type.
    template <class F>
    requires(std::is_convertible_v<F, void (*)(Args...)> && !std::is_pointer_v<F> &&
             !std::is_same_v<std::decay_t<F>, Delegate>) Delegate(F callable)
        : method_(MethodId::Of(NextSerial())), fn_(std::move(callable)) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }

    // Calls the callable, unless it is bound to an engine object that no longer exists.
    void operator()(Args... args) const {
        if (!fn_) return;
        if (boundToObject_ && engine::Object::Find(targetKey_) == nullptr) return;
        fn_(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return boundToObject_ == other.boundToObject_ && targetKey_ == other.targetKey_ &&
               method_ == other.method_;
    }

    std::string ToString() const { return name_ ? name_() : std::string("function"); }

private:
    // A method pointer's identity, comparable across unrelated classes without knowing its layout.
    struct MethodId {
        std::type_index type = typeid(void);
        alignas(std::max_align_t) unsigned char bytes[32] = {};
        bool (*equal)(const unsigned char*, const unsigned char*) = nullptr;

        template <class M>
        static MethodId Of(M method) {
            static_assert(sizeof(M) <= sizeof(bytes) && std::is_trivially_copyable_v<M>);
            MethodId id;
            id.type = typeid(M);
            std::memcpy(id.bytes, &method, sizeof(M));
            id.equal = [](const unsigned char* a, const unsigned char* b) {
                M x, y;
                std::memcpy(&x, a, sizeof(M));
                std::memcpy(&y, b, sizeof(M));
                return x == y;
            };
            return id;
        }
        bool operator==(const MethodId& o) const {
            if (type != o.type) return false;
            return equal == nullptr || equal(bytes, o.bytes);
        }
    };

    template <class C>
    void BindTarget(const C* target) {
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            boundToObject_ = target != nullptr;
            targetKey_ = target ? static_cast<const engine::Object*>(target)->Id() : 0;
        } else {
            targetKey_ = reinterpret_cast<std::uintptr_t>(target);
        }
    }

    static std::uint64_t NextSerial() {
        static std::atomic<std::uint64_t> serial{0};
        return ++serial;
    }

    bool boundToObject_ = false;
    std::uint64_t targetKey_ = 0;
    MethodId method_;
    Fn fn_;
    std::string (*name_)() = nullptr;
};

}  // namespace game
