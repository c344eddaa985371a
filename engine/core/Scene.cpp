/*
 * Keeps the list of scenes and turns load requests into live object trees. LoadScene and
 * LoadSceneAsync only queue; ProcessPending takes requests from the front and hands each to
 * LoadNow, which tears down the old scenes for a Single load, adds the new one, runs its builder
 * and emits the loaded signal. All of this shares one State, whose building pointer decides where
 * new objects go meanwhile. The persistent scene is held apart from the list, so teardown passes
 * over it.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <deque>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/PassListChange.h"
#include "engine/core/TreeChange.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Scenes";
constexpr const char* kPlaceholderScene = "Untitled";
constexpr const char* kPersistentScene = "DontDestroyOnLoad";
// Progress after each loading frame; the last value is where a held load waits.
constexpr float kLoadProgress[] = {0.3f, 0.6f, 0.9f};
// Must not exceed the number of entries in kLoadProgress, which is indexed up to this count.
constexpr int kLoadingFrames = 3;
// Taken from the table itself, so the comparison in ProcessPending is between identical floats.
constexpr float kHeldProgress = kLoadProgress[kLoadingFrames - 1];
// OnDestroy handlers may make new objects in a scene being torn down; give up on them after this many rounds.
constexpr int kTeardownRounds = 8;

struct Request {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
};

struct State {
    std::vector<std::pair<std::string, SceneManager::Builder>> builders;
    std::vector<std::unique_ptr<Scene>> scenes;  // [0] is the active scene, then additive ones
    std::unique_ptr<Scene> persistent;
    std::deque<Request> requests;
    // Not owned. Set while old scenes are torn down for a Single load and while a builder runs,
    // otherwise null.
    Scene* building = nullptr;
    Signal<Scene&, LoadSceneMode> loaded;
    Signal<Scene&> unloaded;
};

// Constructed on first use, so a Register call from another file's static initializer finds it
// ready.
State& S() {
    static State state;
    return state;
}

// The result points into the builders vector, so registering a new name can invalidate it.
const SceneManager::Builder* FindBuilder(std::string_view name) {
    for (auto& [n, b] : S().builders)
        if (n == name) return &b;
    return nullptr;
}

}  // namespace

// Frees the objects in the destructor body, while the scene's other members still exist.
Scene::~Scene() { roots_.clear(); }

void SceneManager::Register(std::string name, Builder builder) {
    for (auto& [n, b] : S().builders) {
        // A known name gets the new builder in place and keeps its position in RegisteredNames.
        if (n == name) {
            b = std::move(builder);
            return;
        }
    }
    S().builders.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) { return FindBuilder(name) != nullptr; }

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (auto& [n, b] : S().builders) names.push_back(n);
    return names;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        ENGINE_LOG_ERROR(kCategory, "no scene named '{}'", name);
        return;
    }
    // Queued rather than run, because a Single load would destroy the scene the caller may be
    // running in.
    S().requests.push_back({std::string(name), mode, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = std::string(name);
    if (!IsRegistered(name)) {
        ENGINE_LOG_ERROR(kCategory, "no scene named '{}'", name);
        // An unknown name yields an operation that is already done, so a caller polling it does
        // not wait forever; completed is not emitted for it.
        op->progress_ = 1;
        op->done_ = true;
        return op;
    }
    S().requests.push_back({std::string(name), LoadSceneMode::Single, op});
    return op;
}

Scene* SceneManager::GetActiveScene() {
    State& s = S();
    if (s.scenes.empty() && s.building) return s.building;  // between unloading and the new scene
    if (s.scenes.empty()) {
        // The placeholder becomes scenes[0], so it stays the active scene through additive loads
        // until a Single load removes it.
        s.scenes.push_back(std::make_unique<Scene>(kPlaceholderScene));
        s.scenes.back()->loaded_ = true;
        detail::TreeChanged();
        detail::PassListChanged();
    }
    return s.scenes.front().get();
}

Scene* SceneManager::PersistentScene() {
    State& s = S();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>(kPersistentScene);
        s.persistent->loaded_ = true;
        detail::TreeChanged();
        detail::PassListChanged();
    }
    return s.persistent.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& scene : S().scenes) out.push_back(scene.get());
    out.push_back(PersistentScene());
    return out;
}

Scene* SceneManager::CreationScene() { return S().building ? S().building : GetActiveScene(); }

Signal<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return S().loaded; }

Signal<Scene&>& SceneManager::sceneUnloaded() { return S().unloaded; }

// Destroys every object of the non-persistent scenes, with their OnDisable/OnDestroy, and drops them.
void SceneManager::UnloadAll() {
    State& s = S();
    for (int round = 0; round < kTeardownRounds; ++round) {
        bool any = false;
        for (auto& scene : s.scenes) {
            // Pointers are copied first, so the loop does not depend on roots() staying unchanged
            // during Destroy.
            std::vector<GameObject*> roots;
            for (auto& r : scene->roots()) roots.push_back(r.get());
            for (GameObject* r : roots) Destroy(r);
            any = any || !roots.empty();
        }
        Lifecycle::Sweep();
        // any tells what the round found before its sweep, so a plain teardown takes two rounds:
        // one destroys, the next finds no roots and stops.
        if (!any) break;
    }
    // Moving the list out leaves s.scenes empty for the handlers below, while old keeps each scene
    // alive through its signal.
    auto old = std::move(s.scenes);
    s.scenes.clear();
    detail::TreeChanged();
    detail::PassListChanged();
    for (auto& scene : old) {
        scene->loaded_ = false;
        s.unloaded.Emit(*scene);
    }
}

void SceneManager::RunBuilder(const Builder& builder, Scene& scene) {
    State& s = S();
    Scene* previous = s.building;
    s.building = &scene;
    Lifecycle::Hold();
    try {
        builder(scene);
    } catch (const std::exception& ex) {
        ENGINE_LOG_ERROR(kCategory, "building scene '{}' threw: {}", scene.name(), ex.what());
    }
    // Reached after a caught exception too, keeping Hold and Release paired; whatever the builder
    // made before throwing stays in the scene.
    Lifecycle::Release();
    s.building = previous;
    Lifecycle::ActivateLoaded();
}

void SceneManager::LoadNow(const std::string& name, LoadSceneMode mode) {
    State& s = S();
    const Builder* found = FindBuilder(name);
    if (!found) return;
    const Builder builder = *found;  // a builder may register scenes
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    raw->loaded_ = true;
    if (mode == LoadSceneMode::Single) {
        // Objects made by teardown handlers land in the new scene rather than a placeholder.
        Scene* previous = s.building;
        s.building = raw;
        UnloadAll();
        s.building = previous;
    }
    // Added before the builder runs, so lookups can already find its objects. After UnloadAll the
    // list is empty, which makes a Single scene [0], the active one.
    s.scenes.push_back(std::move(scene));
    detail::TreeChanged();
    detail::PassListChanged();
    RunBuilder(builder, *raw);
    s.loaded.Emit(*raw, mode);
}

void SceneManager::ProcessPending() {
    State& s = S();
    // Limits this call to requests already waiting; one queued by a builder or handler runs on a
    // later call, so scenes that load each other cannot loop here.
    std::size_t budget = s.requests.size();
    while (budget-- > 0 && !s.requests.empty()) {
        Request& front = s.requests.front();
        if (AsyncOperation* op = front.op.get()) {
            if (op->framesLoading_ < kLoadingFrames) {
                op->progress_ = kLoadProgress[op->framesLoading_++];
            }
            // An async load at the front shows 0.3, 0.6, then 0.9 on successive calls and may load
            // on the third. Breaking instead of skipping keeps the order: a held load also holds
            // those behind it.
            if (op->progress_ < kHeldProgress || !op->allowSceneActivation) break;
        }
        // Taken off the queue before loading, since the load may run code that changes the queue.
        // The moved request also keeps op alive until completed is emitted.
        Request request = std::move(front);
        s.requests.pop_front();
        LoadNow(request.name, request.mode);
        if (request.op) {
            request.op->progress_ = 1;
            request.op->done_ = true;
            request.op->completed.Emit();
        }
    }
}

// Frees the scenes directly, without UnloadAll's rounds or unloaded signals. Builders stay
// registered.
void SceneManager::Clear() {
    State& s = S();
    s.requests.clear();
    s.scenes.clear();
    s.persistent.reset();
    detail::TreeChanged();
    detail::PassListChanged();
    s.building = nullptr;
    s.loaded.Clear();
    s.unloaded.Clear();
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroying()) return;
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    if (root != object)
        ENGINE_LOG_WARNING(kCategory, "DontDestroyOnLoad of '{}', which is not a root: its root '{}' is kept",
                           object->name(), root->name());
    SceneManager::KeepAcrossLoads(*root);
}

void SceneManager::KeepAcrossLoads(GameObject& root) {
    Scene* persistent = PersistentScene();
    if (root.scene() == persistent) return;
    // owned is the sole owner between the two root lists; the object itself does not move, so root
    // stays valid.
    std::unique_ptr<GameObject> owned = root.Detach();
    root.SetSceneRecursive(persistent);
    persistent->roots_.push_back(std::move(owned));
    root.TreeChangedHere();
    detail::PassListChanged();
}

// Searches one root's subtree for an active object on the path (the first segment names the root).
static GameObject* FindActivePath(GameObject& root, std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos)
        return root.name() == path && root.activeInHierarchy() ? &root : nullptr;
    // An inactive root ends the search, as nothing beneath it can be active in the hierarchy. For
    // "A/B/C", "A" is matched here and "B/C" is looked up below it.
    if (root.name() != path.substr(0, slash) || !root.activeSelf()) return nullptr;
    GameObject* found = root.Find(path.substr(slash + 1));
    return found && found->activeInHierarchy() ? found : nullptr;
}

// Depth first, parent before children; an inactive object hides its whole subtree.
static GameObject* FindActiveByName(GameObject& g, std::string_view name) {
    if (!g.activeSelf()) return nullptr;
    if (g.name() == name) return &g;
    for (int i = 0; i < g.childCount(); ++i)
        if (GameObject* found = FindActiveByName(*g.GetChild(i), name)) return found;
    return nullptr;
}

GameObject* FindGameObject(std::string_view name) {
    const bool isPath = name.find('/') != std::string_view::npos;
    // isPath stays true after the slash is removed, so "/A" matches only a root named A, while "A"
    // matches at any depth.
    if (isPath && name.front() == '/') name.remove_prefix(1);
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (auto& root : scene->roots()) {
            GameObject* found = isPath ? FindActivePath(*root, name) : FindActiveByName(*root, name);
            if (found) return found;
        }
    }
    return nullptr;
}

}  // namespace engine
