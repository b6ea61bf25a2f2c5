// The "@" action lines and point replies that windows send to the host: the same text a
// console user types, so a window can only do what a typed line can.
#pragma once

#include <string>
#include <vector>

namespace vstl_gui {

// A text as one action argument: in double quotes, a quote doubled.
std::string quoted(const std::string& text);
// "@verb 1047 a b": the control by its id, then the arguments as given.
std::string action(const std::string& verb, int controlId,
                   const std::vector<std::string>& arguments = {});
// "x,y" with as many decimals as tell points a pixel apart, for a pixel of the size in drawing
// units.
std::string pointReply(double x, double y, double pixelSize);

} // namespace vstl_gui
