// Sharpens edges and deepens the colours.

vec4 shade(vec2 uv) {
  vec2 reach = 1.5 / vec2(textureSize(source, 0));
  vec4 texel = texture(source, uv);
  vec3 around = (texture(source, uv + vec2(reach.x, 0.0)) + texture(source, uv - vec2(reach.x, 0.0)) +
                 texture(source, uv + vec2(0.0, reach.y)) + texture(source, uv - vec2(0.0, reach.y))).rgb / 4.0;

  vec3 sharp = texel.rgb + 1.4 * (texel.rgb - around);
  vec3 vivid = mix(vec3(dot(sharp, vec3(0.299, 0.587, 0.114))), sharp, 1.25);
  return vec4(clamp(mix(vivid, smoothstep(0.0, 1.0, vivid), 0.35), 0.0, texel.a), texel.a);
}
