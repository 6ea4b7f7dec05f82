// A dream: the picture curls toward its rim, its hues turn in rings, and all is candy-pale.

vec3 turn_hue(vec3 color, float angle) {
  const vec3 kGreyAxis = vec3(0.57735);
  return color * cos(angle) + cross(kGreyAxis, color) * sin(angle) +
         kGreyAxis * dot(kGreyAxis, color) * (1.0 - cos(angle));
}

vec4 shade(vec2 uv) {
  vec2 outward = uv - 0.5;
  float rim = length(outward);
  vec2 curl = vec2(-outward.y, outward.x) * 0.05 * sin(rim * 22.0);
  vec4 texel = texture(source, uv + curl - outward * rim * 0.1);

  vec3 candy = sqrt(clamp(turn_hue(texel.rgb, rim * 7.5), 0.0, 1.0));
  vec3 mist = vec3(1.0, 0.86, 0.96);
  return vec4(mix(candy, mist, smoothstep(0.4, 0.8, rim)) * texel.a, texel.a);
}
