#include "platform/Sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>

static void InitSoundResource() { Q_INIT_RESOURCE(sounds); }

namespace vantory::platform {

namespace {
// One player for the program, so that each sound replaces the last.
QSoundEffect& Player() {
    static QSoundEffect* player = new QSoundEffect(QCoreApplication::instance());
    return *player;
}
}  // namespace

QUrl SoundSource(const QString& fileName) {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/'))) return {};
    const QFileInfo local(QDir::current().absoluteFilePath(fileName));
    if (local.isFile()) return QUrl::fromLocalFile(local.absoluteFilePath());
    static const bool registered = (InitSoundResource(), true);
    (void)registered;
    const QString bundled = QStringLiteral(":/sounds/") + fileName;
    if (QFileInfo::exists(bundled)) return QUrl(QStringLiteral("qrc") + bundled);
    return {};
}

void PlaySound(const QString& fileName) {
    if (SoundRecorder* recorder = SoundRecorder::Current()) {
        recorder->Record(fileName);
        return;
    }
    QSoundEffect& player = Player();
    player.stop();
    // Without an output the effect would only try and fail.
    if (QMediaDevices::defaultAudioOutput().isNull()) return;
    const QUrl source = SoundSource(fileName);
    if (source.isEmpty()) return;
    player.setSource(source);
    player.play();  // starts once loaded; a file that fails to load stays silent
}

}  // namespace vantory::platform
