/*
 * Tests the script driver itself. Run executes commands separated by semicolons or line breaks in
 * order and returns what they printed; a command that fails ends the script with a CommandError
 * that names the cause and carries the output so far.
 */
#include "driver/Command.h"
#include "driver/Driver.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::Field;
using testing::HasSubstr;
using testing::Throws;
using testing::ThrowsMessage;

TEST(Driver, RunsAScriptAndShootsWhatTheCameraSees) {
  // An unlit material keeps the color free of lighting, so the pixel can be compared exactly.
  Prefab::Define("Wall", R"({"components": {"MeshRenderer": {
      "quad": [4, 4], "material": {"shader": "Unlit", "color": "#ff0000"}}}})");
  const std::string file = DataFolder::Path() + "shot.png";
  Driver game({.scene = "", .screenSize = {200, 100}});

  const std::string printed = game.Run(
      "# a comment; not a command\n"
      "spawn Wall at 9 0 0 yaw 90; camera 0 0 0 0 90\n"
      "wait 60; stats; shot " +
      file);
  EXPECT_EQ(printed, "2 triangles, 1 draw calls\n");
  // The added millisecond makes up for frame steps that may sum to slightly less than 60 seconds.
  EXPECT_EQ(Calendar::Now().AddSeconds(0.001).ToString(), "2024-03-15 12:01:00");
  const Image shot = Image::Decode(ReadWholeFile(file));
  ASSERT_EQ(shot.width, 200);
  // The range from one pixel to its right neighbor is the four channel bytes of the pixel at the
  // center.
  EXPECT_THAT(std::vector(shot.At(100, 50), shot.At(101, 50)), testing::ElementsAre(255, 0, 0, 255));
}

TEST(Driver, AFailedCommandSaysWhichAndWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"fly", "fly: no such command"},           {"wait", "wait: an argument is missing"},
      {"wait 1s", "\"1s\" is no number"},        {"key Up sideways", "\"sideways\" is too much"},
      {"key Space", "\"Space\" is no Key"},      {"spawn Nothing", "Nothing.json"},
      {"shot /no/such/folder.png", "folder.png"}};
  // One driver runs all the cases, so a failed command must leave it fit for the next.
  Driver game({.scene = ""});
  for (const auto& [command, complaint] : cases) {
    const auto run = [&game, line = command] { game.Run(line); };
    EXPECT_THAT(run, ThrowsMessage<CommandError>(HasSubstr(complaint)));
  }
  const std::string stats = game.Run("stats");
  // The two outputs before the failure travel in the exception, and the stats after it is not run.
  EXPECT_THAT([&] { game.Run("stats; stats; fly; stats"); },
              Throws<CommandError>(Field(&CommandError::printed, stats + stats)));
  EXPECT_EQ(game.Run("stats"), stats);
}

}  // namespace
}  // namespace brakkovar
