#pragma once
// Named scenes built by registered builder functions, and the persistent root that survives loads.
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
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = false;
};

// Progress of an asynchronous load. Progress stops at 0.9 until allowSceneActivation is true; the
// switch then happens at the start of the next frame and isDone turns true.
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

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static std::vector<std::string> RegisteredNames();   // in registration order

    // Replaces the active scene at the start of the next frame (the current frame finishes first).
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Takes a few frames of progress; see AsyncOperation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static Scene* PersistentScene();
    static std::vector<Scene*> LoadedScenes();   // active (and additive) scenes, then the persistent one

    // Subscribers are called in subscription order after the new scene's builder ran and its objects
    // got Awake/OnEnable, before their Start.
    static Signal<Scene&, LoadSceneMode>& sceneLoaded();
    static Signal<Scene&>& sceneUnloaded();

    // Frame loop only.
    static void ProcessPending();
    static void Clear();
};

}  // namespace engine
