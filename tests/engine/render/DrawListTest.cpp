// Draw order and the placeholder looks of sprites.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteLooks.h"

namespace {

using engine::DrawItem;
using engine::DrawKey;
using engine::DrawQueue;

// The tag is stored as the x of a single vertex, which is how Tags later tells the items apart. A
// float holds the small tags used here exactly, so casting back to int gives the same number. The
// key sets only queue, layer and order; the sequence keeps its default.
DrawItem Item(DrawQueue q, int layer, int order, int tag) {
    DrawItem i;
    i.key = {q, layer, order};
    i.vertices.push_back({{static_cast<float>(tag), 0}, {}});
    return i;
}

// Reads the tags back in the list's current order. It indexes the first vertex without a check, so
// each item in the list needs at least one; the tests that call Add push a vertex before they get
// here.
std::vector<int> Tags(const engine::DrawList& list) {
    std::vector<int> tags;
    for (const auto& i : list.items()) tags.push_back(static_cast<int>(i.vertices[0].position.x));
    return tags;
}

// World comes before Overlay whatever the layer. Tag 4 leads because layer 1 beats layer 3, even
// with order 50. Tags 3 and 5 share layer 3 and order 1 and stay as submitted, then tag 2 follows
// with order 9. In the Overlay, order -1 puts tag 6 ahead of tag 1.
TEST(DrawListTest, SortsByQueueLayerOrderThenSubmission) {
    engine::DrawList list;
    list.Submit(Item(DrawQueue::Overlay, 0, 0, 1));
    list.Submit(Item(DrawQueue::World, 3, 9, 2));
    list.Submit(Item(DrawQueue::World, 3, 1, 3));
    list.Submit(Item(DrawQueue::World, 1, 50, 4));
    list.Submit(Item(DrawQueue::World, 3, 1, 5));
    list.Submit(Item(DrawQueue::Overlay, 0, -1, 6));
    list.Sort();
    EXPECT_EQ(Tags(list), (std::vector<int>{4, 3, 5, 2, 6, 1}));
}

TEST(DrawListTest, ItemsAddedInPlaceStartEmptyAfterAClearAndSortWithSubmittedOnes) {
    engine::DrawList list;
    // Frame 1 follows a frame that filled its first item, and frame 2 follows one that left the
    // optional members unset, so both kinds of reuse are covered.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        list.Clear();
        // Every other frame leaves members set, so a reused item must come back empty.
        engine::DrawItem& first = list.Add({DrawQueue::World, 2, 0});
        EXPECT_FALSE(first.clip.has_value());
        EXPECT_TRUE(first.vertices.empty() && first.indices.empty() && first.texture.empty());
        EXPECT_FALSE(first.text.has_value());
        // The first item after a Clear has sequence 0 again, so numbering restarts with each frame
        // instead of running on.
        EXPECT_EQ(first.key.sequence, 0u);
        // Everything written through this reference is written before the next item goes in, so
        // the test does not rely on the reference surviving as the list grows.
        first.vertices.push_back({{1, 0}, {}});
        if (frame % 2 == 0) {
            first.clip = engine::Rect{0, 0, 5, 5};
            first.indices = {0, 0, 0};
            first.texture = "Sprites/Items/some_long_sprite_name";
            first.text = engine::TextDraw{};
        }
        list.Submit(Item(DrawQueue::World, 2, 0, 2));
        list.Add({DrawQueue::World, 1, 0}).vertices.push_back({{3, 0}, {}});
        list.Add({DrawQueue::World, 2, 0}).vertices.push_back({{4, 0}, {}});
        list.Submit(Item(DrawQueue::Overlay, 0, 0, 5));
        list.Sort();
        // Layer 1 puts tag 3 first. Tags 1, 2 and 4 have equal keys and keep their arrival order
        // although two were added in place and one was submitted, so both ways in must share one
        // sequence. The Overlay item ends the list.
        EXPECT_EQ(Tags(list), (std::vector<int>{3, 1, 2, 4, 5}));
    }
}

