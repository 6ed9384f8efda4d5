// Lights each vertex from the viewer's upper left, which leaves next to nothing to do for each pixel.
uniform mat4 view;
uniform mat4 projection;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normalIn;
layout(location = 2) in vec2 uvIn;
layout(location = 3) in vec4 colourIn;
layout(location = 4) in vec3 emission;
layout(location = 5) in vec3 surface;  // gloss, metallic, lit

#ifndef PLAIN
out vec2 uv;
out vec3 shine;
#endif
out vec4 colour;
#ifdef DISSOLVE
out vec2 place;
#endif

const vec3 toLight = normalize(vec3(-0.38, 0.68, -0.62));
const vec3 halfway = normalize(toLight + vec3(0.0, 0.0, -1.0));

void main() {
    vec4 seen = view * vec4(position, 1.0);
    gl_Position = projection * seen;
    vec3 normal = normalize(mat3(view) * normalIn);

    // A face turned to the viewer shows its colour unchanged.
    float matte = max(1.0 + 0.5 * (dot(normal, toLight) + toLight.z), 0.5);
    // Metal mirrors a bright sky over a dark floor, with a gleam from below at its rim.
    float upwards = dot(normal.xy, normalize(toLight.xy));
    float mirror = 0.95 + 0.42 * sin(upwards * 3.3) + 0.1 * upwards;
    float shade = mix(1.0, mix(matte, mirror, surface.y), surface.z);
    float highlight = pow(max(dot(normal, halfway), 0.0), 30.0) * surface.x * surface.z;

    colour = vec4(colourIn.rgb * shade, 1.0) * colourIn.a;
#ifdef PLAIN
    colour.rgb += (emission + highlight) * colourIn.a;
#else
    uv = uvIn;
    shine = (emission + highlight) * colourIn.a;
#endif
#ifdef DISSOLVE
    place = seen.xy;
#endif
}
