// The yardstick for drawing: four blended full-screen pictures, in plain OpenGL that shares nothing with the renderer.
#pragma once

// Its objects go with the window's context.
class Layers {
public:
    Layers(int width, int height);

    // Returns when the last pixel is done.
    void Draw() const;

private:
    int width_, height_;
    unsigned program_ = 0, texture_ = 0, layout_ = 0;
};
