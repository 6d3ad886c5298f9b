// What one camera is about to draw. Renderers add to it in Submit, and all that they pass by pointer or
// reference must last until the frame has been drawn.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace brakkovar {

class Camera;
class Material;
class Renderer;
class Texture;

// A quad is four of these in order around it, seen from both sides.
struct QuadVertex {
  Vec3 position;
  Vec2 uv;
  Color color = kWhite;
  Vec2 uv2{0};  // for the material's fill texture
};

class DrawList {
 public:
  // Quads in the space of the renderer's node. Neighbours with the same texture and material share a draw
  // call. Without a material they are plain sprites; without a texture they take the material's, or none.
  void AddQuads(std::span<const QuadVertex> vertices, const Texture* texture,
                const Material* material = nullptr);
  void AddWorldQuads(std::span<const QuadVertex> vertices, const Texture* texture, const Material* material);

  // One part of a mesh. `joints` take a skinned mesh to the space that `toWorld` starts from.
  void AddMesh(const Mesh& mesh, int part, const Material& material, const Mat4& toWorld,
               std::span<const Mat4> joints = {}, const Color& tint = kWhite);

  const Camera& GetCamera() const { return *camera; }
  bool IsInView(const Bounds& worldBounds) const;
  // The diagonal of a box as a share of the picture's height. In an orthographic view nothing is far away,
  // and the answer is infinite.
  float ApparentSize(const Bounds& localBounds, const Mat4& toWorld) const;

  // --- For the renderer

  enum class Stage { Opaque, Sky, Blended };

  struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    Bytes4 color;
    Vec2 uv2;
  };

  struct Item {
    Stage stage = Stage::Blended;
    int order = 0;
    float distance = 0;
    std::optional<Rect> clip;  // in screen pixels
    const Material* material = nullptr;
    const Texture* texture = nullptr;

    const Mesh* mesh = nullptr;  // or else it is quads
    int part = 0;
    Mat4 toWorld{1};
    std::span<const Mat4> joints;
    Color tint = kWhite;

    int firstVertex = 0;
    int vertexCount = 0;
    bool solid = false;  // the quads hide all that is behind them
    Bounds reach;        // in the world; empty for a skinned mesh, which its joints move
  };

  void Begin(const Camera& viewer);
  void Add(Renderer& renderer, const std::optional<Rect>& clip);
  void Sort();

  const std::vector<const Item*>& Sorted() const { return sorted; }
  std::span<const PackedVertex> VerticesOf(const Item& item) const;
  bool HasMeshes() const { return hasMeshes; }
  // Whether a sky among the sorted items from `first` on covers every pixel that the things before it leave.
  bool SkyFillsPicture(std::size_t first) const;
  bool HasSky(std::size_t first) const;

 private:
  void AppendQuads(std::span<const QuadVertex> corners, const Mat4& toWorld, const Texture* texture,
                   const Material* material);
  void KeepCopiesTogether();

  const Camera* camera = nullptr;
  std::array<Vec4, 6> frustum;
  Vec3 eye = kZero;
  Renderer* current = nullptr;
  Item common;  // what all items of the current renderer share
  std::vector<Item> items;
  std::vector<const Item*> sorted;
  std::vector<PackedVertex> vertices;
  bool hasMeshes = false;
};

}  // namespace brakkovar
