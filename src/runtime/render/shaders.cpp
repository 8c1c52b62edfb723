/*
 * Builds the shader programs on demand from one pair of sources, with the counts of textures and
 * masks compiled in as macros. Each program is linked, has its samplers tied to fixed units once,
 * and is then kept for reuse until the owner goes.
 */
#include "runtime/render/shaders.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <string>

#include "runtime/render/drawList.h"
#include "runtime/render/graphicsError.h"

namespace wz {
namespace {

static_assert(kMaxBatchTextures == 4 && kMaxMasks == 2, "the shaders below spell out each sampler");

// Positions are fractions of the viewport with y pointing down: (0, 0) becomes the clip corner
// (-1, 1) and (1, 1) becomes (1, -1). The locations must match the numbers in `Attribute`.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSlot;
layout(location = 4) in vec4 aMaskUv;
out vec2 uv;
out vec4 color;
out float slot;
out vec4 maskUv;

void main() {
  gl_Position = vec4(aPosition.x * 2.0 - 1.0, 1.0 - aPosition.y * 2.0, 0.0, 1.0);
  uv = aUv;
  color = aColor;
  slot = aSlot;
  maskUv = aMaskUv;
})";

// Outside 0 to 1 a mask hides everything; without that test, clamping would stretch its border
// pixels. Masks scale colour and alpha alike, as premultiplied colour requires. The slot branches
// use textureLod because implicit derivatives are undefined in such branches.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D unit0, unit1, unit2, unit3, unit4, unit5;
in vec2 uv;
in vec4 color;
in float slot;
in vec4 maskUv;
out vec4 result;

float shown(sampler2D mask, vec2 at) {
  vec2 inside = step(abs(at - 0.5), vec2(0.5));
  return texture(mask, at).r * inside.x * inside.y;
}

void main() {
  result = color;
#if TEXTURES == 1
  result *= texture(unit0, uv);
#elif TEXTURES > 1
  if (slot < 0.5) result *= textureLod(unit0, uv, 0.0);
  else if (slot < 1.5) result *= textureLod(unit1, uv, 0.0);
  else if (slot < 2.5) result *= textureLod(unit2, uv, 0.0);
  else if (slot < 3.5) result *= textureLod(unit3, uv, 0.0);
#endif
#if MASKS > 0
  result *= shown(unit4, maskUv.xy);
#endif
#if MASKS > 1
  result *= shown(unit5, maskUv.zw);
#endif
})";

// Does not look at the compile result: a shader that failed to compile makes the link fail, which
// buildProgram checks.
void attachShader(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it goes with the program
}

GLuint buildProgram(int textures, int masks) {
  const std::string head = fmt::format("#version 300 es\n#define TEXTURES {}\n#define MASKS {}\n", textures, masks);
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, head + kVertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, head + kFragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) throw GraphicsError("the graphics driver cannot build OpenGL ES 3.0 shaders");

  // glUniform1i acts on the program in use. Samplers that a variant leaves out have location -1,
  // which it ignores.
  glUseProgram(program);
  for (int unit = 0; unit < kMaxBatchTextures + kMaxMasks; ++unit) {
    glUniform1i(glGetUniformLocation(program, fmt::format("unit{}", unit).c_str()), unit);
  }
  return program;
}

}  // namespace

Shaders::~Shaders() {
  for (const auto& [variant, program] : programs_) glDeleteProgram(program);
}

unsigned Shaders::program(int textures, int masks) {
  unsigned& program = programs_[{textures, masks}];
  // A new map entry starts at 0, which is no program's name. If building throws, the 0 stays and
  // the next call tries again.
  if (program == 0) program = buildProgram(textures, masks);
  return program;
}

}  // namespace wz
