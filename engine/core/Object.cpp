#include "engine/core/Object.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/core/TreeChange.h"

namespace engine {
namespace {

// Map from id to live object; every handle use looks up here, so nothing ever dangles. Ids are handed
// out in order and never reused, so the map is an array in pages of consecutive ids: a lookup is two
// reads, and a page whose objects are all gone is given back.
class Registry {
public:
    Object* Find(ObjectId id) const {
        const std::size_t page = id / kPageSize;
        if (page >= pages_.size() || !pages_[page]) return nullptr;
        return pages_[page]->slots[id % kPageSize];
    }

    void Add(ObjectId id, Object* object) {
        const std::size_t page = id / kPageSize;
        if (page >= pages_.size()) pages_.resize(page + 1);
        if (!pages_[page]) pages_[page] = std::make_unique<Page>();
        Object*& slot = pages_[page]->slots[id % kPageSize];
        if (!slot) {
            ++pages_[page]->live;
            ++live_;
        }
        slot = object;
    }

    void Remove(ObjectId id, const Object* object) {
        const std::size_t page = id / kPageSize;
        if (page >= pages_.size() || !pages_[page]) return;
        Object*& slot = pages_[page]->slots[id % kPageSize];
        if (slot != object) return;
        slot = nullptr;
        --live_;
        if (--pages_[page]->live == 0) pages_[page].reset();
    }

    std::size_t Live() const { return live_; }

private:
    static constexpr std::size_t kPageSize = 4096;
    struct Page {
        std::array<Object*, kPageSize> slots{};
        std::size_t live = 0;
    };
    std::vector<std::unique_ptr<Page>> pages_;
    std::size_t live_ = 0;
};

Registry& Objects() {
    static Registry registry;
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
    Objects().Add(id_, this);
}

Object::~Object() {
    Objects().Remove(id_, this);
    detail::ObjectDeleted();
}

Object* Object::Find(ObjectId id) { return Objects().Find(id); }

std::size_t Object::LiveCount() { return Objects().Live(); }

ObjectId CloneRemap::Reserve() { return ++NextId(); }

}  // namespace engine
