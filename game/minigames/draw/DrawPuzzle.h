#pragma once
// The one-stroke drawing puzzle of the scene "MiniGameRun": the screen (LineDrawControl) follows the
// finger with a rubber band and decides win and loss, a puzzle (LevelDraw) holds its figure, colours,
// drawn edges and demonstration, a point (PointDrawControl) takes the touch reports of its collider.
// Main thread; the two waits are timed routines.
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/fx/LineRenderer.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class PointDrawControl;

class LevelDraw final : public engine::ComponentOf<LevelDraw> {
public:
    const char* TypeName() const override { return "LevelDraw"; }
    static LevelDraw* Instance() { return instance_.Get(); }

    int id = 0;  // the puzzle id (its index in the screen's Level list)
    // Neighbours of point ids 1..20 (index 0 unused).
    std::vector<std::vector<int>> points = std::vector<std::vector<int>>(21);
    int totalLineWin = 0;
    std::set<std::pair<int, int>> lineCpl;  // unordered edges, kept as (smaller, larger)
    int pointStart = 0, nextPoint = 0;
    bool isStartGame = false;
    engine::Handle<engine::LineRenderer> line;  // the segment template
    engine::Handle<engine::GameObject> objTutorial;
    std::vector<engine::Handle<engine::SpriteRenderer>> lstEffect;
    std::vector<engine::Handle<PointDrawControl>> lstPoint;
    std::vector<engine::Color> colorList, colorLineList;
    int colorIndex = -1;  // the pair in use

    static std::pair<int, int> Edge(int a, int b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }
    bool HasEdge(int a, int b) const { return lineCpl.count(Edge(a, b)) > 0; }
    const std::vector<int>* ListOf(int pointId) const;

    void AddColor(int r, int g, int b, int a);
    void AddColorLine(int r, int g, int b, int a);
    void RandomColor();
    void FinishTut();
    bool Demonstrating() const { return demonstrating_; }

protected:
    void Start() override;

private:
    engine::Routine DelayTut();
    engine::Routine Demonstrate();
    bool demonstrating_ = false;
    static inline SceneInstance<LevelDraw> instance_;
};

// Placed in the scene as a screen, not opened by the popup opener; it borrows the dressed main character.
class LineDrawControl final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "LineDrawControl"; }
    static LineDrawControl* Instance() { return instance_.Get(); }
    static constexpr float kWinDelay = 1.5f;

    engine::Handle<engine::LineRenderer> line;
    int countLineWin = 0;
    bool isWinGame = false;
    std::vector<engine::Handle<engine::GameObject>> lstLine;
    std::vector<engine::Handle<engine::GameObject>> Level;  // by puzzle id; entry 0 unused
    engine::Vec3 mousePos{};
    engine::Handle<engine::Camera> camera;

    void CreateLine(const engine::GameObject* at);
    void EndLine(const engine::GameObject* at);
    void GameWin();
    void GameLose();
    // Destroys every segment and forgets the stroke (the lose popup's retry).
    void ClearLines();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine DelayWin();
    static inline SceneInstance<LineDrawControl> instance_;
};

class PointDrawControl final : public engine::ComponentOf<PointDrawControl>,
                               public engine::PointerListener2D {
public:
    const char* TypeName() const override { return "PointDrawControl"; }
    static constexpr float kTouchRadius = 100;

    int idPoint = 0;
    engine::Handle<engine::GameObject> effect;  // a flash shown when the finger enters
    engine::Handle<engine::SpriteRenderer> image;

    bool Draw(int start, int next);
    void CheckGameWin();
    void CreatLine(int next, int start);

    void OnMouseDown() override;
    void OnMouseEnter() override;
    void OnMouseUp() override;

protected:
    void Awake() override;

private:
    engine::Routine Flash();
};

}  // namespace game
