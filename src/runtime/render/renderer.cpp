/*
 * Turns the runtime's stage into OpenGL calls, one draw call for each batch. For a frame, the
 * painter fills the draw list, the texture store loads what the list names, and then the batches
 * are submitted in list order. The vertex layout and both buffer bindings are set up once in the
 * constructor and relied on by every later draw, so other code on this context must leave them as
 * they are.
 */
#include "runtime/render/renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "runtime/display/group.h"
#include "runtime/render/painter.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Indexed by the enumerator's number, so the table must keep the order of BlendFactor.
GLenum toGl(BlendFactor factor) {
  constexpr GLenum kFactors[] = {GL_ZERO,
                                 GL_ONE,
                                 GL_SRC_COLOR,
                                 GL_ONE_MINUS_SRC_COLOR,
                                 GL_DST_COLOR,
                                 GL_ONE_MINUS_DST_COLOR,
                                 GL_SRC_ALPHA,
                                 GL_ONE_MINUS_SRC_ALPHA,
                                 GL_DST_ALPHA,
                                 GL_ONE_MINUS_DST_ALPHA,
                                 GL_SRC_ALPHA_SATURATE};
  return kFactors[static_cast<int>(factor)];
}

void describe(Attribute attribute, int components, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Types other than float are normalized: a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

template <class T>
void fillBuffer(GLenum buffer, const std::vector<T>& items) {
  // Fills whichever buffer is bound to the target. OpenGL copies the items before returning, so
  // the vector may change afterwards.
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void bindTexture(int unit, GLuint name) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name);
}

// Opaque, and every blend in use keeps it so: the custom ones read the target's alpha.
void clearTarget(const Bounds& viewport) {
  const auto whole = [](float pixels) { return static_cast<GLint>(std::lround(pixels)); };
  glViewport(whole(viewport.xMin), whole(viewport.yMin), whole(viewport.width()), whole(viewport.height()));
  glClearColor(0, 0, 0, 1);
  // glClear is not limited by the viewport, so the bars around the picture turn black too.
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer() {
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  // Must come before the describe calls, since each attribute remembers the array buffer bound at
  // that moment.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  describe(kPositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
  describe(kUvAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
  describe(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  describe(kSlotAttribute, 1, GL_FLOAT, offsetof(Vertex, slot));
  describe(kMaskUvAttribute, 2 * kMaxMasks, GL_FLOAT, offsetof(Vertex, maskUv));
  glEnable(GL_BLEND);
  glDisable(GL_DITHER);
}

Renderer::~Renderer() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

FrameStats Renderer::draw(Runtime& runtime, PixelSize target, float progress) {
  const Bounds viewport = runtime.screen().viewportIn(target);
  list_.clear();
  Painter(list_, runtime, viewport.width() / runtime.screen().visible.width(), progress).paintTree(runtime.stage());
  // Has to run before submit, because nameOf looks up sources that prepare has entered. A failed
  // picture is logged and the frame goes on.
  for (const std::string& name : textures_.prepare(list_)) runtime.log().print("ERROR: cannot decode {}", name);

  clearTarget(viewport);
  fillBuffer(GL_ARRAY_BUFFER, list_.vertices());
  FrameStats stats{.textures = textures_.count()};
  for (const Batch& batch : list_.batches()) {
    submit(batch);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(batch.indices.size() / 3);
  }
  return stats;
}

// Binds what the batch needs and picks the matching shader variant. Two textures and one mask, for
// instance, go to units 0, 1 and 4 and ask for program(4, 1).
void Renderer::submit(const Batch& batch) {
  int textures = 0;
  for (const TextureSource* texture : batch.textures) bindTexture(textures++, textures_.nameOf(texture));
  // Two, three and four textures share one program, which saves variants and switches between
  // them.
  if (textures > 1) textures = kMaxBatchTextures;
  // A lone null texture means plain colour, which needs no sampler. Beside other textures, null is
  // drawn with the white texture instead.
  if (textures == 1 && !batch.textures.front()) textures = 0;

  int masks = 0;
  for (const TextureSource* mask : batch.state.masks) {
    if (mask) bindTexture(kMaxBatchTextures + masks++, textures_.nameOf(mask));
  }

  const Blend& blend = batch.state.blend;
  glUseProgram(shaders_.program(textures, masks));
  glBlendFuncSeparate(toGl(blend.srcColor), toGl(blend.dstColor), toGl(blend.srcAlpha), toGl(blend.dstAlpha));
  fillBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.indices);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace wz
