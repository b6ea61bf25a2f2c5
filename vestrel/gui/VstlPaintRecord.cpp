/*
 * Parses the text lines of a paint record and draws them in order with a QPainter, later lines
 * over earlier ones. The first word of a line picks the drawing call, and the small readers above
 * the replay take the rectangle, colour and quoted text from the rest. Bitmaps are looked up by
 * name in the front-end services; a line that is unknown or cannot be parsed draws nothing.
 */
#include "gui/VstlPaintRecord.h"

#include "ap/VstlFrontEndServices.h"

#include "ui/VstlResources.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdio>

namespace vstl_gui {

namespace {

// "x,y WxH" at the start of text.
bool readRect(const char* text, QRect& rect, int& consumed) {
    int x = 0, y = 0, width = 0, height = 0;
    // %n does not count towards sscanf's result, so 4 means that all four numbers were read and
    // consumed is set. For "0,0 20x10 #FF0000" consumed is 9, where the search for the colour
    // starts.
    if (std::sscanf(text, "%d,%d %dx%d%n", &x, &y, &width, &height, &consumed) != 4)
        return false;
    rect = QRect(x, y, width, height);
    return true;
}

// "#RRGGBB" anywhere after the rectangle.
QColor readColor(const char* text) {
    unsigned red = 0, green = 0, blue = 0;
    const char* hash = text;
    while (*hash != '\0' && *hash != '#')
        ++hash;
    // Two hex digits per channel, so "#FF0000" gives 255, 0, 0. A missing or broken colour becomes
    // black.
    if (*hash != '#' || std::sscanf(hash, "#%02X%02X%02X", &red, &green, &blue) != 3)
        return QColor(Qt::black);
    return QColor(int(red), int(green), int(blue));
}

// The text between the first and the last double quote.
QString quotedText(const std::string& line) {
    const std::size_t first = line.find('"');
    const std::size_t last = line.rfind('"');
    // Fewer than two quotes give an empty string. Quotes inside the text survive, since only the
    // outermost pair is cut off.
    if (first == std::string::npos || last <= first)
        return QString();
    return QString::fromStdString(line.substr(first + 1, last - first - 1));
}

} // namespace

QImage bitmapFromFile(const std::string& fileData) {
    QImage picture;
    // Data that is not a readable BMP leaves the picture null, which callers test with isNull().
    picture.loadFromData(reinterpret_cast<const uchar*>(fileData.data()),
                         static_cast<int>(fileData.size()), "BMP");
    return picture;
}

QImage bitmapNamed(const std::string& name) {
    const VstlBitmapResource* resource = vestrelFrontEndServices().findBitmap(name.c_str());
    if (resource == nullptr || resource->fileData.empty())
        return QImage();
    return bitmapFromFile(resource->fileData);
}

void replayPaintRecord(QPainter& painter, const std::vector<std::string>& record) {
    for (const std::string& line : record) {
        const std::size_t space = line.find(' ');
        const std::string verb = line.substr(0, space);
        // A line without a space is all verb; its empty rest then fails the number parsing, and
        // nothing is drawn.
        const char* rest = space == std::string::npos ? "" : line.c_str() + space + 1;
        QRect rect;
        int consumed = 0;
        if (verb == "FillSolidRect" && readRect(rest, rect, consumed)) {
            painter.fillRect(rect, readColor(rest + consumed));
        } else if ((verb == "Rectangle" || verb == "DrawEdge" || verb == "Draw3dRect") &&
                   readRect(rest, rect, consumed)) {
            painter.setPen(verb == "Draw3dRect" ? readColor(rest + consumed) : QColor(Qt::gray));
            // A one-pixel outline in Qt reaches one pixel past the rectangle's width and height.
            // Drawing 19x9 for a recorded 20x10 keeps the frame inside its area.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        } else if (verb == "LineTo") {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (std::sscanf(rest, "%d,%d %d,%d", &x1, &y1, &x2, &y2) == 4) {
                painter.setPen(Qt::black);
                painter.drawLine(x1, y1, x2, y2);
            }
        } else if (verb == "TextOut") {
            int x = 0, y = 0;
            if (std::sscanf(rest, "%d,%d", &x, &y) == 2) {
                painter.setPen(Qt::black);
                // Qt places text by its baseline while the record's y is treated as the top, hence
                // the added ascent: y 2 with an ascent of 11 draws at 13.
                painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), quotedText(line));
            }
        } else if (verb == "DrawText" && readRect(rest, rect, consumed)) {
            painter.setPen(Qt::black);
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, quotedText(line));
        } else if (verb == "Bitmap" && space != std::string::npos) {
            // "Bitmap NAME x,y WxH ...": drawn from the resources' file when they carry one;
            // a bitmap known only by its size shows its place framed, with its name.
            const std::size_t place = line.find(' ', space + 1);
            // The name ends at the second space of the line, so a name with spaces would not be
            // read whole.
            if (place != std::string::npos && readRect(line.c_str() + place + 1, rect, consumed)) {
                const QImage picture = bitmapNamed(line.substr(space + 1, place - space - 1));
                if (!picture.isNull()) {
                    // The picture is scaled to the recorded rectangle, whatever its own size.
                    painter.drawImage(rect, picture);
                    continue;
                }
                painter.setPen(QColor(Qt::darkGray));
                painter.drawRect(rect.adjusted(1, 1, -2, -2));
                // The name is left out of small frames, where it would not fit: 60x20 gets the
                // frame alone, 61x21 the name too.
                if (rect.width() > 60 && rect.height() > 20)
                    painter.drawText(
                        rect, Qt::AlignCenter,
                        QString::fromStdString(line.substr(space + 1, place - space - 1)));
            }
        }
    }
}

} // namespace vstl_gui
