#pragma once
// Named scenes built by registered builder functions, and the persistent root that survives loads.
// Main thread only.
//
// A load (requested at any time) happens at the start of the next frame, in request order:
//   Single: every object of the loaded scenes is destroyed (OnDisable, OnDestroy), sceneUnloaded is
//           sent for each of those scenes, then the new scene becomes the active one;
//   the builder runs; objects it makes without a parent go into the new scene (Additive too), and get
//   Awake/OnEnable once the builder returns, in tree order;
//   sceneLoaded subscribers are called in subscription order (one subscribed during the builder or an
//   Awake hears about this load), before any Start of the new objects.
// Loads requested while the pending ones run (say from a sceneLoaded subscriber) wait for the next frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return name_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* GetRoot(int index) const { return roots_[index].get(); }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    bool isLoaded() const { return loaded_; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class World;
    friend class Lifecycle;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = false;
};

// Progress of an asynchronous load. Progress climbs over three frames (0.3, 0.6, 0.9) and stops at 0.9
// until allowSceneActivation is true; the switch then happens at the start of the next frame (the same
// frame that reaches 0.9 when activation was already allowed), progress becomes 1, isDone turns true
// and completed is emitted after sceneLoaded. Loads requested after it wait behind it.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Signal<> completed;

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    int framesLoading_ = 0;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Registering a name again replaces its builder and keeps its place in the order.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static std::vector<std::string> RegisteredNames();  // in registration order

    // Loads at the start of the next frame (the current frame finishes first). An unknown name is
    // logged and ignored.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Takes a few frames of progress; see AsyncOperation. An unknown name is logged and gives an
    // operation that is already done, without any switch.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    // The active scene; an empty one named "Untitled" until a scene is loaded.
    static Scene* GetActiveScene();
    static Scene* PersistentScene();
    static std::vector<Scene*> LoadedScenes();  // active (and additive) scenes, then the persistent one
    // Where objects made without a parent go: the scene whose builder is running, else the active one.
    static Scene* CreationScene();

    static Signal<Scene&, LoadSceneMode>& sceneLoaded();
    static Signal<Scene&>& sceneUnloaded();

    // Frame loop only.
    static void ProcessPending();
    // Drops every scene, pending load and subscriber (objects must have been destroyed already);
    // registrations stay.
    static void Clear();

private:
    friend void DontDestroyOnLoad(GameObject* object);
    static void UnloadAll();
    static void RunBuilder(const Builder& builder, Scene& scene);
    static void LoadNow(const std::string& name, LoadSceneMode mode);
    static void KeepAcrossLoads(GameObject& root);
};

}  // namespace engine
