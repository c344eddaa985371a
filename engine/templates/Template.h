#pragma once
// Object trees described as data, under assets/Resources/<path>.json:
//   {
//     "name": "UIWarning", "tag": "Untagged", "layer": 5, "active": true,
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],      (local; all optional)
//     "components": [
//       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
//       {"type": "WarningController", "enabled": true, "btnOK": "Root/BtnOK", "m_PoolUI": true}
//     ],
//     "children": [ {...}, {"template": "Moulds/Common/BtnClose", "name": "BtnClose"} ]
//   }
// Component members are set through the type registry by name, after the whole tree exists (so a
// reference may name any object of the tree by its path from the root) and before the tree is
// activated (so Awake sees its fields). A child given as {"template": path} is that template's tree,
// with the child's own keys (name, active, transform, components to add) applied over it.
// Loaded templates are cached by path (found or missing), and do not change while the game runs. A
// template built more than once keeps a decoded form of its text (types and members looked up once),
// rebuilt when the type registry changes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/io/Json.h"

namespace engine {

struct TemplatePlan;

class Template {
public:
    explicit Template(std::string path, Json root) : path_(std::move(path)), root_(std::move(root)) {}
    const std::string& path() const { return path_; }
    const Json& json() const { return root_; }
    std::string name() const;

    // Builds the tree under parent (or as a root of the active scene); null (logged) on bad data.
    GameObject* Instantiate(GameObject* parent = nullptr) const;

    // The decoded form of json(), made at first use (the builder's; held while a tree is built).
    std::shared_ptr<const TemplatePlan> plan() const;

private:
    // Points into root_, so a copy of the template starts without one.
    struct PlanSlot {
        PlanSlot() = default;
        PlanSlot(const PlanSlot&) {}
        PlanSlot& operator=(const PlanSlot&) {
            plan.reset();
            uses = 0;
            return *this;
        }
        std::shared_ptr<const TemplatePlan> plan;
        std::uint64_t generation = 0;
        int uses = 0;
    };

    std::string path_;
    Json root_;
    mutable PlanSlot plan_;
};

class Templates {
public:
    // The cached template of a resource path; null (logged once) when missing or not a template.
    static std::shared_ptr<const Template> Load(std::string_view resourcePath);
    static bool Exists(std::string_view resourcePath);
    // Load then Instantiate; null when the template is missing.
    static GameObject* Instantiate(std::string_view resourcePath, GameObject* parent = nullptr);
    // A template from JSON text or value, not cached (tests, bundles).
    static std::shared_ptr<const Template> FromJson(Json root, std::string name = "inline");
    static void ClearCache();
};

}  // namespace engine
