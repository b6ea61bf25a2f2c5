// Replays a window's paint record (the lines its CDC recorded: "FillSolidRect 0,0 20x10
// #FF0000", "LineTo 1,2 3,4", "TextOut 4,2 \"OK\"", ...) with a QPainter, so owner-drawn
// buttons, pictures and previews look as they painted themselves.
#pragma once

#include <string>
#include <vector>

class QImage;
class QPainter;

namespace vstl_gui {

void replayPaintRecord(QPainter& painter, const std::vector<std::string>& record);

// The picture of a bitmap resource of a loaded module by its name ("KEDVO_BMP_SPLASH" or a
// number); a null image when no module has it or it carries no .bmp file.
QImage bitmapNamed(const std::string& name);
// The picture of a .bmp file's bytes.
QImage bitmapFromFile(const std::string& fileData);

} // namespace vstl_gui
