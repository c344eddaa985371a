#include "engine/core/Object.h"

#include <vector>

#include "engine/core/TreeChange.h"

namespace engine {
namespace {

// Map from id to live object; every handle use looks up here, so nothing ever dangles. A page whose
// objects are all gone is given back. Never destroyed: objects may be deleted by static destructors.
class Registry {
public:
    void Add(ObjectId id, Object* object) {
        const std::size_t page = id / detail::kObjectPageSize;
        if (page >= pages_.size()) {
            pages_.resize(page + 1, nullptr);
            detail::objectPages = pages_.data();
            detail::objectPageCount = pages_.size();
        }
        if (!pages_[page]) pages_[page] = new detail::ObjectPage;
        Object*& slot = pages_[page]->slots[id % detail::kObjectPageSize];
        if (!slot) {
            ++pages_[page]->live;
            ++live_;
        }
        slot = object;
    }

    void Remove(ObjectId id, const Object* object) {
        const std::size_t page = id / detail::kObjectPageSize;
        if (page >= pages_.size() || !pages_[page]) return;
        Object*& slot = pages_[page]->slots[id % detail::kObjectPageSize];
        if (slot != object) return;
        slot = nullptr;
        --live_;
        if (--pages_[page]->live == 0) {
            delete pages_[page];
            pages_[page] = nullptr;
        }
    }

    std::size_t Live() const { return live_; }

private:
    std::vector<detail::ObjectPage*> pages_;
    std::size_t live_ = 0;
};

Registry& Objects() {
    static Registry* registry = new Registry;
    return *registry;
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
    Objects().Add(id_, this);
}

Object::~Object() {
    Objects().Remove(id_, this);
    detail::ObjectDeleted();
}

std::size_t Object::LiveCount() { return Objects().Live(); }

ObjectId CloneRemap::Reserve() { return ++NextId(); }

}  // namespace engine
