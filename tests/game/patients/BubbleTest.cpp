// The patient's bubble as hospital 1's template builds it, seen through the level's camera in the
// 1280 x 720 window: what shows above a patient on a bed, and that its doctor button takes a real tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ConnectDB.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DoctorController.h"
#include "game/level/ManagerHospital.h"
#include "game/patients/CusOrder.h"
#include "tests/support/LevelBench.h"

namespace {

using game::CusObject;
using game::CusOrder;
using game::GameSetting;

struct ScreenBox {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    engine::Vec2 centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

ScreenBox BoxOf(const engine::GameObject* object) {
    ScreenBox box;
    engine::Vec2 corners[4];
    engine::RectTransform::Of(object)->GetScreenCorners(corners);
    for (const auto& c : corners) {
        box.x0 = std::min(box.x0, c.x), box.x1 = std::max(box.x1, c.x);
        box.y0 = std::min(box.y0, c.y), box.y1 = std::max(box.y1, c.y);
    }
    return box;
}

bool Showing(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

std::string SpriteOf(const engine::Handle<engine::Image>& image) {
    return image ? image->sprite().name : std::string("<no image>");
}

class PatientBubble : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        engine::Screen::SetSize(1280, 720);
        HireDoctors({1});
        SetPlayerLevel(8);
        LevelFlow flow;
        flow.ways = {1};
        flow.timeInit = 1000;
        flow.ids = {1};
        SetFlow(flow);
        // The level's camera as the map scene frames the hospital.
        auto* camera = engine::GameObject::Create("Main Camera");
        camera->transform().SetPosition({0, 0.9f, -10});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(5.9f);
        LoadHospitalTables(1);
        manager = engine::GameObject::Create("ManagerHospital")->AddComponent<game::ManagerHospital>();
        hospital = manager->InsHos();
        Frame();
    }

    // The first patient, of sickness 1 with one order, once it waits in its slot.
    CusObject* WaitingPatient() {
        StartLevel();
        for (float t = 0; t < 10 && patients().LiveCus().empty(); t += testsupport::kFrame) Frame();
        if (patients().LiveCus().empty()) return nullptr;
        CusObject* cus = patients().LiveCus().front();
        cus->id_Sick = 1;
        cus->Cus_NumOrder = 1;
        cus->LoadOrder();
        for (float t = 0; t < 10 && !cus->isStartCusTimeWait; t += testsupport::kFrame) Frame();
        return cus->isStartCusTimeWait ? cus : nullptr;
    }

    // A press and release at a screen point, through the UI's event system as a finger would.
    static void Press(engine::Vec2 at) {
        engine::EventSystem::Dispatch({0, engine::PointerPhase::Down, at});
        Frame();
        engine::EventSystem::Dispatch({0, engine::PointerPhase::Up, at});
        Frame();
    }

    static CusOrder& BubbleOf(CusObject* cus) { return *cus->_CusOrder; }
    static engine::GameObject* Part(CusOrder& bubble, int part) { return bubble._ObjOrder.at(part).Get(); }

