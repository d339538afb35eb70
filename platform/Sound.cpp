#include "platform/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QSoundEffect>
#include <QUrl>

namespace vantory::platform {

namespace {
// One player for the program, so that each sound replaces the last.
QSoundEffect& Player() {
    static QSoundEffect* player = new QSoundEffect(QCoreApplication::instance());
    return *player;
}
}  // namespace

void PlaySound(const QString& fileName) {
    if (SoundRecorder* recorder = SoundRecorder::Current()) {
        recorder->Record(fileName);
        return;
    }
    QSoundEffect& player = Player();
    player.stop();
    player.setSource(QUrl::fromLocalFile(QDir::current().absoluteFilePath(fileName)));
    player.play();  // starts once loaded; a file that fails to load stays silent
}

}  // namespace vantory::platform
