// Lays out roads and traffic blocks, and prints them as the text of their table cell.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "data/codecs/TextCodec.h"
#include "data/tables/RoadData.h"
#include "driver/Command.h"
#include "driver/ToolRun.h"
#include "engine/core/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "race/authoring/GroupTools.h"
#include "race/authoring/RoadPoint.h"
#include "race/items/ItemOtherInfo.h"

namespace brakkovar {
namespace {

constexpr const char* kUsage = R"(usage: roadtool road ID [resample DISTANCE | snap MODEL | centre MODEL]...
       roadtool traffic SEED CARS ROWS

road     prints the way-points of a row of RoadData, after the steps given:
           resample  new way-points, about that far apart
           snap      onto the road of the prefab MODEL, such as Road/Coast1
           centre    between the walls of that road
traffic  prints a random block of traffic as the items of a row of ItemGroupData
)";

int WholeNumber(Arguments& arguments) {
  return TextCodec::Parse<int>(arguments.Word());
}

std::string PlaceText(const Node& node) {
  return ItemOtherInfo::Instance().VectorToString(node.LocalPosition());
}

// The road alone, without the scenery beside and above it, which would stop the rays.
Ref<Node> RoadOf(const std::string& prefab) {
  Node& model = Instantiate(prefab);
  for (const Ref<Node>& part : model.Children()) {
    // Removed at once, because the caller goes on to use the model without running a frame in
    // between.
    if (!part->Name().starts_with("Road")) part->DestroyNow();
  }
  return model;
}

// Steps change the same RoadPoint one after another, so their order counts: "resample 5 snap
// Road/Coast1" snaps the new points, while the other way round the new points are not snapped
// again.
void ApplyStep(RoadPoint& road, Arguments& arguments) {
  const std::string step = arguments.Word();
  if (step == "resample") {
    road.sampleDis = arguments.Number();
    if (road.sampleDis <= 0) throw CommandError("the distance must be above 0");
    return road.GetSamplePoint();
  }
  // Checked before the model is read, so a misspelt step is reported as such and loads nothing.
  if (step != "snap" && step != "centre") throw CommandError("no such step: " + step);
  road.roadModel = RoadOf(arguments.Word());
  step == "snap" ? road.AdjustPointVetical() : road.AdjustPointHorizontal();
  // Each step loads its own model and removes it, so the next one does not meet the road of the
  // last.
  road.roadModel->DestroyNow();
}

std::string Road(Arguments& arguments) {
  const int id = WholeNumber(arguments);
  // The row ids are text, so the number is turned back into text to be compared.
  if (std::ranges::count(RoadData::Instance().RowIds(), std::to_string(id)) == 0) {
    throw CommandError(fmt::format("there is no road {}", id));
  }
  Node& points = Node::Create("WayPoints");
  for (const Vec3& point : RoadData::Instance().GetPointList(id)) {
    // The way-points become children of one node before RoadPoint is added. The printed list is
    // read back from those children, so a step counts only by what it does to them.
    points.CreateChild("Point").SetPosition(point);
  }
  auto& road = points.AddComponent<RoadPoint>();
  road.GetPointList();
  road.UpdateSmoothPath();
  while (!arguments.AtEnd()) ApplyStep(road, arguments);

  std::vector<std::string> texts;
  for (const Ref<Node>& point : points.Children()) texts.push_back(PlaceText(*point));
  return TextCodec::Join(texts, "^");
}

std::string Traffic(Arguments& arguments) {
  Instantiate("Race/ItemPool");
  // Seeded after the pool is loaded and before the block is made, so nothing drawn while loading
  // can shift the block that a seed gives.
  Random::Seed(static_cast<std::uint64_t>(WholeNumber(arguments)));
  auto& block = Node::Create("Block").AddComponent<GroupCar>();
  block.carCount = WholeNumber(arguments);
  block.colCount = WholeNumber(arguments);
  arguments.RequireEnd();
  block.CreateRandItem();

  std::vector<std::string> texts;
  for (const Ref<Node>& car : block.itemList) {
    // Name, place, two empty fields and the other info; two cars come out as A^p^^^x|B^q^^^y.
    texts.push_back(fmt::format("{}^{}^^^{}", car->Name(), PlaceText(*car),
                                ItemOtherInfo::Instance().CreateOtherInfo(*car)));
  }
  return TextCodec::Join(texts, "|");
}

void Print(const std::string& text) {
  // puts may only fill a buffer, so a full disk can show first in fflush; both are checked.
  if (std::puts(text.c_str()) < 0 || std::fflush(stdout) != 0) {
    throw CommandError(fmt::format("cannot print the result: {}", std::strerror(errno)));
  }
}

int Run(const std::string& commandLine) {
  Arguments arguments(commandLine);
  try {
    // Also the steps' own notes, such as a way-point that could not be centred.
    const ToolRun run({}, true);
    const bool isRoad = arguments.Take("road");
    if (!isRoad && !arguments.Take("traffic")) throw CommandError("say \"road\" or \"traffic\"");
    // The text is made in full before any of it is printed, so a step that throws leaves no half
    // result behind.
    const std::string text = isRoad ? Road(arguments) : Traffic(arguments);
    // After a logged error, which has been printed, the text is not the one asked for.
    if (ToolRun::ExitStatus() != EXIT_SUCCESS) return EXIT_FAILURE;
    Print(text);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "roadtool: %s\n\n%s", error.what(), kUsage);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace brakkovar

int main(int argc, char** argv) {
  const int status =
      brakkovar::Run(brakkovar::TextCodec::Join(std::vector<std::string>(argv + 1, argv + argc), " "));
  // Run has returned by now, on failure too, so its ToolRun and the Refs held inside it are gone
  // before the shutdown.
  brakkovar::ShutDown();
  return status;
}
