// The world rolls like a flag in the wind.

uniform float modifier;  // The wave's phase in degrees.

vec4 place(vec4 clip, float ground_y) {
  // Half a screen, in clip units: 1 in a flat view, else the camera's usual distance.
  float reach = clip.w == 1.0 ? 1.0 : 400.0;
  float phase = 3.0 * radians(modifier);
  vec2 sway = sin(phase + vec2(ground_y / 70.0, 4.0 * clip.x / reach));
  clip.xy += sway * vec2(0.03, 0.07) * reach;
  return clip;
}
