#pragma once
// Identity for engine objects: every GameObject and Component gets an id at birth and is looked up
// through the registry on each use, so a handle to something destroyed reads as absent.
#include <cstdint>

namespace engine {

using ObjectId = std::uint64_t;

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

    static Object* Find(ObjectId id);   // nullptr once deleted

protected:
    friend class World;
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
