/*
 * Registers a builder for the mini-game scene and creates its objects in code. BuildScene reads
 * GameSetting::IDGameDraw, then either hands over to the runner or assembles the drawing screen
 * with every puzzle as a child. Puzzle turns one figure into a level object with points, a segment
 * template and effects, using Picture for each sprite. Parents are scaled before their pictures
 * are added, because picture sizes are worked out from the parent's scale.
 */
#include "game/minigames/run/MiniGameRunScene.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nManager.h"
#include "game/minigames/MiniGameStage.h"
#include "game/minigames/draw/DrawFigures.h"
#include "game/minigames/draw/DrawPuzzle.h"
#include "game/minigames/run/Runner.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"

namespace game {
namespace {

// The value itself is not used; initialising it is what registers the builder under the scene
// name.
const bool kRegistered = [] {
    engine::SceneManager::Register(MiniGameRunScene::kSceneName, &MiniGameRunScene::BuildScene);
    return true;
}();

// The point's own scale makes its touch radius of 100 about half a world unit.
constexpr float kPointScale = 0.005f;
constexpr float kDot = 0.8f;  // world size of a point's picture
constexpr float kCharacterScale = 0.05f;

engine::SpriteRenderer* Picture(engine::GameObject* parent, const std::string& name,
                                const std::string& sprite, float size, int order, bool active = true) {
    auto* object = engine::GameObject::Create(name);
    object->SetParent(parent);
    // Divides out the parent's scale so that size is in world units. Under a point scaled to
    // 0.005, a size of 0.8 becomes a local scale of 160. Only x is read, so the parent needs
    // equal, non-zero x and y scales that are already set.
    const float local = size / parent->transform().lossyScale().x;
    object->transform().SetLocalScale({local, local, 1});
    auto* art = object->AddComponent<engine::SpriteRenderer>();
    art->SetSprite(sprite);
    art->SetSortingOrder(order);
    object->SetActive(active);
    return art;
}

engine::GameObject* Puzzle(int id, const DrawFigure& figure, engine::GameObject* screen) {
    const std::string art = MiniGameRunScene::kArt;
    auto* object = engine::GameObject::Create("Level" + std::to_string(id));
    object->SetParent(screen);
    // The puzzle is returned inactive, and nothing in this builder switches one on.
    object->SetActive(false);
    auto* level = object->AddComponent<LevelDraw>();
    level->id = id;
    level->points = DrawAdjacency(figure);
    // One line is needed per edge, so a figure with five edges has a win count of five.
    level->totalLineWin = static_cast<int>(figure.edges.size());
    auto* segment = engine::GameObject::Create("Segment");
    segment->SetParent(object);
    auto* band = segment->AddComponent<engine::LineRenderer>();
    band->SetWidth(0.24f);
    band->SetSortingOrder(2);
    // The segment is only a template and stays hidden.
    segment->SetActive(false);
    level->line = band;
    for (size_t i = 0; i < figure.points.size(); ++i) {
        // Point ids start at 1 to match the adjacency table, whose index 0 is unused:
        // figure.points[0] becomes "Point1" with idPoint 1, while lstPoint still counts from 0.
        auto* point = engine::GameObject::Create("Point" + std::to_string(i + 1));
        point->SetParent(object);
        point->transform().SetLocalPosition({figure.points[i].x, figure.points[i].y - 0.3f, 0});
        // Must come before the Picture calls below, which divide by this scale.
        point->transform().SetLocalScale({kPointScale, kPointScale, 1});
        point->AddComponent<engine::CircleCollider2D>();
        auto* control = point->AddComponent<PointDrawControl>();
        control->idPoint = static_cast<int>(i) + 1;
        control->image = Picture(point, "Image", art + "point", kDot, 5);
        // The ring is 0.8 * 1.5 = 1.2 units in size and starts hidden. Its order 4 puts it under
        // the dot at 5 and above the line segments at 2.
        control->effect = Picture(point, "Effect", art + "ring", kDot * 1.5f, 4, false)->gameObject();
        level->lstPoint.emplace_back(control);
    }
    for (int i = 0; i < 3; ++i) {
        auto* spark = Picture(object, "Effect" + std::to_string(i), art + "sparkle", 1.2f, 8, false);
        // Gives the positions (-3.5, 3.8), (0, 3.2) and (3.5, 3.8), with the middle sparkle a
        // little lower.
        spark->transform().SetLocalPosition(
            {-3.5f + 3.5f * static_cast<float>(i), 3.8f - (i == 1 ? 0.6f : 0), 0});
        level->lstEffect.emplace_back(spark);
    }
    // Only the first puzzle gets the demonstration hand; in the others objTutorial stays an empty
    // handle.
    if (id == 1) {
        auto* hand = Picture(object, "Tutorial", art + "hand", 1.4f, 9, false);
        level->objTutorial = hand->gameObject();
    }
    return object;
}

}  // namespace

void MiniGameRunScene::BuildScene(engine::Scene&) {
    GameSetting::STATE_GAME = StateGame::MINIGAME;
    if (GameSetting::IDGameDraw == 0) {  // runner mode
        BuildRunnerScene(BuildMiniGameStage(std::string(kRunArt) + "backdrop_1", kRunCameraSize));
        return;
    }
    engine::Camera* camera = BuildMiniGameStage(std::string(kArt) + "backdrop", kCameraSize);
    auto* screenObject = engine::GameObject::Create("LineDrawControl");
    // The screen stays inactive while its camera, character and puzzles are attached, and is
    // switched on as the last step, so it does not start with a half-filled Level list.
    screenObject->SetActive(false);
    auto* screen = screenObject->AddComponent<LineDrawControl>();
    screen->camera = camera;
    // Where the borrowed main character stands, beside the figures; the model is scaled for the canvas.
    auto* character = engine::GameObject::Create("McFashions");
    character->SetParent(screenObject);
    character->transform().SetLocalPosition({-7.6f, -4.7f, 0});
    character->transform().SetLocalScale({kCharacterScale, kCharacterScale, 1});
    screen->objMcFashions = character;
    screen->pointMove = character;
    // The empty entry lets a puzzle id index the list directly: Level[3] is puzzle 3.
    screen->Level.emplace_back();  // puzzle ids start at 1
    // The result of DrawFigureOf is dereferenced unchecked, so the figure data must supply a
    // figure for every id from 1 to DrawFigureCount().
    for (int id = 1; id <= DrawFigureCount(); ++id)
        screen->Level.emplace_back(Puzzle(id, *DrawFigureOf(id), screenObject));
    screenObject->SetActive(true);
}

}  // namespace game
