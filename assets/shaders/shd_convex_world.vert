// The ground falls away all round the camera's target, as on a small planet.

uniform float center_y;
uniform float magnitude;

vec4 place(vec4 clip, float ground_y) {
  // Half a screen, in clip units: 1 in a flat view, else the camera's usual distance.
  float reach = clip.w == 1.0 ? 1.0 : 400.0;
  vec2 away = vec2(clip.x / reach, (ground_y - center_y) / 300.0);
  clip.y -= 0.03 * magnitude * dot(away, away) * reach;
  return clip;
}
