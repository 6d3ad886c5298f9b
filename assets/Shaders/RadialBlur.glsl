// Pass 0 smears a small copy of the picture along the rays from a centre. Pass 1 lays that over the picture,
// more and more toward the edges, so that what is ahead stays sharp. Pass 1 covers the whole screen every
// frame of a boost, so it reads the picture texel for texel, which needs no filtering, and reads the blur only
// where some of it shows. Pass 2 does the same in place: blended over the picture, it reads only the blur.

#ifdef FRAGMENT
uniform sampler2D _BlurTex;
uniform float _SampleDist;
uniform float _SampleStrength;
uniform float _CenterX;
uniform float _CenterY;

void main() {
  vec2 outward = vUv - vec2(_CenterX, _CenterY);
#if PASS == 0
  const int kSamples = 12;
  vec4 sum = vec4(0.0);
  for (int i = 0; i < kSamples; ++i) {
    float along = float(i) / float(kSamples - 1) - 0.5;
    sum += textureLod(_MainTex, vUv + outward * along * _SampleDist, 0.0);
  }
  fragment = sum / float(kSamples);
#else
  float share = smoothstep(0.25, 0.85, length(outward) * _SampleStrength);
#if PASS == 1
  fragment = texelFetch(_MainTex, ivec2(vUv * vec2(textureSize(_MainTex, 0))), 0);
  if (share > 0.0) fragment = mix(fragment, textureLod(_BlurTex, vUv, 0.0), share);
#else
  if (share <= 0.0) discard;
  fragment = vec4(textureLod(_BlurTex, vUv, 0.0).rgb, 1.0) * share;
#endif
#endif
}
#endif
