// Keeps only the brightness.

vec4 shade(vec2 uv) {
  vec4 texel = texture(source, uv);
  return vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
}
