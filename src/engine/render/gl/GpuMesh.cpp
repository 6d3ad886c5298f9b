/*
 * Keeps vertices and indices on the device and draws them in three ways. VertexArray owns the
 * buffers for vertices, indices and placements; its constructor leaves the array and the vertex
 * buffer bound, and the other constructors rely on that. GpuMesh uploads once and draws an
 * instance for each placement, MeshStream gathers mesh parts into one draw call, and QuadStream
 * draws corners in fours. The index buffer's binding belongs to the vertex array, so each Draw
 * calls Bind before it touches indices.
 */
#include "engine/render/gl/GpuMesh.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

namespace brakkovar {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor, kNormal, kJoints, kWeights, kFirstOfPlacement };
constexpr GLuint kVectorsInPlacement = sizeof(Placement) / sizeof(Vec4);
// kFirstOfPlacement is 6; the placement's vectors take the locations from there on, and this is
// the next one free.
constexpr GLuint kUv2 = kFirstOfPlacement + kVectorsInPlacement;

const void* AtByte(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);
}

void Feed(GLuint attribute, int components, GLenum type, std::size_t stride, std::size_t offset) {
  // Bytes are scaled so that 255 becomes 1, except for joints, which are indices and must arrive
  // as they are.
  const bool isShare = type == GL_UNSIGNED_BYTE && attribute != kJoints;
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, components, type, isShare, static_cast<GLsizei>(stride), AtByte(offset));
}

// Takes the mesh's vertices into the layout, after those already there.
void AppendVertices(const MeshData& data, std::vector<MeshVertex>& list) {
  const std::size_t first = list.size();
  // No list may be longer than the positions, or filling would run past the end. A shorter or
  // empty one leaves the defaults of MeshVertex.
  list.resize(first + data.positions.size());
  const auto fill = [&]<class T>(T MeshVertex::*member, const std::vector<T>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) list[first + i].*member = values[i];
  };
  fill(&MeshVertex::position, data.positions);
  fill(&MeshVertex::uv, data.uvs);
  fill(&MeshVertex::color, data.colors);
  fill(&MeshVertex::normal, data.normals);
  fill(&MeshVertex::joints, data.joints);
  fill(&MeshVertex::weights, data.weights);
}

// For the vertex buffer that is bound.
void FeedMeshVertices() {
  constexpr std::size_t kStride = sizeof(MeshVertex);
  Feed(kPosition, 3, GL_FLOAT, kStride, offsetof(MeshVertex, position));
  Feed(kUv, 2, GL_FLOAT, kStride, offsetof(MeshVertex, uv));
  Feed(kColor, 4, GL_UNSIGNED_BYTE, kStride, offsetof(MeshVertex, color));
  Feed(kNormal, 3, GL_FLOAT, kStride, offsetof(MeshVertex, normal));
  Feed(kJoints, 4, GL_UNSIGNED_BYTE, kStride, offsetof(MeshVertex, joints));
  Feed(kWeights, 4, GL_UNSIGNED_BYTE, kStride, offsetof(MeshVertex, weights));
}

template <class List>
void Upload(GLenum target, const List& list, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(std::span(list).size_bytes()), list.data(), usage);
}

// Into the buffer that is bound, which only ever grows: the driver then need not find new memory for every
// draw call, which in time scatters what it has.
template <class List>
void Stream(GLenum target, const List& list, std::size_t& room) {
  const std::size_t bytes = std::span(list).size_bytes();
  if (bytes > room) {
    // Grows to a power of two: 700 bytes make room for 1024, 900 then fit, and 1100 make it 2048.
    // The room must be that of the bound buffer.
    room = std::bit_ceil(bytes);
    glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), list.data());
}

}  // namespace