// Frame after frame the list may reuse the order it sorted into last time; each frame must still come
// out as a stable sort of its own keys.
TEST(DrawListTest, EveryFrameSortsItsOwnKeysWhetherOrNotTheyChanged) {
    struct K {
        DrawQueue queue;
        int layer, order;
    };
    // The extreme values catch a comparison that subtracts or packs layers and orders, where the
    // smallest and largest int would overflow or change places.
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // The first two frames are the same, so the second can reuse the first one's order, tags 3, 2,
    // 1, 0. The third changes a single order from 5 to -6, which swaps the two middle items to
    // give 3, 1, 2, 0; a reused order would be wrong there. The later short frames change the item
    // count, include an empty frame between two filled ones, and hold equal keys that must stay in
    // arrival order.
    std::vector<std::vector<K>> frames = {
        {{DrawQueue::Overlay, 0, 0},
         {DrawQueue::World, 2, 5},
         {DrawQueue::World, 2, -5},
         {DrawQueue::World, -1, 0}},
        {{DrawQueue::Overlay, 0, 0},
         {DrawQueue::World, 2, 5},
         {DrawQueue::World, 2, -5},
         {DrawQueue::World, -1, 0}},
        {{DrawQueue::Overlay, 0, 0},
         {DrawQueue::World, 2, -6},
         {DrawQueue::World, 2, -5},
         {DrawQueue::World, -1, 0}},
        {{DrawQueue::World, 0, 1}, {DrawQueue::World, 0, 2}, {DrawQueue::World, 0, 3}},  // already in order
        {{DrawQueue::World, 0, 3}, {DrawQueue::World, 0, 2}, {DrawQueue::World, 0, 1}},
        {{DrawQueue::World, 0, kMax},
         {DrawQueue::World, 0, kMin},
         {DrawQueue::World, kMin, 0},
         {DrawQueue::World, kMax, kMin},
         {DrawQueue::World, 0, -1},
         {DrawQueue::World, 0, 0}},
        {{DrawQueue::World, 1, 1},
         {DrawQueue::World, 1, 1},
         {DrawQueue::World, 0, 9},
         {DrawQueue::World, 1, 1}},
        {},
        {{DrawQueue::World, 0, 3}, {DrawQueue::World, 0, 2}, {DrawQueue::World, 0, 1}},
    };
    // Long frames: in order, reversed (too far from the last order to insert), shuffled, the same
    // shuffle again, then a few neighbours swapped.
    std::vector<K> ascending;
    // Layers run from 0 to 5 and orders from 0 to 49, rising within each queue. Every seventh item
    // goes to the Overlay, so those 43 still have to move behind the 257 World items.
    for (int i = 0; i < 300; ++i)
        ascending.push_back({i % 7 == 0 ? DrawQueue::Overlay : DrawQueue::World, i / 50, i % 50});
    std::vector<K> reversed(ascending.rbegin(), ascending.rend());
    std::vector<K> shuffled = ascending;
    // A fixed seed keeps the shuffle the same from run to run with the same standard library, so a
    // failure can be repeated.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    std::vector<K> nudged = shuffled;
    // The step of 40 swaps eight pairs, at 0, 40 and so on up to 280. Almost all items stay where
    // they were, which makes this a small change from the frame before.
    for (std::size_t i = 0; i + 1 < nudged.size(); i += 40) std::swap(nudged[i], nudged[i + 1]);
    // The shuffled frame is listed twice in a row so that 300 unchanged keys arrive in consecutive
    // frames. Ending on the ascending frame also fixes what the additions after the loop are
    // sorted among.
    for (const auto* f : {&ascending, &reversed, &shuffled, &shuffled, &nudged, &ascending})
        frames.push_back(*f);
    engine::DrawList list;
    // A deque does not move its existing elements when one is added at the end, so the references
    // handed to Keep stay valid while the frame is filled. A vector could reallocate and leave the
    // list pointing at freed items.
    std::deque<DrawItem> keptItems;  // a source's own items, alive until the list is cleared
    for (std::size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(f);
        // The list is cleared before the deque because it may still refer to the items kept in the
        // last frame.
        list.Clear();
        keptItems.clear();
        std::vector<int> expected;
        // Every way in, mixed differently each frame: the same keys may arrive another way next time.
        for (std::size_t i = 0; i < frames[f].size(); ++i) {
            const K& k = frames[f][i];
            const DrawKey key{k.queue, k.layer, k.order};
            const int tag = static_cast<int>(i);
            // Adding the frame number shifts the way in by one each time: item 0 is added in place
            // in frame 0, submitted in frame 1 and kept in frame 2. Repeated keys therefore never
            // come in the same way in two consecutive frames.
            switch ((i + f) % 4) {
                case 0:
                    list.Add(key).vertices.push_back({{static_cast<float>(tag), 0}, {}});
                    break;
                case 1:
                    list.Submit(Item(k.queue, k.layer, k.order, tag));
                    break;
                case 2:
                    list.Keep(keptItems.emplace_back(Item(k.queue, k.layer, k.order, tag)));
                    break;
                default: {
                    // The source's key carries its own sequence, which the list ignores.
                    DrawItem& kept = keptItems.emplace_back(Item(k.queue, k.layer, k.order, tag));
                    // These sequences fall as i rises, so a list that used them would put equal
                    // keys in reverse. With at most 300 items the value stays above zero.
                    kept.key.sequence = 1000 - i;
                    // The 7 is the same for each item handed over this way and differs from the
                    // item's own sequence. The check that a key is the item's own must therefore
                    // leave the sequence out.
                    list.Keep(kept, {k.queue, k.layer, k.order, 7});
                }
            }
            expected.push_back(tag);
        }
        // This is the model the list is measured against: tags in arrival order, sorted stably by
        // queue, layer and order. No sequence takes part, since stability alone settles equal
        // keys.
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const K &x = frames[f][static_cast<std::size_t>(a)], &y = frames[f][static_cast<std::size_t>(b)];
            return std::tie(x.queue, x.layer, x.order) < std::tie(y.queue, y.layer, y.order);
        });
        list.Sort();
        EXPECT_EQ(Tags(list), expected);
        // Sorting a list that is already sorted must leave equal keys where they are.
        list.Sort();
        EXPECT_EQ(Tags(list), expected) << "sorted again";
    }
    // Added to after sorting, then sorted again.
    list.Add({DrawQueue::World, -5, 0}).vertices.push_back({{-1, 0}, {}});
    list.Add({DrawQueue::Overlay, 99, 0}).vertices.push_back({{-2, 0}, {}});
    list.Sort();
    const std::vector<int> tags = Tags(list);
    // The size must hold before front and back are read, because both are undefined on an empty
    // vector.
    ASSERT_EQ(tags.size(), frames.back().size() + 2);
    EXPECT_EQ(tags.front(), -1);
    EXPECT_EQ(tags.back(), -2);
}

