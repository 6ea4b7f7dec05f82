// Out of focus: the mean of a sunflower spiral of samples.

const int kSamples = 24;
const float kRadius = 6.0;  // Pixels.
const float kGoldenAngle = 2.399963;

vec4 shade(vec2 uv) {
  vec2 reach = kRadius / vec2(textureSize(source, 0));
  vec4 sum = vec4(0.0);
  for (int i = 0; i < kSamples; ++i) {
    float angle = float(i) * kGoldenAngle;
    float outward = sqrt((float(i) + 0.5) / float(kSamples));
    sum += texture(source, uv + reach * outward * vec2(cos(angle), sin(angle)));
  }
  return sum / float(kSamples);
}
