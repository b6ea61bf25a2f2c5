// The state of a bitmap, what an HBITMAP names: a resource's name and size, and its .bmp file
// when the resource carries one (for a front end that draws it). Internal to the host.
#pragma once

#include <string>

struct PxBitmapHandle {
    std::string name;
    int width = 0;
    int height = 0;
    int bitCount = 0;
    std::string fileData;
};
