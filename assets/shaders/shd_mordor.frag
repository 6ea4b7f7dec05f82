// A land of fire: brightness becomes heat, the air shimmers and smoke closes in.

vec3 glow(float heat) {
  vec3 color = mix(vec3(0.04, 0.02, 0.03), vec3(0.5, 0.06, 0.03), smoothstep(0.1, 0.55, heat));
  color = mix(color, vec3(1.0, 0.42, 0.05), smoothstep(0.5, 0.8, heat));
  return mix(color, vec3(1.0, 0.9, 0.5), smoothstep(0.78, 1.0, heat));
}

vec4 shade(vec2 uv) {
  float shimmer = 0.0012 * sin(uv.y * 130.0 + 3.0 * sin(uv.x * 24.0));
  vec4 texel = texture(source, uv + vec2(shimmer, 0.0));

  float brightness = dot(texel.rgb, vec3(0.5, 0.4, 0.1));
  float smoke = smoothstep(0.25, 0.9, distance(uv, vec2(0.5, 0.6)));
  return vec4(glow(brightness * (1.0 - 0.7 * smoke)) * texel.a, texel.a);
}
