// Lays out roads and traffic blocks, and prints them as the text of their table cell.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "data/codecs/TextCodec.h"
#include "data/tables/RoadData.h"
#include "driver/Command.h"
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
    if (!part->Name().starts_with("Road")) part->DestroyNow();
  }
  return model;
}

void ApplyStep(RoadPoint& road, Arguments& arguments) {
  const std::string step = arguments.Word();
  if (step == "resample") {
    road.sampleDis = arguments.Number();
    if (road.sampleDis <= 0) throw CommandError("the distance must be above 0");
    return road.GetSamplePoint();
  }
  if (step != "snap" && step != "centre") throw CommandError("no such step: " + step);
  road.roadModel = RoadOf(arguments.Word());
  step == "snap" ? road.AdjustPointVetical() : road.AdjustPointHorizontal();
  road.roadModel->DestroyNow();
}

std::string Road(Arguments& arguments) {
  Node& points = Node::Create("WayPoints");
  for (const Vec3& point : RoadData::Instance().GetPointList(WholeNumber(arguments))) {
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
  Random::Seed(static_cast<std::uint64_t>(WholeNumber(arguments)));
  auto& block = Node::Create("Block").AddComponent<GroupCar>();
  block.carCount = WholeNumber(arguments);
  block.colCount = WholeNumber(arguments);
  arguments.RequireEnd();
  block.CreateRandItem();

  std::vector<std::string> texts;
  for (const Ref<Node>& car : block.itemList) {
    texts.push_back(fmt::format("{}^{}^^^{}", car->Name(), PlaceText(*car),
                                ItemOtherInfo::Instance().CreateOtherInfo(*car)));
  }
  return TextCodec::Join(texts, "|");
}

int Run(const std::string& commandLine) {
  Log::SetEnabled(true);
  Arguments arguments(commandLine);
  try {
    const bool isRoad = arguments.Take("road");
    if (!isRoad && !arguments.Take("traffic")) throw CommandError("say \"road\" or \"traffic\"");
    std::puts((isRoad ? Road(arguments) : Traffic(arguments)).c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "roadtool: %s\n\n%s", error.what(), kUsage);
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace brakkovar

int main(int argc, char** argv) {
  const int status =
      brakkovar::Run(brakkovar::TextCodec::Join(std::vector<std::string>(argv + 1, argv + argc), " "));
  brakkovar::ShutDown();
  return status;
}
