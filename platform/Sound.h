#pragma once
// Asynchronous playing of a .wav file by name. A file of that name in the
// working directory plays when there is one; otherwise the program's own
// bundled copy of that name (":/sounds/<name>"), so the sounds are heard
// without copying files. A new sound cuts off one still playing; a name with
// neither, an unreadable file, or a machine without an audio output plays
// nothing, is not reported and never waits.

#include "platform/CurrentWhileAlive.h"

#include <QString>
#include <QUrl>
#include <vector>

namespace vantory::platform {

void PlaySound(const QString& fileName);

// Where PlaySound takes `fileName` from: the working directory's file, else
// the bundled copy; an empty URL when there is neither (or the name has a
// folder in it).
QUrl SoundSource(const QString& fileName);

// While one exists, PlaySound only records the names it was asked to play.
class SoundRecorder final : public CurrentWhileAlive<SoundRecorder> {
public:
    const std::vector<QString>& Played() const { return played_; }
    void Clear() { played_.clear(); }

    void Record(const QString& fileName) { played_.push_back(fileName); }

private:
    std::vector<QString> played_;
};

}  // namespace vantory::platform
