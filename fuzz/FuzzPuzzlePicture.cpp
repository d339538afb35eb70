// The puzzle's picture reader, for the bundled picture and one the user
// links: any bytes give a refusal or an indexed picture of at most 440 x 440
// with a table of 1 to 256 colours, which converts to the window's RGB
// picture (a pixel naming a colour past the table draws black there).

#include "MemoryFiles.h"
#include "puzzle/core/PuzzleBoard.h"
#include "puzzle/gui/PuzzlePictureReader.h"

using namespace vantory;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const PuzzlePicture picture = ReadPuzzlePicture(bytes);
    if (picture.refusal != PictureRefusal::None) {
        FUZZ_CHECK(picture.image.isNull());
        return 0;
    }
    const QImage& image = picture.image;
    FUZZ_CHECK(!image.isNull());
    FUZZ_CHECK(image.width() >= 1 && image.width() <= kMaxPictureSide);
    FUZZ_CHECK(image.height() >= 1 && image.height() <= kMaxPictureSide);
    const int colours = image.colorCount();
    FUZZ_CHECK(colours >= 1 && colours <= 256);
    FUZZ_CHECK(picture.colourTable.size() == colours);
    const QImage shown = image.convertToFormat(QImage::Format_RGB32);
    FUZZ_CHECK(shown.size() == image.size());
    return 0;
}