// A frame whose keys arrive as last frame's did reuses that order: what is done with the list after such
// a sort (a copy, owning, adding, sorting again) must see the sorted order, and a frame arriving in
// another order must not reuse it.
TEST(DrawListTest, AfterASortReusedFromTheLastFrameTheListActsAsSorted) {
    // Builds and sorts one frame, keeping the even positions and submitting the odd ones, so the
    // list holds both items it refers to and items it owns.
    const auto frame = [](engine::DrawList& list, std::deque<DrawItem>& kept,
                          const std::vector<int>& layers) {
        list.Clear();
        kept.clear();
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const int tag = static_cast<int>(i);
            if (i % 2 == 0)
                list.Keep(kept.emplace_back(Item(DrawQueue::World, layers[i], 0, tag)));
            else
                list.Submit(Item(DrawQueue::World, layers[i], 0, tag));
        }
        list.Sort();
    };
    const std::vector<int> layers = {3, 1, 2, 1, 0};  // equal layers keep submission order
    // Tag 4 has layer 0, tags 1 and 3 share layer 1, tag 2 has layer 2 and tag 0 has layer 3.
    const std::vector<int> sorted = {4, 1, 3, 2, 0};
    engine::DrawList list;
    std::deque<DrawItem> kept;
    frame(list, kept, layers);
    ASSERT_EQ(Tags(list), sorted);

    // The step is a plain function pointer, so the lambdas capture nothing and get the list and
    // the kept items as arguments.
    struct Case {
        const char* name;
        void (*after)(engine::DrawList& list, std::deque<DrawItem>& kept);
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"sorted again", [](engine::DrawList& l, std::deque<DrawItem>&) { l.Sort(); }, sorted},
        {"added to and sorted",
         [](engine::DrawList& l, std::deque<DrawItem>&) {
             // Tag 9 joins layer 1 behind tags 1 and 3, which came earlier, while tag 8 in layer
             // -1 goes to the front.
             l.Submit(Item(DrawQueue::World, 1, 0, 9));
             l.Add({DrawQueue::World, -1, 0}).vertices.push_back({{8, 0}, {}});
             l.Sort();
         },
         {8, 4, 1, 3, 9, 2, 0}},
        {"owned, then the source forgets its items",
         [](engine::DrawList& l, std::deque<DrawItem>& k) {
             // After OwnAll the list has its own copies, so the writes to the source items must
             // not show. Without it tags 0, 2 and 4, the kept ones, would read -1.
             l.OwnAll();
             for (DrawItem& item : k) item.vertices[0].position.x = -1;
         },
         sorted},
        {"copied, the copy added to and sorted",
         [](engine::DrawList& l, std::deque<DrawItem>&) {
             // The copy must carry the sorted order and the keys with it, so that tag 9 lands in
             // layer 2 between tags 2 and 0. Assigning it back lets the shared check below read
             // the result, and covers copy assignment too.
             engine::DrawList copy = l;
             copy.Submit(Item(DrawQueue::World, 2, 0, 9));
             copy.Sort();
             l = copy;
         },
         {4, 1, 3, 2, 9, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame(list, kept, layers);  // the same keys as the frame before: the order is reused
        c.after(list, kept);
        EXPECT_EQ(Tags(list), c.expected);
    }
    // The same keys in another order.
    frame(list, kept, {1, 3, 1, 2, 0});
    EXPECT_EQ(Tags(list), (std::vector<int>{4, 0, 2, 3, 1}));
    frame(list, kept, layers);
    EXPECT_EQ(Tags(list), sorted);
}

