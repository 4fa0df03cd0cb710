/*
 * Decodes a picture file with Qt, paints it over white and copies the result into the pixel layout
 * of the help element.
 */
#include "HelpPicture.h"

#include "core/help/HelpPictureElement.h"

#include <QImage>
#include <QPainter>

namespace qv {

bool LoadHelpPicture(const std::string& path, CHelpPictureElement& picture, std::string& error) {
    QImage source(QString::fromStdString(path));
    if (source.isNull()) {
        error = "cannot read the picture '" + path + "'";
        return false;
    }
    QImage flat(source.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    {
        // The painter has its own block so that it has finished before the pixels of flat are
        // read.
        QPainter painter(&flat);
        painter.drawImage(0, 0, source);
    }
    picture.Width = flat.width();
    picture.Height = flat.height();
    const auto rowSize = static_cast<std::size_t>(CHelpPictureElement::RowSize(picture.Width));
    // Zero filling also sets the padding bytes, which the loop below doesn't write.
    picture.Pixels.assign(rowSize * static_cast<std::size_t>(picture.Height), '\0');
    for (int y = 0; y < flat.height(); ++y) {
        const uchar* line = flat.constScanLine(y);
        // With a height of 3, source row 0 goes to row 2 and source row 2 to row 0.
        char* out = picture.Pixels.data() +
                    rowSize * static_cast<std::size_t>(flat.height() - 1 - y); // bottom row first
        for (int x = 0; x < flat.width(); ++x) {
            out[3 * x] = static_cast<char>(line[3 * x + 2]);
            out[3 * x + 1] = static_cast<char>(line[3 * x + 1]);
            out[3 * x + 2] = static_cast<char>(line[3 * x]);
        }
    }
    return true;
}

} // namespace qv
