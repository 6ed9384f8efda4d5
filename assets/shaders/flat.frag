// A tinted sprite, or a glyph cut from its distance field. Colours are premultiplied.
precision highp float;

uniform sampler2D picture;

in vec2 uv;
in vec4 colour;
flat in vec3 effect;  // the field's edge and gain (no gain: a sprite), grayness

out vec4 result;

void main() {
    vec4 texel = texture(picture, uv);
    float ink = clamp((texel.a - effect.x) * effect.y + 0.5, 0.0, 1.0);
    result = (effect.y > 0.0 ? vec4(ink) : texel) * colour;
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), effect.z);
}