// The item is held by a unique_ptr so that the test can destroy it at a chosen moment while the
// copies of the list live on.
TEST(DrawListTest, KeptItemsAreDrawnInPlaceAndCopiesOwnThem) {
    auto kept = std::make_unique<DrawItem>(Item(DrawQueue::World, 1, 0, 10));
    engine::DrawList list;
    list.Submit(Item(DrawQueue::World, 2, 0, 1));
    list.Keep(*kept);
    list.Add({DrawQueue::World, 1, 0}).vertices.push_back({{2, 0}, {}});
    list.Sort();
    ASSERT_EQ(Tags(list), (std::vector<int>{10, 2, 1}));
    // Comparing addresses shows that the list hands out the source's own item and not a copy with
    // equal contents.
    EXPECT_EQ(&list.items()[0], kept.get());

    // Its key is read when it is kept, so a source may move a kept item between frames.
    kept->key.layer = 3;
    list.Clear();
    list.Keep(*kept);
    list.Submit(Item(DrawQueue::World, 2, 0, 1));
    list.Sort();
    EXPECT_EQ(Tags(list), (std::vector<int>{1, 10}));

    engine::DrawList copy = list;
    engine::DrawList grown = list;  // a copy sorts with the keys it was copied with
    // Tag 3 ties with tag 1 in layer 2 and comes after it, and tag 10 stays last with the layer 3
    // it was kept with.
    grown.Add({DrawQueue::World, 2, 0}).vertices.push_back({{3, 0}, {}});
    grown.Sort();
    EXPECT_EQ(Tags(grown), (std::vector<int>{1, 3, 10}));
    // Taking a vector of DrawItem copies the items themselves, which is the third way, beside
    // copying the list and OwnAll, to outlive the source.
    std::vector<DrawItem> items = list.items();
    engine::DrawList owner = list;
    owner.OwnAll();
    kept.reset();  // the source forgets it: the copies must not point at it
    EXPECT_EQ(Tags(copy), (std::vector<int>{1, 10}));
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(Tags(owner), (std::vector<int>{1, 10}));
    // A list that owned its items must still be usable for a new frame, with nothing of the old
    // one left.
    owner.Clear();
    owner.Add({DrawQueue::World, 0, 0}).vertices.push_back({{7, 0}, {}});
    owner.Sort();
    EXPECT_EQ(Tags(owner), (std::vector<int>{7}));
}

// A source that hands a key with its item vouches that it is the item's own: the list sorts by it
// without looking. One that disagrees is a source's bug, caught in debug builds.
TEST(DrawListTest, AKeptItemHandedWithAnotherKeyIsCaughtInDebugBuilds) {
    // The threadsafe style runs the death test in a freshly started process, which avoids forking
    // while other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const DrawItem item = Item(DrawQueue::World, 2, 5, 1);
    // Each wrong key differs from the item's key in just one member: queue, layer, then order. A
    // check that skipped one of them would let its key through.
    const DrawKey wrong[] = {{DrawQueue::Overlay, 2, 5}, {DrawQueue::World, 3, 5}, {DrawQueue::World, 2, -5}};
    for (const DrawKey& key : wrong) {
        SCOPED_TRACE(key.layer);
        engine::DrawList list;
        // In builds without NDEBUG the call must die with this text in its error output; with
        // NDEBUG it simply runs and must survive.
        EXPECT_DEBUG_DEATH(list.Keep(item, key), "its own key");
    }
}

