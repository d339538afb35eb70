#pragma once
// Asynchronous playing of a .wav file by name from the working directory. A
// new sound cuts off one still playing; a missing or unreadable file plays
// nothing and is not reported, as the windows never check for the files.

#include "platform/CurrentWhileAlive.h"

#include <QString>
#include <vector>

namespace vantory::platform {

void PlaySound(const QString& fileName);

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
