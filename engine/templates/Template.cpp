/*
 * Turns JSON descriptions into trees of game objects and caches the loaded descriptions by
 * resource path. Building takes two passes: the first creates objects and components and queues
 * their fields, and the second sets the fields once the whole tree exists, so references can reach
 * objects created later. The root stays inactive until both passes are done. Nested templates are
 * loaded through the same cache while the tree is being built.
 */
#include "engine/templates/Template.h"

#include <map>
#include <set>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Templates";
// Nested templates load at depths 0 to 15, which also ends a template that includes itself.
constexpr int kMaxNesting = 16;

// Holds one component's fields until the second pass. json points into a template's own data; for
// nested templates the cache keeps that data alive, so ClearCache must not run during a build.
struct PendingFields {
    Component* component;
    const Json* json;
    GameObject* root;  // references resolve from the template that declared them
};

// Builds one tree. The queue is not emptied afterwards, so each build needs a fresh Builder, as
// Template::Instantiate provides.
class Builder {
public:
    explicit Builder(std::string path) : path_(std::move(path)) {}

    GameObject* Build(const Json& json, GameObject* parent) {
        GameObject* root = GameObject::Create(json.value("name", std::string("GameObject")), parent);
        // Held inactive while it is built, so Awake and OnEnable see the finished tree and fields.
        root->SetActive(false);
        // The root's own "active" is left out here, because applying it now would wake the tree
        // before its fields are set.
        Apply(root, json, root, 0, false);
        // Runs in queue order, so when two entries set the same field of a component, the later
        // one wins.
        for (const PendingFields& p : pending_) SetFields(p);
        root->SetActive(json.value("active", true));
        return root;
    }

private:
    template <class V>
    static bool ReadVec(const Json& j, const char* key, V& out) {
        if (!j.contains(key)) return false;
        return FieldCodec<V>::Read(j[key], out, FieldContext{});
    }

    void Apply(GameObject* obj, const Json& j, GameObject* root, int depth, bool applyActive) {
        if (j.contains("tag") && j["tag"].is_string()) obj->SetTag(j["tag"].get<std::string>());
        if (j.contains("layer") && j["layer"].is_number_integer()) obj->SetLayer(j["layer"].get<int>());
        Vec3 v;
        // Starts from the current value and writes only when the key was read. A child entry
        // without "position" therefore keeps the position its nested template gave it, say [1, 2,
        // 3].
        if (v = obj->transform().localPosition(); ReadVec(j, "position", v))
            obj->transform().SetLocalPosition(v);
        if (v = obj->transform().localEulerAngles(); ReadVec(j, "rotation", v))
            obj->transform().SetLocalEulerAngles(v);
        if (v = obj->transform().localScale(); ReadVec(j, "scale", v)) obj->transform().SetLocalScale(v);
        if (applyActive && j.contains("active") && j["active"].is_boolean())
            obj->SetActive(j["active"].get<bool>());
        if (j.contains("components") && j["components"].is_array())
            for (const Json& c : j["components"]) AddComponent(obj, c, root);
        if (j.contains("children") && j["children"].is_array())
            for (const Json& c : j["children"]) AddChild(obj, c, root, depth);
    }