// The source only lends its item, so BuildFrame must return a list that owns its contents. The
// source is removed before another frame is built, because its lambda would then dereference an
// empty pointer.
TEST(DrawListTest, ABuiltFrameOutlivesWhatItsSourcesKept) {
    auto kept = std::make_unique<DrawItem>(Item(DrawQueue::World, 0, 0, 4));
    const auto id = engine::Renderer::AddSource([&](engine::DrawList& l) { l.Keep(*kept); });
    const engine::DrawList frame = engine::Renderer::BuildFrame();
    kept.reset();
    engine::Renderer::RemoveSource(id);
    EXPECT_EQ(Tags(frame), (std::vector<int>{4}));
}

TEST(DrawListTest, TheLastDrawnFrameOutlivesABuiltFrameThatDropsWhatItKept) {
    auto kept = std::make_unique<DrawItem>(Item(DrawQueue::World, 0, 0, 6));
    // Kept for the first frame, forgotten while the next is built.
    const auto id = engine::Renderer::AddSource([&, first = true](engine::DrawList& l) mutable {
        if (first)
            l.Keep(*kept);
        else
            kept.reset();
        first = false;
    });
    // This is the source's first call, the one that keeps the item. The BuildFrame below is its
    // second: it returns an empty frame and must not replace the last drawn one, which by then
    // needs its own copy of the item.
    engine::Renderer::RenderFrame();
    EXPECT_TRUE(engine::Renderer::BuildFrame().Empty());
    engine::Renderer::RemoveSource(id);
    EXPECT_EQ(Tags(engine::Renderer::LastFrame()), (std::vector<int>{6}));
}

// The Overlay source is registered first, yet the World item leads the frame, so the items of all
// sources are sorted together and not source by source.
TEST(DrawListTest, SourcesFromAnyModuleAreCollectedSorted) {
    const auto a =
        engine::Renderer::AddSource([](engine::DrawList& l) { l.Submit(Item(DrawQueue::Overlay, 0, 0, 1)); });
    const auto b =
        engine::Renderer::AddSource([](engine::DrawList& l) { l.Submit(Item(DrawQueue::World, 0, 0, 2)); });
    auto frame = engine::Renderer::BuildFrame();
    ASSERT_EQ(frame.items().size(), 2u);
    EXPECT_EQ(frame.items()[0].vertices[0].position.x, 2);
    engine::Renderer::RemoveSource(a);
    engine::Renderer::RemoveSource(b);
    EXPECT_TRUE(engine::Renderer::BuildFrame().Empty());
}

// Points the resource root at a temporary folder, so the tests decide which tables exist. The
// resets run both before and after each test, since looks, layers and atlases are kept globally
// and would otherwise leak from one root to the other.
class LooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = std::filesystem::temp_directory_path() / ("h-ui-looks-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "Engine");
        std::filesystem::create_directories(dir_ / "Atlas");
        previous_ = engine::Resources::Root();
        engine::Resources::SetRoot(dir_.string());
        engine::SpriteLooks::Reset();
        engine::SortingLayers::Reset();
        engine::SpriteAtlas::ClearCache();
    }
    void TearDown() override {
        engine::Resources::SetRoot(previous_);
        engine::SpriteLooks::Reset();
        engine::SortingLayers::Reset();
        engine::SpriteAtlas::ClearCache();
        std::filesystem::remove_all(dir_);
    }
    // The stream is a temporary, so the file is closed by the end of the statement and complete
    // before the next one reads it. Only the Engine and Atlas folders exist, so paths must lie in
    // one of them.
    void Write(const std::string& path, const std::string& text) { std::ofstream(dir_ / path) << text; }
    std::filesystem::path dir_;
    std::string previous_;
};

