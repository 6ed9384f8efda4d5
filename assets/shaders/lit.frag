// A lit surface, textured unless it is PLAIN. With DISSOLVE it burns away in blotches with glowing edges.
precision highp float;

uniform sampler2D picture;

#ifndef PLAIN
in vec2 uv;
in vec3 shine;
#endif
in vec4 colour;

out vec4 result;

#ifdef DISSOLVE
uniform vec4 dissolve;  // the edge's colour, the amount
in vec2 place;

float Blotches(vec2 p) {
    p += 0.7 * sin(p.yx * 1.7 + 1.3);
    return 0.5 + 0.17 * (sin(p.x) + sin(p.y * 1.3)) + 0.08 * (sin(p.x * 2.9 + p.y) + sin(p.y * 3.7 - p.x));
}
#endif

void main() {
#ifdef PLAIN
    result = colour;
#else
    // The bias picks the larger of the two nearest mipmaps, so that nothing is blurred by enlarging.
    vec4 texel = texture(picture, uv, -0.45);
    result = texel * colour + vec4(shine * texel.a, 0.0);
#endif
#ifdef DISSOLVE
    float left = Blotches(place * 7.0) - dissolve.a;
    if (left < 0.0) discard;
    result.rgb = mix(dissolve.rgb * (1.6 - left * 6.0) * result.a, result.rgb, smoothstep(0.06, 0.13, left));
#endif
}
