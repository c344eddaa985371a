#include "engine/templates/Template.h"

#include <map>
#include <optional>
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

}  // namespace

// A template's text decoded once: which keys a node has, each component's type and each field's
// member. Every pointer is into the template's own value or the type registry; nodes, components and
// members sit in three flat lists (a node's children and components, a component's members, each
// contiguous), so a large template costs a few allocations.
struct MemberPlan {
    const Json* value;         // its key is found again only for "enabled" and for a warning
    const MemberInfo* member;  // null: only "enabled" may still be set
};

struct ComponentPlan {
    const Json* json = nullptr;
    std::string_view type;
    const TypeInfo* info = nullptr;
    std::uint32_t firstMember = 0;
    std::uint32_t memberCount = 0;
    bool typed = false;  // has a type name
};

struct NodePlan {
    const Json* json = nullptr;
    std::string_view name;
    std::string_view templatePath;  // of a child given as a template
    const Json* tag = nullptr;
    const Json* layer = nullptr;
    const Json* position = nullptr;
    const Json* rotation = nullptr;
    const Json* scale = nullptr;
    const Json* active = nullptr;
    std::uint32_t firstComponent = 0;
    std::uint32_t componentCount = 0;
    std::uint32_t firstChild = 0;  // object children only: the others are skipped
    std::uint32_t childCount = 0;
    bool hasName = false;
    bool nameIsText = true;  // false: a name that is not a string (read again, to fail as before)
    bool isTemplate = false;
};

struct TemplatePlan {
    std::vector<NodePlan> nodes;  // the root first
    std::vector<ComponentPlan> components;
    std::vector<MemberPlan> members;
};

namespace {

const Json* Member(const Json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

void DecodeComponent(TemplatePlan& plan, const Json& c) {
    ComponentPlan component;
    component.json = &c;
    const Json* type = c.is_object() ? Member(c, "type") : nullptr;
    if (type && type->is_string()) {
        component.typed = true;
        component.type = type->get_ref<const std::string&>();
        component.info = TypeRegistry::Find(component.type);
        if (component.info && component.info->create) {
            component.firstMember = static_cast<std::uint32_t>(plan.members.size());
            for (auto it = c.begin(); it != c.end(); ++it)
                if (it.key() != "type")
                    plan.members.push_back({&it.value(), component.info->FindMember(it.key())});
            component.memberCount = static_cast<std::uint32_t>(plan.members.size()) - component.firstMember;
        }
    }
    plan.components.push_back(component);
}

void DecodeNode(TemplatePlan& plan, const Json& j, std::uint32_t index) {
    NodePlan node;
    node.json = &j;
    // One pass over the node's keys (each is unique) instead of a search for each known key.
    const Json* components = nullptr;
    const Json* children = nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        if (key == "name") {
            node.hasName = true;
            if (value.is_string())
                node.name = value.get_ref<const std::string&>();
            else
                node.nameIsText = false;
        } else if (key == "template") {
            node.isTemplate = true;
            if (value.is_string()) node.templatePath = value.get_ref<const std::string&>();
        } else if (key == "tag") {
            if (value.is_string()) node.tag = &value;
        } else if (key == "layer") {
            if (value.is_number_integer()) node.layer = &value;
        } else if (key == "position") {
            node.position = &value;
        } else if (key == "rotation") {
            node.rotation = &value;
        } else if (key == "scale") {
            node.scale = &value;
        } else if (key == "active") {
            if (value.is_boolean()) node.active = &value;
        } else if (key == "components") {
            components = &value;
        } else if (key == "children") {
            children = &value;
        }
    }
    node.firstComponent = static_cast<std::uint32_t>(plan.components.size());
    if (components && components->is_array())
        for (const Json& c : *components) DecodeComponent(plan, c);
    node.componentCount = static_cast<std::uint32_t>(plan.components.size()) - node.firstComponent;
    if (children && !children->is_array()) children = nullptr;
    if (children)
        for (const Json& c : *children) node.childCount += c.is_object() ? 1 : 0;
    node.firstChild = static_cast<std::uint32_t>(plan.nodes.size());
    plan.nodes.resize(plan.nodes.size() + node.childCount);
    plan.nodes[index] = node;
    if (!children) return;
    std::uint32_t next = node.firstChild;
    for (const Json& c : *children)
        if (c.is_object()) DecodeNode(plan, c, next++);
}

struct PendingFields {
    Component* component;
    const ComponentPlan* plan;
    const TemplatePlan* owner;
    GameObject* root;  // references resolve from the template that declared them
};

class Builder {
public:
    explicit Builder(const std::string& path) : path_(path) {}

