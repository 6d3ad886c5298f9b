// Streaks the picture toward the point (_Value2, _Value3). _Value is the strength: the share of the way there
// that a streak covers, for every twenty iterations.

#ifdef FRAGMENT
uniform float _IterationNumber;
uniform float _Value;
uniform float _Value2;
uniform float _Value3;

void main() {
  // The iterations set the length only: a few samples at full size are all that a frame has time for.
  const int kSamples = 4;
  vec2 streak = (vec2(_Value2, _Value3) - vUv) * _Value * _IterationNumber / 20.0;
  streak *= dot(vUv - 0.5, vUv - 0.5);
  vec4 sum = vec4(0.0);
  for (int i = 0; i < kSamples; ++i) sum += texture(_MainTex, vUv + streak * float(i) / float(kSamples));
  fragment = sum / float(kSamples);
}
#endif
