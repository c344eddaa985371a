// Scrolling the team chat: one frame of the hub's chat window while its list moves by a fixed step,
// with 100 and with 10,000 messages. The recycling list keeps only the rows in view, so the frame
// should cost the same whatever the history's length.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/ui/ScrollRect.h"
#include "tests/game/social/ChatTestKit.h"

namespace {

struct ChatBenchWorld : chattest::ChatWorld {
    void TestBody() override {}
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    using ChatWorld::Chat;
    using ChatWorld::JoinTeam;
    using ChatWorld::Message;
    using ChatWorld::OpenHub;
};

void BM_ChatScroll(benchmark::State& state) {
    const int messages = static_cast<int>(state.range(0));
    ChatBenchWorld world;
    world.Start();
    world.JoinTeam();
    world.OpenHub();
    game::MessageDataList list;
    for (int i = 0; i < messages; ++i)
        list.push_back(
            ChatBenchWorld::Message(-1, i + 1, i % 3 == 0 ? chattest::kMe : chattest::kMate,
                                    i % 5 == 0 ? std::string(160, 'w') : "message " + std::to_string(i)));
    game::ChatController* chat = world.Chat();
    chat->OnGetCurrentMsgEvent(list);
    // From the middle of the history, down and back up by 30 units a frame.
    chat->ScrollToItem(messages / 2);
    popuptest::PopupTest::Frame();
    engine::RectTransform* content = chat->scrollMsg->scrollRect()->content();
    const float start = content->anchoredPosition().y;
    int frame = 0;
    for (auto _ : state) {
        const float offset = 30.f * static_cast<float>(frame % 120 < 60 ? frame % 120 : 120 - frame % 120);
        content->SetAnchoredPosition({content->anchoredPosition().x, start + offset});
        popuptest::PopupTest::Frame();
        ++frame;
    }
    state.counters["rows"] = static_cast<double>(chat->scrollMsg->ShownItems().size());
    world.Stop();
}
BENCHMARK(BM_ChatScroll)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