    GameObject* Build(const Json& json, const TemplatePlan& plan, GameObject* parent) {
        GameObject* root = GameObject::Create(NameOf(plan.nodes[0], "GameObject"), parent);
        // Held inactive while it is built, so Awake and OnEnable see the finished tree and fields.
        root->SetActive(false);
        Apply(root, plan, plan.nodes[0], root, 0, false);
        for (const PendingFields& p : pending_) SetFields(p);
        root->SetActive(json.value("active", true));
        return root;
    }

private:
    // The node's name, or the fallback when it has none; a name that is not text throws as before.
    static std::string NameOf(const NodePlan& node, const std::string& fallback) {
        if (!node.hasName) return fallback;
        if (!node.nameIsText) return node.json->value("name", fallback);
        return std::string(node.name);
    }

    static bool ReadVec(const Json* j, Vec3& out) {
        return j && FieldCodec<Vec3>::Read(*j, out, FieldContext{});
    }

    void Apply(GameObject* obj, const TemplatePlan& plan, const NodePlan& node, GameObject* root, int depth,
               bool applyActive) {
        if (node.tag) obj->SetTag(node.tag->get<std::string>());
        if (node.layer) obj->SetLayer(node.layer->get<int>());
        Vec3 v;
        if (v = obj->transform().localPosition(); ReadVec(node.position, v))
            obj->transform().SetLocalPosition(v);
        if (v = obj->transform().localEulerAngles(); ReadVec(node.rotation, v))
            obj->transform().SetLocalEulerAngles(v);
        if (v = obj->transform().localScale(); ReadVec(node.scale, v)) obj->transform().SetLocalScale(v);
        if (applyActive && node.active) obj->SetActive(node.active->get<bool>());
        for (std::uint32_t i = 0; i < node.componentCount; ++i)
            AddComponent(obj, plan, plan.components[node.firstComponent + i], root);
        for (std::uint32_t i = 0; i < node.childCount; ++i)
            AddChild(obj, plan, plan.nodes[node.firstChild + i], root, depth);
    }

    void AddComponent(GameObject* obj, const TemplatePlan& plan, const ComponentPlan& c, GameObject* root) {
        if (!c.typed) {
            ENGINE_LOG_WARNING(kCategory, "{}: a component of {} has no type", path_, obj->name());
            return;
        }
        const TypeInfo* info = c.info;
        if (!info || !info->create) {
            ENGINE_LOG_WARNING(kCategory, "{}: unknown component type \"{}\" on {}", path_, c.type,
                               obj->name());
            return;
        }
        // An object that already has the type (added by a nested template or by another component)
        // gets its fields set instead of a second copy.
        Component* comp = nullptr;
        for (const auto& existing : obj->components())
            if (std::type_index(typeid(*existing)) == info->type) comp = existing.get();
        if (!comp) comp = info->create(*obj);
        if (comp) pending_.push_back({comp, &c, &plan, root});
    }

    void AddChild(GameObject* parent, const TemplatePlan& plan, const NodePlan& c, GameObject* root,
                  int depth) {
        if (!c.isTemplate) {
            GameObject* child = GameObject::Create(NameOf(c, "GameObject"), parent);
            Apply(child, plan, c, root, depth, true);
            return;
        }
        auto nested = depth < kMaxNesting ? Templates::Load(c.templatePath) : nullptr;
        if (!nested) {
            ENGINE_LOG_WARNING(kCategory, "{}: nested template \"{}\" not found or nested too deep", path_,
                               c.templatePath);
            return;
        }
        auto base = nested->plan();
        GameObject* child = GameObject::Create(NameOf(c, NameOf(base->nodes[0], "GameObject")), parent);
        Apply(child, *base, base->nodes[0], child, depth + 1, true);
        Apply(child, plan, c, root, depth, true);
        held_.push_back(std::move(base));
    }

    static std::string_view KeyOf(const ComponentPlan& c, const MemberPlan& m) {
        for (auto it = c.json->begin(); it != c.json->end(); ++it)
            if (&it.value() == m.value) return it.key();
        return {};
    }

