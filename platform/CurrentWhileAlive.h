#pragma once
// The test seams of the platform layer (message box recorder, dialog driver,
// beep counter, sound recorder, manual timers) are each in force while one
// exists: the newest living object is the current one, and the one it
// replaced comes back when it ends. Derive as `class X final :
// public CurrentWhileAlive<X>`.

namespace vantory::platform {

template <class T>
class CurrentWhileAlive {
public:
    CurrentWhileAlive(const CurrentWhileAlive&) = delete;
    CurrentWhileAlive& operator=(const CurrentWhileAlive&) = delete;

    // The newest living T, or null.
    static T* Current() { return current_; }

protected:
    CurrentWhileAlive() : previous_(current_) { current_ = static_cast<T*>(this); }
    ~CurrentWhileAlive() { current_ = previous_; }

private:
    T* previous_;
    inline static T* current_ = nullptr;
};

}  // namespace vantory::platform
