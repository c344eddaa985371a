/*
 * Pins the text JsonUtils writes and what it accepts back: compact output in member order, floats
 * at their own precision, absent members left at their defaults, and a different exception for
 * broken text than for a wrong shape.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/data/JsonUtils.h"
#include "game/startup/ChangeProfileParam.h"

namespace game {
namespace {

TEST(JsonUtilsTest, WritesCompactTextInTheTypesMemberOrder) {
    EXPECT_EQ(JsonUtils::SerializeObject(std::vector<int>{12, 40}), "[12,40]");
    ChangeProfileParam p{3, "Ann", 2, "u"};
    EXPECT_EQ(JsonUtils::SerializeObject(p),
              R"({"avatar_id":3,"fullname":"Ann","avatar_frame":2,"avatar_url":"u"})");
}

TEST(JsonUtilsTest, SinglePrecisionNumbersKeepTheirShortText) {
    // 0.1f widened to double would print as 0.10000000149011612, so floats have to be formatted at
    // single precision.
    EXPECT_EQ(JsonUtils::SerializeObject(std::vector<float>{0.1f, 2.5f, 1e-7f}), "[0.1,2.5,1e-07]");
    EXPECT_EQ(JsonUtils::SerializeObject(std::vector<double>{0.1, 0.5}), "[0.1,0.5]");
}

TEST(JsonUtilsTest, ReadsBackAndThrowsOnMalformedText) {
    EXPECT_EQ(JsonUtils::DeserializeObject<std::vector<int>>("[1,2,3]"), (std::vector<int>{1, 2, 3}));
    const auto p = JsonUtils::DeserializeObject<ChangeProfileParam>(R"({"fullname":"Bo"})");
    EXPECT_EQ(p.fullname, "Bo");
    EXPECT_EQ(p.avatar_id, 0);
    EXPECT_THROW(JsonUtils::DeserializeObject<std::vector<int>>("[1,"), engine::Json::parse_error);
    // The text is valid JSON, so parsing succeeds and only the conversion of an object into a
    // vector throws.
    EXPECT_THROW(JsonUtils::DeserializeObject<std::vector<int>>(R"({"a":1})"), engine::Json::type_error);
}

}  // namespace
}  // namespace game