VertexArray::VertexArray() {
  glGenVertexArrays(1, &array);
  for (GLuint* buffer : {&vertices, &indices, &copies}) glGenBuffers(1, buffer);
  Bind();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBindBuffer(GL_ARRAY_BUFFER, copies);
  for (GLuint i = 0; i < kVectorsInPlacement; ++i) {
    // An attribute remembers the buffer that is bound when it is described, so this must happen
    // while copies is bound.
    Feed(kFirstOfPlacement + i, 4, GL_FLOAT, sizeof(Placement), i * sizeof(Vec4));
    // Moves on once for each instance, not for each vertex.
    glVertexAttribDivisor(kFirstOfPlacement + i, 1);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
}

VertexArray::~VertexArray() {
  glDeleteVertexArrays(1, &array);
  for (const GLuint buffer : {vertices, indices, copies}) glDeleteBuffers(1, &buffer);
}

void VertexArray::Bind() const {
  glBindVertexArray(array);
}

// Leaves copies bound, so vertices must be bound again before anything is streamed into it.
void VertexArray::Place(std::span<const Placement> placements) const {
  glBindBuffer(GL_ARRAY_BUFFER, copies);
  Stream(GL_ARRAY_BUFFER, placements, copiesRoom);
}

GpuMesh::GpuMesh(const MeshData& data) {
  FeedMeshVertices();
  std::vector<MeshVertex> list;
  AppendVertices(data, list);
  Upload(GL_ARRAY_BUFFER, list, GL_STATIC_DRAW);
  Upload(GL_ELEMENT_ARRAY_BUFFER, data.indices, GL_STATIC_DRAW);
}

void GpuMesh::Draw(const MeshData::Part& part, std::span<const Placement> placements) const {
  Bind();
  Place(placements);
  // With an index buffer bound, the pointer is an offset in bytes: a part whose first index is 300
  // starts at byte 1200.
  glDrawElementsInstanced(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                          AtByte(part.firstIndex * sizeof(std::uint32_t)),
                          static_cast<GLsizei>(placements.size()));
}

MeshStream::MeshStream() {
  FeedMeshVertices();
  // One placement for each vertex, not each instance, so that meshes in different places can share
  // a draw call.
  for (GLuint i = 0; i < kVectorsInPlacement; ++i) glVertexAttribDivisor(kFirstOfPlacement + i, 0);
}

void MeshStream::Add(const MeshData& data, const MeshData::Part& part, const Placement& placement) {
  const auto first = static_cast<std::uint32_t>(pending.size());
  AppendVertices(data, pending);
  // Fills in only the vertices just added; earlier ones keep their placement.
  placements.resize(pending.size(), placement);
  const auto indices = std::span(data.indices).subspan(part.firstIndex, part.indexCount);
  // With 100 vertices already waiting, index 2 becomes 102.
  std::ranges::transform(indices, std::back_inserter(order),
                         [&](std::uint32_t index) { return first + index; });
}

void MeshStream::Draw() {
  Bind();
  Place(placements);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  Stream(GL_ARRAY_BUFFER, pending, verticesRoom);
  Stream(GL_ELEMENT_ARRAY_BUFFER, order, indicesRoom);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(order.size()), GL_UNSIGNED_INT, nullptr);
  pending.clear();
  placements.clear();
  order.clear();
}

QuadStream::QuadStream() {
  using Vertex = DrawList::PackedVertex;
  Feed(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Feed(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  Feed(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  Feed(kUv2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv2));
  // No array feeds the normals here, so shaders read this constant, which is state of the context
  // and not of the vertex array.
  glVertexAttrib3f(kNormal, 0, 1, 0);
  // Draw is not instanced, so this one placement serves all corners.
  Place(std::array{Placement{glm::mat3x4(1), kWhite}});
}

void QuadStream::Draw(std::span<const DrawList::PackedVertex> corners) {
  const std::size_t quads = corners.size() / 4;
  Bind();
  // Indices are the same for any corners, so they are uploaded only to grow: 5 quads get indices
  // for 8, and the next upload comes at 9.
  if (quads > indexedQuads) GrowIndices(std::bit_ceil(quads));
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  Stream(GL_ARRAY_BUFFER, corners, verticesRoom);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
}

void QuadStream::GrowIndices(std::size_t quads) {
  std::vector<std::uint32_t> list;
  for (std::uint32_t quad = 0; quad < quads; ++quad) {
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must go round the
    // quad. Quad 2 gets 8, 9, 10 and 8, 10, 11.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) list.push_back(quad * 4 + corner);
  }
  Upload(GL_ELEMENT_ARRAY_BUFFER, list, GL_STATIC_DRAW);
  indexedQuads = quads;
}

}  // namespace brakkovar
