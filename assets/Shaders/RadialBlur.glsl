// Pass 0 smears a small copy of the picture along the rays from a centre. Pass 1 lays that over the picture,
// more and more toward the edges, so that what is ahead stays sharp.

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
    sum += texture(_MainTex, vUv + outward * along * _SampleDist);
  }
  fragment = sum / float(kSamples);
#else
  float share = smoothstep(0.25, 0.85, length(outward) * _SampleStrength);
  fragment = mix(texture(_MainTex, vUv), texture(_BlurTex, vUv), share);
#endif
}
#endif