    void SetFields(const PendingFields& p) {
        const FieldContext ctx{p.root};
        Component& component = *p.component;
        for (std::uint32_t i = 0; i < p.plan->memberCount; ++i) {
            const MemberPlan& m = p.owner->members[p.plan->firstMember + i];
            bool set = false;
            if (m.member)
                set = m.member->writable() && m.member->set(component, *m.value, ctx);
            else if (m.value->is_boolean() && KeyOf(*p.plan, m) == "enabled") {
                component.SetEnabled(m.value->get<bool>());
                set = true;
            }
            if (!set)
                ENGINE_LOG_WARNING(kCategory, "{}: cannot set {}.{} on {}", path_, p.plan->type,
                                   KeyOf(*p.plan, m), component.gameObject()->name());
        }
    }

    const std::string& path_;
    std::vector<std::shared_ptr<const TemplatePlan>> held_;  // nested plans, kept until the fields are set
    std::vector<PendingFields> pending_;
};

struct Cache {
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> loaded;
    std::set<std::string, std::less<>> warned;
    // Paths with no file, and paths that gave no template, under the resource root they were read from.
    std::set<std::string, std::less<>> noFile;
    std::set<std::string, std::less<>> unloadable;
    std::string root;
};

// Never destroyed: freeing every kept template node by node at exit only cost time.
Cache& C() {
    static Cache* const c = new Cache;
    return *c;
}

// The cache of failed look-ups, emptied when the resource root moved (the files do not change while
// the game runs; tests point the root elsewhere).
Cache& Failures() {
    Cache& c = C();
    if (std::string root = Resources::Root(); root != c.root) {
        c.noFile.clear();
        c.unloadable.clear();
        c.root = std::move(root);
    }
    return c;
}

}  // namespace

std::string Template::name() const {
    return root_.is_object() ? root_.value("name", std::string()) : std::string();
}

GameObject* Template::Instantiate(GameObject* parent) const {
    if (!root_.is_object()) {
        ENGINE_LOG_WARNING(kCategory, "{} is not an object template", path_);
        return nullptr;
    }
    const auto held = plan();  // kept whole while the tree is built
    return Builder(path_).Build(root_, *held, parent);
}

std::shared_ptr<const TemplatePlan> Template::plan() const {
    const std::uint64_t generation = TypeRegistry::Generation();
    if (plan_.plan && plan_.generation == generation) return plan_.plan;
    auto plan = std::make_shared<TemplatePlan>();
    plan->nodes.resize(1);
    if (root_.is_object()) DecodeNode(*plan, root_, 0);
    // Kept from the second use on: a template built once (most screens) keeps no decoded copy.
    if (++plan_.uses >= 2) {
        plan->nodes.shrink_to_fit();
        plan->components.shrink_to_fit();
        plan->members.shrink_to_fit();
        plan_.plan = plan;
        plan_.generation = generation;
    }
    return plan;
}

std::shared_ptr<const Template> Templates::Load(std::string_view resourcePath) {
    Cache& c = C();
    if (auto it = c.loaded.find(resourcePath); it != c.loaded.end()) return it->second;
    Failures();
    std::optional<Json> json;
    const bool failedBefore = c.noFile.count(resourcePath) || c.unloadable.count(resourcePath);
    if (!failedBefore) json = Resources::LoadJson(resourcePath);
    if (!json || !json->is_object()) {
        if (!failedBefore) c.unloadable.insert(std::string(resourcePath));
        if (c.warned.insert(std::string(resourcePath)).second)
            ENGINE_LOG_WARNING(kCategory, "Template \"{}\" not found or not an object", resourcePath);
        return nullptr;
    }
    auto t = std::make_shared<const Template>(std::string(resourcePath), std::move(*json));
    c.loaded[std::string(resourcePath)] = t;
    return t;
}

bool Templates::Exists(std::string_view resourcePath) {
    Cache& c = C();
    if (c.loaded.count(resourcePath)) return true;
    if (Failures().noFile.count(resourcePath)) return false;
    if (Resources::Exists(resourcePath)) return true;
    c.noFile.insert(std::string(resourcePath));
    return false;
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

void Templates::ClearCache() {
    C().loaded.clear();
    C().warned.clear();
    C().noFile.clear();
    C().unloadable.clear();
}

}  // namespace engine
