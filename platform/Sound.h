#pragma once
// Asynchronous playing of a .wav file by name from the working directory. A
// new sound cuts off one still playing; a missing or unreadable file plays
// nothing and is not reported, as the windows never check for the files.

#include <QString>
#include <vector>

namespace vantory::platform {

void PlaySound(const QString& fileName);

// While one exists, PlaySound only records the names it was asked to play.
class SoundRecorder final {
public:
    SoundRecorder();
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    const std::vector<QString>& Played() const { return played_; }
    void Clear() { played_.clear(); }

    static SoundRecorder* Current();
    void Record(const QString& fileName) { played_.push_back(fileName); }

private:
    SoundRecorder* previous_;
    std::vector<QString> played_;
};

}  // namespace vantory::platform
