/*
 * Feeds good, odd and damaged text to the JSON codec, the separator-based list converters and the
 * typed object lookup, and pins down what comes back. Most JSON cases parse a text and write the
 * tree again, so reader and writer are checked together. Failure has three forms that callers must
 * tell apart: JSON becomes null, the converters give nullopt or throw, and the lookup gives
 * nullptr.
 */
#include "data/codecs/ConvertTool.h"
#include "data/codecs/ExtensionClass.h"
#include "data/codecs/Json.h"
#include "support/Damage.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::ElementsAre;

TEST(Json, ForgivesWhatItCannotRead) {
  // Each pair holds a text and what it becomes after parsing and writing. In {,"b":1 "a":2,"b":3,}
  // the stray and missing commas are forgiven, and the second b replaces the value 1 but keeps the
  // first place. An unreadable member costs only its own value, while one unreadable element makes
  // its whole list null.
  const std::pair<std::string, std::string> kCases[] = {
      {"3e2", "0"},
      {"2147483648", "0"},
      {"-2147483648 and more", "-2147483648"},
      {"1.5e2", "150"},
      {"", "null"},
      {"maybe", "null"},
      {R"({"a":1)", "null"},
      {R"({"a" 1})", "null"},
      {R"({,"b":1 "a":2,"b":3,})", R"({"b":3,"a":2})"},
      {R"({"a":maybe,"b":[1,maybe,2],"c":true})", R"({"a":null,"b":null,"c":true})"},
      {"\u3000[1\u00a0null\n\"x\"]", R"([1,null,"x"])"},
      {"[1,2", "null"},
      {R"("a\qb\/\t\u00E9)", R"("ab/\t\u00e9")"},
      {R"("\ud800 \ud83d\ude00")", R"("\ud800 \ud83d\ude00")"},
  };
  for (const auto& [text, expected] : kCases) {
    EXPECT_EQ(Json::Serialize(Json::Deserialize(text)), expected) << text;
  }
  // Both values are written as 3, so only a direct comparison shows that the point makes the
  // number a float.
  EXPECT_EQ(Json::Deserialize("3"), JsonValue(3));
  EXPECT_EQ(Json::Deserialize("3.0"), JsonValue(3.0F));
}

TEST(Json, WritesOneLineOfAsciiThatReadsBack) {
  const JsonValue tree = JsonObject{{"list", JsonList{1, true, JsonValue()}}, {"text", "\"中😀\n"}};
  EXPECT_EQ(Json::Serialize(tree), R"({"list":[1,true,null],"text":"\"\u4e2d\ud83d\ude00\n"})");
  EXPECT_EQ(Json::Deserialize(Json::Serialize(tree)), tree);

  // 1e7F and 1e7 differ only in type: the float goes to exponent form, the double keeps its
  // digits.
  const JsonList numbers{3.0F, 0.1F, 0.0001F, 0.00001F, 9999999.0F, 1e7F, 1e7, std::int64_t{1} << 40};
  EXPECT_EQ(Json::Serialize(numbers), "[3,0.1,0.0001,1E-05,9999999,1E+07,10000000,1099511627776]");
}

TEST(Json, TooDeepATextIsNull) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_FALSE(Json::Deserialize(nested(Json::kMaxDepth)).IsNull());
  EXPECT_TRUE(Json::Deserialize(nested(Json::kMaxDepth + 1)).IsNull());
  // Too much depth voids the whole text, even the member a before it, unlike an unreadable member.
  EXPECT_TRUE(Json::Deserialize(R"({"a":1,"b":)" + nested(1'000'000) + "}").IsNull());
}

TEST(Json, MakesValidJsonOfAnyDamage) {
  const std::string sound = R"({"a":[1,-2.5,{"b":"\u4e2d\ud83d\ude00\n"}],"中":null,"c":[[true],false]})";
  for (const std::string& text : Damaged(sound, 6000)) {
    const JsonValue value = Json::Deserialize(text);
    EXPECT_EQ(Json::Deserialize(Json::Serialize(value)).IsNull(), value.IsNull()) << text;
  }
}

TEST(ConvertTool, TellsNoListFromAnEmptyOne) {
  using Ints = std::vector<int>;
  EXPECT_EQ(ConvertTool::StringToAnyTypeArray<int>("3| +5 |-7", '|'), (Ints{3, 5, -7}));
  // Empty text reads as no list, yet an empty list is written as empty text, so that round trip
  // ends in nullopt.
  EXPECT_EQ(ConvertTool::StringToAnyTypeList<int>("", '|'), std::nullopt);
  EXPECT_THROW(ConvertTool::StringToAnyTypeArray<int>("3||7", '|'), std::invalid_argument);
  EXPECT_EQ(ConvertTool::AnyTypeListToString<int>(Ints{}, "|"), "");
  EXPECT_EQ(ConvertTool::AnyTypeArrayToString<int>(std::nullopt, "|"), std::nullopt);
  EXPECT_THAT(*ConvertTool::AnyTypeArrayToStringArray<float>(std::vector{2.0F, 1.0F / 3}),
              ElementsAre("2", "0.3333333"));
  EXPECT_EQ(ConvertTool::AnyTypeArrayAddItem<int>(std::nullopt, 4), Ints{4});
  EXPECT_FALSE(ConvertTool::AnyTypeArrayContainItem<int>(std::nullopt, 4));
  EXPECT_EQ(ConvertTool::AnyTypeArrayRemoveItem<int>(Ints{1, 2}, 1), Ints{2});
  EXPECT_EQ(ConvertTool::AnyTypeArrayRemoveItemByIndex<int>(Ints{1, 2}, 2), (Ints{1, 2}));
}

TEST(ConvertTool, ReadsVectorsAndDictionaries) {
  EXPECT_THAT(*ConvertTool::StringToVector3Array("(1,2,3);(4,5,6)", ';', ','),
              ElementsAre(Vec3(1, 2, 3), Vec3(4, 5, 6)));
  EXPECT_THROW(ConvertTool::StringToVector3("1*2", '*'), std::invalid_argument);
  // Text outside the braces is dropped, and the later a:3 replaces a:1.
  EXPECT_THAT(ConvertTool::ToDictionary("x{a:1,b:2,a:3}y", ',', '{', '}'),
              ElementsAre(testing::Pair("a", "3"), testing::Pair("b", "2")));
}

TEST(ExtensionClass, GetsOnlyAValueOfTheWantedKind) {
  const JsonObject reply{{"text", "x"}, {"number", 1}, {"nothing", JsonValue()}};
  const LogCapture log;
  EXPECT_EQ(*ExtensionClass::Get<std::string>(&reply, "text"), "x");
  for (const char* key : {"number", "nothing", "t"}) {
    EXPECT_EQ(ExtensionClass::Get<std::string>(&reply, key), nullptr);
  }
  // Three lookups fail but two lines are logged: number and nothing account for one between them.
  EXPECT_THAT(log.lines, ElementsAre("Invalid type", "Can't find key <t>"));
}

}  // namespace
}  // namespace brakkovar
