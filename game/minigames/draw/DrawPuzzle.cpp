/*
 * Plays the one-stroke drawing puzzle. A press on a point starts a loose segment that follows the
 * mouse; entering a neighbouring point pins it, counts the edge and starts the next segment from
 * there. Reaching the level's edge total wins, and releasing before that loses. The points keep no
 * progress themselves: they share it through the current level (start point, next point, drawn
 * edges) and the screen (loose segment, edge count, win flag), so both must be reset together. On
 * the first puzzle a hand demonstration may run before the points accept input.
 */
#include "game/minigames/draw/DrawPuzzle.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/io/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/GameSetting.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"

namespace game {
namespace {

constexpr const char* kLog = "MiniGameDraw";

struct Pair {
    std::array<int, 4> point, line;
};
// Point colour and line colour of each pair, as bytes.
constexpr std::array<Pair, 12> kPairs = {{
    {{155, 207, 83, 255}, {191, 234, 124, 255}},
    {{255, 137, 17, 255}, {253, 191, 96, 255}},
    {{225, 174, 255, 255}, {255, 189, 247, 255}},
    {{57, 167, 255, 255}, {135, 196, 255, 255}},
    {{108, 52, 40, 255}, {186, 112, 79, 255}},
    {{234, 92, 43, 255}, {255, 127, 63, 255}},
    {{235, 176, 45, 255}, {247, 219, 106, 255}},
    {{144, 12, 63, 255}, {199, 0, 57, 255}},
    {{125, 116, 99, 255}, {168, 161, 150, 255}},
    {{226, 94, 62, 255}, {255, 155, 80, 255}},
    {{214, 52, 132, 255}, {255, 155, 210, 255}},
    {{216, 0, 20, 255}, {243, 22, 67, 255}},
}};

// Maps each byte to 0 to 1, so 255 becomes 1 and 155 about 0.608.
engine::Color Bytes(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
            static_cast<float>(a) / 255.f};
}

// Stays true until FinishTut stores 1, and it steers both the colour choice and the start of the
// demonstration.
bool Demonstration(int id) { return id == 1 && GameSetting::TutDraw() == 0; }

// Switches the points' touch areas as a group; missing points and points without a circle collider
// are passed over.
void SetPointsEnabled(LevelDraw& level, bool on) {
    for (const auto& handle : level.lstPoint)
        if (PointDrawControl* point = handle.Get())
            if (auto* collider = point->gameObject()->GetComponent<engine::CircleCollider2D>())
                collider->SetEnabled(on);
}

}  // namespace

// --- LevelDraw ---

const std::vector<int>* LevelDraw::ListOf(int pointId) const {
    // Index 0 is not a point, and the size test covers a level whose table is shorter than 21. The
    // pointer refers into points, so it lasts only while that vector is unchanged.
    return pointId >= 1 && pointId <= 20 && pointId < static_cast<int>(points.size()) ? &points[pointId]
                                                                                      : nullptr;
}

void LevelDraw::AddColor(int r, int g, int b, int a) { colorList.push_back(Bytes(r, g, b, a)); }
void LevelDraw::AddColorLine(int r, int g, int b, int a) { colorLineList.push_back(Bytes(r, g, b, a)); }

void LevelDraw::Start() {
    instance_.Claim(this);
    // Both lists grow in step, so one index picks a matching point and line colour.
    for (const Pair& p : kPairs) {
        AddColor(p.point[0], p.point[1], p.point[2], p.point[3]);
        AddColorLine(p.line[0], p.line[1], p.line[2], p.line[3]);
    }
    // Has to follow the loop, because RandomColor does nothing while the lists are empty.
    RandomColor();
    StartRoutine(DelayTut());
}

