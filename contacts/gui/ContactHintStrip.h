#pragma once
// The hint strip above the contacts list: three round bullets and six short
// texts on the button face, drawn once when the window opens.

#include "platform/Picture.h"

#include <QString>

namespace vantory {

inline constexpr int kHintStripWidth = 644;
inline constexpr int kHintStripHeight = 25;
inline constexpr int kHintStripShownWidth = 640;  // what the window copies of it
inline constexpr int kHintStripShownHeight = 24;

platform::Picture DrawHintStrip();

// What the strip says, as one text for assistive technology: its six texts
// in reading order, each pair of lines one sentence.
QString HintStripText();

}  // namespace vantory
