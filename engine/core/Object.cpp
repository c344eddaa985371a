#include "engine/core/Object.h"

namespace engine {
namespace {

// Plain map from id to live object; lookups on every handle use, so nothing ever dangles.
std::unordered_map<ObjectId, Object*>& Registry() {
    static std::unordered_map<ObjectId, Object*> registry = [] {
        std::unordered_map<ObjectId, Object*> r;
        r.reserve(4096);
        return r;
    }();
    return registry;
}

ObjectId& NextId() {
    static ObjectId next = 0;
    return next;
}

}  // namespace

Object::Object() {
    CloneRemap* remap = CloneRemap::active;
    if (remap && remap->reservedId != 0) {
        id_ = remap->reservedId;
        remap->reservedId = 0;
    } else {
        id_ = ++NextId();
    }
    Registry().emplace(id_, this);
}

Object::~Object() { Registry().erase(id_); }

Object* Object::Find(ObjectId id) {
    auto& registry = Registry();
    auto it = registry.find(id);
    return it == registry.end() ? nullptr : it->second;
}

std::size_t Object::LiveCount() { return Registry().size(); }

ObjectId CloneRemap::Reserve() { return ++NextId(); }

}  // namespace engine