    void AddComponent(GameObject* obj, const Json& c, GameObject* root) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            ENGINE_LOG_WARNING(kCategory, "{}: a component of {} has no type", path_, obj->name());
            return;
        }
        const std::string type = c["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Find(type);
        if (!info || !info->create) {
            ENGINE_LOG_WARNING(kCategory, "{}: unknown component type \"{}\" on {}", path_, type,
                               obj->name());
            return;
        }
        // An object that already has the type (added by a nested template or by another component)
        // gets its fields set instead of a second copy.
        Component* comp = nullptr;
        // The match is on the exact type: a component of a derived class does not count, and a new
        // one is created beside it.
        for (const auto& existing : obj->components())
            if (std::type_index(typeid(*existing)) == info->type) comp = existing.get();
        if (!comp) comp = info->create(*obj);
        // Only queued here; a reused component gets a second entry, whose fields are set after
        // those of the first.
        if (comp) pending_.push_back({comp, &c, root});
    }

    void AddChild(GameObject* parent, const Json& c, GameObject* root, int depth) {
        if (!c.is_object()) return;
        if (!c.contains("template")) {
            GameObject* child = GameObject::Create(c.value("name", std::string("GameObject")), parent);
            // An inline child belongs to the same template, so root and depth stay the same.
            Apply(child, c, root, depth, true);
            return;
        }
        const std::string path = c["template"].is_string() ? c["template"].get<std::string>() : "";
        // The depth is checked before loading; at the limit the child is skipped with a warning
        // and the rest of the tree is still built.
        auto nested = depth < kMaxNesting ? Templates::Load(path) : nullptr;
        if (!nested) {
            ENGINE_LOG_WARNING(kCategory, "{}: nested template \"{}\" not found or nested too deep", path_,
                               path);
            return;
        }
        const Json& base = nested->json();
        // The entry's own name comes first, then the nested template's, then "GameObject".
        GameObject* child =
            GameObject::Create(c.value("name", base.value("name", std::string("GameObject"))), parent);
        // The nested template resolves its references from its own root, child, and counts one
        // level deeper.
        Apply(child, base, child, depth + 1, true);
        // The entry is applied second so that its values override the template's. Its references
        // resolve from the outer root, and its children are added after the nested ones.
        Apply(child, c, root, depth, true);
    }

    void SetFields(const PendingFields& p) {
        const FieldContext ctx{p.root};
        for (auto it = p.json->begin(); it != p.json->end(); ++it) {
            if (it.key() == "type") continue;
            // A field that cannot be set is logged and the remaining ones are still applied.
            if (!TypeRegistry::Set(*p.component, it.key(), it.value(), ctx))
                ENGINE_LOG_WARNING(kCategory, "{}: cannot set {}.{} on {}", path_,
                                   (*p.json)["type"].get<std::string>(), it.key(),
                                   p.component->gameObject()->name());
        }
    }

    std::string path_;
    std::vector<PendingFields> pending_;
};

// std::less<> lets both containers be searched with a string_view without first building a string.
struct Cache {
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> loaded;
    std::set<std::string, std::less<>> warned;
};

Cache& C() {
    static Cache c;
    return c;
}

}  // namespace

std::string Template::name() const {
    return root_.is_object() ? root_.value("name", std::string()) : std::string();
}

GameObject* Template::Instantiate(GameObject* parent) const {
    // Load accepts only objects, so this case arises for templates made with FromJson or
    // constructed directly.
    if (!root_.is_object()) {
        ENGINE_LOG_WARNING(kCategory, "{} is not an object template", path_);
        return nullptr;
    }
    return Builder(path_).Build(root_, parent);
}

std::shared_ptr<const Template> Templates::Load(std::string_view resourcePath) {
    Cache& c = C();
    if (auto it = c.loaded.find(resourcePath); it != c.loaded.end()) return it->second;
    auto json = Resources::LoadJson(resourcePath);
    if (!json || !json->is_object()) {
        // Only the warning is remembered, not the failure: the next Load tries the resource again
        // but stays silent if it is still missing.
        if (c.warned.insert(std::string(resourcePath)).second)
            ENGINE_LOG_WARNING(kCategory, "Template \"{}\" not found or not an object", resourcePath);
        return nullptr;
    }
    auto t = std::make_shared<const Template>(std::string(resourcePath), std::move(*json));
    c.loaded[std::string(resourcePath)] = t;
    return t;
}

// True for a resource that exists but holds no JSON object, so Load can still return null
// afterwards.
bool Templates::Exists(std::string_view resourcePath) {
    if (C().loaded.count(resourcePath)) return true;
    return Resources::Exists(resourcePath);
}

GameObject* Templates::Instantiate(std::string_view resourcePath, GameObject* parent) {
    auto t = Load(resourcePath);
    return t ? t->Instantiate(parent) : nullptr;
}

// The name serves as the path in log messages; since nothing is cached, a nested "template" entry
// cannot find this template by it.
std::shared_ptr<const Template> Templates::FromJson(Json root, std::string name) {
    return std::make_shared<const Template>(std::move(name), std::move(root));
}

// Templates still held through a shared_ptr stay valid. Clearing the warned paths lets a missing
// template be logged again.
void Templates::ClearCache() {
    C().loaded.clear();
    C().warned.clear();
}

}  // namespace engine
