#ifdef FRAGMENT
void main() {
  fragment = texture(_MainTex, vUv);
}
#endif
