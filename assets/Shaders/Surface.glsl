// Meshes, sprites and particles. Colours are as they look on screen and leave with their alpha multiplied in,
// so additive light is simply a colour without alpha. Whatever can be done for each vertex is done there.

// Taken at the centroid, or a smoothed edge would get a colour from outside its triangle.
centroid VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef FILLED
VARYING vec2 vUv2;
#endif
#ifdef FOG
VARYING float vFog;
#endif
#ifdef GLOSSY
centroid VARYING vec3 vNormal;
VARYING vec3 vToEye;
#endif

#ifdef STUDIO
uniform mat3 uCameraAxes;
#define TO_SUN (uCameraAxes * vec3(-0.48, 0.62, -0.62))
#define SUN_LIGHT vec3(0.74, 0.71, 0.66)
#define SKY_LIGHT vec3(0.62, 0.66, 0.76)
#define GROUND_LIGHT vec3(0.40, 0.37, 0.40)
#else
uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
#define TO_SUN uToSun
#define SUN_LIGHT uSunLight
#define SKY_LIGHT uSkyLight
#define GROUND_LIGHT uGroundLight
#endif

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
// For each copy of a mesh: the rows of its matrix, and its tint.
layout(location = 6) in mat3x4 aToWorld;
layout(location = 9) in vec4 aTint;
#ifdef FILLED
layout(location = 10) in vec2 aUv2;
#endif

uniform mat4 uViewProjection;
uniform vec4 uEye;  // a place, or with w = 0 the direction back to an orthographic camera
uniform vec4 uColor;
uniform vec4 uScaleOffset;
uniform vec2 uAlphaUse;  // whether alpha counts at all, and whether it covers what is behind
uniform vec2 uFogRamp;   // its rise for each unit of depth, and its value at the eye
#ifdef SKINNED
uniform mat3x4 uJoints[MAX_JOINTS];
#endif

vec3 TurnNormal(vec3 normal, mat3x4 rows) {
  vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
  vec3 across = cross(y, z);
  return normalize(normal * mat3(across, cross(z, x), cross(x, y))) * sign(dot(x, across));
}

// Light adds up in linear terms; the root brings it back to the screen's.
vec3 Shade(vec3 normal) {
  float wrapped = max(dot(normal, TO_SUN) * 0.85 + 0.15, 0.0);
  return sqrt(mix(GROUND_LIGHT, SKY_LIGHT, normal.y * 0.5 + 0.5) + SUN_LIGHT * wrapped);
}

void main() {
  vec3 position = aPosition;
  vec3 normal = aNormal;
#ifdef SKINNED
  ivec4 joints = ivec4(aJoints);
  mat3x4 skin = uJoints[joints.x] * aWeights.x + uJoints[joints.y] * aWeights.y +
                uJoints[joints.z] * aWeights.z + uJoints[joints.w] * aWeights.w;
  position = vec4(position, 1.0) * skin;
  normal = vec4(normal, 0.0) * skin;
#endif
  position = vec4(position, 1.0) * aToWorld;

#ifdef SKY
  gl_Position = uViewProjection * vec4(position + uEye.xyz, 1.0);
  gl_Position.z = gl_Position.w * 0.999999;
#else
  gl_Position = uViewProjection * vec4(position, 1.0);
#endif

  vec4 color = aColor * aTint * uColor;
#ifdef LIT
  normal = TurnNormal(normal, aToWorld);
  color.rgb *= Shade(normal);
#endif
  float alpha = mix(1.0, color.a, uAlphaUse.x);
  vColor = vec4(color.rgb, uAlphaUse.y) * alpha;

#ifdef FILLED
  vUv2 = aUv2 * uScaleOffset.xy + uScaleOffset.zw;
#ifdef TEXTURED
  vUv = aUv;
#endif
#elif defined(TEXTURED)
  vUv = aUv * uScaleOffset.xy + uScaleOffset.zw;
#endif
#ifdef FOG
  vFog = gl_Position.w * uFogRamp.x + uFogRamp.y;
#endif
#ifdef GLOSSY
  vNormal = normal;
  vToEye = normalize(uEye.xyz - position * uEye.w);
#endif
}

#else

uniform sampler2D _MainTex;
uniform sampler2D uFill;
uniform vec3 uFogColor;
uniform float uGloss;
out vec4 fragment;

#ifdef GLOSSY
// A spot with a crisp core, where the normal meets `halfway`.
float Glint(vec3 normal, vec3 halfway) {
  float aim = max(dot(normal, normalize(halfway)), 0.0);
  float glow = aim / (45.0 - 44.0 * aim);  // much like a power of 45, and far cheaper
  return glow * glow * 0.4 + smoothstep(0.55, 0.75, glow) * 0.4;
}

// The sun's glint, a fainter one from overhead that shows from any side, and a rim where the surface turns
// away. Dark colours shine less, which keeps rubber dull and crevices deep.
vec3 Shine(vec3 paint) {
  vec3 normal = normalize(vNormal);
  float sun = Glint(normal, vToEye + TO_SUN * 0.8);
  float overhead = Glint(normal, vToEye + vec3(0.0, 1.3, 0.0));
  float edge = 1.0 - min(abs(dot(normal, vToEye)), 1.0);
  float rim = edge * edge * edge * edge * 0.5;
  float brightness = max(paint.r, max(paint.g, paint.b));
  return (SUN_LIGHT * sun + SKY_LIGHT * (overhead * 0.55 + rim)) * uGloss * min(0.1 + 1.2 * brightness, 1.0);
}
#endif

void main() {
  vec4 color = vColor;
#ifdef TEXTURED
  vec4 texel = texture(_MainTex, vUv, -0.5);
#ifdef MASKED
  if (texel.a < 0.5) discard;
  texel /= texel.a;
#endif
  color *= texel;
#endif
#ifdef FILLED
  color *= texture(uFill, vUv2);
#endif
#ifdef GLOSSY
  color.rgb += Shine(color.rgb) * color.a;
#endif
#ifdef GRAY
  color.rgb = vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11)));
#endif
#ifdef FOG
  color.rgb = mix(color.rgb, uFogColor * color.a, clamp(vFog, 0.0, 1.0));
#endif
  fragment = color;
}

#endif
