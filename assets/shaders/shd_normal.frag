// Changes nothing.

vec4 shade(vec2 uv) { return texture(source, uv); }