// Without a table the prefix decides: icon_ gives a circle labelled with the rest of the name,
// btn_ a rounded box, and bg_ no label. An entry in the table then replaces shape, colour and
// label, and gives the sprite its size.
TEST_F(LooksTest, LooksComeFromTheNameUnlessTheTableSaysOtherwise) {
    const auto coin = engine::SpriteLooks::For("Sprites/Items/icon_coin");
    EXPECT_EQ(coin.shape, engine::SpriteShape::Circle);
    EXPECT_EQ(coin.label, "coin");
    EXPECT_EQ(engine::SpriteLooks::For("Sprites/Items/icon_coin").color, coin.color);  // stable
    EXPECT_NE(engine::SpriteLooks::For("icon_heart").color, coin.color);
    EXPECT_EQ(engine::SpriteLooks::For("btn_ok").shape, engine::SpriteShape::RoundedBox);
    EXPECT_TRUE(engine::SpriteLooks::For("bg_popup").label.empty());

    Write(
        "Engine/SpriteLooks.json",
        R"({"Looks": {"icon_coin": {"color": "F5C542", "shape": "Star", "label": "$", "size": [64, 32]}}})");
    engine::SpriteLooks::Reset();
    const auto custom = engine::SpriteLooks::For("Sprites/Items/icon_coin");  // matched by its last segment
    EXPECT_EQ(custom.shape, engine::SpriteShape::Star);
    EXPECT_EQ(custom.label, "$");
    // The hex pair F5 is 245, so red is 245 / 255, about 0.961.
    EXPECT_NEAR(custom.color.r, 0xF5 / 255.f, 1e-6);
    EXPECT_EQ(engine::Sprite::Named("Sprites/Items/icon_coin").size, (engine::Vec2{64, 32}));
}

TEST_F(LooksTest, PlaceholderFillsItsQuadAndLabelsLargeOnes) {
    const engine::Vec2 corners[4] = {{0, 0}, {0, 100}, {200, 100}, {200, 0}};
    DrawItem item;
    engine::PlaceholderArt::Append(item, engine::Sprite::Named("bg_panel"), corners);
    ASSERT_FALSE(item.indices.empty());
    for (const auto& v : item.vertices) {
        EXPECT_GE(v.position.x, -0.01f);
        EXPECT_LE(v.position.x, 200.01f);
    }
    // The quad is the same for both names, so it is the bg_ look and not the size that leaves out
    // the label. The 10 by 10 quad below then shows that a labelled look loses its text when the
    // quad is too small.
    EXPECT_FALSE(engine::PlaceholderArt::Label(engine::Sprite::Named("bg_panel"), corners).has_value());
    EXPECT_TRUE(engine::PlaceholderArt::Label(engine::Sprite::Named("btn_play"), corners).has_value());
    const engine::Vec2 tiny[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    EXPECT_FALSE(engine::PlaceholderArt::Label(engine::Sprite::Named("btn_play"), tiny).has_value());
}

// A listed sprite takes its size from the file, and a name that is not listed still gives a valid
// sprite. Loading the same path twice returns the same atlas, and a path with no file gives an
// atlas with no sprites instead of null.
TEST_F(LooksTest, AtlasGivesSpritesByNameListedOrNot) {
    Write("Atlas/Hair.json", R"({"sprites": {"hair_01": {"size": [40, 50]}, "hair_02": {}}})");
    auto atlas = engine::SpriteAtlas::Load("Atlas/Hair");
    EXPECT_EQ(atlas->spriteCount(), 2);
    EXPECT_EQ(atlas->GetSprite("hair_01").size, (engine::Vec2{40, 50}));
    EXPECT_TRUE(atlas->GetSprite("hair_99").valid());
    EXPECT_EQ(engine::SpriteAtlas::Load("Atlas/Hair"), atlas);
    EXPECT_EQ(engine::SpriteAtlas::Load("Atlas/None")->spriteCount(), 0);
}

TEST_F(LooksTest, SortingLayerOrderIsConfigurable) {
    EXPECT_LT(engine::SortingLayers::IndexOf("GamePlay"), engine::SortingLayers::IndexOf("Popup"));
    EXPECT_EQ(engine::SortingLayers::IndexOf("NoSuchLayer"), engine::SortingLayers::IndexOf("Default"));
    Write("Engine/SortingLayers.json", R"({"layers": ["Popup", "GamePlay"]})");
    engine::SortingLayers::Reset();
    // The file does not list Default, yet it still gets index 0, so names that fall back to it
    // have a place in the order.
    EXPECT_EQ(engine::SortingLayers::IndexOf("Default"), 0);
    EXPECT_LT(engine::SortingLayers::IndexOf("Popup"), engine::SortingLayers::IndexOf("GamePlay"));
}

}  // namespace
