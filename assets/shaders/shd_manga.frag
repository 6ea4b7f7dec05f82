// A comic page: inked outlines, and shades printed as a screen of dots.

const vec3 kPaper = vec3(0.98, 0.96, 0.91);
const vec3 kInk = vec3(0.08, 0.07, 0.1);
const float kDotSpacing = 4.5;  // Pixels.

vec4 shade(vec2 uv) {
  vec2 size = vec2(textureSize(source, 0));
  vec2 across = vec2(1.0 / size.x, 0.0);
  vec2 down = vec2(0.0, 1.0 / size.y);
  vec4 texel = texture(source, uv);

  float contrast = distance(texture(source, uv + across), texture(source, uv - across)) +
                   distance(texture(source, uv + down), texture(source, uv - down));
  float outline = smoothstep(0.2, 0.4, contrast);

  // Printers lay the screen at 45 degrees, where the eye notices it least.
  vec2 cell = mat2(0.7071, -0.7071, 0.7071, 0.7071) * (uv * size) / kDotSpacing;
  float darkness = 1.0 - smoothstep(0.1, 0.85, dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
  float radius = 0.68 * sqrt(darkness) - 0.08;
  float tone = 1.0 - smoothstep(radius - 0.12, radius + 0.08, length(fract(cell) - 0.5));

  return vec4(mix(kPaper, kInk, max(outline, tone)) * texel.a, texel.a);
}
