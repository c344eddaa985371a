#pragma once
// Identity for engine objects: every GameObject and Component gets an id at birth and is looked up
// through the registry on each use, so a handle to something destroyed reads as absent. Ids are never
// reused. Main thread only.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace engine {

using ObjectId = std::uint64_t;

// While Instantiate copies a tree, handles copied into the clone that point into the original tree are
// redirected to the matching clone, and each copied component takes the id reserved for it.
struct CloneRemap {
    std::unordered_map<ObjectId, ObjectId> ids;  // original -> clone
    ObjectId reservedId = 0;                     // taken by the next Object constructed
    static inline thread_local CloneRemap* active = nullptr;

    static ObjectId Reserve();  // a fresh id, never handed out by the counter again

    static ObjectId Map(ObjectId id) {
        if (!active || id == 0) return id;
        auto it = active->ids.find(id);
        return it == active->ids.end() ? id : it->second;
    }
};

class Object;

namespace detail {
// The id registry (kept by Object.cpp): ids are handed out in order and never reused, so it is an array
// in pages of consecutive ids. Its table lives here so a lookup, made on every handle use, inlines.
inline constexpr std::size_t kObjectPageSize = 4096;
struct ObjectPage {
    Object* slots[kObjectPageSize]{};
    std::size_t live = 0;
};
inline ObjectPage** objectPages = nullptr;
inline std::size_t objectPageCount = 0;
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    // A copy is a new object: it gets its own id (used by Instantiate).
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }

    ObjectId Id() const { return id_; }
    // True from Destroy() on, even before the end-of-frame sweep deletes it.
    bool IsDestroying() const { return destroying_; }

    // nullptr once deleted
    static Object* Find(ObjectId id) {
        const std::size_t page = id / detail::kObjectPageSize;
        if (page >= detail::objectPageCount) return nullptr;
        const detail::ObjectPage* p = detail::objectPages[page];
        return p ? p->slots[id % detail::kObjectPageSize] : nullptr;
    }
    static std::size_t LiveCount();  // objects not yet deleted (tests check teardown with it)

protected:
    friend class World;
    friend class Lifecycle;
    bool destroying_ = false;

private:
    ObjectId id_;
};

// A checked reference: Get() is nullptr once the target has been deleted (or marked for destruction).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : 0) {}
    // Copies made while Instantiate runs follow the clone (see CloneRemap).
    Handle(const Handle& o) : id_(CloneRemap::Map(o.id_)) {}
    Handle& operator=(const Handle& o) {
        id_ = CloneRemap::Map(o.id_);
        return *this;
    }

    T* Get() const {
        if (id_ == 0) return nullptr;
        Object* o = Object::Find(id_);
        if (!o || o->IsDestroying()) return nullptr;
        return static_cast<T*>(o);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return Get() == p; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = 0; }

private:
    ObjectId id_ = 0;
};

}  // namespace engine
