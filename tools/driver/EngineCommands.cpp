// The commands that know nothing of the game: time, raw input, prefabs and pictures.
#include <fmt/core.h>

#include "driver/Command.h"
#include "driver/Driver.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace brakkovar {
namespace {

void Help(Driver& driver, Arguments& /*arguments*/) {
  for (const auto& [name, command] : Commands()) {
    // Name and usage are padded to 44 characters so that the purposes line up; a longer usage
    // pushes its purpose to the right.
    driver.Print(fmt::format("{:<44}{}", fmt::format("{} {}", name, command.usage), command.purpose));
  }
}

void Wait(Driver& driver, Arguments& arguments) {
  driver.Wait(arguments.Number());
}

void PressKey(Driver& driver, Arguments& arguments) {
  const Key key = ParseEnum<Key>(arguments.Word());
  // With neither word the key is pressed and released. With "down" it is left down, and a later
  // "up" has to release it.
  const bool down = arguments.Take("down");
  if (!down && !arguments.Take("up")) return driver.Press(key);
  Input::PostKey(key, down);
  driver.RunFrames(1);
}

void Click(Driver& driver, Arguments& arguments) {
  // Braces evaluate from left to right, so X is read before Y. The same holds for the vectors and
  // angles below.
  const Vec2 fromTopLeft{arguments.Number(), arguments.Number()};
  // Shots count Y from the top and the input counts it from the bottom: on a screen 720 high, 100
  // becomes 620.
  driver.Click({fromTopLeft.x, Screen::Size().y - fromTopLeft.y});
}

void Type(Driver& driver, Arguments& arguments) {
  Input::PostText(arguments.Rest());
  driver.RunFrames(1);
}

void Scene(Driver& /*driver*/, Arguments& arguments) {
  World::Get().LoadSceneNow(arguments.Word());
}

void Spawn(Driver& /*driver*/, Arguments& arguments) {
  Node& node = Instantiate(arguments.Word());
  // The options are tried in this order, so "yaw" before "at" leaves words over and the command
  // fails.
  if (arguments.Take("at")) node.SetLocalPosition(arguments.Vector());
  if (arguments.Take("yaw")) node.Rotate(kUp, arguments.Number());
  // Comes last, so that the node is in its place before it becomes active.
  node.SetActive(true);
}

// It stands in for the scene's main camera, which would go on following whatever it follows.
Camera& FreeCamera() {
  constexpr std::string_view kName = "FreeCamera";
  constexpr Color kBackdrop{0.45F, 0.55F, 0.68F, 1};
  // A second "camera" command moves the same camera, so the scene's own is looked up and switched
  // off once.
  if (const Ref<Node> existing = World::Get().Find(kName)) return *existing->GetComponent<Camera>();

  // Looked up before the new camera exists, since that one takes the MainCamera tag as well.
  const Ref<Camera> main = Camera::Main();
  auto& camera = Node::Create(std::string(kName)).AddComponent<Camera>();
  camera.GetNode().SetTag("MainCamera");
  camera.clear = Camera::Clear::Color;
  camera.background = kBackdrop;
  if (main) {
    // Keeps the old camera's place in the drawing order and the layers it showed; without a main
    // camera the defaults stay.
    camera.depth = main->depth;
    camera.cullingMask = main->cullingMask;
    main->SetEnabled(false);
  }
  return camera;
}

void PlaceCamera(Driver& /*driver*/, Arguments& arguments) {
  Camera& camera = FreeCamera();
  camera.GetNode().SetPosition(arguments.Vector());
  camera.GetNode().SetRotation(FromEuler({arguments.Number(), arguments.Number(), 0}));
  // When left out, the field of view stays as an earlier "camera" command set it, because the
  // camera is reused.
  if (!arguments.AtEnd()) camera.fieldOfView = arguments.Number();
}

void Shot(Driver& /*driver*/, Arguments& arguments) {
  // The driver's frames run without drawing by default, so a display is opened here, when a
  // picture is wanted.
  OpenDisplay(Window::Kind::Offscreen);
  Graphics::Screenshot().SavePng(arguments.Word());
}

void Stats(Driver& driver, Arguments& /*arguments*/) {
  OpenDisplay(Window::Kind::Offscreen);
  // Draws first, so that the counts belong to the scene as it is now.
  Graphics::DrawFrame();
  const FrameStats& frame = Graphics::LastFrame();
  driver.Print(fmt::format("{} triangles, {} draw calls", frame.triangles, frame.drawCalls));
}

const bool kRegistered = RegisterCommands({
    {"help", "", "list the commands", Help, false},
    {"wait", "SECONDS", "run for a time", Wait},
    {"key", "NAME [down|up]", "press Left, Right, Up, Down, Return, Escape, ...", PressKey},
    {"click", "X Y", "click that pixel of a shot", Click},
    {"type", "TEXT", "type text", Type},
    {"scene", "NAME", "replace the scene at once", Scene},
    {"spawn", "PATH [at X Y Z] [yaw DEGREES]", "add a prefab or a .glb to the scene", Spawn},
    {"camera", "X Y Z PITCH YAW [FIELD_OF_VIEW]", "look from there; a positive pitch looks down",
     PlaceCamera},
    {"shot", "FILE", "write the picture as a PNG", Shot},
    {"stats", "", "print what the picture costs to draw", Stats},
});

}  // namespace
}  // namespace brakkovar
