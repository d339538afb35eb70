// The puzzle's four sounds come with the program; a file of the same name in
// the working directory is played instead.
#include "platform/Sound.h"
#include "puzzle/core/PuzzleCommands.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace vantory {
namespace {

TEST(PuzzleSoundsTest, WorkingDirectoryFileFirstThenTheBundledCopy) {
    testing::TempDir dir;
    for (const char* name : {kPickUpSound, kDropSound, kPieceCorrectSound, kCompleteSound}) {
        const QString sound = QString::fromLatin1(name);
        const QUrl bundled = platform::SoundSource(sound);
        EXPECT_EQ(bundled, QUrl(QStringLiteral("qrc:/sounds/") + sound));
        QFile file(QStringLiteral(":/sounds/") + sound);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray wav = file.readAll();
        EXPECT_TRUE(wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE") << name;
        // 16-bit mono PCM at 22050 Hz, under 1.5 s.
        EXPECT_LT(wav.size() - 44, 22050 * 2 * 3 / 2) << name;

        ASSERT_TRUE(QFile::copy(QStringLiteral(":/sounds/") + sound, sound));
        EXPECT_EQ(platform::SoundSource(sound), QUrl::fromLocalFile(QDir::current().absoluteFilePath(sound)));
    }
    EXPECT_TRUE(platform::SoundSource(QStringLiteral("korv9.wav")).isEmpty());
    EXPECT_TRUE(platform::SoundSource(QStringLiteral("../korv1.wav")).isEmpty());
}

}  // namespace
}  // namespace vantory
