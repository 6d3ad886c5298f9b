"""Draws pre-lit triangles off screen with OpenGL ES: for shadow maps and for the level pictures."""
import ctypes as c
import os
from functools import cache

import numpy as np

VERTEX_SHADER = b"""#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 paint;
layout(location = 2) in vec2 mapping;
uniform mat4 matrix;
out vec3 colour;
out vec2 uv;
out float depth;
void main() { gl_Position = matrix * vec4(position, 1.0); colour = paint; uv = mapping; depth = gl_Position.w; }"""

FRAGMENT_SHADER = b"""#version 300 es
precision highp float;
uniform sampler2D image;
uniform vec3 fogColour;
uniform vec2 fogRange;
in vec3 colour;
in vec2 uv;
in float depth;
out vec4 result;
void main() {
  float fog = clamp((depth - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
  result = vec4(mix(pow(colour, vec3(1.0 / 2.2)) * texture(image, uv).rgb, fogColour, fog), gl_FragCoord.z);
}"""

NO_FOG = ((0, 0, 0), (1e8, 2e8))

EGL_OPENGL_ES_API, EGL_CONTEXT_CLIENT_VERSION, EGL_NONE = 0x30A0, 0x3098, 0x3038
TRIANGLES, UNSIGNED_BYTE, FLOAT, RGBA, RGBA32F, DEPTH_COMPONENT24 = 4, 0x1401, 0x1406, 0x1908, 0x8814, 0x81A6
FRAMEBUFFER, RENDERBUFFER, COLOR_ATTACHMENT0, DEPTH_ATTACHMENT = 0x8D40, 0x8D41, 0x8CE0, 0x8D00
TEXTURE_2D, MIN_FILTER, LINEAR_MIPMAP_LINEAR, CLOCKWISE = 0x0DE1, 0x2801, 0x2703, 0x0900
BLEND, ONE = 0x0BE2, 1
VERTEX_STAGE, FRAGMENT_STAGE = 0x8B31, 0x8B30
DEPTH_TEST, CULL_FACE, COLOR_BIT, DEPTH_BIT = 0x0B71, 0x0B44, 0x4000, 0x100


def _pointer(array):
    return array.ctypes.data_as(c.c_void_p)


@cache
def _context():
    """The OpenGL ES library with a current context, and the one shader program."""
    os.environ.update(EGL_PLATFORM="surfaceless", LP_NUM_THREADS="2")
    egl, gl = c.CDLL("libEGL.so.1"), c.CDLL("libGLESv2.so.2")
    egl.eglGetDisplay.restype = egl.eglCreateContext.restype = c.c_void_p
    display = c.c_void_p(egl.eglGetDisplay(None))
    egl.eglInitialize(display, None, None)
    egl.eglBindAPI(EGL_OPENGL_ES_API)
    context = egl.eglCreateContext(display, None, None, (c.c_int * 3)(EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE))
    if not context or not egl.eglMakeCurrent(display, None, None, c.c_void_p(context)):
        raise RuntimeError("no OpenGL ES 3 context")
    program = gl.glCreateProgram()
    for stage, source in ((VERTEX_STAGE, VERTEX_SHADER), (FRAGMENT_STAGE, FRAGMENT_SHADER)):
        shader = gl.glCreateShader(stage)
        gl.glShaderSource(shader, 1, c.byref(c.c_char_p(source)), None)
        gl.glCompileShader(shader)
        gl.glAttachShader(program, shader)
    gl.glLinkProgram(program)
    gl.glUseProgram(program)
    gl.glEnable(DEPTH_TEST)
    gl.glFrontFace(CLOCKWISE)
    gl.glBlendFunc(ONE, ONE)
    gl.glBindFramebuffer(FRAMEBUFFER, 1)
    return gl, program


def begin(width, height):
    """Starts an empty picture."""
    gl, _ = _context()
    for name, (layout, attachment) in enumerate(
        ((RGBA32F, COLOR_ATTACHMENT0), (DEPTH_COMPONENT24, DEPTH_ATTACHMENT)), 1
    ):
        gl.glBindRenderbuffer(RENDERBUFFER, name)
        gl.glRenderbufferStorage(RENDERBUFFER, layout, width, height)
        gl.glFramebufferRenderbuffer(FRAMEBUFFER, attachment, RENDERBUFFER, name)
    gl.glViewport(0, 0, width, height)
    gl.glClearColor(*map(c.c_float, (0, 0, 0, 1)))
    gl.glDepthMask(True)
    gl.glClear(COLOR_BIT | DEPTH_BIT)


def draw(matrix, corners, colours=None, uvs=None, image=None, fog=NO_FOG, double_sided=True, adds=False):
    """Draws triangles given corner by corner. Without colours they only leave their depth."""
    gl, program = _context()
    (gl.glDisable if double_sided else gl.glEnable)(CULL_FACE)
    (gl.glEnable if adds else gl.glDisable)(BLEND)
    gl.glDepthMask(not adds)
    arrays = [np.ascontiguousarray(corners if data is None else data, np.float32) for data in (corners, colours, uvs)]
    for location, array in enumerate(arrays):
        gl.glEnableVertexAttribArray(location)
        gl.glVertexAttribPointer(location, array.shape[-1], FLOAT, 0, 0, _pointer(array))
    pixels = np.full((1, 1, 4), 255, np.uint8) if image is None else np.array(image.convert("RGBA"))
    gl.glTexImage2D(TEXTURE_2D, 0, RGBA, pixels.shape[1], pixels.shape[0], 0, RGBA, UNSIGNED_BYTE, _pointer(pixels))
    gl.glGenerateMipmap(TEXTURE_2D)
    gl.glTexParameteri(TEXTURE_2D, MIN_FILTER, LINEAR_MIPMAP_LINEAR)
    gl.glUniformMatrix4fv(gl.glGetUniformLocation(program, b"matrix"), 1, 1, (c.c_float * 16)(*matrix.flat))
    gl.glUniform3f(gl.glGetUniformLocation(program, b"fogColour"), *map(c.c_float, fog[0]))
    gl.glUniform2f(gl.glGetUniformLocation(program, b"fogRange"), *map(c.c_float, fog[1]))
    gl.glDrawArrays(TRIANGLES, 0, arrays[0].size // 3)


def read(width, height):
    """The picture, bottom row first: display colour, then depth from 0 to 1."""
    pixels = np.empty((height, width, 4), np.float32)
    _context()[0].glReadPixels(0, 0, width, height, RGBA, FLOAT, _pointer(pixels))
    return pixels