    game::ManagerHospital* manager = nullptr;
};

TEST_F(PatientBubble, APatientOnABedAsksForItsDoctorAndTheBubblesButtonCallsIt) {
    CusObject* cus = WaitingPatient();
    ASSERT_TRUE(cus) << "no patient came to the waiting area";
    CusOrder& bubble = BubbleOf(cus);
    ASSERT_EQ(bubble._ObjOrder.size(), 6u);
    for (int part = 0; part < 6; ++part) EXPECT_TRUE(Part(bubble, part)) << "part " << part;
    // Waiting: the sickness shows with its icon and the patience bar.
    EXPECT_TRUE(Showing(Part(bubble, CusOrder::kSick)));
    EXPECT_EQ(SpriteOf(bubble._imgSick), "Res1/Item/Stick1");
    EXPECT_TRUE(Showing(bubble._imgProcess->gameObject()));

    Tap(cus->gameObject());
    ASSERT_EQ(cus->id_Bed, 1);
    RunFor(0.2f);
    // The bed coin shows beside the doctor for a moment, then the doctor alone.
    EXPECT_TRUE(Showing(Part(bubble, CusOrder::kCoin)));
    EXPECT_EQ(bubble._txtCoin->text(), "+10");
    EXPECT_TRUE(bubble._imgICoin->sprite().HasImage());
    RunFor(1);
    EXPECT_FALSE(Showing(Part(bubble, CusOrder::kSick)));
    EXPECT_FALSE(Showing(Part(bubble, CusOrder::kCoin)));
    ASSERT_TRUE(Showing(Part(bubble, CusOrder::kDoctor)));
    ASSERT_TRUE(bubble._btnOrder_Doctor && Showing(bubble._btnOrder_Doctor->gameObject()));
    EXPECT_TRUE(bubble._btnOrder_Doctor->interactable());
    EXPECT_EQ(SpriteOf(bubble._imgDoctor), "Sprites/Bubbles/doctor_1");
    EXPECT_TRUE(bubble._imgDoctor->sprite().HasImage());

    // The button stands above the lying patient, readable and inside the window.
    const ScreenBox button = BoxOf(bubble._btnOrder_Doctor->gameObject());
    const engine::Vec2 patient = engine::Camera::main()->WorldToScreenPoint(cus->transform().position());
    EXPECT_GE(button.x1 - button.x0, 30) << "too small to read or tap";
    EXPECT_GE(button.x0, 0);
    EXPECT_LE(button.x1, 1280);
    EXPECT_TRUE(button.x0 < patient.x && patient.x < button.x1);
    const bool yUp = engine::Camera::main()->WorldToScreenPoint({0, 1, 0}).y >
                     engine::Camera::main()->WorldToScreenPoint({0, 0, 0}).y;
    EXPECT_TRUE(yUp ? button.y0 > patient.y : button.y1 < patient.y) << "the bubble is not above the patient";

    ASSERT_EQ(game::DoctorController::Instance()->LiveDoctors().size(), 0u);
    Press(button.centre());
    EXPECT_TRUE(cus->isCallingDoctor);
    EXPECT_TRUE(bubble.isClickOderDoctor);
    EXPECT_EQ(game::DoctorController::Instance()->LiveDoctors().size(), 1u);
    // The request closes the bubble; a second tap on the same spot calls nobody.
    RunFor(0.3f);
    EXPECT_FALSE(bubble.gameObject()->activeSelf());
    Press(button.centre());
    EXPECT_EQ(game::DoctorController::Instance()->LiveDoctors().size(), 1u);
}

// An open order shows each item's icon in the bubble sized for the number of items; a served item
// leaves it.
TEST_F(PatientBubble, AnOpenOrderShowsItsItemIcons) {
    struct Case {
        std::vector<int> items;
        std::string background;
    };
    const Case cases[] = {
        {{1}, "Sprites/Bubbles/bubble_1"},
        {{1, 3}, "Sprites/Bubbles/bubble_2"},
        {{1, 3, 6}, "Sprites/Bubbles/bubble_3"},
    };
    CusObject* cus = WaitingPatient();
    ASSERT_TRUE(cus);
    Tap(cus->gameObject());
    ASSERT_EQ(cus->id_Bed, 1);
    RunFor(0.2f);
    CusOrder& bubble = BubbleOf(cus);
    // The order is scripted before the doctor arrives, so it opens with these items.
    cus->LstOrder1->assign(cases[0].items.begin(), cases[0].items.end());
    bubble.ClickOderDoctor();
    for (float t = 0; t < 30 && !cus->isCheckOrder; t += testsupport::kFrame) Frame();
    ASSERT_TRUE(cus->isCheckOrder) << "the order never opened";
    const engine::Handle<engine::Image>* images[] = {&bubble._imgOrder, &bubble._imgOrder2,
                                                     &bubble._imgOrder3};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items.size()) + " items");
        // Each layout in turn on the same open order, as the bubble lays out a fresh one.
        cus->Lst_IdOrder->assign(c.items.begin(), c.items.end());
        bubble.OrderService(1);
        Frame();
        ASSERT_TRUE(Showing(Part(bubble, CusOrder::kService)));
        EXPECT_FALSE(Showing(Part(bubble, CusOrder::kDoctor)));
        EXPECT_EQ(SpriteOf(bubble._imgBubble), c.background);
        for (std::size_t i = 0; i < 3; ++i) {
            const engine::Image* image = images[i]->Get();
            ASSERT_TRUE(image);
            EXPECT_EQ(Showing(image->gameObject()), i < c.items.size()) << "image " << i;
            if (i < c.items.size()) {
                EXPECT_EQ(image->sprite().name, "Sprites/Items/service_" + std::to_string(c.items[i]));
                EXPECT_TRUE(image->sprite().HasImage());
            }
        }
        // The icons sit inside the bubble, side by side.
        const ScreenBox back = BoxOf(bubble._imgBubble->gameObject());
        float lastRight = -1e9f;
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const ScreenBox icon = BoxOf(images[i]->Get()->gameObject());
            EXPECT_GE(icon.x0, back.x0 - 1) << "image " << i;
            EXPECT_LE(icon.x1, back.x1 + 1) << "image " << i;
            EXPECT_GE(icon.x0, lastRight - 1) << "image " << i << " overlaps the one before";
            lastRight = icon.x1;
        }
    }
    // The nurse serves the first of three: its icon goes, the others stay.
    ServeItem(cus, 0);
    EXPECT_FALSE(Showing(bubble._imgOrder->gameObject()));
    EXPECT_TRUE(Showing(bubble._imgOrder2->gameObject()));
    EXPECT_TRUE(bubble.AnyOrderImageShown());
}

}  // namespace