void LevelDraw::RandomColor() {
    // A line list shorter than the point list would let the shared index run past its end.
    if (colorList.empty() || colorLineList.size() < colorList.size()) return;
    // The demonstration uses the first pair, so its colours are the same each time.
    colorIndex = Demonstration(id) ? 0 : engine::Random::Range(0, static_cast<int>(colorList.size()));
    const engine::Color dot = colorList[colorIndex], stroke = colorLineList[colorIndex];
    for (const auto& handle : lstPoint)
        if (PointDrawControl* point = handle.Get())
            if (engine::SpriteRenderer* art = point->image.Get()) art->SetColor(dot);
    // This is the line that CreateLine copies, so colouring it here colours the segments drawn
    // later; segments already on screen keep their colour.
    if (engine::LineRenderer* model = line.Get()) {
        model->SetStartColor(stroke);
        model->SetEndColor(stroke);
    }
    for (const auto& handle : lstEffect)
        if (engine::SpriteRenderer* art = handle.Get()) art->SetColor(stroke);
}

engine::Routine LevelDraw::DelayTut() {
    if (!Demonstration(id)) {
        if (objTutorial) objTutorial->SetActive(false);
        co_return;
    }
    demonstrating_ = true;
    // Keeps the player from drawing while the hand is waiting or moving; FinishTut turns the
    // points on again.
    SetPointsEnabled(*this, false);
    co_await engine::WaitForSeconds(0.75f);
    if (objTutorial) {
        objTutorial->SetActive(true);
        StartRoutine(Demonstrate());
    }
}

// The demonstration ("TutDraw"): the hand goes once along the figure's first edges, then ends it.
engine::Routine LevelDraw::Demonstrate() {
    std::vector<engine::Vec3> stops;
    for (const auto& handle : lstPoint)
        if (PointDrawControl* point = handle.Get()) stops.push_back(point->transform().position());
    // Returns to the first point to close the loop: four points give five stops and four legs,
    // about 2.4 seconds in all. With no points the loop is skipped and the demonstration ends at
    // once.
    if (!stops.empty()) stops.push_back(stops.front());
    constexpr float kLeg = 0.6f;
    for (size_t i = 1; i < stops.size() && objTutorial; ++i) {
        // The hand is tested again every frame because it may be destroyed between frames. k stays
        // below 1, and the next leg starts exactly on the stop this one approached.
        for (float t = 0; t < kLeg && objTutorial; t += engine::Time::deltaTime()) {
            const float k = t / kLeg;
            const engine::Vec3 a = stops[i - 1], b = stops[i];
            objTutorial->transform().SetPosition({a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, 0});
            co_await engine::NextFrame();
        }
    }
    FinishTut();
}

// Storing the 1 makes Demonstration false from here on, so the next RandomColor call picks freely.
void LevelDraw::FinishTut() {
    GameSetting::TutDraw(1);
    demonstrating_ = false;
    if (objTutorial) objTutorial->SetActive(false);
    SetPointsEnabled(*this, true);
}

// --- LineDrawControl ---

void LineDrawControl::Awake() {
    PopWindowsBase::Awake();
    instance_.Claim(this);
    // Hides every level so that Start can show just the chosen one.
    for (const auto& entry : Level)
        if (entry) entry->SetActive(false);
    LoadMcFashions(false, 0, orderInLayer, "popup");
}

void LineDrawControl::Start() {
    PopWindowsBase::Start();
    const int id = GameSetting::IDGameDraw;
    // Puzzle ids index Level directly, so entry 0 is never chosen. An id out of range or an empty
    // entry leads back to the map instead of an empty screen.
    if (id >= 1 && id < static_cast<int>(Level.size()) && Level[id]) {
        Level[id]->SetActive(true);
        return;
    }
    ENGINE_LOG_WARNING(kLog, "no drawing puzzle {} in the scene; back to the map", id);
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingScene(GameSetting::CurrentSceneMap, nullptr, true, false);
}

