// Sprites and glyphs arrive already in clip space.
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colourIn;
layout(location = 3) in vec3 effectIn;

out vec2 uv;
out vec4 colour;
flat out vec3 effect;

void main() {
    gl_Position = position;
    uv = uvIn;
    colour = colourIn;
    effect = effectIn;
}