void LineDrawControl::CreateLine(const engine::GameObject* at) {
    LevelDraw* level = LevelDraw::Instance();
    // The win test matters on the last edge: CreatLine asks for another segment after the win, and
    // refusing it leaves no loose line behind.
    if (isWinGame || !at || !level || !level->line) return;
    engine::GameObject* copy = engine::Instantiate(level->line->gameObject(), gameObject());
    copy->SetActive(true);
    line = copy->GetComponent<engine::LineRenderer>();
    // Remembered so that ClearLines can remove the segment on a retry.
    lstLine.emplace_back(copy);
    const engine::Vec3 p = at->transform().position();
    if (engine::LineRenderer* segment = line.Get()) {
        // Both ends start on the point, giving a line of no length until Update moves end 1.
        segment->SetPosition(0, {p.x, p.y, 0});
        segment->SetPosition(1, {p.x, p.y, 0});
    }
}

void LineDrawControl::EndLine(const engine::GameObject* at) {
    if (engine::LineRenderer* segment = line.Get(); segment && at) {
        const engine::Vec3 p = at->transform().position();
        segment->SetPosition(1, {p.x, p.y, 0});
    }
    // Letting go of the segment makes it permanent for this attempt: Update neither moves nor
    // destroys it any more.
    line.Reset();
}

void LineDrawControl::Update() {
    engine::LineRenderer* segment = line.Get();
    if (!segment) return;
    if (engine::Input::GetMouseButton(0)) {
        engine::Camera* view = camera ? camera.Get() : engine::Camera::main();
        if (view) {
            mousePos = view->ScreenToWorldPoint(engine::Input::mousePosition());
            mousePos.z = 0;
            segment->SetPosition(1, mousePos);
        }
    }
    // Only the loose segment goes; pinned ones stay visible until ClearLines.
    if (engine::Input::GetMouseButtonUp(0)) {
        engine::Destroy(segment->gameObject());
        line.Reset();
    }
}

void LineDrawControl::GameWin() {
    LevelDraw* level = LevelDraw::Instance();
    if (level) {
        for (const auto& effect : level->lstEffect)
            if (effect) effect->gameObject()->SetActive(true);
        level->isStartGame = false;
        level->lineCpl.clear();
    }
    // From now on CreateLine refuses new segments and a release no longer counts as a loss.
    isWinGame = true;
    countLineWin = 0;
    StartRoutine(DelayWin());
}

// The delay leaves the finished figure and its effects on view before the popup opens.
engine::Routine LineDrawControl::DelayWin() {
    co_await engine::WaitForSeconds(kWinDelay);
    // Disabled before the popup opens, so the screen's leaving does not clear the popup-shown flag.
    SetEnabled(false);
    if (UIController* opener = UIController::Instance()) opener->InitUIWinGameDraw();
    LoadCLoseFashions();
}

void LineDrawControl::GameLose() {
    if (LevelDraw* level = LevelDraw::Instance()) {
        level->isStartGame = false;
        // Point 0 has no neighbour list, so no edge can be drawn until a new press sets a start
        // point.
        level->pointStart = 0;
        level->nextPoint = 0;
    }
    countLineWin = 0;
    if (UIController* opener = UIController::Instance()) opener->InitUILoseGameDraw();
    if (LevelDraw* level = LevelDraw::Instance()) level->lineCpl.clear();
}

// Entries whose segment Update has already destroyed are skipped. The segments go before
// RandomColor, so old and new colours never mix on screen.
void LineDrawControl::ClearLines() {
    for (const auto& segment : lstLine)
        if (segment) engine::Destroy(segment.Get());
    lstLine.clear();
    line.Reset();
    countLineWin = 0;
    if (LevelDraw* level = LevelDraw::Instance()) {
        level->RandomColor();
        level->lineCpl.clear();
    }
}

// --- PointDrawControl ---

void PointDrawControl::Awake() {
    // Replaces whatever radius the collider was given with one touch size for all points.
    if (auto* collider = gameObject()->GetComponent<engine::CircleCollider2D>())
        collider->SetRadius(kTouchRadius);
}

void PointDrawControl::OnMouseDown() {
    LineDrawControl* screen = LineDrawControl::Instance();
    LevelDraw* level = LevelDraw::Instance();
    if (!screen || !level) return;
    screen->CreateLine(gameObject());
    // Draw accepts edges only after this is set, so moving over points without a press draws
    // nothing.
    level->isStartGame = true;
    level->pointStart = idPoint;
}

void PointDrawControl::OnMouseEnter() {
    StartRoutine(Flash());
    LineDrawControl* screen = LineDrawControl::Instance();
    LevelDraw* level = LevelDraw::Instance();
    if (!screen || !level) return;
    // The start point itself is left out, so leaving it and coming back does not make it its own
    // target.
    if (level->isStartGame && idPoint != level->pointStart) level->nextPoint = idPoint;
    if (!screen->line) return;
    const std::vector<int>* list = level->ListOf(level->pointStart);
    if (!list) return;
    const std::vector<int> neighbours = *list;  // CreatLine moves pointStart
    const int next = level->nextPoint, start = level->pointStart;
    // Starting at 1 with neighbours 2, 4 and 3, entering 2 calls CreatLine(2, 1). Entering a point
    // that is not a neighbour draws nothing, and the loose line keeps following the mouse.
    for (int id : neighbours)
        if (id == next) CreatLine(next, start);
}

// Letting go before the figure is complete loses the attempt, however many edges are drawn.
void PointDrawControl::OnMouseUp() {
    LineDrawControl* screen = LineDrawControl::Instance();
    if (screen && !screen->isWinGame) screen->GameLose();
}

// Returns true only for a newly accepted edge, after counting it. The win check runs inside, so
// GameWin may already have happened when the caller continues.
bool PointDrawControl::Draw(int start, int next) {
    // A trace of each drawn edge for debugging; not a fault.
    ENGINE_LOG_INFO(kLog, "Line{}{}", start, next);
    LineDrawControl* screen = LineDrawControl::Instance();
    LevelDraw* level = LevelDraw::Instance();
    if (!screen || !level || !level->isStartGame || level->HasEdge(start, next)) return false;
    ++screen->countLineWin;
    CheckGameWin();
    return true;
}

void PointDrawControl::CheckGameWin() {
    LineDrawControl* screen = LineDrawControl::Instance();
    LevelDraw* level = LevelDraw::Instance();
    // With a total of 5, the fifth accepted edge wins; the count goes back to 0 on a win, a loss
    // or a retry.
    if (!screen || !level || screen->countLineWin != level->totalLineWin) return;
    screen->isWinGame = true;
    screen->GameWin();
}

void PointDrawControl::CreatLine(int next, int start) {
    // Draw returns true only when both the screen and the level exist, which is why neither is
    // tested again below.
    if (!Draw(start, next)) return;
    LevelDraw* level = LevelDraw::Instance();
    LineDrawControl* screen = LineDrawControl::Instance();
    level->lineCpl.insert(LevelDraw::Edge(start, next));
    // The stroke continues from this point, so the next edge has to lead to one of its neighbours.
    level->pointStart = idPoint;
    // Pinning must come before CreateLine, which overwrites the screen's current line and would
    // leave this segment's end at the last mouse position.
    screen->EndLine(gameObject());
    screen->CreateLine(gameObject());
}

engine::Routine PointDrawControl::Flash() {
    if (!effect) co_return;
    effect->SetActive(true);
    co_await engine::WaitForSeconds(0.3f);
    // Tested again because the effect may be destroyed during the wait.
    if (effect) effect->SetActive(false);
}

namespace {
// Registers the three types during static initialisation, with the popup types first because
// LineDrawControl names PopWindowsBase as its base.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<LevelDraw>("LevelDraw");
    engine::TypeRegistry::Register<LineDrawControl>("LineDrawControl").Base<PopWindowsBase>();
    engine::TypeRegistry::Register<PointDrawControl>("PointDrawControl");
    return true;
}();
}  // namespace

}  // namespace game
